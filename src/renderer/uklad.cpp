#include "uklad.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "report_format/komunikaty.h"

namespace ostrik {

using namespace report_format;

namespace {

// The Greek keyboard of the symbol face: Latin key to Greek letter (UTF-8).
const char* grecka_litera(char c) {
    static const char* male[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                   "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static const char* duze[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                   "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    if (c >= 'a' && c <= 'z') return male[c - 'a'];
    if (c >= 'A' && c <= 'Z') return duze[c - 'A'];
    return nullptr;
}

bool pusty_tekst(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The interpretation of records in order: the state every record may
// carry over from the one before.
class Interpreter {
    struct Pisak {
        double x = 0, y = 0;
        int pioro = 0;
    };
    struct Pudelko_stanu {
        double x = 0, y = 0, w = 0, h = 0;
    };

public:
    Interpreter(double wys_obszaru, Miernik& m) : H_(wys_obszaru), miernik_(m) {}

    // Reads commands [od, do_) into elements; `rysuj` false keeps only the state.
    void czytaj(const std::vector<Polecenie>& p, std::size_t od, std::size_t do_, bool naglowek, bool rysuj,
                std::vector<Element>& out, std::vector<std::pair<std::size_t, double>>* wskazowki) {
        for (std::size_t i = od; i < do_; ++i) {
            std::size_t przed = out.size();
            std::visit([&](const auto& c) { wykonaj(c, p[i].wiersz, naglowek, out, wskazowki); }, p[i].tresc);
            if (!rysuj) out.resize(przed);
        }
    }

private:
    double y_z(const Wsp_y& y, double poprzedni) const {
        switch (y.rodzaj) {
            case Wsp_y::Rodzaj::Brak: return poprzedni;
            case Wsp_y::Rodzaj::Bezwzgledna: return y.wartosc;
            case Wsp_y::Rodzaj::Od_poprzedniego: return tekst_y_ + y.wartosc;
            case Wsp_y::Rodzaj::Od_dolu: return H_ + y.wartosc;
        }
        return poprzedni;
    }

    void wykonaj(const Tekst& t, int wiersz, bool naglowek, std::vector<Element>& out,
                 std::vector<std::pair<std::size_t, double>>*) {
        Styl& s = styl_;
        const double ch_przed = s.ch;
        auto ustaw = [&](int k, auto& pole) {
            if (t.styl[k]) pole = static_cast<std::decay_t<decltype(pole)>>(*t.styl[k]);
        };
        ustaw(A, s.a);
        ustaw(CW, s.cw);
        ustaw(CH, s.ch);
        ustaw(F7_SX, s.sx);
        ustaw(F8_KAT, s.kat);
        if (t.styl[F9_KURSYWA]) s.kursywa = *t.styl[F9_KURSYWA] != 0;
        if (t.styl[F10_PODKRESL]) s.podkreslenie = *t.styl[F10_PODKRESL] != 0;
        if (t.styl[F11_PRZEKRESL]) s.przekreslenie = *t.styl[F11_PRZEKRESL] != 0;
        ustaw(WAGA, s.waga);
        ustaw(KROJ, s.kroj);
        Element e;
        e.rodzaj = Element::Rodzaj::Tekst;
        e.x = t.x ? *t.x : tekst_koniec_x_;
        e.y = y_z(t.y, tekst_y_);
        e.tresc = s.grecki() ? Na_grecki(t.tresc) : t.tresc;
        // An index (a smaller text raised or lowered right after the one
        // before it) is set against its letter, as in a typeset formula:
        // blanks it starts with take no room.
        const bool indeks =
            !t.x && t.y.rodzaj == Wsp_y::Rodzaj::Od_poprzedniego && t.y.wartosc != 0 && s.ch < ch_przed - 1e-9;
        if (const std::size_t k = e.tresc.find_first_not_of(' '); indeks && k != std::string::npos) e.tresc.erase(0, k);
        e.styl = s;
        e.szerokosc = miernik_.szerokosc(e.tresc, s) * s.sx;
        e.naglowek = naglowek;
        e.wiersz = wiersz;
        tekst_y_ = e.y;
        tekst_koniec_x_ = e.x + e.szerokosc * std::cos(s.kat * M_PI / 180);
        out.push_back(std::move(e));
    }

    void wykonaj(const Odcinek& o, int wiersz, bool naglowek, std::vector<Element>& out,
                 std::vector<std::pair<std::size_t, double>>*) {
        Pisak& pk = o.strony ? pisak_strony_ : pisak_tresci_;
        double x = o.x ? *o.x : pk.x;
        double y = y_z(o.y, pk.y);
        if (o.pioro) pk.pioro = static_cast<int>(*o.pioro);
        if (pk.pioro == 1) {
            Element e;
            e.rodzaj = Element::Rodzaj::Odcinek;
            e.x = pk.x;
            e.y = pk.y;
            e.x2 = x;
            e.y2 = y;
            e.naglowek = naglowek;
            e.wiersz = wiersz;
            out.push_back(e);
        }
        pk.x = x;
        pk.y = y;
    }

    // A box's fields; empty ones keep the previous box's values. False when
    // the box has no area.
    bool przenies(Pudelko_stanu& b, const Pudelko& r) const {
        if (r.x) b.x = *r.x;
        b.y = y_z(r.y, b.y);
        if (r.w) b.w = *r.w;
        if (r.h) b.h = *r.h;
        return b.w > 0 && b.h > 0;
    }

    void wykonaj(const Obraz& o, int wiersz, bool naglowek, std::vector<Element>& out,
                 std::vector<std::pair<std::size_t, double>>*) {
        if (!przenies(obraz_, o)) return;
        Element e;
        e.rodzaj = Element::Rodzaj::Obraz;
        e.x = obraz_.x;
        e.y = obraz_.y;
        e.x2 = obraz_.w;
        e.y2 = obraz_.h;
        e.tresc = o.sciezka;
        e.naglowek = naglowek;
        e.wiersz = wiersz;
        out.push_back(std::move(e));
    }

    // The frame is centred on x; a text line with its baseline at y sits in
    // its middle.
    void wykonaj(const Ramka& r, int wiersz, bool naglowek, std::vector<Element>& out,
                 std::vector<std::pair<std::size_t, double>>*) {
        if (!przenies(ramka_, r)) return;
        Element e;
        e.rodzaj = Element::Rodzaj::Ramka;
        e.x = ramka_.x - ramka_.w / 2;
        e.y = ramka_.y - 1 - ramka_.h / 2;
        e.x2 = ramka_.w;
        e.y2 = ramka_.h;
        e.naglowek = naglowek;
        e.wiersz = wiersz;
        out.push_back(e);
    }

    void wykonaj(const Koniec_naglowka&, int, bool, std::vector<Element>&,
                 std::vector<std::pair<std::size_t, double>>*) {}

    void wykonaj(const Blok& b, int, bool, std::vector<Element>& out,
                 std::vector<std::pair<std::size_t, double>>* wskazowki) {
        if (wskazowki && b.n && *b.n > 0) wskazowki->push_back({out.size(), *b.n});
    }

    double H_;
    Miernik& miernik_;
    Styl styl_;
    double tekst_y_ = 0, tekst_koniec_x_ = 0;
    Pisak pisak_strony_, pisak_tresci_;
    Pudelko_stanu obraz_, ramka_;
};

struct Zakres {
    double gora, dol;
};

Zakres zakres(const Element& e, Miernik& m) {
    switch (e.rodzaj) {
        case Element::Rodzaj::Tekst: return {e.y - m.wysokosc_wersalikow(e.styl), e.y};
        case Element::Rodzaj::Odcinek: return {std::min(e.y, e.y2) - 0.1, std::max(e.y, e.y2) + 0.1};
        default: return {e.y, e.y + e.y2};
    }
}

std::size_t koniec_naglowka(const std::vector<Polecenie>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (std::holds_alternative<Koniec_naglowka>(p[i].tresc)) return i;
    return p.size();
}

}  // namespace

std::string Na_grecki(std::string_view klucze) {
    std::string out;
    for (char c : klucze) {
        if (const char* g = grecka_litera(c)) out += g;
        else out += c;
    }
    return out;
}

double Parametry::gorny_mm() const { return margines_pionowy * 25.4; }
double Parametry::lewy_mm() const {
    return std::max(margines_lewy * 25.4, (szer_arkusza - SZEROKOSC_RYSUNKU * skala) / 2);
}
double Parametry::wys_obszaru() const { return (wys_arkusza - 2 * gorny_mm()) / skala; }

Wynik_ukladu Rozloz(const std::vector<Polecenie>& naglowek, const std::vector<Polecenie>& raport, const Parametry& p,
                    Miernik& miernik) {
    Wynik_ukladu w;
    const double H = p.wys_obszaru();
    w.uklad.wys_obszaru = H;

    std::vector<Element> elementy_naglowka;
    {
        Interpreter in(H, miernik);
        in.czytaj(naglowek, 0, koniec_naglowka(naglowek), true, true, elementy_naglowka, nullptr);
    }
    if (elementy_naglowka.size() > MAKS_ELEMENTOW_STRONY) {
        w.blad = report_format::slowo(p.jezyk, "nagłówek strony ma więcej niż ", "the page header holds more than ") +
                 std::to_string(MAKS_ELEMENTOW_STRONY) + report_format::slowo(p.jezyk, " elementów", " elements");
        return w;
    }

    // The body, with the text state its own header leaves.
    std::vector<Element> tresc;
    std::vector<std::pair<std::size_t, double>> wskazowki;  // element index, mm to keep together
    {
        Interpreter in(H, miernik);
        std::size_t k = koniec_naglowka(raport);
        if (k == raport.size()) k = 0;  // no header: every record is body
        else in.czytaj(raport, 0, k, false, false, tresc, nullptr);
        in.czytaj(raport, k, raport.size(), false, true, tresc, &wskazowki);
    }

    // Bands: runs of body elements whose vertical extents overlap. A page
    // break only falls between bands, so a line never parts from its
    // indices and a picture never from the lines beside it.
    struct Pas {
        double gora, dol;
        int teksty = 0, inne = 0;
        double trzymaj_do = -1e300;  // keep-together region from a command 15
    };
    std::vector<std::size_t> kolejnosc;
    std::vector<Zakres> zakresy(tresc.size());
    for (std::size_t i = 0; i < tresc.size(); ++i) {
        zakresy[i] = zakres(tresc[i], miernik);
        if (tresc[i].rodzaj == Element::Rodzaj::Tekst && pusty_tekst(tresc[i].tresc)) continue;
        kolejnosc.push_back(i);
    }
    std::vector<double> trzymaj(tresc.size(), -1e300);
    for (const auto& wsk : wskazowki) {
        const std::size_t i = wsk.first;
        const double n = wsk.second;
        // The hint holds for the first visible element after it.
        auto it = std::find_if(kolejnosc.begin(), kolejnosc.end(), [&](std::size_t k) { return k >= i; });
        if (it != kolejnosc.end()) trzymaj[*it] = std::max(trzymaj[*it], zakresy[*it].gora + n);
    }
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](std::size_t a, std::size_t b) { return zakresy[a].gora < zakresy[b].gora; });
    std::vector<Pas> pasy;
    for (std::size_t i : kolejnosc) {
        const Zakres& z = zakresy[i];
        if (pasy.empty() || z.gora >= pasy.back().dol) pasy.push_back({z.gora, z.dol});
        Pas& b = pasy.back();
        b.dol = std::max(b.dol, z.dol);
        (tresc[i].rodzaj == Element::Rodzaj::Tekst ? b.teksty : b.inne)++;
        b.trzymaj_do = std::max(b.trzymaj_do, trzymaj[i]);
    }

