// Helpers shared by the classification and the resistance checks: the
// "> 1.0 !" text of a ratio and the guard against a vanishing divisor.
#pragma once

#include <cmath>
#include <string>

namespace core {
struct Model;
class Port;
}  // namespace core

namespace section {

// label & Format(ratio, "##0.000") & " > 1.0 !" in the system's number format.
std::string Tekst_przekroczenia(const std::string& etykieta, double wspolczynnik);

// A ratio as stored (single precision); tests against 1.0 and 0.5 are made
// on this value, so a ratio equal to the limit passes.
inline float wsp(double licznik, double mianownik) { return static_cast<float>(licznik / mianownik); }

inline bool dodatnia(double x) { return std::isfinite(x) && x > 0; }

// A quantity that a check divides by is zero, negative or undefined: a
// message naming it, and the run stops (Kontynuacja = 0). No ratio or
// resistance is formed from such a value. Returns false, so that a step can
// end with it.
bool Zatrzymaj_brak_danych(core::Model& m, core::Port& port, const std::string& wielkosc);

}  // namespace section
