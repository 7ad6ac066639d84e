// The continuous-beam solver: direct stiffness method for a straight
// Euler-Bernoulli beam with two degrees of freedom per node (deflection w,
// positive upward, and rotation theta = -dw/dx, positive clockwise).
// Loads go in through fixed-end forces; the moments and shears at N + 1
// stations of every span follow from the span end forces and the
// simple-beam values of the loads. The deflection line of the
// characteristic case is exact at every point: the chord through the
// nodal deflections plus the closed-form deflection of a simple beam under
// the span's moment line, integrated load by load.
// A force or moment standing exactly on a node acts on that node: it is in
// the node's reaction and node moment, while the span's end stations show
// the moment and shear just inside the span.
#pragma once

#include <vector>

#include "beam/belka.h"

namespace beam {

// A stored single-precision input as the decimal number it was typed as
// (1.35f is 1.35000002..., taken as 1.35): the loads, factors and second
// moment enter the computation exactly, so that results which are equal
// by the statics (the two end reactions of a symmetric beam) come out
// equal to double precision and print alike.
double dziesietnie(float v);

enum class Stan_rozwiazania {
    OK,
    Zle_wezly,         // node count, station count or node codes out of range
    Zerowe_przeslo,    // a span of zero or negative length
    Zerowa_sztywnosc,  // EI not above zero or not finite
    Niepodparta,       // neither a clamped end nor two supports
    Osobliwa,          // the restrained stiffness matrix is (nearly) singular
    Nieskonczony,      // a result came out infinite or not a number
};

// Solves the beam of `b` (Liczba_przesel, Polozenia_wezlow, Kody_wezlow,
// J_belki, E_belki, Liczba_odcinkow) for the load case
// Przypadek_obciazenia (0 characteristic, otherwise design) and fills
// Momenty_wezlowe, Reakcje, Momenty_w_punktach, Tnace_w_punktach, the
// values between the stations where the extremes of M and V may lie
// (Punkty_obciazen) and, for the characteristic case, Ugiecia_w_punktach
// and Ugiecia_ekstr (the least and greatest deflection of each span,
// wherever they lie). On any
// state but OK nothing of the results is to be used.
Stan_rozwiazania Rozwiaz_belke(Belka& b);

// True when the nodes carry the beam: a clamped node, or two nodes with
// their deflection fixed.
bool Belka_podparta(const Belka& b);

// Inverts the row-major n x n matrix A in place (n at most 22) by
// Gauss-Jordan elimination without row exchanges. Returns false, with A
// spoilt, when a pivot is 0 or below 1e-10 of its row's diagonal, or a
// value comes out infinite: the matrix is singular in working precision.
bool Odwroc_macierz(std::vector<double>& A, int n);

}  // namespace beam
