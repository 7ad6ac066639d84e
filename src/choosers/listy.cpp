/*
 * Builds the catalogue profile lists: each filler records the family in the model, reads its
 * catalogue file, places the family's block of data rows and lists each row as the prefix plus its
 * last N characters. The two header lines are dropped before rows are counted, so row offsets
 * count data rows only. DHin.WAL blocks end where the next block in BLOKI_DHIN begins. Krow.WAL
 * and Cnor.WAL blocks use offset fields, fixed counts or the row count on the file's first line.
 * Ustaw_prefiks_nazwy gives the member's name prefix by its section code.
 */
#include "choosers/listy.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/files.h"
#include "core/model.h"
#include "section/catalogue.h"

namespace choosers {

namespace {

// Blocks of DHin.WAL in file order, each with its offset field.
using Przesuniecie = core::int16 core::Model::*;
// One DHin.WAL family: its code and the model field holding the data row where its block starts.
struct Blok_dhin_opis {
    const char* kod;
    Przesuniecie od;  // nullptr: the file's first row
};
// The order must follow the file: each block ends at the next entry's offset, the last one at the
// file's end, and only the first entry may have a null offset.
constexpr std::array<Blok_dhin_opis, 9> BLOKI_DHIN{{
    {"dhin", nullptr},
    {"dhec", &core::Model::GdzieHEC},
    {"dwuw", &core::Model::GdzieW},
    {"dwbs", &core::Model::GdzieBS},
    {"djis", &core::Model::GdzieJIS},
    {"dbs2", &core::Model::GdzieBSUC},
    {"dipa", &core::Model::GdzieIPEAA},
    {"dthp", &core::Model::GdzieHP},
    {"dthd", &core::Model::GdzieHD},
}};

// In girder mode (Tryb_rygla nonzero) only Kod_rygla changes. Otherwise WSKw[1] is read as int16,
// or as float truncated toward zero (2.9f gives 2), and any other alternative counts as 0.
// Kod_przekroju takes the code only when that value is below 3, so a member with several branches
// keeps its code.
void zapisz_rodzine(core::Model& m, const std::string& kod) {
    if (m.Tryb_rygla != 0) {
        m.Kod_rygla = kod;
        return;
    }
    const core::Tagged& rodzaj = m.WSKw[1];
    int r = 0;
    if (const auto* i = std::get_if<core::int16>(&rodzaj)) r = *i;
    else if (const auto* f = std::get_if<float>(&rodzaj)) r = static_cast<int>(*f);
    if (r < 3) m.Kod_przekroju = kod;
}

// A message in the user's language.
std::string tekst(int jezyk, const std::string& pl, const std::string& gb) { return jezyk == 1 ? gb : pl; }

// The leading whole number of a line ("67  katowniki ...").
std::optional<int> liczba_na_poczatku(const std::string& linia) {
    // A blank line gives nothing; from_chars stops at the first non-digit, so "67  katowniki"
    // gives 67, and a negative number is refused.
    std::size_t a = linia.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(linia.data() + a, linia.data() + linia.size(), v);
    if (ec != std::errc() || v < 0) return std::nullopt;
    return v;
}

// Lists rows pominiete + 1 .. pominiete + liczba, ending at the last row.
Lista_profili listuj(const std::vector<std::string>& wiersze, Blok_pliku blok, const std::string& prefiks, int N,
                     const std::string& plik, int jezyk) {
    Lista_profili l;
    const int n = static_cast<int>(wiersze.size());
    // Indices are 0-based data rows. With pominiete 10, liczba 5 and 12 rows, rows 10 and 11 are
    // listed and the message names row 15.
    const int koniec = blok.pominiete + blok.liczba;
    for (int i = blok.pominiete; i < koniec && i < n; ++i)
        l.pozycje.push_back(Pozycja(wiersze[static_cast<std::size_t>(i)], prefiks, N));
    // The rows that exist are still listed alongside the message.
    if (koniec > n)
        l.blad = tekst(jezyk,
                       "Plik katalogu " + plik + " ma tylko " + std::to_string(n) +
                           " wierszy danych, a rodzina sięga wiersza " + std::to_string(koniec) + ".",
                       "The catalogue file " + plik + " has only " + std::to_string(n) +
                           " data rows, and the family reaches row " + std::to_string(koniec) + ".");
    return l;
}

}  // namespace

// A negative N counts as 0, which lists the prefix alone. A row no longer than N is kept whole.
std::string Pozycja(const std::string& wiersz, const std::string& prefiks, int N) {
    // The family prefix and the row's last N characters as they stand: the
    // blanks before a short designation keep it apart from the prefix.
    const std::size_t n = static_cast<std::size_t>(N < 0 ? 0 : N);
    return prefiks + (wiersz.size() > n ? wiersz.substr(wiersz.size() - n) : wiersz);
}

std::optional<std::vector<std::string>> Czytaj_plik_katalogu(const std::string& plik, std::string* blad, int jezyk) {
    auto w = core::czytaj_wiersze(core::plik_programu(plik));
    if (!w) {
        if (blad)
            *blad = tekst(jezyk, "Brak pliku katalogu " + plik + " w folderze programu.",
                          "The catalogue file " + plik + " is not in the program folder.");
        return std::nullopt;
    }
    // Two lines at least, so dropping the header lines afterwards never runs past the end.
    if (w->size() < 2) {
        if (blad)
            *blad = tekst(jezyk, "Plik katalogu " + plik + " nie ma dwóch linii nagłówka.",
                          "The catalogue file " + plik + " lacks its two header lines.");
        return std::nullopt;
    }
    return w;
}

std::optional<Blok_pliku> Blok_dhin(const core::Model& m, const std::string& kod, int wiersze_pliku,
                                    std::string* blad) {
    // An unknown code returns nothing without setting the message.
    for (std::size_t k = 0; k < BLOKI_DHIN.size(); ++k) {
        if (kod != BLOKI_DHIN[k].kod) continue;
        // With dhec at 40 and dwuw at 70, dhec gets rows 40 to 69, 30 rows.
        const int od = BLOKI_DHIN[k].od ? m.*(BLOKI_DHIN[k].od) : 0;
        const int nastepny = k + 1 < BLOKI_DHIN.size() ? m.*(BLOKI_DHIN[k + 1].od) : wiersze_pliku;
        // Refuses a negative start, an empty or reversed block, and a block past the file's last
        // data row. The message shows rows 1-based.
        if (od < 0 || nastepny <= od || nastepny > wiersze_pliku) {
            if (blad)
                *blad = tekst(m.jezyk,
                              "Indeks katalogu Katalog.WAL nie zgadza się z plikiem DHin.WAL: rodzina " + kod +
                                  " obejmuje wiersze " + std::to_string(od + 1) + " do " + std::to_string(nastepny) +
                                  ", a plik ma " + std::to_string(wiersze_pliku) + " wierszy danych.",
                              "The catalogue index Katalog.WAL does not fit the file DHin.WAL: the family " + kod +
                                  " takes rows " + std::to_string(od + 1) + " to " + std::to_string(nastepny) +
                                  ", and the file has " + std::to_string(wiersze_pliku) + " data rows.");
            return std::nullopt;
        }
        return Blok_pliku{od, nastepny - od};
    }
    return std::nullopt;
}

}  // namespace choosers

