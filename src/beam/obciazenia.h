// The three load lists of the beam model: making room for a new entry,
// storing an entry with its design value, and the checks the load dialogs
// apply before they store.
#pragma once

#include <string>

#include "beam/belka.h"

namespace core {
class Port;
}

namespace beam {

enum class Rodzaj_obciazenia { Sila, Moment, Ciagle };

int Pojemnosc(Rodzaj_obciazenia r);
int16& Liczba(Belka& b, Rodzaj_obciazenia r);

// An add dialog is about to open: raises the list's count by one, or,
// when the list is full, refuses with a message and changes nothing.
bool Zrob_miejsce(Belka& b, Rodzaj_obciazenia r, core::Port& port);

// An add dialog was cancelled (its button, Escape or the close box): the
// count raised for it goes back.
void Cofnij_miejsce(Belka& b, Rodzaj_obciazenia r);

// Stores entry i with its design value = factor x characteristic value.
void Zapisz_sile(Belka& b, int i, float P, float wsp, float a);
void Zapisz_moment(Belka& b, int i, float M, float wsp, float a);
void Zapisz_obciazenie_ciagle(Belka& b, int i, float qa, float qb, float wsp, float a, float bk);

// The message that refuses load factor `wsp` of load `nr` outside the
// range the load dialogs accept (0.1 to 2.0; a point force accepted with
// OK rather than "Wroc" from 0.8); empty when it is in range.
std::string Odmowa_wspolczynnika(const Belka& b, Rodzaj_obciazenia r, int nr, float wsp, bool wroc);

// The message that refuses a distributed load whose start lies right of
// its end or on it (the solver cannot place such a load, one of no length
// would vanish from the design while the report printed it); empty when
// a < b.
std::string Odmowa_odwroconego(const Belka& b, int nr, float a, float bk);

}  // namespace beam
