// The cross-section check: force state, class and resistance of one
// location (0 the cross-section, 1 end a, 2 end b).
#pragma once

#include "core/model.h"

namespace core {
class Port;
}

namespace section {

// Stops the run (Kontynuacja = 0) after its notice when the web is too
// slender for shear.
void Sprawdz_smuklosc_srodnika(core::Model& m, core::Port& port);

void Kod_stanu_sil(core::Model& m, core::int16& kod, core::int16& podkod, int lok);
void Koryguj_kod_ceownika(core::Model& m, core::int16& kod, core::int16& podkod, int lok);

// Fills the class record of the location; Kontynuacja = 0 to stop.
void Klasa_przekroju(core::Model& m, core::Port& port, core::int16 kod, core::int16 podkod,
                     int lok);

// Fills the result block of the location; never clears Kontynuacja.
void Nosnosc_przekroju(core::Model& m, core::Port& port, int lok, core::int16 kod,
                       core::Klasa_przypadku& klasa, core::int16 podkod);

}  // namespace section