namespace choosers {

using choosers::Blok_pliku;
using choosers::Lista_profili;

namespace {

// The data rows of a file, without its two header lines.
std::vector<std::string> dane(const std::vector<std::string>& w) { return {w.begin() + 2, w.end()}; }

}  // namespace

Lista_profili Wypelnij_katowniki(core::Model& m, const std::string& kod, const std::string& prefiks, int N) {
    // The family is recorded before the file is read, so it stays recorded even when reading
    // fails.
    choosers::zapisz_rodzine(m, kod);
    const std::string plik = "Krow.WAL";
    Lista_profili l;
    auto w = choosers::Czytaj_plik_katalogu(plik, &l.blad, m.jezyk);
    if (!w) return l;
    auto razem = choosers::liczba_na_poczatku((*w)[0]);
    Blok_pliku blok;
    // krow runs from the first data row up to GdzieKroA, kroA is a fixed 13 rows from GdzieKroA,
    // and kroB runs from GdzieKroB to the total on the file's first line.
    if (kod == "krow") blok = {0, m.GdzieKroA};
    else if (kod == "kroA") blok = {m.GdzieKroA, 13};
    else if (kod == "kroB") {
        if (!razem) {
            l.blad = choosers::tekst(m.jezyk,
                                     "Plik katalogu " + plik + ": pierwsza linia nie zaczyna się od liczby wierszy.",
                                     "The catalogue file " + plik + ": line 1 does not begin with the number of rows.");
            return l;
        }
        // With a total of 67 and GdzieKroB at 50, kroB lists 17 rows.
        blok = {m.GdzieKroB, *razem - m.GdzieKroB};
    } else return l;
    // An unknown code or a negative start or count gives an empty list with no message.
    if (blok.pominiete < 0 || blok.liczba < 0) return l;
    return choosers::listuj(dane(*w), blok, prefiks, N, plik, m.jezyk);
}

Lista_profili Wypelnij_ceowniki(core::Model& m, const std::string& kod, const std::string& prefiks, int N) {
    choosers::zapisz_rodzine(m, kod);
    const std::string plik = "Cnor.WAL";
    Lista_profili l;
    auto w = choosers::Czytaj_plik_katalogu(plik, &l.blad, m.jezyk);
    if (!w) return l;
    Blok_pliku blok;
    // cnor runs from the first data row up to GdzieCAST; cAST is a fixed 7 rows from there.
    if (kod == "cnor") blok = {0, m.GdzieCAST};
    else if (kod == "cAST") blok = {m.GdzieCAST, 7};
    else return l;
    if (blok.pominiete < 0 || blok.liczba < 0) return l;
    return choosers::listuj(dane(*w), blok, prefiks, N, plik, m.jezyk);
}

Lista_profili Wypelnij_blok_dhin(core::Model& m, const std::string& kod, const std::string& prefiks, int N) {
    choosers::zapisz_rodzine(m, kod);
    const std::string plik = "DHin.WAL";
    Lista_profili l;
    auto w = choosers::Czytaj_plik_katalogu(plik, &l.blad, m.jezyk);
    if (!w) return l;
    auto d = dane(*w);
    std::string blad;
    // An unknown code leaves blad empty, so the list comes back empty with no message.
    auto blok = choosers::Blok_dhin(m, kod, static_cast<int>(d.size()), &blad);
    if (!blok) {
        l.blad = blad;
        return l;
    }
    return choosers::listuj(d, *blok, prefiks, N, plik, m.jezyk);
}

Lista_profili Wypelnij_rodzine(core::Model& m, const std::string& kod, const std::string& prefiks, int N) {
    choosers::zapisz_rodzine(m, kod);
    const std::string plik = kod + ".WAL";
    Lista_profili l;
    auto w = choosers::Czytaj_plik_katalogu(plik, &l.blad, m.jezyk);
    if (!w) return l;
    // The family file's own first line gives its row count; listuj reports when that count exceeds
    // the data rows.
    auto n = section::Liczba_wierszy((*w)[0]);
    if (!n) {
        l.blad =
            choosers::tekst(m.jezyk, "Plik katalogu " + plik + ": pierwsza linia nie zaczyna się od liczby wierszy.",
                            "The catalogue file " + plik + ": line 1 does not begin with the number of rows.");
        return l;
    }
    return choosers::listuj(dane(*w), {0, *n}, prefiks, N, plik, m.jezyk);
}

std::string Ustaw_prefiks_nazwy(core::Model& m) {
    // The empty last pair is a terminator that the loop skips by its empty code.
    static const std::array<std::pair<const char*, const char*>, 23> PREFIKSY{{
        {"sksc", "Skrzynka z "},
        {"skcw", "Rura z ceowników "},
        {"skcz", "Rura z ceowników "},
        {"skdw", "Rura z dwuteowników "},
        {"cspw", "Ceownik spawany"},
        {"w3dt", "3-gałęziowy z "},
        {"w2dt", "2-gałęziowy z "},
        {"w2c1", "2-gałęziowy z "},
        {"w2c2", "2-gałęziowy z "},
        {"w2k1", "2-gałęziowy z "},
        {"w2k2", "2-gałęziowy z "},
        {"w2k3", "2-gałęziowy z "},
        {"w2k4", "2-gałęziowy z "},
        {"w2k5", "2-gałęziowy z "},
        {"w2k6", "2-gałęziowy z "},
        {"w2k7", "2-gałęziowy z "},
        {"w4k1", "4-gałęziowy z "},
        {"wrur", "3-gałęziowy z rur "},
        {"w4kw", "4-gałęz. z rur kwadratowych"},
        {"w4ru", "4-gałęziowy z rur"},
        {"w2ds", "2-gałęziowy z dwuteown. spaw."},
        {"w3ds", "3-gałęziowy z dwuteown. spaw."},
        {"", ""},
    }};
    // Cleared first, so a code missing from the table leaves an empty prefix rather than an
    // earlier one.
    m.Prefiks_nazwy.clear();
    for (const auto& [kod, prefiks] : PREFIKSY)
        if (*kod && m.Kod_przekroju == kod) m.Prefiks_nazwy = prefiks;
    // The prefix joined to the current Opis_przekroju.
    return m.Prefiks_nazwy + m.Opis_przekroju;
}

}  // namespace choosers
