// The bracket of the report's force table: a right curly brace that
// gathers the rows of one member end beside its label.
#pragma once

#include <filesystem>
#include <string>

#include "drawing/canvas.h"

namespace drawing {

// The brace is drawn 3 mm wide and 18 mm high, as the report places it.
inline constexpr double NAWIAS_SZEROKOSC_MM = 3;
inline constexpr double NAWIAS_WYSOKOSC_MM = 18;

// Draws the brace over the whole surface, in a frame of millimetres with
// y upward: two end hooks at the left, the spine, and the point at the
// right at half height. Uses the surface's line width and colour.
void Rysuj_nawias(Powierzchnia& okno);

// Draws the brace at `dpi` and saves it as a bitmap file (Nawias.bmp in the
// program folder). False with a reason when the file cannot be written.
bool Zapisz_nawias(const std::filesystem::path& plik, double dpi = 600, std::string* powod = nullptr);

}  // namespace drawing
