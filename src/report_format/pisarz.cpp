#include "pisarz.h"

#include <algorithm>
#include <stdexcept>

#include "core/files.h"
#include "core/numbers.h"

namespace report_format {

Kawalek::Kawalek(const Liczba& l)
    : tekst_(std::visit([&](auto v) { return core::Formatuj_kropka(v, l.maska); }, l.wartosc)) {}

std::string oczyszczona_tresc(std::string_view tresc) {
    std::string out(tresc);
    for (char& c : out) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
    }
    return out;
}

namespace {
std::string bez_odstepow(std::string_view maska) {
    std::string m(maska);
    std::erase(m, ' ');
    return m;
}
}  // namespace

std::string Z_grupami_tysiecy(std::string t) {
    if (t.find_first_of("eE") != std::string::npos) return t;
    const std::size_t od = t.find_first_of("0123456789");
    if (od == std::string::npos) return t;
    std::size_t do_ = od;
    while (do_ < t.size() && t[do_] >= '0' && t[do_] <= '9') ++do_;
    if (do_ - od < 4) return t;
    for (std::size_t k = do_; k - od > 3;) {
        k -= 3;
        t.insert(k, 1, ' ');
    }
    return t;
}

std::string liczba_w_tekscie(float v, std::string_view maska) {
    return Z_grupami_tysiecy(core::formatuj_maska(v, bez_odstepow(maska), core::separator_dziesietny()));
}
std::string liczba_w_tekscie(double v, std::string_view maska) {
    return Z_grupami_tysiecy(core::formatuj_maska(v, bez_odstepow(maska), core::separator_dziesietny()));
}

void Pisarz::wiersz(std::string_view w) {
    tekst_ += w;
    tekst_ += "\r\n";
}

namespace {
// The non-finite values met on this thread that a writer has taken as its
// own: each is taken by the writer whose next record follows it.
thread_local unsigned long long g_nieskonczone_przypisane = 0;

bool nowa_nieskonczona() {
    const unsigned long long n = core::Liczba_nieskonczonych();
    if (n == g_nieskonczone_przypisane) return false;
    g_nieskonczone_przypisane = n;
    return true;
}
}  // namespace

// What was formatted before the writer was made is none of its business.
Pisarz::Pisarz(std::filesystem::path plik) : plik_(std::move(plik)) {
    g_nieskonczone_przypisane = core::Liczba_nieskonczonych();
}

void Pisarz::rekord(int kod, Rekord r) {
    if (przed_rekordem_) przed_rekordem_(tekst_);
    if (na_biezaco_ && tekst_.size() - wyslane_ >= porcja_) wypchnij();
    std::string w;
    for (const Kawalek& k : r) w += k.tekst();
    // A record the composer builds wrongly is a programming error: it must
    // show in the tests, never as a page the renderer cannot read.
    const std::string numer = std::to_string(kod);
    bool dobry_numer = w.compare(0, numer.size(), numer) == 0 && (w.size() == numer.size() || w[numer.size()] == ',');
    if (!dobry_numer) throw std::logic_error("report record of kind " + numer + ": " + w);
    for (char c : w)
        if (static_cast<unsigned char>(c) < 0x20) throw std::logic_error("control character in report record: " + w);
    // A text record takes its values with its text (tekst).
    if (kod != 3 && nowa_nieskonczona() && wiersz_nieskonczony_.empty()) wiersz_nieskonczony_ = wiersz_ + " " + w;
    wiersz(w);
}

void Pisarz::linia(Rekord r) { rekord(1, r); }

void Pisarz::tekst(Rekord r, std::string_view tresc) {
    rekord(3, r);
    // A record with a place of its own ("3,x,...") begins a line.
    const std::string_view x = r.size() > 1 ? std::string_view(r.begin()[1].tekst()) : std::string_view();
    const std::string_view naglowek = r.size() > 0 ? std::string_view(r.begin()->tekst()) : std::string_view();
    if ((naglowek.size() > 2 && naglowek[2] != ',') || (naglowek == "3," && !x.empty() && x != ",")) wiersz_.clear();
    const std::string t = oczyszczona_tresc(tresc);
    wiersz_ += t;
    if (nowa_nieskonczona() && wiersz_nieskonczony_.empty()) wiersz_nieskonczony_ = wiersz_;
    wiersz(t);
}

void Pisarz::obraz(Rekord r, const std::filesystem::path& plik) {
    rekord(5, r);
    wiersz(oczyszczona_tresc(plik.string()));
}

std::string rekord_indeksu(Indeks rozmiar, bool pelny_styl) {
    std::string_view rekord = INDEKS_SREDNI;
    switch (rozmiar) {
        case Indeks::Maly: rekord = INDEKS_MALY; break;
        case Indeks::Sredni: rekord = INDEKS_SREDNI; break;
        case Indeks::Duzy: rekord = INDEKS_DUZY; break;
        case Indeks::Wymiaru: rekord = INDEKS_WYMIARU; break;
        case Indeks::Wasko: rekord = INDEKS_WASKO; break;
    }
    std::string r(rekord);
    if (pelny_styl) r += PELNY_STYL;
    return r;
}

