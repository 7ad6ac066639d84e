/*
 * Reads the yield strength typed into the user-steel dialog and stores it, with the grade's name,
 * in the model. A value that is not a number, or lies outside
 * FY_UZYTKOWNIKA_MIN..FY_UZYTKOWNIKA_MAKS, gets a message and an Odmowa pointing at field
 * Text2(1), and nothing is stored.
 */
#include "core/stal_uzytkownika.h"

#include <cmath>
#include <limits>

#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"

namespace core {

std::optional<double> Czytaj_fy(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    size_t a = t.find_first_not_of(' ');
    size_t b = t.find_last_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    auto v = parsuj_liczbe(t.substr(a, b - a + 1));
    // A value too large for float, such as 1e39, is taken as not a number, so it gets the model's
    // error message and not the range message.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return v;
}

std::optional<Odmowa> Przyjmij_stal_uzytkownika(Model& m, Port& port, const Pola_stali_uzytkownika& pola) {
    Odmowa do_fy;
    do_fy.kontrolka = "Text2(1)";
    do_fy.zaznacz = false;
    const auto fy = Czytaj_fy(pola.Text2);
    if (!fy) {
        port.komunikat(m.Komunikat_bledu, "Quorzel", Ikona::Wykrzyknik);
        return do_fy;
    }
    if (!(*fy >= FY_UZYTKOWNIKA_MIN && *fy <= FY_UZYTKOWNIKA_MAKS)) {
        port.komunikat(m.jezyk == 1 ? "The yield strength fy must lie between 100 and 1000 MPa."
                                    : "Granica plastyczności fy musi leżeć w przedziale od 100 do 1000 MPa.",
                       "Quorzel", Ikona::Wykrzyknik);
        return do_fy;
    }
    // Both thickness ranges get the same fy.
    m.Granica_plast = static_cast<float>(*fy);
    m.Granica_plast_40 = static_cast<float>(*fy);
    m.Nazwa_stali = pola.Text1;
    m.Nazwa_stali_uzytkownika = m.Nazwa_stali;
    m.Stal_uzytkownika_przyjeta = -1;
    return std::nullopt;
}

}  // namespace core
