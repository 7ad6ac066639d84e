// Elastic flexural buckling of a column made of prismatic segments, by
// finite elements: Hermite (cubic) beam elements with their consistent
// geometric stiffness. The critical load multiplier is the smallest
// eigenvalue of K x = lambda Kg x.
#pragma once

#include <string>
#include <vector>

namespace stepped {

// One prismatic segment, listed from the base up. N is the compressive
// axial force in the segment (positive in compression) under the
// reference loads; the critical state is reached at lambda times them.
struct Odcinek {
    double L = 1;
    double EI = 1;
    double N = 1;
    int elementy = 32;
};

// End condition of the column's base or top.
enum class Koniec {
    Wolny,                   // free
    Przegub,                 // held sideways, free to rotate
    Utwierdzenie,            // held sideways, no rotation
    Utwierdzenie_przesuwne,  // free to sway, no rotation
};

// Elastic rotational restraints of the base and of the top (moment per
// unit rotation, in the units of EI / L), added to a rotation that the end
// condition leaves free: the girders of a frame joint.
struct Sprezyny {
    double dol = 0, gora = 0;
};

// Smallest critical load multiplier; 0 with a reason when the column has no
// finite buckling load (no compression anywhere, a mechanism) or the data
// are unfit.
double Mnoznik_krytyczny(const std::vector<Odcinek>& odcinki, Koniec dol, Koniec gora, std::string* powod = nullptr);
double Mnoznik_krytyczny(const std::vector<Odcinek>& odcinki, Koniec dol, Koniec gora, Sprezyny sprezyny,
                         std::string* powod = nullptr);

// The four table cases of the two-segment column, clamped at the base:
// top held sideways by a pin (A) or clamped (B); the load at the step
// alone (mu_a: the upper segment carries nothing) or at the top alone
// (mu_b: both segments carry it).
enum class Gora { A, B };
enum class Obciazenie { Na_uskoku, Na_glowicy };

// Effective-length factor of the lower segment, referred to its own length
// L_l: P_cr = pi^2 E I_l / (mu L_l)^2, for the ratios g = L_u / L_l and
// r = I_u / I_l. Throws std::runtime_error when the solver finds no
// critical load (so no table is ever written from a failed case).
double Mi_dolnego(Gora gora, Obciazenie obc, double g, double r);

// Effective-length factor of a single prismatic member under end load.
double Mi_preta(Koniec dol, Koniec gora);

// Row and column keys of the table file.
inline const std::vector<double> KLUCZE_J = {0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 1.0};
inline const std::vector<double> KLUCZE_L = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};

// The whole table text: 4 blocks of 9 lines (A mu_a, A mu_b, B mu_a,
// B mu_b), one line per I_u / I_l key, 15 factors a line.
std::string Tekst_tablicy();

}  // namespace stepped
