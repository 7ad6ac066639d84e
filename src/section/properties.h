// Gross section properties of every main section kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {
struct Model;
class Port;
}  // namespace core

namespace section {

// Computes Wlasciwosci_przekroju for Kod_przekroju and rewrites line 2 of
// Vq_bel1.cfg. Returns false after a message when it cannot (a catalogue
// row that does not read, dimensions that give no section); nothing of the
// model is changed then and the file is not written.
//
// Inputs per kind: "DTWA" the catalogue row of Typ_profilu / Rozmiar_profilu;
// "DTSS" and "CSPA" Wym_h, Wym_b, Wym_tf, Wym_tw (the main window stores its
// four dimension fields there before the call); "RURP" Wym_h, Wym_b, Wym_tf
// (wall t), Wym_r (inner corner radius); "RURA" Wym_h (D), Wym_tw (wall t).
// "CWAL" and any other code compute nothing; line 2 is written all the same.
bool Charakterystyki_przekroju(core::Model& m, core::Port& port);

// Second moment [cm4] of a rectangular hollow section in its centre-line
// model: walls of straight length H across the axis, walls of straight
// length B parallel to it, corner arcs of radius a and length L, wall t [mm].
float Bezwladnosc_RURP(float t, float H, float B, float a, float L);

// Plastic modulus [cm3] of the same section; D is the outer dimension across
// the walls of length B.
float Wskaznik_plastyczny_RURP(float t, float H, float B, float a, float L, float D);

// The lines of Vq_bel1.cfg with line 2 set to the two second moments
// (mask "#######0." with the decimal separator `sep`, six blanks between).
// Lines 1 and 3 and any further lines are kept; missing lines get their
// defaults (line 1 "0", the plane xz; line 3 "0." twice).
std::vector<std::string> Wiersze_Vq_bel1(const std::optional<std::vector<std::string>>& stare, float Jy, float Jz,
                                         char sep);

// Rewrites line 2 of Vq_bel1.cfg in the program folder (atomically),
// creating the file with its defaults when it is missing or short.
// Returns false after a message when the file cannot be written.
bool Zapisz_momenty_dla_belki(const core::Model& m, core::Port& port);

inline constexpr const char* PLIK_BELKI = "Vq_bel1.cfg";

}  // namespace section
