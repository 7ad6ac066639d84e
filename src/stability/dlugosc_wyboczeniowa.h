// Logic of the buckling-length and lateral-torsional dialogs: the
// frame-column effective-length factor, the checks of the typed lengths
// and factors, the buckling lengths on line 3 of Vq_bel1.cfg, and the
// values the lateral-torsional dialogs offer when they open. No widget:
// the dialogs call these and show what they return.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"

namespace stability {

// The effective-length factors of the eight cases of the buckling-length
// dialog, index = case: clamped both ends 0.5, pinned both ends 1,
// cantilever 2, clamped base with the top clamped on rollers 1, clamped
// base with a pinned top 0.7, held along its whole length 0. Cases 5
// (sway frame) and 7 (non-sway frame) hold MI_RAMY: the factor is
// computed, never taken from the table. The program starts with these as
// the model's Mi_domyslne, the defaults a typed factor is compared with.
inline constexpr float MI_RAMY = 3;
inline constexpr std::array<float, 8> MI_DOMYSLNE = {0.5f, 1, 2, 1, 0.7f, MI_RAMY, 0, MI_RAMY};

// Frame kind of a case: 1 sway (case 5), 2 non-sway (case 7), else 0.
core::int16 Rama_przypadku(int przypadek);

// Whether the frame data of a plane lose the girder count at end 2 too.
enum class Rygle_konca2 { Zostaja, Zerowane };

// Clears the frame data of plane p (0 y, 1 z): the frame kind Rama, the
// end-2 condition Podparcie_konca2, the girder count at end 1
// Rygle_konca1 and the four girder slots (length, second moment, far
// end).
//
// The girder count at end 2, Rygle_konca2, is written only by the frame
// end-conditions dialog (with the end-2 condition, Ustaw_rygle) and by the
// two-segment column, so only they clear it:
// - the buckling-length dialog, when it opens and on OK for a case that
//   is no frame, leaves it (Rygle_konca2::Zostaja). Nothing computes or
//   prints with it then: the frame-column factor and the report's girder
//   lines read it only for a frame case, whose end conditions have just
//   been chosen and written anew. It stays in the buckling-data dump as
//   the count chosen last;
// - the two-segment column takes the factor of the plane from its table,
//   so no girder arrangement of the plane is left: it clears the count
//   with the rest (Rygle_konca2::Zerowane).
void Wyczysc_dane_ramy(core::Dane_wyboczenia& w, int p, Rygle_konca2 rygle_konca2);

// Distribution factor of a column end: Kc / (Kc + SumaK), never below 0.3
// (the joint is not taken as stiffer than that). Empty when it cannot be
// formed (a sum that is zero or not finite).
std::optional<float> Wspolczynnik_eta(float Kc, float SumaK);

// The effective-length factor of a frame column from the two distribution
// factors: sway frame (rama 1) sqrt((1 - 0.2 s - 0.12 q) / (1 - 0.8 s +
// 0.6 q)), otherwise 0.5 + 0.14 s + 0.055 s^2, with s = eta1 + eta2 and
// q = eta1 eta2. Empty when the sway frame is a mechanism (both ends free
// to turn) or the result is not finite.
std::optional<float> Mi_z_eta(core::int16 rama, double eta1, double eta2);
// The sway formula's denominator vanishes: both ends free to turn.
bool Mechanizm(double eta1, double eta2);

// Why a frame-column factor could not be formed.
enum class Blad_ramy { Brak, Mechanizm, Dane };

// The frame-column factor of the plane Plaszczyzna_wyboczenia from its
// frame kind, its girders, the member length Dlugosc_wybocz and Jy or Jz:
// stores Mi of the plane and returns true; false (nothing stored) when the
// data give no factor (a zero or negative length, a zero column or girder
// stiffness sum, a girder count or far end out of range; `blad` Dane) or
// the sway column is a mechanism (`blad` Mechanizm).
// Girder stiffness K = c I_g / L_g with c 1.0 for a fixed far end, 0.75
// (non-sway) or 0.5 (sway) for a pinned one; a pinned base (end-2
// condition 1) has eta2 = 1, a clamped one (2) eta2 = 0.5. Only the
// girders count: a column continuing above or below is not taken in.
bool Mi_slupa_ramy(core::Model& m, Blad_ramy* blad = nullptr);

// The message for a sway column that is a mechanism in plane p.
std::string Komunikat_mechanizmu(int p, int jezyk);

// The least and the greatest length a member, a restraint spacing or a
// buckling length may have (mm): anything outside is a typing slip.
inline constexpr float DLUGOSC_PRETA_MIN = 1.0f;
inline constexpr float DLUGOSC_PRETA_MAKS = 1.0e6f;
// The case whose factor is 0: the member held along its whole length.
inline constexpr int PRZYPADEK_UTRZYMANY = 6;
// Below this factor a member is stiffer than one clamped at both ends.
inline constexpr float MI_UTWIERDZONY = 0.5f;

// The refusal message for a member length of plane p (0 y, 1 z), or none
// when the length can be used: from 1 mm to 1000 m.
std::optional<std::string> Odmowa_dlugosci(float L, int p, int jezyk);
// The refusal for a typed effective-length factor of plane p with the
// member length L and the case chosen: the factor must not be negative,
// and the buckling length mi L must be at least 1 mm, save for the zero
// of the member held along its whole length (case 6).
std::optional<std::string> Odmowa_wspolczynnika(float mi, float L, int p, int przypadek, int jezyk);
// The question asked before a factor that makes the member stiffer than
// clamped at both ends is taken: a factor below 0.5, or the zero of case
// 6 (no flexural buckling in that plane). None for any other factor.
std::optional<std::string> Pytanie_wspolczynnika(float mi, int p, int przypadek, int jezyk);
// The refusal for the restraint spacing or lateral-torsional buckling
// length: from 1 mm to 1000 m.
std::optional<std::string> Odmowa_Lscr(float L, bool stezona, int jezyk);

// The lines of Vq_bel1.cfg with line 3 set to the two member lengths
// (mask "#####0." with the separator `sep`, six blanks between). Lines 1
// and 2 are kept; a missing or short file gets line 1 "0" (plane xz) and
// line 2 from the second moments Jy, Jz, as the section properties write it.
std::vector<std::string> Wiersze_Vq_bel1_z_dlugosciami(const std::optional<std::vector<std::string>>& stare, float Jy,
                                                       float Jz, float Ly, float Lz, char sep);

// Rewrites line 3 of Vq_bel1.cfg in the program folder (atomically),
// completing a missing or short file. False with the reason when the file
// cannot be written.
bool Zapisz_dlugosci_dla_belki(const core::Model& m, float Ly, float Lz, std::string* powod = nullptr);

// Vq_Hm9 on opening: restrained (-1) when 0.9 Ly > Lz, else without
// restraints (0); always without restraints in scheme 4.
core::int16 Domyslne_stezenie(const core::Model& m);

// Vq_B3stez on opening: the end moments take Mya and Myb when they are
// still below 0.01 in magnitude or Mya, Myb have changed since the dialog
// last took them, and Msy the mean of the two when it is below 0.01.
void Momenty_na_otwarcie(core::Model& m);

}  // namespace stability
