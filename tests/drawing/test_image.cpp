// The QPainter surface: arcs and text the right way round in a y-up frame,
// pen widths that follow the resolution, and saving a bitmap.
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QImage>

#include "drawing/image_canvas.h"

using drawing::Powierzchnia_obrazu;

namespace {

// The darkest grey level in the (2k+1)^2 pixels around (x, y).
int najciemniejszy(const QImage& im, int x, int y, int k = 1) {
    int min = 255;
    for (int i = x - k; i <= x + k; ++i)
        for (int j = y - k; j <= y + k; ++j)
            if (im.valid(i, j)) min = std::min(min, qGray(im.pixel(i, j)));
    return min;
}

// A 100 x 100 pixel surface, 1 mm per pixel, origin in the middle, y up.
struct Obraz_mm : Powierzchnia_obrazu {
    Obraz_mm() : Powierzchnia_obrazu(1500, 1500, 15) { ustaw_uklad(-50, 50, 50, -50); }
};

}  // namespace

TEST(Powierzchnia_obrazu, RozmiarWPikselachWgGestosci) {
    Powierzchnia_obrazu raport(2800, 3500, 5);
    EXPECT_EQ(raport.obraz().width(), 560);
    EXPECT_EQ(raport.obraz().height(), 700);
    Powierzchnia_obrazu ekran(2505, 2505, 15);
    EXPECT_EQ(ekran.obraz().width(), 167);
}

TEST(Powierzchnia_obrazu, LukBiegniePrzeciwnieDoZegaraWUkladzieZOsiaYwGore) {
    // Arc of radius 30 from 0 to pi/2: it passes (21.2, 21.2) mm, upper
    // right on the image (pixel 71, 29), and nowhere else.
    Obraz_mm o;
    o.luk({0, 0}, 30, 0, 1.5707964);
    const QImage& im = o.obraz();
    EXPECT_LT(najciemniejszy(im, 71, 29), 128);
    EXPECT_EQ(najciemniejszy(im, 71, 71), 255);  // lower right
    EXPECT_EQ(najciemniejszy(im, 29, 29), 255);  // upper left
    EXPECT_EQ(najciemniejszy(im, 29, 71), 255);  // lower left
    // Its ends: (30, 0) and (0, 30) mm.
    EXPECT_LT(najciemniejszy(im, 80, 50), 128);
    EXPECT_LT(najciemniejszy(im, 50, 20), 128);
}

TEST(Powierzchnia_obrazu, LukWUkladzieWlasnymBiegnieKuRosnacemuY) {
    // In the surface's own frame (y down) the same angles run towards +y,
    // which is downwards on the image.
    Powierzchnia_obrazu o(1500, 1500, 15);
    o.luk({750, 750}, 450, 0, 1.5707964);
    const QImage& im = o.obraz();
    EXPECT_LT(najciemniejszy(im, 71, 71), 128);
    EXPECT_EQ(najciemniejszy(im, 71, 29), 255);
}

TEST(Powierzchnia_obrazu, TekstStoiPodPozycjaINieJestOdwrocony) {
    // Text at (-40, 40) mm, pixel (10, 10): its ink lies right of and below
    // that point, none above it.
    Obraz_mm o;
    o.ustaw_pozycje({-40, 40});
    o.tekst("Wg");
    const QImage& im = o.obraz();
    int ponizej = 255, powyzej = 255;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 9; ++y) powyzej = std::min(powyzej, qGray(im.pixel(x, y)));
        for (int y = 10; y < 30; ++y)
            if (x >= 10) ponizej = std::min(ponizej, qGray(im.pixel(x, y)));
    }
    EXPECT_LT(ponizej, 128);
    EXPECT_EQ(powyzej, 255);
    // Printing moved the position one line down to the left edge.
    EXPECT_EQ(o.pozycja().x, -50);
    EXPECT_LT(o.pozycja().y, 40);
}

TEST(Powierzchnia_obrazu, GruboscPioraRosnieZGestoscia) {
    // A horizontal line of width 1 at y = 0: one pixel thick at 15 twips
    // per pixel, three at 5.
    for (double tp : {15.0, 5.0}) {
        Powierzchnia_obrazu o(1500, 1500, tp);
        o.ustaw_uklad(-50, 50, 50, -50);
        o.odcinek({-40, 0}, {40, 0});
        const QImage& im = o.obraz();
        int x = im.width() / 2, ciemne = 0;
        for (int y = 0; y < im.height(); ++y)
            if (qGray(im.pixel(x, y)) < 128) ++ciemne;
        EXPECT_EQ(ciemne, tp == 15.0 ? 1 : 3) << tp;
    }
}

TEST(Powierzchnia_obrazu, KolorZPalety) {
    // Colour 3 (dark cyan) filling a box.
    Obraz_mm o;
    o.ustaw_kolor(3);
    o.ustaw_styl_wypelnienia(drawing::WYPELNIENIE_PELNE);
    o.prostokat({-10, -10}, {20, 20});
    EXPECT_EQ(QColor(o.obraz().pixel(40, 50)), QColor(0, 128, 128));  // the outline
    EXPECT_EQ(QColor(o.obraz().pixel(50, 50)), QColor(0, 0, 0));      // the black fill
}

TEST(Powierzchnia_obrazu, NieskonczoneWspolrzedneNieSaRysowane) {
    Obraz_mm o;
    o.odcinek({0, 0}, {INFINITY, 0});
    o.okrag({NAN, 0}, 5);
    o.luk({0, 0}, 1e30, 0, 1);
    o.ustaw_pozycje({NAN, NAN});
    o.tekst("x");
    SUCCEED();
}

