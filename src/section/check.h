// The cross-section check: force state, class and resistance of one
// location (0 the cross-section, 1 end a, 2 end b).
#pragma once

#include <optional>

#include "core/model.h"

namespace core {
class Port;
}

namespace section {

// Stops the run (Kontynuacja = 0) after its notice when the web is too
// slender for shear.
void Sprawdz_smuklosc_srodnika(core::Model& m, core::Port& port);

// The thickness the web shear test divides the clear web height by: the web
// of an I-section or channel, the wall of a rectangular tube. Empty for a
// section without a web (a circular tube) or a kind the test does not cover.
std::optional<float> Grubosc_srodnika(const core::Model& m);

// Force-state code and sub-code of the location; shows the torsion notice
// "Skręcanie!<code>" through the port for codes 5, 98 and 99.
void Kod_stanu_sil(core::Model& m, core::Port& port, core::int16& kod, core::int16& podkod, int lok);
void Koryguj_kod_ceownika(core::Model& m, core::int16& kod, core::int16& podkod, int lok);

// Fills the class record of the location; Kontynuacja = 0 to stop.
void Klasa_przekroju(core::Model& m, core::Port& port, core::int16 kod, core::int16 podkod, int lok);

// The class in pure bending about one axis (0 about y, 1 about z) from the
// ratios the last classification left; sets Klasa_0.Klasa.
void Klasa_przy_zginaniu(core::Model& m, float eps, int os);

// Class 4 effective properties from the ratios and Eps the classification
// of the current location left. Each writes the shared value (A_eff, or
// Wy_eff / Wz_eff with the shift of the neutral axis) and returns false,
// leaving it as it was, when no effective value can be formed (an unknown
// class 4 cause, a section kind without the rule, the bending of a circular
// tube, a degenerate section); the caller then shows the class 4 notice.
bool Pole_efektywne(core::Model& m);
bool Wskaznik_efektywny_y(core::Model& m);
bool Wskaznik_efektywny_z(core::Model& m);

// Fills the result block of the location. It clears Kontynuacja only
// through the class 4 notice, or after a message when a resistance cannot
// be formed (a zero or undefined divisor); a ratio above 1.0 ends the check
// of the location alone (recorded in Przerwanie) and the run goes on.
void Nosnosc_przekroju(core::Model& m, core::Port& port, int lok, core::int16 kod, core::Klasa_przypadku& klasa,
                       core::int16 podkod);

}  // namespace section

namespace section {

// The class 4 notice: opens "Lumex_Pytan", which answers 0 in Klasa4_odp
// and clears Kontynuacja. The number is the caller's and is not used.
void Pokaz_klase_4(core::Model& m, core::Port& port, int numer);

}  // namespace section
