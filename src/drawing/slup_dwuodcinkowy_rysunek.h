// Pictures of the two-segment (stepped) column: the scheme of each of its
// four cases (the report's buckling scheme and the dialog's picture) and
// the limits of the table the dialog lists.
#pragma once

#include <filesystem>
#include <string>

#include <QImage>

#include "drawing/image_canvas.h"

namespace drawing {

// The scheme's surface: 1800 x 2700 twips, drawn in a frame of 40 x 60
// units with y upward (the report shows it 15.9 mm x 23.8 mm).
inline constexpr double SCHEMAT_SLUPA2_SZEROKOSC = 1800;
inline constexpr double SCHEMAT_SLUPA2_WYSOKOSC = 2700;

// The picture name of a case Slup2_przypadek: 0 "S2odcgp" (member the
// upper segment, top pinned), 1 "S2odcdp" (lower, pinned), 18 "S2odcgz"
// (upper, clamped), 19 "S2odcdz" (lower, clamped). Empty for any other.
std::string Nazwa_schematu_slupa2(int przypadek);

// Draws the scheme: the clamped base, the wide lower segment (L1, J1) with
// its whole axial force N1, the narrow upper segment (L2, J2) with the
// force N2 at the top, the top held sideways by a pinned link (0, 1) or
// clamped (18, 19); the member's own segment is hatched.
void Rysuj_schemat_slupa2(Powierzchnia_obrazu& okno, int przypadek);

// Writes the four schemes as name.bmp into `folder` at `dpi`.
bool Zapisz_schematy_slupa2(const std::filesystem::path& folder, double dpi = 300, std::string* powod = nullptr);

// The limits of the table under the heading "Ograniczenia" (jezyk 0) or
// "Limits" (1): 0.01 L1 <= L2 <= 2 L1, 0.04 J1 <= J2 <= J1,
// N1 <= N2 < 0 (both segments in compression, the lower one carrying at
// least the upper one's force). `twipy_piksela` as for Powierzchnia_obrazu.
inline constexpr double OGRANICZENIA_SLUPA2_SZEROKOSC = 2100;
inline constexpr double OGRANICZENIA_SLUPA2_WYSOKOSC = 1140;
QImage Ograniczenia_slupa2(int jezyk, double twipy_piksela, Kolor tlo = {255, 255, 255});

}  // namespace drawing
