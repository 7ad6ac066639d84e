// The frame-member scheme pictures of the report: the column at the middle
// in each, the girders at end 2 only for end-2 condition 0, and the files
// GL3 to GL5 written as bitmaps.
#include <filesystem>

#include <gtest/gtest.h>
#include <QImage>

#include "drawing/image_canvas.h"
#include "drawing/report_schemes.h"

namespace {

// 10 pixels per mm; y of a frame point in mm from the bottom edge.
int ciemny(const QImage& im, double x_mm, double y_mm) {
    const int x = int(x_mm * 10), y = int((drawing::SCHEMAT_WYSOKOSC_MM - y_mm) * 10);
    int min = 255;
    for (int i = x - 2; i <= x + 2; ++i)
        for (int j = y - 2; j <= y + 2; ++j)
            if (im.valid(i, j)) min = std::min(min, qGray(im.pixel(i, j)));
    return min;
}

TEST(Schemat_ramy, SlupIRygleWgWarunkuKonca2) {
    const double twipy_mm = 1440 / 25.4;
    for (int p = 0; p <= 2; ++p) {
        drawing::Powierzchnia_obrazu o(drawing::SCHEMAT_SZEROKOSC_MM * twipy_mm,
                                       drawing::SCHEMAT_WYSOKOSC_MM * twipy_mm, twipy_mm / 10);
        o.wyczysc();
        drawing::Rysuj_schemat_ramy(o, p);
        const QImage& im = o.obraz();
        const double xs = drawing::SCHEMAT_SZEROKOSC_MM / 2;
        EXPECT_LT(ciemny(im, xs, 12), 100) << p;                                 // the column
        EXPECT_LT(ciemny(im, 3, drawing::SCHEMAT_WYSOKOSC_MM - 4.5), 100) << p;  // a girder at end 1
        if (p == 0) EXPECT_LT(ciemny(im, 3, 5.5), 100);                          // a girder at end 2
        else EXPECT_GT(ciemny(im, 3, 5.5), 200) << p;
    }
}

TEST(Schemat_ramy, ZapisPliku) {
    const auto plik = std::filesystem::temp_directory_path() / "quorzel_GL4.bmp";
    std::string powod;
    ASSERT_TRUE(drawing::Zapisz_schemat_ramy(plik, 1, 300, &powod)) << powod;
    QImage im(QString::fromStdString(plik.string()), "BMP");
    EXPECT_FALSE(im.isNull());
    std::filesystem::remove(plik);
}

}  // namespace
