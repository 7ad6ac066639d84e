#include "drawing/nawias.h"

#include <numbers>

#include "drawing/image_canvas.h"

namespace drawing {

void Rysuj_nawias(Powierzchnia& okno) {
    constexpr double W = NAWIAS_SZEROKOSC_MM, H = NAWIAS_WYSOKOSC_MM;
    constexpr double pi = std::numbers::pi;
    okno.ustaw_uklad(0, H, W, 0);
    // The ends and the point keep a tenth of the width clear of the edges,
    // so the stroke is not cut; the four arcs share one radius.
    const double x_konca = 0.1 * W, x_grzbietu = 0.5 * W;
    const double r = x_grzbietu - x_konca;
    const double srodek = H / 2;
    const double y_gora = H - x_konca, y_dol = x_konca;
    okno.luk({x_konca, y_gora - r}, r, 0, pi / 2);                     // upper hook
    okno.odcinek({x_grzbietu, y_gora - r}, {x_grzbietu, srodek + r});  // upper spine
    okno.luk({x_grzbietu + r, srodek + r}, r, pi, 1.5 * pi);           // into the point
    okno.luk({x_grzbietu + r, srodek - r}, r, pi / 2, pi);             // out of the point
    okno.odcinek({x_grzbietu, srodek - r}, {x_grzbietu, y_dol + r});   // lower spine
    okno.luk({x_konca, y_dol + r}, r, 1.5 * pi, 2 * pi);               // lower hook
}

bool Zapisz_nawias(const std::filesystem::path& plik, double dpi, std::string* powod) {
    // 1440 twips to the inch, 25.4 mm to the inch.
    const double twipy_mm = 1440 / 25.4;
    Powierzchnia_obrazu obraz(NAWIAS_SZEROKOSC_MM * twipy_mm, NAWIAS_WYSOKOSC_MM * twipy_mm, 1440 / dpi);
    obraz.wyczysc();
    obraz.ustaw_kolor(0);
    obraz.ustaw_szerokosc_linii(1);
    Rysuj_nawias(obraz);
    return zapisz_bmp(obraz.obraz(), plik, powod);
}

}  // namespace drawing