std::string_view tekst_werdyktu(float r) {
    if (r <= 0.99f) return " < 1";
    if (r <= 1.0f) return " <= 1";
    if (r <= 1.05f) return " > 1";
    return " > 1!";
}

void Pisarz::linia_tekstu(std::string_view x, float y, std::string_view tresc, std::string_view ogon) {
    tekst({"3,", x, ",", Liczba(y, "###0.0"), ogon}, tresc);
}

void Pisarz::linia_tekstu(const Kawalek& x, const Kawalek& y, std::string_view tresc, std::string_view ogon) {
    tekst({"3,", x, ",", y, ogon}, tresc);
}

void Pisarz::dalej(std::string_view tresc, bool pelny_styl) {
    tekst({pelny_styl ? DALEJ_W_STYLU_LINII : DALEJ}, tresc);
}

void Pisarz::dalej_pogrubione(std::string_view tresc) { tekst({DALEJ_POGRUBIONE}, tresc); }

void Pisarz::indeks(std::string_view idx, Indeks rozmiar, bool pelny_styl) {
    tekst({rekord_indeksu(rozmiar, pelny_styl)}, idx);
}

void Pisarz::powrot(std::string_view tresc, bool pelny_styl) {
    powrot(tresc, pelny_styl ? Styl::Pelny : Styl::Rozmiar);
}

namespace {
std::string_view po_rozmiarze(Styl styl) {
    switch (styl) {
        case Styl::Kroj: return KROJ_TEKSTU;
        case Styl::Pelny: return PELNY_STYL;
        case Styl::Rozmiar: break;
    }
    return {};
}
}  // namespace

void Pisarz::indeks(std::string_view idx, Indeks rozmiar, Styl styl) {
    tekst({rekord_indeksu(rozmiar), po_rozmiarze(styl)}, idx);
}

void Pisarz::powrot(std::string_view tresc, Styl styl) { tekst({POWROT_DO_LINII, po_rozmiarze(styl)}, tresc); }

namespace {
// The size fields of an index record, after its "3,,@1.".
std::string_view pola_rozmiaru(const std::string& rekord) { return std::string_view(rekord).substr(6); }
}  // namespace

void Pisarz::indeks(std::string_view idx, Indeks rozmiar, Styl styl, std::string_view o_ile) {
    const std::string r = rekord_indeksu(rozmiar);
    tekst({"3,,@", o_ile, pola_rozmiaru(r), po_rozmiarze(styl)}, idx);
}

void Pisarz::powrot(std::string_view tresc, Styl styl, std::string_view o_ile) {
    tekst({"3,,@-", o_ile, OGON_ROZMIARU, po_rozmiarze(styl)}, tresc);
}

void Pisarz::wykladnik_wyzej(std::string_view w, Indeks rozmiar, std::string_view o_ile) {
    const std::string r = rekord_indeksu(rozmiar);
    tekst({"3,,@-", o_ile, pola_rozmiaru(r)}, w);
}

void Pisarz::powrot_z_wyzszego_wykladnika(std::string_view tresc, std::string_view o_ile) {
    tekst({"3,,@", o_ile, OGON_ROZMIARU}, tresc);
}

void Pisarz::indeks_i_dalej(std::string_view idx, std::string_view dalej, Indeks rozmiar) {
    indeks(idx, rozmiar);
    powrot(dalej);
}

void Pisarz::wykladnik(std::string_view w, Indeks rozmiar, bool pelny_styl) {
    // An exponent stands as high above the line as an index stands below.
    std::string r = rekord_indeksu(rozmiar, pelny_styl);
    r.replace(0, std::string_view("3,,@1.").size(), "3,,@-1.");
    tekst({r}, w);
}

void Pisarz::powrot_z_wykladnika(std::string_view tresc, bool pelny_styl) {
    if (pelny_styl) tekst({POWROT_Z_WYKLADNIKA}, tresc);
    else tekst({"3,,@1.", OGON_ROZMIARU}, tresc);
}

void Pisarz::powrot_w_szerokosci_indeksu(std::string_view tresc) { tekst({POWROT_W_SZEROKOSCI_INDEKSU}, tresc); }

void Pisarz::grecka(Grecka litera, std::string_view styl) { grecka({styl}, litera); }

void Pisarz::grecka(Rekord r, Grecka litera) { tekst(r, std::string(1, static_cast<char>(litera))); }

void Pisarz::grecka(std::string_view x, float y, Grecka litera) {
    grecka({"3,", x, ",", Liczba(y, "###0.0"), OGON_GRECKI}, litera);
}

