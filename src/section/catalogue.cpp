// Catalogue files of rolled I-sections: the index Katalog.WAL, the size
// lists of the families and the row of the chosen section.
#include "catalogue.h"

#include <array>
#include <cmath>

#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"

namespace section {

namespace {

// Families of the main window, in the order of cmbTypI.
constexpr std::array<Rodzina_dwuteownikow, 17> kRodziny = {{
    {"I-Norm", "dnor.WAL", 3, 0},
    {"IP", "dnop.WAL", 4, 1},
    {"IPE", "dipe.WAL", 3, 0},
    {"IPEAA", "DHin.WAL", 10, 0},
    {"HEA", "dhea.WAL", 4, 0},
    {"HEAA", "dhaa.WAL", 4, 0},
    {"HEB", "dheb.WAL", 4, 0},
    {"HEC", "DHin.WAL", 3, 0},
    {"HEM", "dhem.WAL", 4, 0},
    {"HL", "dhlx.WAL", 8, 0},
    {"BS-UB", "DHin.WAL", 10, 0},
    {"BS-UC", "DHin.WAL", 12, 0},
    {"JIS", "DHin.WAL", 12, 0},
    {"W(ASTM)", "DHin.WAL", 16, 0},
    {"HP", "DHin.WAL", 8, 0},
    {"HD", "DHin.WAL", 8, 0},
    {"inne HE", "DHin.WAL", 8, 0},
}};

// The index is looked up in the program folder, like the family files.
constexpr const char* kIndeks = "Katalog.WAL";

// True for an empty line and for one of only blanks and tabs; a CR counts as content.
bool pusty(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// Splits a line at blanks and tabs, with the position where each field ends.
struct Pole {
    std::string tekst;
    // Index one past the field's last character in the line, so the text after a field can be
    // found from it.
    std::size_t koniec;
};
// Runs of separators count as one, so "1,,2" gives two fields and empty fields never appear.
std::vector<Pole> pola(const std::string& s, bool przecinek) {
    std::vector<Pole> out;
    std::size_t i = 0;
    auto sep = [&](char c) { return c == ' ' || c == '\t' || (przecinek && c == ','); };
    while (i < s.size()) {
        while (i < s.size() && sep(s[i])) ++i;
        if (i >= s.size()) break;
        std::size_t j = i;
        while (j < s.size() && !sep(s[j])) ++j;
        out.push_back({s.substr(i, j - i), j});
        i = j;
    }
    return out;
}

std::optional<int> liczba_calkowita(const std::string& s) {
    auto v = core::parsuj_liczbe(s);
    // Whole numbers in the 16-bit signed range only, so they fit the int16 model fields: "3.0"
    // gives 3, while "3.5" and "40000" give nothing.
    if (!v || *v != std::floor(*v) || *v < -32768 || *v > 32767) return std::nullopt;
    return static_cast<int>(*v);
}

std::string liczba(int v) { return std::to_string(v); }

// Data lines of a catalogue file: the lines after the two header lines,
// without blank lines at the end of the file.
int wiersze_danych(const std::vector<std::string>& w) {
    // Blank lines are trimmed only from the end; a blank line between data rows still counts. For
    // example, 10 lines with the last two blank give 6 data rows.
    std::size_t n = w.size();
    while (n > 2 && pusty(w[n - 1])) --n;
    return n > 2 ? static_cast<int>(n - 2) : 0;
}

// The text of the language `jezyk` (0 Polish, 1 English).
std::string po_jezyku(int jezyk, const std::string& pl, const std::string& en) { return jezyk == 1 ? en : pl; }

std::string w_wierszu(const std::string& plik, int k, const std::string& co, int jezyk) {
    return po_jezyku(jezyk,
                     "Plik katalogu " + plik + ", wiersz danych " + liczba(k) + " (linia " + liczba(k + 2) + "): ",
                     "Catalogue file " + plik + ", data row " + liczba(k) + " (line " + liczba(k + 2) + "): ") +
           co;
}

std::optional<std::vector<std::string>> czytaj_plik(const std::string& plik, std::string* blad, int jezyk) {
    auto sciezka = core::plik_programu(plik);
    std::string powod;
    auto w = core::czytaj_wiersze(sciezka, &powod, jezyk);
    // An empty reason from core::czytaj_wiersze is read as a missing file, and a non-empty one as
    // a file that exists but cannot be read.
    if (!w) {
        // A file that is there and cannot be read is said to be so.
        if (blad && !powod.empty())
            *blad = po_jezyku(jezyk, "Nie można odczytać pliku katalogu profili " + plik + ": " + powod + ".",
                              "The section catalogue file " + plik + " cannot be read: " + powod + ".");
        else if (blad)
            *blad = po_jezyku(
                jezyk, "Brak pliku katalogu profili " + plik + " w folderze programu (" + sciezka.string() + ").",
                "The section catalogue file " + plik + " is missing from the program folder (" + sciezka.string() +
                    ").");
        return std::nullopt;
    }
    return w;
}

// The header of a catalogue file: its row count.
std::optional<int> naglowek(const std::vector<std::string>& w, const std::string& plik, std::string* blad, int jezyk) {
    if (w.size() < 2) {
        if (blad)
            *blad = po_jezyku(jezyk, "Plik katalogu " + plik + " nie ma dwóch linii nagłówka.",
                              "The catalogue file " + plik + " lacks its two header lines.");
        return std::nullopt;
    }
    auto n = Liczba_wierszy(w[0]);
    if (!n) {
        if (blad)
            *blad =
                po_jezyku(jezyk, "Plik katalogu " + plik + ": pierwsza linia nie zaczyna się od liczby wierszy danych.",
                          "Catalogue file " + plik +
                              ": the first line does not start with the number of "
                              "data rows.");
        return std::nullopt;
    }
    return n;
}

}  // namespace

const Rodzina_dwuteownikow* Rodzina(int typ) {
    // Types 1 to 17 map to kRodziny[typ - 1]; any other value gives nullptr.
    if (typ < 1 || typ > 17) return nullptr;
    return &kRodziny[static_cast<std::size_t>(typ - 1)];
}

std::string Nazwa_rodziny(int typ, int jezyk) {
    // Only family 17 has an English name; the others use their prefix in both languages.
    if (typ == 17) return jezyk == 1 ? "other HE" : "inne HE";
    const auto* r = Rodzina(typ);
    return r ? r->prefiks : "";
}

Zakres_rodziny Zakres(const core::Model& m, int typ) {
    Zakres_rodziny z;
    // Families that share DHin.WAL each take the rows after their own index position, up to and
    // including the next family's position, following the order HEC, W, BS, JIS, BSUC, IPEAA, HP,
    // HD checked in the index. With GdzieHEC 40 and GdzieW 52, HEC gets data rows 41 to 52. Family
    // 17 takes rows 1 to GdzieHEC.
    switch (typ) {
        case 4: z = {m.GdzieIPEAA, m.GdzieHP, false}; break;
        case 8: z = {m.GdzieHEC, m.GdzieW, false}; break;
        case 11: z = {m.GdzieBS, m.GdzieJIS, false}; break;
        case 12: z = {m.GdzieBSUC, m.GdzieIPEAA, false}; break;
        case 13: z = {m.GdzieJIS, m.GdzieBSUC, false}; break;
        case 14: z = {m.GdzieW, m.GdzieBS, false}; break;
        case 15: z = {m.GdzieHP, m.GdzieHD, false}; break;
        case 16: z = {m.GdzieHD, -1, true}; break;  // to the last row of the file
        case 17: z = {0, m.GdzieHEC, false}; break;
        // Families with their own file take it whole: a Dokad of -1 is later replaced by the
        // header's row count.
        default: z = {0, -1, false}; break;
    }
    return z;
}

// The right end of the line is cut out. The last pocz characters are kept, then their last kon
// characters are dropped: with pocz 4 and kon 1, "... 80a" keeps " 80a", then " 80". A line
// shorter than pocz is used whole; pocz 0 gives an empty item.
std::string Pozycja_listy(const std::string& wiersz, int pocz, int kon) {
    std::size_t p = static_cast<std::size_t>(pocz < 0 ? 0 : pocz);
    std::string ogon = wiersz.size() > p ? wiersz.substr(wiersz.size() - p) : wiersz;
    std::size_t k = static_cast<std::size_t>(kon < 0 ? 0 : kon);
    std::string pozycja = ogon.size() > k ? ogon.substr(0, ogon.size() - k) : std::string();
    // The designation is right-aligned: the blanks before it are no part of it.
    const auto a = pozycja.find_first_not_of(" \t");
    return a == std::string::npos ? std::string() : pozycja.substr(a);
}

// An empty result means the header count matches the data rows and every row parses. Otherwise the
// first failing row is described; the English text gives no cause, while the Polish one appends
// it.
std::string Sprawdz_plik_dwuteownikow(const std::vector<std::string>& w, const std::string& plik, int jezyk) {
    const bool en = jezyk == 1;
    std::string blad;
    auto n = naglowek(w, plik, &blad, jezyk);
    if (!n) return blad;
    const int jest = wiersze_danych(w);
    if (*n != jest)
        return en ? "Catalogue file " + plik + ", line 1: it gives " + liczba(*n) + " data rows, the file holds " +
                        liczba(jest) + ". The sizes of this file are not offered until the file is mended."
                  : "Plik katalogu " + plik + ", linia 1: podaje " + liczba(*n) + " wierszy danych, a plik ma ich " +
                        liczba(jest) + ". Rozmiary z tego pliku nie są dostępne, dopóki plik nie zostanie poprawiony.";
    for (int k = 1; k <= jest; ++k) {
        // Data row k sits at index k + 1 of the zero-based vector.
        const std::string& linia = w[static_cast<std::size_t>(k + 1)];
        Wiersz_dwuteownika r;
        std::string co;
        // The blank-row message is in Polish only; the English branch below does not use co.
        if (pusty(linia)) co = "wiersz jest pusty.";
        else if (Czytaj_wiersz_dwuteownika(linia, r, &co, jezyk)) continue;
        if (en)
            return "Catalogue file " + plik + ", data row " + liczba(k) + " (line " + liczba(k + 2) +
                   "): the row does not read as an I-section row (eleven numbers with a decimal "
                   "point, a designation, dimensions and properties that fit). The sizes of "
                   "this file are not offered until the file is mended.";
        return w_wierszu(plik, k, co, jezyk) +
               " Rozmiary z tego pliku nie są dostępne, dopóki plik nie zostanie poprawiony.";
    }
    return {};
}

// Only three characters are read, so counts above 999 cannot be given. Spaces (not tabs) are
// trimmed, negatives are refused and the value is rounded: " 42HEA" gives 42.
std::optional<int> Liczba_wierszy(const std::string& linia1) {
    std::string s = linia1.substr(0, 3);
    auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    auto b = s.find_last_not_of(' ');
    auto v = core::parsuj_liczbe(s.substr(a, b - a + 1));
    if (!v || *v < 0) return std::nullopt;
    return static_cast<int>(std::lround(*v));
}

// --- Index ---------------------------------------------------------------

bool Czytaj_indeks_z_wierszy(core::Model& m, const std::vector<std::string>& w, const std::string& nazwa,
                             std::string* blad) {
    // Each check returns through zle, which stores the message only when blad is given and always
    // yields false.
    auto zle = [&](const std::string& pl, const std::string& en) {
        if (blad)
            *blad = po_jezyku(m.jezyk, "Plik indeksu katalogu " + nazwa + ": " + pl,
                              "Catalogue index file " + nazwa + ": " + en);
        return false;
    };
    // The first two lines are not read here.
    if (w.size() < 3)
        return zle("brak trzeciej linii z położeniem bloków pliku DHin.WAL.",
                   "the third line, with the block positions of DHin.WAL, is missing.");
    // The first ile fields, split at blanks or commas, must each be a non-negative whole number;
    // extra fields are ignored.
    auto liczby = [&](const std::string& linia, std::size_t ile, std::vector<int>& out) -> bool {
        auto p = pola(linia, true);
        if (p.size() < ile) return false;
        for (std::size_t i = 0; i < ile; ++i) {
            auto v = liczba_calkowita(p[i].tekst);
            if (!v || *v < 0) return false;
            out.push_back(*v);
        }
        return true;
    };
    std::vector<int> o;
    if (!liczby(w[2], 8, o))
        return zle("trzecia linia nie zawiera ośmiu liczb całkowitych (położenie bloków DHin.WAL).",
                   "the third line does not hold eight whole numbers (the block positions of DHin.WAL).");
    // Equal neighbours are allowed, which gives a family no rows; Znajdz_profil then reports that
    // it has no row.
    for (std::size_t i = 1; i < o.size(); ++i)
        if (o[i] < o[i - 1])
            return zle("położenia bloków pliku DHin.WAL w trzeciej linii nie rosną.",
                       "the block positions of DHin.WAL in the third line do not increase.");
    std::vector<int> k;
    // The fourth line is optional; when it is blank or absent, GdzieCAST, GdzieKroA and GdzieKroB
    // keep their previous values. Only its second and third numbers are checked for order.
    if (w.size() > 3 && !pusty(w[3])) {
        if (!liczby(w[3], 3, k))
            return zle("czwarta linia nie zawiera trzech liczb całkowitych (ceowniki i kątowniki).",
                       "the fourth line does not hold three whole numbers (channels and angles).");
        if (k[2] < k[1])
            return zle("położenia bloków pliku Krow.WAL w czwartej linii nie rosną.",
                       "the block positions of Krow.WAL in the fourth line do not increase.");
    }
    // The model is written only after every check has passed, so a rejected index leaves the old
    // positions in place.
    m.GdzieHEC = static_cast<core::int16>(o[0]);
    m.GdzieW = static_cast<core::int16>(o[1]);
    m.GdzieBS = static_cast<core::int16>(o[2]);
    m.GdzieJIS = static_cast<core::int16>(o[3]);
    m.GdzieBSUC = static_cast<core::int16>(o[4]);
    m.GdzieIPEAA = static_cast<core::int16>(o[5]);
    m.GdzieHP = static_cast<core::int16>(o[6]);
    m.GdzieHD = static_cast<core::int16>(o[7]);
    if (!k.empty()) {
        m.GdzieCAST = static_cast<core::int16>(k[0]);
        m.GdzieKroA = static_cast<core::int16>(k[1]);
        m.GdzieKroB = static_cast<core::int16>(k[2]);
    }
    return true;
}

bool Czytaj_indeks_katalogu(core::Model& m, std::string* blad) {
    auto sciezka = core::plik_programu(kIndeks);
    std::string powod;
    auto w = core::czytaj_wiersze(sciezka, &powod, m.jezyk);
    if (!w) {
        if (blad && !powod.empty())
            *blad = po_jezyku(m.jezyk,
                              std::string("Nie można odczytać pliku indeksu katalogu ") + kIndeks + ": " + powod + ".",
                              std::string("The catalogue index file ") + kIndeks + " cannot be read: " + powod + ".");
        else if (blad)
            *blad = po_jezyku(m.jezyk,
                              std::string("Brak pliku indeksu katalogu ") + kIndeks + " w folderze programu (" +
                                  sciezka.string() + ").",
                              std::string("The catalogue index file ") + kIndeks +
                                  " is missing from the program folder (" + sciezka.string() + ").");
        return false;
    }
    return Czytaj_indeks_z_wierszy(m, *w, kIndeks, blad);
}

// --- Size lists ----------------------------------------------------------

Lista_rozmiarow Wypelnij_rozmiary_z_wierszy(core::Model& m, const std::vector<std::string>& w, const std::string& plik,
                                            int Skad, int& Dokad, int pocz, int kon, bool do_konca_pliku) {
    Lista_rozmiarow lista;
    lista.wypelnij = true;
    // A negative start is treated as 0. Dokad is passed by reference: a negative value is replaced
    // by the header's count, and the caller sees the change.
    if (Skad < 0) Skad = 0;
    auto liczba_w_pliku = naglowek(w, plik, &lista.blad, m.jezyk);
    if (!liczba_w_pliku) return lista;
    if (Dokad < 0) Dokad = *liczba_w_pliku;
    const int jest = wiersze_danych(w);
    int koniec = Dokad;
    // A list that reaches past the data rows is an error, unless the family runs to the end of the
    // file, in which case it is clipped. With a header of 20 and 18 real rows, Dokad 20 fails.
    if (koniec > jest) {
        if (!do_konca_pliku) {
            lista.blad = po_jezyku(m.jezyk,
                                   "Plik katalogu " + plik + " jest za krótki: ma " + liczba(jest) +
                                       " wierszy danych, a lista rozmiarów sięga wiersza danych " + liczba(Dokad) +
                                       " (linia " + liczba(Dokad + 2) + ").",
                                   "The catalogue file " + plik + " is too short: it has " + liczba(jest) +
                                       " data rows, and the size list reaches data row " + liczba(Dokad) + " (line " +
                                       liczba(Dokad + 2) + ").");
            return lista;
        }
        koniec = jest;
    }
    for (int k = Skad + 1; k <= koniec; ++k) {
        const std::string& linia = w[static_cast<std::size_t>(k + 1)];
        // A blank row inside the range empties the list, so a partial list is never offered.
        if (pusty(linia)) {
            lista.pozycje.clear();
            lista.blad = w_wierszu(plik, k, po_jezyku(m.jezyk, "wiersz jest pusty.", "the row is empty."), m.jezyk);
            return lista;
        }
        lista.pozycje.push_back(Pozycja_listy(linia, pocz, kon));
    }
    // A stored size that the list does not hold is kept, not replaced by
    // another size: the combo shows no size and the compute refuses until
    // the user picks one.
    const int n = static_cast<int>(lista.pozycje.size());
    // Rozmiar_profilu is a 1-based position in this list; an empty list raises no warning.
    if (n > 0 && (m.Rozmiar_profilu < 1 || m.Rozmiar_profilu > n)) {
        lista.brak_rozmiaru = m.jezyk == 1
                                  ? "The stored size no. " + liczba(m.Rozmiar_profilu) + " is not in the list of " +
                                        liczba(n) + " sizes read from " + plik + ". Choose the size again."
                                  : "Zapisanego rozmiaru nr " + liczba(m.Rozmiar_profilu) + " nie ma na liście " +
                                        liczba(n) + " rozmiarów z pliku " + plik + ". Wybierz rozmiar ponownie.";
    }
    return lista;
}

// Unlike Ustaw_rodzine, the rows are not parsed here; only blank rows inside the range are caught.
Lista_rozmiarow Wypelnij_rozmiary(core::Model& m, const std::string& plik, int Skad, int& Dokad, int pocz, int kon,
                                  bool do_konca_pliku) {
    Lista_rozmiarow lista;
    lista.wypelnij = true;
    auto w = czytaj_plik(plik, &lista.blad, m.jezyk);
    if (!w) return lista;
    return Wypelnij_rozmiary_z_wierszy(m, *w, plik, Skad, Dokad, pocz, kon, do_konca_pliku);
}

Lista_rozmiarow Ustaw_rodzine(core::Model& m) {
    const auto* r = Rodzina(m.Typ_profilu);
    // An unknown family gives a default-constructed list without reading any file.
    if (!r) return {};
    Lista_rozmiarow lista;
    lista.wypelnij = true;
    auto w = czytaj_plik(r->plik, &lista.blad, m.jezyk);
    if (!w) return lista;
    // A file with a bad row offers none of its sizes: a row that does not
    // read may have shifted the rows after it.
    lista.blad = Sprawdz_plik_dwuteownikow(*w, r->plik, m.jezyk);
    if (!lista.blad.empty()) return lista;
    auto z = Zakres(m, m.Typ_profilu);
    return Wypelnij_rozmiary_z_wierszy(m, *w, r->plik, z.Skad, z.Dokad, r->pocz, r->kon, z.do_konca_pliku);
}

// --- Rows ----------------------------------------------------------------

bool Czytaj_wiersz_dwuteownika(const std::string& wiersz, Wiersz_dwuteownika& w, std::string* blad, int jezyk) {
    // Messages go to blad only when it is given; the output row is touched only on success.
    auto zle = [&](const std::string& pl, const std::string& en) {
        if (blad) *blad = po_jezyku(jezyk, pl, en);
        return false;
    };
    // Only blanks and tabs separate the fields, so a decimal comma keeps a number whole and it
    // fails to parse below.
    auto p = pola(wiersz, false);
    // Twelve fields are eleven numbers plus at least one word of the designation.
    if (p.size() < 12)
        return zle("wiersz ma mniej niż jedenaście liczb i oznaczenie.",
                   "the row has fewer than eleven numbers and a designation.");
    std::array<double, 11> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto x = core::parsuj_liczbe(p[i].tekst);
        if (!x || !std::isfinite(*x))
            return zle("liczba nr " + liczba(static_cast<int>(i) + 1) + " (\"" + p[i].tekst +
                           "\") nie jest liczbą z kropką dziesiętną.",
                       "number " + liczba(static_cast<int>(i) + 1) + " (\"" + p[i].tekst +
                           "\") is not a number with a decimal point.");
        v[i] = *x;
    }
    Wiersz_dwuteownika r;
    r.h = v[0], r.b = v[1], r.tw = v[2], r.tf = v[3], r.r = v[4], r.kol6 = v[5];
    r.A = v[6], r.Iy = v[7], r.Iz = v[8], r.kol10 = v[9], r.It = v[10];
    // The designation is the rest of the line after the eleventh number, inner spaces included;
    // the twelfth field guarantees that start is found.
    std::size_t start = wiersz.find_first_not_of(" \t", p[10].koniec);
    r.oznaczenie = wiersz.substr(start);
    if (!(r.h > 0 && r.b > 0 && r.tw > 0 && r.tf > 0 && r.r >= 0))
        return zle("wymiary h, b, tw, tf muszą być dodatnie, a promień r nieujemny.",
                   "the dimensions h, b, tw, tf must be positive and the radius r not negative.");
    if (!(r.A > 0 && r.Iy > 0 && r.Iz > 0 && r.It > 0))
        return zle("pole A oraz momenty Iy, Iz i It muszą być dodatnie.",
                   "the area A and the moments Iy, Iz and It must be positive.");
    // h > 2 (tf + r) keeps the web height between the fillets positive, which Ustaw_z_wiersza
    // stores as Hw.
    if (!(r.h > 2 * (r.tf + r.r) && r.b > r.tw))
        return zle("wymiary nie tworzą dwuteownika (h musi przekraczać 2 (tf + r), b grubość tw).",
                   "the dimensions do not make an I-section (h must exceed 2 (tf + r), b the thickness tw).");
    // The properties must fit the dimensions: a row with a shifted or
    // missing column gives numbers far from the plate estimates.
    const double hw = r.h - 2 * r.tf;
    // Plates without fillets: h 20, b 10, tw 0.5, tf 1 give hw 18 and a0 = 2·10·1 + 18·0.5 = 29,
    // so A passes from 23.2 to 36.25.
    const double a0 = 2 * r.b * r.tf + hw * r.tw;
    const double iy0 = (r.b * std::pow(r.h, 3) - (r.b - r.tw) * std::pow(hw, 3)) / 12;
    const double iz0 = (2 * r.tf * std::pow(r.b, 3) + hw * std::pow(r.tw, 3)) / 12;
    const double it0 = (2 * r.b * std::pow(r.tf, 3) + hw * std::pow(r.tw, 3)) / 3;
    auto w_granicach = [](double x, double lo, double hi) { return x >= lo && x <= hi; };
    // Iz allows down to 0.75 and It up to 2.0, wider than A and Iy.
    if (!w_granicach(r.A / a0, 0.8, 1.25) || !w_granicach(r.Iy / iy0, 0.8, 1.25) ||
        !w_granicach(r.Iz / iz0, 0.75, 1.25) || !w_granicach(r.It / it0, 0.7, 2.0))
        return zle(
            "pole A, momenty Iy, Iz lub It nie odpowiadają wymiarom profilu "
            "(przesunięta lub brakująca kolumna?).",
            "the area A or the moments Iy, Iz or It do not fit the dimensions of the section "
            "(a shifted or missing column?).");
    w = r;
    return true;
}

// A family, a readable file, a matching header and a clean row check are all needed before the
// range and the size are checked, and each step's message is passed on unchanged.
std::optional<Profil_z_katalogu> Znajdz_profil(const core::Model& m, std::string* blad) {
    auto zle = [&](const std::string& co) -> std::optional<Profil_z_katalogu> {
        if (blad) *blad = co;
        return std::nullopt;
    };
    const int j = m.jezyk;
    const auto* r = Rodzina(m.Typ_profilu);
    if (!r)
        return zle(
            po_jezyku(j, "Nie wybrano rodziny dwuteowników walcowanych (Typ_profilu = " + liczba(m.Typ_profilu) + ").",
                      "No family of rolled I-sections is chosen (Typ_profilu = " + liczba(m.Typ_profilu) + ")."));
    std::string b;
    auto w = czytaj_plik(r->plik, &b, j);
    if (!w) return zle(b);
    auto n = naglowek(*w, r->plik, &b, j);
    if (!n) return zle(b);
    b = Sprawdz_plik_dwuteownikow(*w, r->plik, m.jezyk);
    if (!b.empty()) return zle(b);
    auto z = Zakres(m, m.Typ_profilu);
    const int jest = wiersze_danych(*w);
    int dokad = z.Dokad < 0 ? *n : z.Dokad;
    if (dokad > jest) {
        if (!z.do_konca_pliku)
            return zle(po_jezyku(j,
                                 "Plik katalogu " + std::string(r->plik) + " jest za krótki: ma " + liczba(jest) +
                                     " wierszy danych, a rodzina " + r->prefiks + " sięga wiersza danych " +
                                     liczba(dokad) + " (linia " + liczba(dokad + 2) + ").",
                                 "The catalogue file " + std::string(r->plik) + " is too short: it has " +
                                     liczba(jest) + " data rows, and the family " + r->prefiks + " reaches data row " +
                                     liczba(dokad) + " (line " + liczba(dokad + 2) + ")."));
        dokad = jest;
    }
    const int rozmiarow = dokad - z.Skad;
    if (rozmiarow <= 0)
        return zle(po_jezyku(j,
                             "Rodzina " + std::string(r->prefiks) + " nie ma w pliku " + r->plik +
                                 " żadnego wiersza (sprawdź plik indeksu " + kIndeks + ").",
                             "The family " + std::string(r->prefiks) + " has no row in the file " + r->plik +
                                 " (check the index file " + kIndeks + ")."));
    if (m.Rozmiar_profilu < 1 || m.Rozmiar_profilu > rozmiarow)
        return zle(po_jezyku(
            j,
            "Nie wybrano rozmiaru profilu " + std::string(r->prefiks) + ": rozmiar nr " + liczba(m.Rozmiar_profilu) +
                ", a rodzina w pliku " + r->plik + " ma " + liczba(rozmiarow) + " rozmiarów.",
            "No size of " + std::string(r->prefiks) + " is chosen: size no. " + liczba(m.Rozmiar_profilu) +
                ", and the family in the file " + r->plik + " has " + liczba(rozmiarow) + " sizes."));
    Profil_z_katalogu p;
    p.plik = r->plik;
    p.numer_wiersza = z.Skad + m.Rozmiar_profilu;
    p.linia = (*w)[static_cast<std::size_t>(p.numer_wiersza + 1)];
    // The chosen row is parsed again to fill p.wiersz, and any message is tied to its data row
    // number.
    if (!Czytaj_wiersz_dwuteownika(p.linia, p.wiersz, &b, j)) return zle(w_wierszu(p.plik, p.numer_wiersza, b, j));
    return p;
}

std::optional<Profil_z_katalogu> Znajdz_profil(const core::Model& m, core::Port& port) {
    std::string blad;
    auto p = Znajdz_profil(m, &blad);
    // A failure is also shown to the user, subject to the repeat check in Zglos_blad_katalogu.
    if (!p) Zglos_blad_katalogu(m, port, blad);
    return p;
}

void Zglos_blad_katalogu(const core::Model& m, core::Port& port, const std::string& blad) {
    // A message equal to the last one reported is shown only once, so repeated lookups of the same
    // bad catalogue do not keep showing it; an empty message is never shown.
    if (blad.empty() || blad == m.Zgloszony_blad_katalogu) return;
    // Assigned through a const Model, so this field must be declared mutable.
    m.Zgloszony_blad_katalogu = blad;
    port.komunikat(blad, m.jezyk == 1 ? "WARNING" : TYTUL_KATALOGU, core::Ikona::Wykrzyknik);
}

void Ustaw_z_wiersza(core::Model& m, const Wiersz_dwuteownika& w) {
    auto& d = m.Wymiary;
    // Dimensions are multiplied by 10, while A, Iy and Iz are copied unscaled; It, kol6 and kol10
    // are not stored.
    d.Wym_h = static_cast<float>(w.h * 10);
    d.Wym_b = static_cast<float>(w.b * 10);
    d.Wym_tw = static_cast<float>(w.tw * 10);
    d.Wym_tf = static_cast<float>(w.tf * 10);
    d.Wym_r = static_cast<float>(w.r * 10);
    auto& s = m.Wlasciwosci;
    s.A = static_cast<float>(w.A);
    s.Jy = static_cast<float>(w.Iy);
    s.Jz = static_cast<float>(w.Iz);
    // With h 20, r 1, tf 1: 10·(20 − 2·(1 + 1)) = 160.
    s.Hw = static_cast<float>(10 * (w.h - 2 * (w.r + w.tf)));
}

bool Czytaj_profil_walcowany(core::Model& m, core::Port& port) {
    auto p = Znajdz_profil(m, port);
    if (!p) return false;
    Ustaw_z_wiersza(m, p->wiersz);
    // Rodzina cannot be null here, because Znajdz_profil fails for an unknown family; the stored
    // name is the prefix, a space and the row's designation.
    m.Nazwa_profilu = std::string(Rodzina(m.Typ_profilu)->prefiks) + " " + p->wiersz.oznaczenie;
    return true;
}

}  // namespace section