TEST(Zapis_bmp, NieistniejacyFolderDajePowod) {
    QImage im(10, 10, QImage::Format_RGB32);
    im.fill(Qt::white);
    std::string powod;
    EXPECT_FALSE(drawing::zapisz_bmp(im, "/nonexistent-folder/x/Vqrys1.bmp", &powod));
    EXPECT_FALSE(powod.empty());
    EXPECT_FALSE(drawing::zapisz_bmp(QImage(), "/tmp/never.bmp", &powod));
}

// The bitmap bytes are those of Qt's own writer of the format: a width
// that needs row padding, colours in every channel, the resolution kept.
TEST(Zapis_bmp, BajtyJakZapisuQt) {
    for (int szer : {7, 8, 10}) {
        QImage im(szer, 5, QImage::Format_RGB32);
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) im.setPixel(x, y, qRgb(30 * x, 40 * y, (x * y * 13) % 256));
        im.setDotsPerMeterX(5906);
        im.setDotsPerMeterY(5905);
        QByteArray qt;
        QBuffer b(&qt);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(im.convertToFormat(QImage::Format_RGB888).save(&b, "BMP"));
        const std::string nasze = drawing::bmp_24(im, im.dotsPerMeterX(), im.dotsPerMeterY());
        EXPECT_EQ(nasze, std::string(qt.constData(), static_cast<std::size_t>(qt.size()))) << szer;
    }
    // A drawing of a few colours is written with 8 bits a pixel, run-length
    // coded; Qt's reader of the format reads the same pixels, and so does
    // the renderer's. A picture of more than 256 colours takes its 256 most
    // used, and each rarer one the nearest of them.
    {
        QImage rys(301, 120, QImage::Format_RGB32);
        rys.fill(Qt::white);
        for (int x = 10; x < 290; ++x) rys.setPixel(x, 60, qRgb(255, 0, 0));
        for (int y = 5; y < 115; ++y) rys.setPixel(150, y, qRgb(0, 0, 128));
        rys.setPixel(3, 3, qRgb(17, 34, 51));
        const auto plik8 = std::filesystem::temp_directory_path() / "quorzel_bmp_8.bmp";
        ASSERT_TRUE(drawing::zapisz_bmp(rys, plik8));
        EXPECT_LT(std::filesystem::file_size(plik8), 301u * 120u / 4);
        const QImage z(QString::fromStdString(plik8.string()));
        ASSERT_EQ(z.size(), rys.size());
        EXPECT_EQ(z.convertToFormat(QImage::Format_RGB32), rys);
        // The same picture again leaves the file as it is (the renderer keeps
        // it read); another picture replaces it.
        struct stat przed {
        }, po{};
        ASSERT_EQ(::stat(plik8.c_str(), &przed), 0);
        ASSERT_TRUE(drawing::zapisz_bmp(rys, plik8));
        ASSERT_EQ(::stat(plik8.c_str(), &po), 0);
        EXPECT_EQ(po.st_ino, przed.st_ino);
        rys.setPixel(4, 4, qRgb(0, 0, 0));
        ASSERT_TRUE(drawing::zapisz_bmp(rys, plik8));
        ASSERT_EQ(::stat(plik8.c_str(), &po), 0);
        EXPECT_NE(po.st_ino, przed.st_ino);
        EXPECT_EQ(QImage(QString::fromStdString(plik8.string())).convertToFormat(QImage::Format_RGB32), rys);
        std::filesystem::remove(plik8);
        QImage barwne(300, 2, QImage::Format_RGB32);
        for (int x = 0; x < 300; ++x) barwne.setPixel(x, 0, qRgb(x % 256, x / 2, 7));
        EXPECT_TRUE(drawing::bmp_8(barwne, 0, 0).empty());
        // 255 greys of two pixels each on a white ground, and 45 bluish
        // greys (g, g, g + 1) of one pixel: the greys and white stay, each
        // bluish one becomes its grey, one level of blue off.
        QImage szare(600, 3, QImage::Format_RGB32);
        szare.fill(Qt::white);
        for (int x = 0; x < 255; ++x) {
            szare.setPixel(x, 0, qRgb(x, x, x));
            szare.setPixel(x, 1, qRgb(x, x, x));
        }
        for (int x = 255; x < 300; ++x) {
            const int g = 2 * (x - 255);
            szare.setPixel(x, 0, qRgb(g, g, g + 1));
        }
        const std::string b = drawing::bmp_8(szare, 0, 0, true);
        ASSERT_FALSE(b.empty());
        QImage z8;
        ASSERT_TRUE(z8.loadFromData(reinterpret_cast<const uchar*>(b.data()), static_cast<int>(b.size()), "BMP"));
        for (int x = 0; x < 300; ++x) {
            const QRgb g = szare.pixel(x, 0), z = z8.pixel(x, 0);
            if (x < 255) EXPECT_EQ(z, g) << x;
            else EXPECT_EQ(z, qRgb(qRed(g), qGreen(g), qRed(g))) << x;
        }
        EXPECT_EQ(z8.pixel(400, 2), qRgb(255, 255, 255));
    }
    // And the file written reads back as the picture, transparency on white.
    QImage przezroczysty(9, 4, QImage::Format_ARGB32);
    przezroczysty.fill(Qt::transparent);
    przezroczysty.setPixel(2, 1, qRgb(200, 10, 20));
    const auto plik = std::filesystem::temp_directory_path() / "quorzel_bmp_24.bmp";
    ASSERT_TRUE(drawing::zapisz_bmp(przezroczysty, plik));
    const QImage z(QString::fromStdString(plik.string()));
    ASSERT_EQ(z.size(), QSize(9, 4));
    EXPECT_EQ(QColor(z.pixel(2, 1)), QColor(200, 10, 20));
    EXPECT_EQ(QColor(z.pixel(0, 0)), QColor(Qt::white));
    std::filesystem::remove(plik);
}