void Pisarz::grecka(const Kawalek& x, const Kawalek& y, Grecka litera) {
    grecka({"3,", x, ",", y, OGON_GRECKI}, litera);
}

void Pisarz::kreska(std::string_view x1, std::string_view x2, float y) {
    linia({"1,", x1, ",", Liczba(y, "###0.0"), ",0,1"});
    linia({"1,", x2, ",", Liczba(y, "###0.0"), ",1,1"});
}

void Pisarz::nadkreslenie(std::string_view x1, std::string_view x2, float y) {
    linia({"1, ", x1, ",", Liczba(y, "###0.0"), ", 0,1"});
    linia({"1, ", x2, ",", Liczba(y, "###0.0"), ", 1,1"});
}

void Pisarz::odcinek_strony(std::string_view x, std::string_view y, bool rysuj) {
    linia_strony({"14,", x, ",", y, rysuj ? ",1" : ",0"});
}

void Pisarz::przesun_pioro(std::string_view x, float y) { linia({"1, ", x, ",", Liczba(y, "###0.0"), ", 0,1"}); }

void Pisarz::obraz(const Kawalek& x, const Kawalek& y, const Kawalek& szerokosc, const Kawalek& wysokosc,
                   const std::filesystem::path& plik) {
    obraz({"5,", x, ",", y, ",", szerokosc, ",", wysokosc}, plik);
}

void Pisarz::ulamek(const Miejsce& licznik, std::string_view litera, std::string_view rek_indeksu_l,
                    std::string_view indeks_l, std::string_view x1, std::string_view x2, float y_kreski,
                    const Miejsce& mianownik, std::string_view rek_indeksu_m, std::string_view indeks_m) {
    tekst({"3,", licznik.x, ",", licznik.y, licznik.ogon}, litera);
    tekst({rek_indeksu_l}, indeks_l);
    kreska(x1, x2, y_kreski);
    tekst({"3,", mianownik.x, ",", mianownik.y, mianownik.ogon}, litera);
    tekst({rek_indeksu_m}, indeks_m);
}

void Pisarz::werdykt(float r) { dalej(tekst_werdyktu(r)); }

void Pisarz::ramka(Rekord r) { rekord(6, r); }
void Pisarz::koniec_naglowka() { wiersz("9,10"); }
void Pisarz::linia_strony(Rekord r) { rekord(14, r); }
void Pisarz::blok(Rekord r) { rekord(15, r); }

// A report file is written anew before every render: no wait for the disk.
bool Pisarz::zamknij(std::string* powod, int jezyk) {
    if (nowa_nieskonczona() && wiersz_nieskonczony_.empty()) wiersz_nieskonczony_ = wiersz_;
    if (!wiersz_nieskonczony_.empty()) {
        if (powod)
            *powod = jezyk == 1 ? "the value of the report line \"" + wiersz_nieskonczony_ +
                                      "\" is not a finite number (" + core::Ostatnia_nieskonczona() + ")"
                                : "wartość w wierszu raportu \"" + wiersz_nieskonczony_ +
                                      "\" nie jest liczbą skończoną (" + core::Ostatnia_nieskonczona() + ")";
        strumien_.reset();  // what went out is removed; the old file stays
        return false;
    }
    if (na_biezaco_ && strumien_) wypchnij();
    if (blad_strumienia_) {
        if (powod) *powod = *blad_strumienia_;
        return false;
    }
    // A text that never grew to a piece goes as a whole, as without.
    if (!strumien_) return core::zapisz_atomowo(plik_, tekst_, powod, jezyk, false);
    std::unique_ptr<core::Zapis_rosnacy> s = std::move(strumien_);
    return s->zatwierdz(powod);
}

void Pisarz::na_biezaco(std::size_t porcja, std::function<void(std::size_t)> wyslano, int jezyk) {
    na_biezaco_ = true;
    porcja_ = std::max<std::size_t>(1, porcja);
    wyslane_ = 0;
    wyslano_ = std::move(wyslano);
    jezyk_strumienia_ = jezyk;
    blad_strumienia_.reset();
}

void Pisarz::wypchnij() {
    std::string powod;
    if (!strumien_) {
        auto s = std::make_unique<core::Zapis_rosnacy>(plik_, jezyk_strumienia_);
        if (!s->otworz(&powod)) {
            // Told at the end, by zamknij; the composition goes on in memory.
            blad_strumienia_ = powod;
            na_biezaco_ = false;
            return;
        }
        strumien_ = std::move(s);
    }
    if (tekst_.size() == wyslane_) return;
    if (!strumien_->dopisz(std::string_view(tekst_).substr(wyslane_), &powod)) {
        blad_strumienia_ = powod;
        strumien_.reset();
        na_biezaco_ = false;
        return;
    }
    wyslane_ = tekst_.size();
    if (wyslano_) wyslano_(wyslane_);
}

}  // namespace report_format
