// The beam tool's pictures: the sketch of the beam with its ends, supports,
// support numbers and loads, and the diagrams of bending moment,
// deflection and shear force along the axis. Both draw in twips on a
// surface in its own frame (y downward).
#pragma once

#include "beam/analiza.h"
#include "beam/belka.h"
#include "drawing/image_canvas.h"

namespace drawing {

// The sketch surface and its beam line.
inline constexpr double SZKIC_SZEROKOSC = 6495, SZKIC_WYSOKOSC = 4815;
inline constexpr double SZKIC_X1 = 240, SZKIC_X2 = 6000, SZKIC_Y = 4200;

// Clears the surface and draws the whole sketch: the beam line, both
// ends, the intermediate supports, the support numbers, the forces and
// moments, then the distributed loads. With `pogrubiona_os` the beam line
// is drawn over again thick in dark yellow, as the analysis marks it.
void Rysuj_szkic_belki(Powierzchnia_obrazu& s, const beam::Belka& b, bool pogrubiona_os = false);

// An axis of the diagrams: from X1 to X2 at height Y [twips].
struct Os_wykresow {
    double X1 = 0, X2 = 0, Y = 0;
};

// Draws the axis line and the three diagrams of the last analysis: the
// design bending moment (magenta), the characteristic deflection (green,
// width 2) and the design shear force (red), each scaled by `sk` and
// along the axis `os`. With `przerywana` the axis is also drawn dash-dot in
// dark yellow, as on the report's picture. With `w` each diagram's
// extremes are marked where they lie, with their values in the diagram's
// colour (decimal separator `sep`), kept clear of one another.
void Rysuj_wykresy(Powierzchnia_obrazu& s, const beam::Belka& b, const beam::Skale_wykresow& sk, const Os_wykresow& os,
                   int szerokosc_osi, bool przerywana, const beam::Wynik_analizy* w = nullptr, char sep = '.');

}  // namespace drawing
