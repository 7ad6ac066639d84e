// Pictures of the frame-column dialogs and the girder section chooser:
// the end conditions of a frame column (GB2<case>.bmp), the far end of a
// girder, the welded and built-up girder shapes to click, and their
// dimension sketches (Hm<code>.bmp).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "drawing/canvas.h"

namespace drawing {

// The end-2 conditions of the frame end-conditions dialog, by its picture
// index: 0 girders at both ends, 1 girders at the top and a pinned base,
// 2 girders at the top and a clamped base; 6..9 the two-segment column,
// top held by a pin (6, 8) or clamped (7, 9), the member being the upper
// segment (6, 7) or the lower one (8, 9).
inline constexpr int PRZYPADKI_KONCA2[] = {0, 1, 2, 6, 7, 8, 9};
void Rysuj_warunki_konca(Powierzchnia& okno, int przypadek);
QImage Obraz_warunkow_konca(int przypadek);
std::string Plik_warunkow_konca(int przypadek);  // "Konce_ramy_<case>.bmp"

// The far end of a girder drawn from the member axis: 0 pinned, 1 fixed;
// the girder labelled in the language `jezyk` (0 Polish, 1 English).
void Rysuj_koniec_rygla(Powierzchnia& okno, int utwierdzony, int jezyk = 0);
QImage Obraz_konca_rygla(int utwierdzony, int jezyk = 0);

// The girder shapes by code: "rura", "dtss", "dtsn", "krz1", "rurp",
// "teos", "skrz", "sksc", "krtw", "krts". The face to click (hatched, no
// dimensions) or the dimension sketch with the names of its fields.
void Rysuj_ksztalt_rygla(Powierzchnia& okno, const std::string& kod, bool z_wymiarami);
QImage Obraz_ksztaltu_rygla(const std::string& kod, bool z_wymiarami);
// The codes that have a dimension sketch, and its file "Hm<code>.bmp".
const std::vector<std::string>& Kody_szkicow_rygli();
std::string Plik_szkicu_rygla(const std::string& kod);

// Writes every GB2<case>.bmp and Hm<code>.bmp into `folder`.
bool Zapisz_obrazy_ramy(const std::filesystem::path& folder, std::string* powod = nullptr);

}  // namespace drawing