    // Page breaks: body y values at which a new page starts.
    const double dol_strony = H - ODSTEP_STOPKI;
    const double wysokosc_pasma = dol_strony - GORA_TRESCI;
    std::vector<double> podzialy;
    double limit = dol_strony;
    std::size_t pierwszy = 0;  // first band of the current page
    for (std::size_t b = 0; b < pasy.size(); ++b) {
        const Pas& pas = pasy[b];
        bool trzyma = pas.trzymaj_do <= limit || pas.trzymaj_do - pas.gora > wysokosc_pasma;
        if (pas.dol <= limit && trzyma) continue;
        // At the top of a page nothing is gained by breaking (a band taller
        // than a page runs over its bottom).
        if (b == pierwszy && (!podzialy.empty() || pas.gora <= GORA_TRESCI)) continue;
        std::size_t start = b;
        // A heading (a band of one lone text) goes with the lines under it.
        if (b >= 1 && b - 1 > pierwszy && pasy[b - 1].teksty == 1 && pasy[b - 1].inne == 0) start = b - 1;
        podzialy.push_back(pasy[start].gora);
        if (podzialy.size() >= static_cast<std::size_t>(MAKS_STRON)) {
            w.blad = report_format::slowo(p.jezyk, "raport ma więcej niż ", "the report has more than ") +
                     std::to_string(MAKS_STRON) + report_format::slowo(p.jezyk, " stron", " pages");
            return w;
        }
        limit = pasy[start].gora + wysokosc_pasma;
        pierwszy = start;
        b = start;  // the loop goes on with the band after the new page's first
    }

