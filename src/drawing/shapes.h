// Outlines of single steel shapes, to scale, in the mm frame of the
// section drawing (x to the right, y upward). Each routine draws with the
// surface's current colour, line width, line style and fill, changes none
// of them, and leaves the current position where its last element ends.
#pragma once

#include "core/model.h"
#include "drawing/canvas.h"

namespace drawing {

// Rolled I-section centred on (x, y) from h, b, tf, tw, r of `wym`:
// family 1 and 2 with tapered flanges (inner faces sloping at 14 %), 3 to
// 17 with parallel flanges; any other family only the two outer faces.
void Rysuj_dwuteownik_walcowany(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float x, float y,
                                core::int16 rodzina);

// Welded I-section of three plates centred on (x, y) from h, b, tf, tw.
void Rysuj_dwuteownik_spawany(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float x, float y);

// Angle with its heel at (x, y): horizontal leg Wym_b, vertical leg Lv,
// thickness Wym_tw, root radius Wym_r, toe radius r/2. Orientation 1 legs
// right and up, 2 left and up, 3 left and down, 4 right and down; any
// other value draws nothing.
void Rysuj_katownik(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float x, float y,
                    core::int16 orientacja, float Lv);

// Square hollow section centred on (xc, yc): corner arcs of radius R1 and
// R2 about the corner centres, straights of length a between them.
void Rysuj_rure_kwadratowa(drawing::Powierzchnia& okno, float xc, float yc, float R1, float R2, float a);

// Rolled channel of height h (along the web) from b, tf, tw, r of `wym`,
// its reference point (X, Y) the middle of the back face of the web.
// Orientation K: 1 web at the bottom, flanges up; 2 web on the left,
// flanges right; 3 web at the top, flanges down; 4 web on the right,
// flanges left; any other value draws nothing.
//   Rysuj_ceownik_rownolegly: parallel flanges, square toes (UPE, UAP);
//   Rysuj_ceownik_pochyly: inner flange faces sloping at 1 in 8 with
//   rounded toes of radius r/2, tf reached at b/2 (UPN, ASTM C).
void Rysuj_ceownik_rownolegly(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float X, float Y,
                              core::int16 K, float h);
void Rysuj_ceownik_pochyly(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float X, float Y,
                           core::int16 K, float h);

}  // namespace drawing
