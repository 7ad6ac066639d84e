// The current member's cross-section drawn to scale on a picture surface:
// two dash-dot axes y and z crossing at the middle and labelled at their
// ends, a scale bar of 20, 50 or 100 mm, and the outline of the section
// that Kod_przekroju selects with its centroid on the crossing of the axes.
#pragma once

#include "core/model.h"
#include "drawing/canvas.h"

namespace drawing {

// What the drawing keeps for itself while it draws: the extents [mm] the
// scale must fit, and the centroid distances [mm] of the drawn catalogue
// profile (Wym_e: of a channel from the back of its web, of a tee below the
// outer face of its flange, of an angle from the outer face of its
// horizontal leg; Wym_e2: of an unequal angle from its vertical leg).
struct Stan_rysunku {
    float Zasieg_x = 0;
    float Zasieg_y = 0;
    float Wym_e = 0;
    float Wym_e2 = 0;
};

// One call of the section drawing, as each branch sees it.
struct Rysowanie {
    core::Model& model;
    Powierzchnia& okno;
    core::int16 W, H;
    Stan_rysunku& stan;

    // Sets the extents and the scale. False when the extents give no scale
    // (zero, negative or not finite): the branch then draws no outline.
    [[nodiscard]] bool skala(float zasieg_x, float zasieg_y);
};

// The text of a code that has no drawing, by language (0 Polish, 1 English).
inline constexpr const char* TEKST_BRAK_RYSUNKU = "Rysunku jeszcze nie ma";
inline constexpr const char* TEKST_BRAK_RYSUNKU_GB = "No drawing yet";

}  // namespace drawing

namespace drawing {

// Clears the surface and draws the complete picture. W and H are the
// surface's width and height in its own units (twips); both callers pass
// the surface's own size.
void Rysuj_przekroj(core::Model& model, drawing::Powierzchnia& okno, core::int16 W, core::int16 H);
void Rysuj_przekroj(core::Model& model, drawing::Powierzchnia& okno, core::int16 W, core::int16 H,
                    drawing::Stan_rysunku& stan);

// Sets the mm frame (origin at the middle of the surface, y upward, the
// figure's extents times 1.3 fitting both ways) and draws the scale bar,
// then leaves the line width at 2 for the outline. A zero, negative or
// non-finite extent gives no scale: nothing is drawn, the frame stays, and
// the result is false.
[[nodiscard]] bool Ustaw_skale_rysunku(drawing::Powierzchnia& okno, core::int16 W, core::int16 H, float& ex, float& ey);

}  // namespace drawing
