/*
 * Turns a section descriptor into numbers from one data row of a catalogue text file.
 * Element_deskryptora reads a descriptor element as a number, and Numer_wiersza rounds it into a
 * row number. Czytaj_liczby_wiersza loads the file's lines and hands them to Liczby_wiersza, which
 * parses the leading numbers of that row. The readers in the second namespace block chain these
 * steps for element 4 of WSKw and write their float targets only after the whole row has read. The
 * family functions map a 1-based family index to a file code.
 */
#include "drawing/catalogue_rows.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/files.h"

namespace drawing {

namespace {

// Succeeds only when the whole string is one finite number: an empty string, a leading blank,
// trailing characters, or an infinity or NaN all give false.
bool czytaj_liczbe(const std::string& s, double& v) {
    if (s.empty()) return false;
    const char* p = s.data();
    const char* k = p + s.size();
    auto [koniec, ec] = std::from_chars(p, k, v);
    return ec == std::errc() && koniec == k && std::isfinite(v);
}

}  // namespace

// An index outside 0..16 gives 0. So does an alternative other than int16, float or string, and so
// does a non-finite float.
double Element_deskryptora(const std::array<core::Tagged, 17>& d, int k) {
    if (k < 0 || k >= static_cast<int>(d.size())) return 0;
    const core::Tagged& t = d[k];
    if (const auto* i = std::get_if<core::int16>(&t)) return *i;
    if (const auto* f = std::get_if<float>(&t)) return std::isfinite(*f) ? *f : 0.0;
    if (const auto* s = std::get_if<std::string>(&t)) {
        std::string u;
        // Blanks are dropped and a decimal comma becomes a point, so " 12,5" reads as 12.5 and "1
        // 234" as 1234; text that still does not read gives 0.
        for (char c : *s)
            if (c != ' ') u += c == ',' ? '.' : c;
        double v = 0;
        return czytaj_liczbe(u, v) ? v : 0.0;
    }
    return 0;
}

std::optional<int> Numer_wiersza(double wartosc) {
    if (!std::isfinite(wartosc)) return std::nullopt;
    double n = std::nearbyint(wartosc);  // halves to the even neighbour
    // After rounding, 0.4 becomes 0 and is refused, and 32767.6 becomes 32768, which is past the
    // int16 range and is refused.
    if (n < 1 || n > std::numeric_limits<core::int16>::max()) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<std::vector<double>> Liczby_wiersza(const std::vector<std::string>& wiersze, int n, int liczba) {
    // Data row n sits at index n + 1, so row 1 is the third line and the file needs at least n + 2
    // lines.
    if (n < 1 || static_cast<std::size_t>(n) + 2 > wiersze.size()) return std::nullopt;
    const std::string& w = wiersze[static_cast<std::size_t>(n) + 1];
    std::vector<double> v;
    std::size_t i = 0;
    // Each pass skips blanks and tabs, then takes characters up to the next blank, tab or comma.
    // When the line runs out, the piece is empty, fails to read, and the whole row gives nothing.
    // A liczba of 0 or less gives an empty vector.
    while (static_cast<int>(v.size()) < liczba) {
        while (i < w.size() && (w[i] == ' ' || w[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < w.size() && w[j] != ' ' && w[j] != '\t' && w[j] != ',') ++j;
        double x = 0;
        if (!czytaj_liczbe(w.substr(i, j - i), x)) return std::nullopt;
        v.push_back(x);
        i = j;
    }
    return v;
}

std::optional<std::vector<double>> Czytaj_liczby_wiersza(const std::string& nazwa, int n, int liczba) {
    // A row number below 1 is refused before the file is opened.
    if (n < 1) return std::nullopt;
    auto wiersze = core::czytaj_wiersze(core::plik_programu(nazwa));
    if (!wiersze) return std::nullopt;
    return Liczby_wiersza(*wiersze, n, liczba);
}

std::string Rodzina_ceownikow(int rodzina) {
    static const char* const kody[] = {"cnor", "cnop", "ceko", "crow"};
    return rodzina >= 1 && rodzina <= 4 ? kody[rodzina - 1] : "";
}

std::string Rodzina_dwuteownikow(int rodzina) {
    static const char* const kody[] = {"dnor", "dnop", "dipe", "dheb", "dhea", "dhaa", "dhem", "dhlx", "dhin"};
    return rodzina >= 1 && rodzina <= 9 ? kody[rodzina - 1] : "";
}

bool Ceownik_rownolegloscienny(const std::string& kod) { return kod == "ceko" || kod == "crow"; }

}  // namespace drawing

namespace drawing {

namespace {

// Reads the row named by WSKw(4) and, only when it reads, puts its first
// numbers into the targets, the first six times 10.
bool czytaj(const core::Model& m, const std::string& plik, std::initializer_list<float*> cele) {
    auto n = drawing::Numer_wiersza(drawing::Element_deskryptora(m.WSKw, 4));
    if (!n) return false;
    auto v = drawing::Czytaj_liczby_wiersza(plik, *n, static_cast<int>(cele.size()));
    if (!v) return false;
    std::size_t i = 0;
    for (float* c : cele) {
        // The first six values are multiplied by 10; any later value, such as the seventh of
        // knro.wal, is stored unscaled.
        float x = static_cast<float>((*v)[i]);
        *c = i < 6 ? x * 10.0f : x;
        ++i;
    }
    return true;
}

}  // namespace

bool Czytaj_wiersz_rodziny(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6) {
    // An empty section code gives false without opening any file, so the targets keep their
    // values.
    if (m.Kod_przekroju.empty()) return false;
    return czytaj(m, m.Kod_przekroju + ".WAL", {&w1, &w2, &w3, &w4, &w5, &w6});
}

bool Czytaj_wiersz_dhin(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6) {
    return czytaj(m, "Dhin.wal", {&w1, &w2, &w3, &w4, &w5, &w6});
}

bool Czytaj_wiersz_krow(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6) {
    return czytaj(m, "Krow.wal", {&w1, &w2, &w3, &w4, &w5, &w6});
}

bool Czytaj_wiersz_knro(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6,
                        float& w7) {
    return czytaj(m, "knro.wal", {&w1, &w2, &w3, &w4, &w5, &w6, &w7});
}

}  // namespace drawing
