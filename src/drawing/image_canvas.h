// The picture surface on a QImage, drawn with QPainter. The only place of
// the drawing library that paints.
#pragma once

#include <filesystem>
#include <string>

#include <QFont>
#include <QImage>

#include "drawing/canvas.h"

namespace drawing {

// Twips per pixel of the screen the line widths are counted in.
inline constexpr double TWIPY_PIKSELA_EKRANU = 15;

class Powierzchnia_obrazu : public Powierzchnia {
public:
    // A surface of `szerokosc` x `wysokosc` twips drawn on an image of
    // `twipy_piksela` twips per pixel; line widths and the font grow with
    // the resolution, so the picture looks the same at any density.
    Powierzchnia_obrazu(double szerokosc, double wysokosc, double twipy_piksela, Kolor tlo = {255, 255, 255});

    const QImage& obraz() const { return obraz_; }
    double twipy_piksela() const { return twipy_piksela_; }

    // The surface's own font, given in points at the surface's scale
    // (8.25 pt of "MS Sans Serif" unless set).
    void ustaw_czcionke(const QFont& czcionka);
    const QFont& czcionka() const { return czcionka_; }

protected:
    void rysuj_wyczysc() override;
    void rysuj_odcinek(Punkt p, Punkt q) override;
    void rysuj_prostokat(Punkt p, Punkt q) override;
    void rysuj_okrag(Punkt c, double r) override;
    void rysuj_luk(Punkt c, double r, double a1, double a2) override;
    void rysuj_tekst(Punkt p, const std::string& t) override;
    double wiersz_powierzchni() const override;
    double szerokosc_tekstu_powierzchni(const std::string& t) const override;

private:
    QFont czcionka_piksele() const;
    double pioro_pikseli() const;
    bool punkt_pikseli(Punkt p, double& x, double& y) const;

    double twipy_piksela_;
    Kolor tlo_;
    QFont czcionka_;
    QImage obraz_;
};

// The font the surfaces use by default: "MS Sans Serif" 8.25 pt, or the
// nearest sans face this machine has.
QFont czcionka_powierzchni(double punkty = 8.25, bool pogrubiona = false);

// An opaque image as the bytes of a 24-bit bitmap file (BI_RGB, rows from
// the bottom up, with the resolution given in dots per metre).
std::string bmp_24(const QImage& obraz, int dpm_x, int dpm_y);

// An opaque image as the bytes of an 8-bit bitmap file with its palette,
// run-length coded (BI_RLE8). An image of more than 256 colours is empty,
// or with `przybliz` takes its 256 most used colours as the palette, each
// other colour the nearest of them (the program's drawings: a few colours
// and the shades of their smoothed edges, some of them on a few pixels).
std::string bmp_8(const QImage& obraz, int dpm_x, int dpm_y, bool przybliz = false);

// Saves an image as a bitmap file, written beside the target and renamed
// over it; transparent parts become white. It is written with 8 bits a
// pixel and run-length coded (bmp_8 with `przybliz`): a drawing takes a
// tenth of its 24-bit size and is as quickly read back. False with a reason
// when the file cannot be written, worded in the language `jezyk`. A
// picture drawn anew before every use is not waited for on the disk
// (`na_dysk` false, as core::zapisz_atomowo).
bool zapisz_bmp(const QImage& obraz, const std::filesystem::path& sciezka, std::string* powod = nullptr, int jezyk = 0,
                bool na_dysk = true);

}  // namespace drawing
