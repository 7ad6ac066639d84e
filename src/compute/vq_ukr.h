// The hidden drawing surface of the report picture: never shown, it only
// carries the picture box Picture3 of 2800 x 3500 twips that the section
// is drawn on before the picture is saved for the report.
#pragma once

#include "core/model.h"
#include "drawing/image_canvas.h"

class Vq_ukr {
public:
    static constexpr core::int16 SZEROKOSC = 2800;  // twips
    static constexpr core::int16 WYSOKOSC = 3500;
    // The report prints the picture 40 x 50 mm: 5 twips to the pixel give
    // 560 x 700 pixels, 356 dpi there, with pens and text widened to match.
    static constexpr double TWIPY_PIKSELA = 5;

    Vq_ukr() : Picture3(SZEROKOSC, WYSOKOSC, TWIPY_PIKSELA) {}

    drawing::Powierzchnia_obrazu Picture3;
};
