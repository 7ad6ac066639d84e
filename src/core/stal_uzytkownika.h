// The user-steel dialog's decision (GM8InStal): the name and the yield
// strength of a grade of the user's own, checked and stored.
#pragma once

#include <optional>
#include <string>

#include "core/odmowa.h"

namespace core {

struct Model;
class Port;

// Steels for structures lie well inside this range of fy (MPa); anything
// else is a typing slip that would scale every resistance.
inline constexpr double FY_UZYTKOWNIKA_MIN = 100, FY_UZYTKOWNIKA_MAKS = 1000;

// The dialog's fields at OK.
struct Pola_stali_uzytkownika {
    std::string Text1;  // name of the grade
    std::string Text2;  // Text2(1): yield strength fy (MPa)
};

// The yield strength as typed: either decimal separator, blanks around
// the number allowed; empty when it is not a number.
std::optional<double> Czytaj_fy(std::string tekst);

// OK of the user-steel dialog: fy must be a number (else the model's
// Komunikat_bledu, "Quorzel") within FY_UZYTKOWNIKA_MIN ..
// FY_UZYTKOWNIKA_MAKS; then it becomes the yield strength of both
// thickness ranges, the name the grade's name (and the one the dialog
// offers next), and the grade counts as accepted
// (Stal_uzytkownika_przyjeta -1). A refusal stores nothing.
std::optional<Odmowa> Przyjmij_stal_uzytkownika(Model& m, Port& port, const Pola_stali_uzytkownika& pola);

}  // namespace core
