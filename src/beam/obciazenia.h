// The three load lists of the beam model: making room for a new entry,
// storing an entry with its design value, and the checks the load dialogs
// apply before they store.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "beam/belka.h"
#include "core/odmowa.h"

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

// The title of the load dialogs' refusals (shown with the error icon).
inline constexpr const char* TYTUL_ODMOWY_OBCIAZENIA = "UWAGA:";

// The add dialog's fields at OK (Belka_Pc, Belka_Mc, Belka_qc). A point
// force or moment uses element 0 of Text1 and Text2.
struct Pola_dodania {
    std::string Text1[2];  // the value (kN, kNm); distributed: qa, qb (kN/m)
    std::string Text2[2];  // the position a (mm); distributed: start a, end b (mm)
    std::string Text3;     // the load factor
};

// OK of an add dialog for entry n of its list. The numbers are read as
// typed (a warning for each that cannot be read, then 0), in the order
// the checks take them: a point load must stand on the beam (0 to the
// beam's length) with its factor in range (beam::Odmowa_wspolczynnika);
// a distributed load needs its start and end on the beam, the start left
// of the end, a factor of 0.1 to 2.0 and its two ordinates of one sense.
// The entry is stored with its design value only when every check holds;
// a refusal is told ("UWAGA:") and stores nothing. Empty when stored.
std::optional<core::Odmowa> Przyjmij_dodanie(Belka& b, Rodzaj_obciazenia r, int n, const Pola_dodania& pola,
                                             core::Port& port);

// The refresh of an add dialog (its toolbar's "Odswiez" with `zapisz`,
// or a field changed without): the design values factor x value of entry
// n, read factor first. A point force or moment always stores its value,
// factor and design value; a distributed load stores its ordinates only
// with `zapisz`, and with `koniec` 0 or 1 refreshes that ordinate alone.
// Element k of the answer is the design value of ordinate k (a point
// load: element 0), empty where none was computed.
std::array<std::optional<float>, 2> Odswiez_dodanie(Belka& b, Rodzaj_obciazenia r, int n, const Pola_dodania& pola,
                                                    bool zapisz, int koniec, core::Port& port);

// One row of an edit dialog at OK or "Wroc": Text[1] .. Text[5] as the
// dialog numbers its columns (a point load: 1 value, 2 position a (mm),
// 3 factor; a distributed load: 1 qa, 2 a (mm), 3 qb, 4 b (mm), 5 factor).
// `dane` holds, for a cell left as the dialog filled it, the value it was
// filled with (a position in m, as the beam keeps it): that value is kept,
// not its text read again.
struct Wiersz_edycji {
    std::string Text[6];
    std::optional<float> dane[6]{};
};

// OK (wroc false) or "Wroc" (true) of an edit dialog with the rows of
// entries 1 .. wiersze.size(). Every row is checked first (on the beam; a
// distributed load with its start left of its end unless it is being
// deleted, qa = qb = 0 at one point; its factor in range); the first
// fault is told and nothing is stored. Then the rows of a value other
// than zero are stored compactly from entry 1 and the count set: a row
// of value zero is deleted.
std::optional<core::Odmowa> Przyjmij_edycje(Belka& b, Rodzaj_obciazenia r, const std::vector<Wiersz_edycji>& wiersze,
                                            bool wroc, core::Port& port);

}  // namespace beam
