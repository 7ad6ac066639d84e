/*
 * Reads and writes the report-header logo settings: a picture name on the first line and two sizes
 * on the next two. przytnij and rozmiar turn raw lines into a trimmed name and a checked size.
 * Czytaj_tlogo_z_wierszy builds a Logo from them, and Czytaj_tlogo feeds it the lines of the
 * settings file found in a folder. Logo_naglowka also requires that the named picture exist.
 * Tekst_tlogo goes the other way, writing each size to two decimals and then its label.
 */
#include "tlogo.h"

#include <cmath>
#include <system_error>

#include "core/files.h"
#include "core/numbers.h"
#include "czytnik.h"
#include "pisarz.h"

namespace report_format {

namespace {

// Leading blanks and tabs are dropped, and trailing blanks, tabs and CR too, so a line read with
// its CR still attached compares clean; an all-blank line gives an empty string.
std::string przytnij(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Only the first word of the line counts, with a decimal comma read as a point: "12,5
// Poz_skalowany" gives 12.5.
std::optional<float> rozmiar(const std::string& wiersz) {
    std::string t = przytnij(wiersz);
    std::size_t k = t.find_first_of(" \t");
    if (k != std::string::npos) t = t.substr(0, k);
    for (char& c : t)
        if (c == ',') c = '.';
    auto v = liczba_pola(t);
    // Sizes are kept to two decimals: anything below 0.01 would be written
    // as 0.00 and could not be read back.
    if (!v || !(*v >= 0.01) || *v > 1000) return std::nullopt;
    return static_cast<float>(*v);
}

// The padding reaches the next multiple of 14 past the number's length: 25.5 gives "25.50", 5
// characters, padded to 14; a 14-character number is padded to 28.
std::string z_etykieta(float v, const char* etykieta) {
    std::string s = core::Formatuj_kropka(v, "##0.00");
    // The label starts at the next print zone of 14 columns.
    std::size_t strefa = (s.size() / 14 + 1) * 14;
    s.resize(strefa, ' ');
    return s + etykieta;
}

}  // namespace

std::optional<Logo> Czytaj_tlogo_z_wierszy(const std::vector<std::string>& wiersze) {
    // Lines past the third are ignored.
    if (wiersze.size() < 3) return std::nullopt;
    Logo l;
    l.nazwa = przytnij(wiersze[0]);
    // Only one pair of enclosing quotes is removed; a name of just "" becomes empty and is refused
    // below.
    if (l.nazwa.size() >= 2 && l.nazwa.front() == '"' && l.nazwa.back() == '"')
        l.nazwa = l.nazwa.substr(1, l.nazwa.size() - 2);
    if (l.nazwa.empty()) return std::nullopt;
    auto h = rozmiar(wiersze[1]);
    auto v = rozmiar(wiersze[2]);
    if (!h || !v) return std::nullopt;
    l.H = *h;
    l.V = *v;
    return l;
}

std::optional<Logo> Czytaj_tlogo(const std::filesystem::path& folder) {
    // An unreadable or absent file yields nothing.
    auto wiersze = core::czytaj_wiersze(core::znajdz_plik(folder, PLIK_LOGO));
    if (!wiersze) return std::nullopt;
    return Czytaj_tlogo_z_wierszy(*wiersze);
}

std::string Tekst_tlogo(const Logo& logo) {
    return oczyszczona_tresc(logo.nazwa) + "\r\n" + z_etykieta(logo.H, "Poz_skalowany") + "\r\n" +
           z_etykieta(logo.V, "Pio_skalowany") + "\r\n";
}

std::optional<Logo> Logo_naglowka(const std::filesystem::path& folder) {
    auto l = Czytaj_tlogo(folder);
    if (!l) return std::nullopt;
    // The name is taken relative to the given folder, and the error_code overload makes a failed
    // check count as no logo instead of throwing.
    std::filesystem::path p = znajdz_zapisana_sciezke((folder / l->nazwa).string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    return l;
}

}  // namespace report_format
