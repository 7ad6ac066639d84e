// Catalogue files of rolled sections: the index, the size lists and the
// chosen row.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace core {
class Port;
}

namespace section {

// Reads Katalog.WAL into the eight DHin.WAL offsets of the model.
// Returns false (the offsets stay 0) with the reason in `blad`.
bool Czytaj_indeks_katalogu(core::Model& m, std::string* blad = nullptr);

// The size list of the family Typ_profilu: the designations in file order.
// Lowers Rozmiar_profilu to the last size when the list is shorter.
// An empty list with `blad` set when the file is missing or short.
struct Lista_rozmiarow {
    std::vector<std::string> pozycje;
    std::string blad;  // empty when the list was read completely
};
Lista_rozmiarow Ustaw_rodzine(core::Model& m);

// Reads the chosen row into the model (dimensions, A, Jy, Jz, Hw,
// Nazwa_profilu). Returns false with a message through the port naming
// the file and the row when it cannot be read: the input is refused.
bool Czytaj_profil_walcowany(core::Model& m, core::Port& port);

}  // namespace section
