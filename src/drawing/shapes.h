// Outlines of single steel shapes, to scale, in the mm frame of the
// section drawing (x to the right, y upward). Each routine draws with the
// surface's current colour, line width, line style and fill, changes none
// of them, and leaves the current position where its last element ends.
#pragma once

#include "core/model.h"
#include "drawing/canvas.h"

namespace Hm11 {

// Rolled I-section centred on (x, y) from h, b, tf, tw, r of `wym`:
// family 1 and 2 with tapered flanges (inner faces sloping at 14 %), 3 to
// 17 with parallel flanges; any other family only the two outer faces.
void Rysuj_dwuteownik_walcowany(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym,
                                float x, float y, core::int16 rodzina);

// Welded I-section of three plates centred on (x, y) from h, b, tf, tw.
void Rysuj_dwuteownik_spawany(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym,
                              float x, float y);

// Angle with its heel at (x, y): horizontal leg Wym_b, vertical leg Lv,
// thickness Wym_tw, root radius Wym_r, toe radius r/2. Orientation 1 legs
// right and up, 2 left and up, 3 left and down, 4 right and down; any
// other value draws nothing.
void Rysuj_katownik(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float x,
                    float y, core::int16 orientacja, float Lv);

// Square hollow section centred on (xc, yc): corner arcs of radius R1 and
// R2 about the corner centres, straights of length a between them.
void Rysuj_rure_kwadratowa(drawing::Powierzchnia& okno, float xc, float yc, float R1, float R2,
                           float a);

}  // namespace Hm11
