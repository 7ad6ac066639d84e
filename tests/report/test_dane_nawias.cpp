// The bracket picture of the force table, drawn by code: its shape in the
// frame of millimetres and the bitmap the build writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include <QImage>

#include "drawing/nawias.h"
#include "drawing/recorder.h"
#include "report_format/czytnik.h"

namespace {

using drawing::Element;

// A 3 x 18 mm brace with its ends at x 0.3 (a tenth of the width): the four
// arcs have the radius 1.5 - 0.3 = 1.2 mm, the hooks end at the top
// 18 - 0.3 = 17.7 and at the bottom 0.3, the point lies at (2.7, 9), and
// the spine runs at x 1.5 from 16.5 to 10.2 and from 7.8 to 1.5.
TEST(Nawias, KsztaltWMilimetrach) {
    drawing::Rejestrator r(170, 1020);
    drawing::Rysuj_nawias(r);
    const double pi = std::numbers::pi;
    auto luki = r.tylko(Element::Luk);
    auto odcinki = r.tylko(Element::Odcinek);
    ASSERT_EQ(luki.size(), 4u);
    ASSERT_EQ(odcinki.size(), 2u);
    struct L {
        double x, y, a1, a2;
    } oczekiwane[] = {
        {0.3, 16.5, 0, pi / 2}, {2.7, 10.2, pi, 1.5 * pi}, {2.7, 7.8, pi / 2, pi}, {0.3, 1.5, 1.5 * pi, 2 * pi}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(luki[i].p.x, oczekiwane[i].x, 1e-9) << i;
        EXPECT_NEAR(luki[i].p.y, oczekiwane[i].y, 1e-9) << i;
        EXPECT_NEAR(luki[i].r, 1.2, 1e-9);
        EXPECT_NEAR(luki[i].a1, oczekiwane[i].a1, 1e-9) << i;
        EXPECT_NEAR(luki[i].a2, oczekiwane[i].a2, 1e-9) << i;
    }
    EXPECT_NEAR(odcinki[0].p.x, 1.5, 1e-9);
    EXPECT_NEAR(odcinki[0].p.y, 16.5, 1e-9);
    EXPECT_NEAR(odcinki[0].q.y, 10.2, 1e-9);
    EXPECT_NEAR(odcinki[1].p.y, 7.8, 1e-9);
    EXPECT_NEAR(odcinki[1].q.y, 1.5, 1e-9);
}

bool ciemny(const QImage& o, double x_mm, double y_od_gory_mm) {
    const double px = o.width() / drawing::NAWIAS_SZEROKOSC_MM;
    QColor c = o.pixelColor(std::lround(x_mm * px - 0.5), std::lround(y_od_gory_mm * px - 0.5));
    return c.lightness() < 128;
}

// The bitmap: 600 dpi makes it 71 x 425 pixels; the stroke covers the
// hook ends, the spine and the point; the corners right of the hooks and
// left of the point stay white. The build writes the same picture into the
// program folder. (The test program's Qt application comes from
// tests/drawing/qt_env.cpp.)
TEST(Nawias, Bitmapa) {
    const auto plik = std::filesystem::temp_directory_path() / "Nawias_test.bmp";
    ASSERT_TRUE(drawing::Zapisz_nawias(plik, 600));
    QImage o(QString::fromStdString(plik.string()));
    std::filesystem::remove(plik);
    ASSERT_FALSE(o.isNull());
    EXPECT_EQ(o.width(), 71);
    EXPECT_EQ(o.height(), 425);
    EXPECT_TRUE(ciemny(o, 0.35, 0.3));   // upper hook end
    EXPECT_TRUE(ciemny(o, 0.35, 17.7));  // lower hook end
    EXPECT_TRUE(ciemny(o, 1.5, 4.0));    // spine
    EXPECT_TRUE(ciemny(o, 1.5, 14.0));
    EXPECT_TRUE(ciemny(o, 2.65, 9.0));  // the point
    EXPECT_FALSE(ciemny(o, 2.7, 1.0));  // right of the upper hook
    EXPECT_FALSE(ciemny(o, 0.5, 9.0));  // left of the point
    EXPECT_FALSE(ciemny(o, 0.3, 5.0));

    const auto zainstalowany = report_format::znajdz_zapisana_sciezke(QUORZEL_PROGRAM_DIR "/Nawias.bmp");
    QImage z(QString::fromStdString(zainstalowany.string()));
    EXPECT_EQ(z.size(), o.size()) << "the build writes Nawias.bmp into the program folder";
}

}  // namespace
