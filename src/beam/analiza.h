// One analysis of the beam: nodes from the supports, the solver for the
// characteristic and then the design loads, the extreme values, the axis
// shift and the scales of the three diagrams, and the result captions.
#pragma once

#include <array>
#include <string>

#include "beam/belka.h"

namespace core {
class Port;
}

namespace beam {

inline constexpr const char* TYTUL_ANALIZY = "Quorzel ";
inline constexpr int ODCINKI_PRZESLA = 200;
inline constexpr double E_STALI = 21000;  // kN/cm2

// What one run finds besides the model's stored extremes: the extreme
// design shear forces, and where along the beam [m from its left end]
// each extreme lies (the leftmost where several are equal).
struct Wynik_analizy {
    double Vmin = 0;  // least design shear force, at most 0 [kN]
    double Vmax = 0;  // greatest design shear force, at least 0 [kN]
    double x_Vmin = 0, x_Vmax = 0;
    // Where the shear jumps at x_Vmin or x_Vmax (a support, a force): -1
    // the extreme lies just left of it, +1 just right, 0 no side to tell.
    int strona_Vmin = 0, strona_Vmax = 0;
    double x_Mmax_obl = 0, x_Mmin_obl = 0;
    double x_Mmax_char = 0, x_Mmin_char = 0;
    double x_Ugiecie_max = 0, x_Ugiecie_min = 0;
};

// A result as it is to be rounded for print: the noise of the last
// digits taken off (ten significant digits kept), so that the one
// rounding to the printed places, halves away from zero, acts on the
// value the statics give (60.75 prints 60.8 whichever way the last bit
// of the computed value fell).
double Do_druku(double v);

// The words after a place where a diagram jumps, for the side `strona` of
// Wynik_analizy (-1 left, +1 right; empty for 0), in the language `jezyk`.
std::string Strona_skoku(int strona, int jezyk);

// Turns the support slots into the solver's nodes: every slot that is not
// an empty intermediate slot is a node, from the left; a pinned end or an
// intermediate support has its deflection fixed (2), a clamped end both
// (7), a free end nothing (0).
void Wezly_z_podpor(Belka& b);

// The analysis run's computing part. L [m] and J [cm4] are the numbers of
// the data window's boxes: a length that differs from the model's is
// applied as the length box would apply it. E := 21000 kN/cm2, 200
// intervals per span; the characteristic pass leaves Mmax_char, Mmin_char
// and the deflections (Ugiecie_max, Ugiecie_min in mm, downward
// positive), the design pass the moments, shears, node moments, reactions,
// Mmax_obl, Mmin_obl and the extreme shears in `w`. Returns false after a
// message when the beam cannot be computed (length or J not above zero, a
// beam that is not carried, a span of no length, a singular system); the
// results are not to be shown then.
bool Analiza_belki(Belka& b, float L, float J, core::Port& port, Wynik_analizy& w);

// The scales of the diagrams for a picture of height H [twips]: the usable
// height h, the axis shift (stored also in b.Przesuniecie_osi) and the
// scale factors in twips per kNm, per metre of deflection and per kN.
// Moments and deflections are drawn downward positive, shears upward
// positive; a diagram whose values are all 0 gets the scale 0.
struct Skale_wykresow {
    int h = 0;
    int Przesuniecie_osi = 0;
    double kM = 0, kW = 0, kV = 0;
};
Skale_wykresow Skale(Belka& b, const Wynik_analizy& w, double H);

// The horizontal scale of a picture whose axis runs from X1 to X2 [twips
// per metre]; 0 for a beam of no length.
double Skala_x(double X1, double X2, double L);

// The captions of the results window, in the beam's language, with the
// system's decimal separator `sep`: the extreme moments, deflections (mm)
// and shear force, and for each node slot 1..6 its reaction label, shown
// only for a supported node.
struct Napisy_wynikow {
    std::string Mmax, Mmin, Ugiecie_max, Ugiecie_min, Vext;
    std::array<std::string, 6> Reakcje;
    std::array<bool, 6> Widoczne{};
};
Napisy_wynikow Napisy(const Belka& b, const Wynik_analizy& w, char sep);

}  // namespace beam
