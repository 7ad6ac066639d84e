// The beam model's rules for supports and length, and the two files the
// beam tool reads: Belkac.cfg (the supports) and lines 1 and 2 of
// Vq_bel1.cfg (the bending plane and the second moments of area).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "beam/belka.h"

namespace core {
class Port;
}

namespace beam {

inline constexpr const char* PLIK_PODPOR = "Belkac.cfg";

// Title of the data window's refusals.
inline constexpr const char* TYTUL_UWAGA = "UWAGA";

// Restores the order of the intermediate supports (present ones in slots
// 2, 3, ... by position, the others empty) and numbers the supports from
// the left: a pinned or clamped end and every present intermediate support
// gets a number, a free end and an empty slot 0. Sets Numery_podpor and
// Liczba_podpor.
void Numeruj_podpory(Belka& b);

// The default beam: both ends pinned, no intermediate support, 6 m.
void Podpory_domyslne(Belka& b);

// Belkac.cfg as text: six lines, the slot type as a number field and the
// position [m] with the mask "####0.000" from column 15.
std::string Tekst_podpor(const Belka& b);

// Takes the supports from the lines of Belkac.cfg. Returns false, leaving
// `b` as it was, when a line is missing or does not read, a slot type is
// not one of its kind, or the length is not above zero. Present
// intermediate supports at or beyond the ends, or closer than 1 mm to an
// end or to the support left of them, are dropped (`porzucone` counts
// them) since they would make a span of no length.
bool Podpory_z_wierszy(Belka& b, const std::vector<std::string>& wiersze, int* porzucone = nullptr);

// Reads Belkac.cfg into the model. A missing file gives the default beam
// (nothing has written one before the first exit); a damaged one gives the
// default beam after a message naming the file. Runs Numeruj_podpory.
void Czytaj_podpory(Belka& b, core::Port& port);

// Writes Belkac.cfg atomically; false after a message when it cannot.
bool Zapisz_podpory(const Belka& b, core::Port& port);

// Reads the bending plane and both second moments from Vq_bel1.cfg and
// sets J_belki to the plane's value. A missing or unreadable file, or a
// damaged line 1 or 2, leaves plane 0 and second moments 0 after a message
// naming the file (and the damaged line).
void Czytaj_plaszczyzne(Belka& b, core::Port& port);

// Reads a number typed in a field that shows blanks between thousands
// ("12 000", "1 234,5"): the blanks between digits are group separators.
// Anything else as core::Na_liczbe.
float Na_liczbe_z_grupami(const std::string& tekst, core::Port& port);

// The number of a field of the beam tool, read without a word: blanks
// (digit groups) dropped, a decimal comma or point. Empty when the text
// is empty, no finite number, or reads two ways ("4,000" where the decimal
// separator is a point).
std::optional<double> Liczba_pola(const std::string& tekst);

// The refusal of a field that holds no number (or one that reads two
// ways), naming the field (`nazwa`, as its label calls it) in the beam's
// language.
std::string Odmowa_pola(const Belka& b, const std::string& nazwa, const std::string& tekst);

// The lengths the beam tool takes [mm]: a beam, a support's or a load's
// distance are typed between these (a position may also be 0).
inline constexpr double DLUGOSC_MIN_MM = 1, DLUGOSC_MAX_MM = 1e6;
// The least second moment of area the beam tool takes [cm4].
inline constexpr double J_MIN = 0.01;

// The refusal of a beam length L [mm] outside 1 mm to 1000 m, naming the
// field; empty when it is inside.
std::string Odmowa_dlugosci(const Belka& b, const std::string& nazwa, double L_mm);

// The refusal of a second moment J [cm4] below 0.01 cm4 (or beyond what a
// single-precision value holds), naming the field; empty when it is taken.
std::string Odmowa_J(const Belka& b, const std::string& nazwa, double J);

// The length box lost the focus: a length L [m] above zero replaces the
// beam's length; intermediate supports at or beyond the new length are
// removed, the supports renumbered, every load position beyond L set to L
// and a distributed load left with no length removed. A length not above
// zero (or not finite) is refused with a message and the previous one
// kept. Returns whether the length was taken.
bool Ustaw_dlugosc(Belka& b, float L, core::Port& port);

// What a new length L [m] would change, one line each in the beam's
// language: the supports it removes, the point loads it moves to the end,
// the distributed loads it clips or removes. Empty when nothing changes.
std::vector<std::string> Zmiany_dlugosci(const Belka& b, float L);

// The least distance [m] between two supports, or a support and an end.
inline constexpr double ODSTEP_PODPOR_MIN = 0.001;

// Adds an intermediate support at x [mm] (L already in Polozenia_podpor(6)).
// Refusals, with their message: beyond the end; at or left of the left end;
// closer than 1 mm to an end (whatever its type) or another support;
// within 5 % of another support's position; no empty slot. Returns
// whether the support was stored.
bool Dodaj_podpore(Belka& b, float x_mm, core::Port& port);

// Removes the intermediate support numbered c. Refusals as the data window
// words them; a negative c does nothing. Returns whether one was removed.
bool Usun_podpore(Belka& b, int c, core::Port& port);

// OK of the support prompt (Belkappc) with its field as typed: the
// number becomes Podpora_wpis (the position in mm when a support is
// added); when one is removed (Tryb_podpory 2) its whole part, rounded
// down, is the support's number Podpora_numer (0, no support, outside
// -999 .. 999). A text that is no number is refused with a message
// naming the field (false, nothing changes); the data window checks the
// number itself.
bool Przyjmij_wpis_podpory(Belka& b, const std::string& tekst, core::Port& port);

// Cycles an end's type pinned -> clamped -> free -> pinned and renumbers.
void Zmien_koniec(Belka& b, bool lewy);

}  // namespace beam