    std::vector<std::size_t> strona_elementu(tresc.size());
    std::vector<std::size_t> na_stronie(podzialy.size() + 1, elementy_naglowka.size());
    for (std::size_t i = 0; i < tresc.size(); ++i) {
        const std::size_t k = std::upper_bound(podzialy.begin(), podzialy.end(), zakresy[i].gora) - podzialy.begin();
        strona_elementu[i] = k;
        if (++na_stronie[k] > MAKS_ELEMENTOW_STRONY) {
            w.blad = report_format::slowo(p.jezyk, "strona ", "page ") + std::to_string(k + 1) +
                     report_format::slowo(p.jezyk, " ma więcej niż ", " holds more than ") +
                     std::to_string(MAKS_ELEMENTOW_STRONY) +
                     report_format::slowo(p.jezyk, " elementów (rekord w wierszu ", " elements (the record on line ") +
                     std::to_string(tresc[i].wiersz) + ")";
            return w;
        }
    }
    w.uklad.strony.resize(podzialy.size() + 1);
    for (std::size_t k = 0; k < w.uklad.strony.size(); ++k) {
        w.uklad.strony[k].elementy.reserve(na_stronie[k]);
        w.uklad.strony[k].elementy = elementy_naglowka;
    }
    for (std::size_t i = 0; i < tresc.size(); ++i) {
        const std::size_t k = strona_elementu[i];
        double przesun = k == 0 ? 0 : podzialy[k - 1] - GORA_TRESCI;
        Element e = tresc[i];
        e.y -= przesun;
        if (e.rodzaj == Element::Rodzaj::Odcinek) e.y2 -= przesun;
        w.uklad.strony[k].elementy.push_back(std::move(e));
    }
    return w;
}

}  // namespace ostrik
