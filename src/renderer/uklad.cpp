#include "uklad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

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

}  // namespace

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

namespace {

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

constexpr double BRAK = -1e300;

}  // namespace

// The body's elements by their place in the file. Those of a page given
// out are packed together (a quarter of their size or less: their style
// one of the few the report uses, no room for what a text does not
// have), since only the check at the end may want them again; the
// others are kept as they are, in runs of a thousand that go once all of
// theirs are packed. A report of a thousand pages so holds some 10 MB of
// its elements in place of 35.
class Elementy_tresci {
public:
    std::size_t size() const { return n_; }
    void dodaj(std::vector<Element>&& nowe) {
        for (Element& e : nowe) {
            if (kawalki_.empty() || kawalki_.back().size() == KAWALEK) {
                kawalki_.emplace_back();
                kawalki_.back().reserve(KAWALEK);
                zywe_.push_back(0);
            }
            kawalki_.back().push_back(std::move(e));
            ++zywe_.back();
            paczka_.push_back(BEZ_PACZKI);
            ++n_;
        }
    }
    // An element not packed, as read.
    const Element& zywy(std::size_t i) const { return kawalki_[i / KAWALEK][i % KAWALEK]; }
    // Any element, as read.
    Element wez(std::size_t i) const {
        if (paczka_[i] == BEZ_PACZKI) return zywy(i);
        if (rozpakowana_nr_ != paczka_[i]) rozpakuj(paczka_[i]);
        auto it = std::lower_bound(rozpakowana_.begin(), rozpakowana_.end(), i,
                                   [](const std::pair<std::size_t, Element>& a, std::size_t j) { return a.first < j; });
        return it->second;
    }
    // The elements `ktore` (in file order, none packed yet) packed together.
    void spakuj(const std::vector<std::size_t>& ktore) {
        const auto nr = static_cast<std::uint32_t>(paczki_.size());
        std::string p;
        p.reserve(ktore.size() * 48);
        for (std::size_t i : ktore) {
            Element& e = kawalki_[i / KAWALEK][i % KAWALEK];
            dopisz(p, static_cast<std::uint64_t>(i));
            dopisz(p, static_cast<std::uint8_t>(e.rodzaj));
            dopisz(p, static_cast<std::uint8_t>(e.naglowek));
            dopisz(p, e.x);
            dopisz(p, e.y);
            if (e.rodzaj != Element::Rodzaj::Tekst) {
                dopisz(p, e.x2);
                dopisz(p, e.y2);
            }
            dopisz(p, e.szerokosc);
            dopisz(p, static_cast<std::int32_t>(e.wiersz));
            dopisz(p, nr_stylu(e.styl));
            dopisz(p, static_cast<std::uint32_t>(e.tresc.size()));
            p += e.tresc;
            std::string().swap(e.tresc);
            paczka_[i] = nr;
            const std::size_t k = i / KAWALEK;
            if (--zywe_[k] == 0 && kawalki_[k].size() == KAWALEK) std::vector<Element>().swap(kawalki_[k]);
        }
        p.shrink_to_fit();
        paczki_.push_back(std::move(p));
    }

private:
    static constexpr std::size_t KAWALEK = 1024;
    static constexpr std::uint32_t BEZ_PACZKI = 0xffffffffu;
    template <class T>
    static void dopisz(std::string& p, const T& v) {
        p.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    template <class T>
    static T wczytaj(const std::string& p, std::size_t& at) {
        T v;
        std::memcpy(&v, p.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    static bool ten_sam(const Styl& a, const Styl& b) {
        return a.a == b.a && a.cw == b.cw && a.ch == b.ch && a.sx == b.sx && a.kat == b.kat && a.kursywa == b.kursywa &&
               a.podkreslenie == b.podkreslenie && a.przekreslenie == b.przekreslenie && a.waga == b.waga &&
               a.kroj == b.kroj;
    }
    std::uint32_t nr_stylu(const Styl& s) {
        if (ostatni_styl_ < style_.size() && ten_sam(style_[ostatni_styl_], s)) return ostatni_styl_;
        for (std::uint32_t k = 0; k < style_.size(); ++k)
            if (ten_sam(style_[k], s)) return ostatni_styl_ = k;
        style_.push_back(s);
        return ostatni_styl_ = static_cast<std::uint32_t>(style_.size() - 1);
    }
    void rozpakuj(std::uint32_t nr) const {
        rozpakowana_.clear();
        const std::string& p = paczki_[nr];
        for (std::size_t at = 0; at < p.size();) {
            const auto i = static_cast<std::size_t>(wczytaj<std::uint64_t>(p, at));
            Element e;
            e.rodzaj = static_cast<Element::Rodzaj>(wczytaj<std::uint8_t>(p, at));
            e.naglowek = wczytaj<std::uint8_t>(p, at) != 0;
            e.x = wczytaj<double>(p, at);
            e.y = wczytaj<double>(p, at);
            if (e.rodzaj != Element::Rodzaj::Tekst) {
                e.x2 = wczytaj<double>(p, at);
                e.y2 = wczytaj<double>(p, at);
            }
            e.szerokosc = wczytaj<double>(p, at);
            e.wiersz = wczytaj<std::int32_t>(p, at);
            e.styl = style_[wczytaj<std::uint32_t>(p, at)];
            const auto n = wczytaj<std::uint32_t>(p, at);
            e.tresc.assign(p, at, n);
            at += n;
            rozpakowana_.emplace_back(i, std::move(e));
        }
        rozpakowana_nr_ = nr;
    }

    std::vector<std::vector<Element>> kawalki_;  // elements [k * KAWALEK, (k + 1) * KAWALEK)
    std::vector<std::uint32_t> zywe_;            // of each run, those not packed
    std::vector<std::uint32_t> paczka_;          // of each element, the pack that holds it
    std::vector<std::string> paczki_;
    std::vector<Styl> style_;
    std::uint32_t ostatni_styl_ = 0;
    std::size_t n_ = 0;
    // The pack last unpacked, its elements in file order.
    mutable std::vector<std::pair<std::size_t, Element>> rozpakowana_;
    mutable std::uint32_t rozpakowana_nr_ = BEZ_PACZKI;
};

// The body's elements as they are read, with what paging needs of each.
struct Tresc_ukladu {
    Elementy_tresci elementy;
    std::vector<Zakres> zakresy;
    std::vector<double> trzymaj;  // the keep-together region a command 15 gave, BRAK none
    // 0 a text of blanks, which takes no part in paging; 1 any other
    // element; 2 a text.
    std::vector<char> widoczny;
    double czeka = BRAK;  // mm a hint keeps together, waiting for the next visible element

    // What paging needs of the elements from `od` on; `wskazowki` are the
    // hints among them (the index of the element after each, its mm). A
    // hint holds for the first visible element after it.
    void uzupelnij(std::size_t od, const std::vector<std::pair<std::size_t, double>>& wskazowki, Miernik& m) {
        zakresy.resize(elementy.size());
        trzymaj.resize(elementy.size(), BRAK);
        widoczny.resize(elementy.size());
        std::size_t h = 0;
        for (std::size_t i = od; i < elementy.size(); ++i) {
            for (; h < wskazowki.size() && wskazowki[h].first <= i; ++h) czeka = std::max(czeka, wskazowki[h].second);
            const Element& e = elementy.zywy(i);
            zakresy[i] = zakres(e, m);
            widoczny[i] = e.rodzaj != Element::Rodzaj::Tekst ? 1 : pusty_tekst(e.tresc) ? 0 : 2;
            if (widoczny[i] && czeka != BRAK) {
                trzymaj[i] = zakresy[i].gora + czeka;
                czeka = BRAK;
            }
        }
        for (; h < wskazowki.size(); ++h) czeka = std::max(czeka, wskazowki[h].second);
    }
};

namespace {

// Bands: runs of body elements whose vertical extents overlap. A page
// break only falls between bands, so a line never parts from its indices
// and a picture never from the lines beside it.
struct Pas {
    double gora, dol;
    int teksty = 0, inne = 0;
    double trzymaj_do = BRAK;  // keep-together region from a command 15
};

// The bands of the visible elements among `ktore` (in file order).
std::vector<Pas> pasy_z(const Tresc_ukladu& t, const std::vector<std::size_t>& ktore) {
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(ktore.size());
    for (std::size_t i : ktore)
        if (t.widoczny[i]) kolejnosc.push_back(i);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](std::size_t a, std::size_t b) { return t.zakresy[a].gora < t.zakresy[b].gora; });
    std::vector<Pas> pasy;
    for (std::size_t i : kolejnosc) {
        const Zakres& z = t.zakresy[i];
        if (pasy.empty() || z.gora >= pasy.back().dol) pasy.push_back({z.gora, z.dol});
        Pas& b = pasy.back();
        b.dol = std::max(b.dol, z.dol);
        (t.widoczny[i] == 2 ? b.teksty : b.inne)++;
        b.trzymaj_do = std::max(b.trzymaj_do, t.trzymaj[i]);
    }
    return pasy;
}

// Page breaks: the body y values at which new pages start, from the page
// whose body may reach down to `limit` (page 1 when `pierwsza`), for the
// bands from that page's first on. At most `maks` breaks; false beyond.
bool podzialy_pasow(const std::vector<Pas>& pasy, bool pierwsza, double limit, double H, std::size_t maks,
                    std::vector<double>& podzialy) {
    const double dol_strony = H - ODSTEP_STOPKI;
    const double wysokosc_pasma = dol_strony - GORA_TRESCI;
    std::size_t pierwszy = 0;  // first band of the current page
    for (std::size_t b = 0; b < pasy.size(); ++b) {
        const Pas& pas = pasy[b];
        bool trzyma = pas.trzymaj_do <= limit || pas.trzymaj_do - pas.gora > wysokosc_pasma;
        if (pas.dol <= limit && trzyma) continue;
        // At the top of a page nothing is gained by breaking (a band taller
        // than a page runs over its bottom).
        if (b == pierwszy && (!pierwsza || !podzialy.empty() || pas.gora <= GORA_TRESCI)) continue;
        std::size_t start = b;
        // A heading (a band of one lone text) goes with the lines under it,
        // where it can stand with them: not before a band that keeps more
        // together than a page below the heading can hold (the page number
        // the composer begins a page with), which would leave the heading
        // alone on a page of its own.
        const bool z_naglowkiem = pas.trzymaj_do - pas.gora > wysokosc_pasma ||
                                  (b >= 1 && pas.trzymaj_do - pasy[b - 1].gora <= wysokosc_pasma);
        if (b >= 1 && b - 1 > pierwszy && pasy[b - 1].teksty == 1 && pasy[b - 1].inne == 0 && z_naglowkiem)
            start = b - 1;
        if (podzialy.size() >= maks) return false;
        podzialy.push_back(pasy[start].gora);
        limit = pasy[start].gora + wysokosc_pasma;
        pierwszy = start;
        b = start;  // the loop goes on with the band after the new page's first
    }
    return true;
}

std::string za_duzo_stron(int jezyk) {
    return report_format::slowo(jezyk, "raport ma więcej niż ", "the report has more than ") +
           std::to_string(MAKS_STRON) + report_format::slowo(jezyk, " stron", " pages");
}

std::string za_duzo_elementow(int jezyk, std::size_t strona, int wiersz) {
    return report_format::slowo(jezyk, "strona ", "page ") + std::to_string(strona + 1) +
           report_format::slowo(jezyk, " ma więcej niż ", " holds more than ") + std::to_string(MAKS_ELEMENTOW_STRONY) +
           report_format::slowo(jezyk, " elementów (rekord w wierszu ", " elements (the record on line ") +
           std::to_string(wiersz) + ")";
}

std::string za_duzy_naglowek(int jezyk) {
    return report_format::slowo(jezyk, "nagłówek strony ma więcej niż ", "the page header holds more than ") +
           std::to_string(MAKS_ELEMENTOW_STRONY) + report_format::slowo(jezyk, " elementów", " elements");
}

// Which page each element of the whole body goes on; the breaks.
struct Podzial {
    std::vector<double> podzialy;
    std::vector<std::size_t> strona_elementu;
    std::string blad;
};

Podzial podziel(const Tresc_ukladu& t, std::size_t w_naglowku, double H, int jezyk) {
    Podzial p;
    std::vector<std::size_t> wszystkie(t.elementy.size());
    for (std::size_t i = 0; i < wszystkie.size(); ++i) wszystkie[i] = i;
    if (!podzialy_pasow(pasy_z(t, wszystkie), true, H - ODSTEP_STOPKI, H, MAKS_STRON - 1, p.podzialy)) {
        p.blad = za_duzo_stron(jezyk);
        return p;
    }
    p.strona_elementu.resize(t.elementy.size());
    std::vector<std::size_t> na_stronie(p.podzialy.size() + 1, w_naglowku);
    for (std::size_t i = 0; i < t.elementy.size(); ++i) {
        const std::size_t k =
            std::upper_bound(p.podzialy.begin(), p.podzialy.end(), t.zakresy[i].gora) - p.podzialy.begin();
        p.strona_elementu[i] = k;
        if (++na_stronie[k] > MAKS_ELEMENTOW_STRONY) {
            p.blad = za_duzo_elementow(jezyk, k, t.elementy.wez(i).wiersz);
            return p;
        }
    }
    return p;
}

// Page k (from 0) of the body's elements `ktore` (in file order): the
// header, then the body moved up to the page's top.
Strona zloz_strone(const Tresc_ukladu& t, const std::vector<Element>& naglowek, const std::vector<std::size_t>& ktore,
                   std::size_t k, const std::vector<double>& podzialy) {
    Strona s;
    s.elementy.reserve(naglowek.size() + ktore.size());
    s.elementy = naglowek;
    const double przesun = k == 0 ? 0 : podzialy[k - 1] - GORA_TRESCI;
    for (std::size_t i : ktore) {
        Element e = t.elementy.wez(i);
        e.y -= przesun;
        if (e.rodzaj == Element::Rodzaj::Odcinek) e.y2 -= przesun;
        s.elementy.push_back(std::move(e));
    }
    return s;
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
        w.blad = za_duzy_naglowek(p.jezyk);
        return w;
    }

    // The body, with the text state its own header leaves.
    Tresc_ukladu t;
    {
        std::vector<std::pair<std::size_t, double>> wskazowki;  // element index, mm to keep together
        Interpreter in(H, miernik);
        std::vector<Element> elementy;
        std::size_t k = koniec_naglowka(raport);
        if (k == raport.size()) k = 0;  // no header: every record is body
        else in.czytaj(raport, 0, k, false, false, elementy, nullptr);
        in.czytaj(raport, k, raport.size(), false, true, elementy, &wskazowki);
        t.elementy.dodaj(std::move(elementy));
        t.uzupelnij(0, wskazowki, miernik);
    }

    const Podzial pd = podziel(t, elementy_naglowka.size(), H, p.jezyk);
    if (!pd.blad.empty()) {
        w.blad = pd.blad;
        return w;
    }
    std::vector<std::vector<std::size_t>> ktore(pd.podzialy.size() + 1);
    for (std::size_t i = 0; i < t.elementy.size(); ++i) ktore[pd.strona_elementu[i]].push_back(i);
    w.uklad.strony.reserve(ktore.size());
    for (std::size_t k = 0; k < ktore.size(); ++k)
        w.uklad.strony.push_back(zloz_strone(t, elementy_naglowka, ktore[k], k, pd.podzialy));
    return w;
}

Rozkladacz::Rozkladacz(const std::vector<Polecenie>& naglowek, const Parametry& p, Miernik& m, Odbiorca_strony strona)
    : p_(p),
      H_(p.wys_obszaru()),
      miernik_(m),
      strona_(std::move(strona)),
      in_(std::make_unique<Interpreter>(H_, m)),
      t_(std::make_unique<Tresc_ukladu>()) {
    Interpreter in(H_, miernik_);
    in.czytaj(naglowek, 0, koniec_naglowka(naglowek), true, true, naglowek_, nullptr);
    if (naglowek_.size() > MAKS_ELEMENTOW_STRONY) blad_ = za_duzy_naglowek(p.jezyk);
}

Rozkladacz::~Rozkladacz() = default;

bool Rozkladacz::dodaj(std::vector<Polecenie>& polecenia) {
    if (!dziala()) return false;
    if (!w_tresci_) {
        // Until the header's end is read, the records may be the header
        // (a text state only) or, in a file without one, the body.
        const std::size_t od = przed_.size();
        przed_.insert(przed_.end(), std::make_move_iterator(polecenia.begin()),
                      std::make_move_iterator(polecenia.end()));
        std::size_t k = od;
        while (k < przed_.size() && !std::holds_alternative<Koniec_naglowka>(przed_[k].tresc)) ++k;
        if (k == przed_.size()) return true;
        std::vector<Element> nic;
        in_->czytaj(przed_, 0, k, false, false, nic, nullptr);
        w_tresci_ = true;
        std::vector<Polecenie> tresc(std::make_move_iterator(przed_.begin() + static_cast<std::ptrdiff_t>(k)),
                                     std::make_move_iterator(przed_.end()));
        przed_.clear();
        czytaj_tresc(tresc);
        return wydaj(false);
    }
    czytaj_tresc(polecenia);
    return wydaj(false);
}

void Rozkladacz::czytaj_tresc(const std::vector<Polecenie>& polecenia) {
    std::vector<std::pair<std::size_t, double>> wskazowki;
    const std::size_t od = t_->elementy.size();
    std::vector<Element> nowe;
    in_->czytaj(polecenia, 0, polecenia.size(), false, true, nowe, &wskazowki);
    for (auto& w : wskazowki) w.first += od;
    t_->elementy.dodaj(std::move(nowe));
    t_->uzupelnij(od, wskazowki, miernik_);
    for (std::size_t i = od; i < t_->elementy.size(); ++i) {
        czekajace_.push_back(i);
        if (t_->widoczny[i]) front_ = t_->zakresy[i].gora;
    }
}

bool Rozkladacz::wydaj(bool koniec) {
    const double dol_strony = H_ - ODSTEP_STOPKI;
    const double wysokosc_pasma = dol_strony - GORA_TRESCI;
    const bool pierwsza = wydane_.empty();
    const double limit = pierwsza ? dol_strony : podzialy_.back() + wysokosc_pasma;
    std::vector<double> nowe;
    if (!podzialy_pasow(pasy_z(*t_, czekajace_), pierwsza, limit, H_, MAKS_STRON - 1 - podzialy_.size(), nowe)) {
        blad_ = za_duzo_stron(p_.jezyk);
        return false;
    }
    // A page is given out once the reading has gone a page beyond its end:
    // no report goes back up by more than a page (and one that does has
    // that page given out again at the end).
    for (std::size_t j = 0; j <= nowe.size(); ++j) {
        const bool ostatnia = j == nowe.size();
        if (ostatnia ? !koniec : !koniec && front_ < nowe[j] + wysokosc_pasma) break;
        std::vector<std::size_t> na_stronie, dalej;
        for (std::size_t i : czekajace_) (ostatnia || t_->zakresy[i].gora < nowe[j] ? na_stronie : dalej).push_back(i);
        if (naglowek_.size() + na_stronie.size() > MAKS_ELEMENTOW_STRONY) {
            blad_ = za_duzo_elementow(p_.jezyk, wydane_.size(),
                                      t_->elementy.zywy(na_stronie[MAKS_ELEMENTOW_STRONY - naglowek_.size()]).wiersz);
            return false;
        }
        czekajace_ = std::move(dalej);
        if (!daj(wydane_.size(), na_stronie, podzialy_)) return false;
        // Out: only the check at the end may want them again.
        t_->elementy.spakuj(na_stronie);
        wydane_.push_back(std::move(na_stronie));
        if (!ostatnia) podzialy_.push_back(nowe[j]);
    }
    return true;
}

bool Rozkladacz::daj(std::size_t k, const std::vector<std::size_t>& ktore, const std::vector<double>& podzialy) {
    if (strona_(k, zloz_strone(*t_, naglowek_, ktore, k, podzialy))) return true;
    przerwany_ = true;
    return false;
}

bool Rozkladacz::zakoncz() {
    if (!dziala()) return false;
    if (!w_tresci_) {
        // No header's end: every record is body.
        w_tresci_ = true;
        std::vector<Polecenie> tresc = std::move(przed_);
        przed_.clear();
        czytaj_tresc(tresc);
    }
    if (!wydaj(true)) return false;
    // The pages given out one by one against the layout of the whole body:
    // a record that went back up onto a page already out changes it, and
    // such a page, and every page after it, is given out again.
    const Podzial pd = podziel(*t_, naglowek_.size(), H_, p_.jezyk);
    if (!pd.blad.empty()) {
        blad_ = pd.blad;
        return false;
    }
    std::vector<std::vector<std::size_t>> ktore(pd.podzialy.size() + 1);
    for (std::size_t i = 0; i < t_->elementy.size(); ++i) ktore[pd.strona_elementu[i]].push_back(i);
    std::size_t k = 0;
    while (k < ktore.size() && k < wydane_.size() && ktore[k] == wydane_[k] &&
           (k == 0 || pd.podzialy[k - 1] == podzialy_[k - 1]))
        ++k;
    for (; k < ktore.size(); ++k)
        if (!daj(k, ktore[k], pd.podzialy)) return false;
    liczba_stron_ = ktore.size();
    return true;
}

}  // namespace ostrik
