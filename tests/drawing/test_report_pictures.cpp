// The report pictures Vqrys1.bmp and Vqrys2.bmp in a program folder of
// the test's own.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "compute/report_pictures.h"
#include "core/files.h"
#include "core/model.h"
#include "scripted_port.h"

namespace fs = std::filesystem;

namespace {

class Folder_programu : public ::testing::Test {
protected:
    void SetUp() override {
        poprzedni_ = core::folder_programu();
        folder_ = fs::temp_directory_path() /
                  ("quorzel_rysunki_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        core::ustaw_folder_programu(folder_);
    }
    void TearDown() override {
        core::ustaw_folder_programu(poprzedni_);
        fs::remove_all(folder_);
    }
    QImage wczytaj(const char* nazwa) { return QImage(QString::fromStdString((folder_ / nazwa).string()), "BMP"); }
    fs::path poprzedni_, folder_;
};

core::Model ipe300() {
    core::Model m;
    m.Kod_przekroju = "DTWA";
    m.Typ_profilu = 3;
    m.Wymiary = {300, 150, 10.7f, 7.1f, 15};
    return m;
}

QColor piksel(const QImage& im, int x, int y) { return QColor(im.pixel(x, y)); }

}  // namespace

TEST_F(Folder_programu, RysunekRaportuIpe300) {
    // An earlier picture is replaced.
    std::ofstream(folder_ / "Vqrys1.bmp") << "old";
    core::Model m = ipe300();
    testing_support::ScriptedPort port;
    ASSERT_TRUE(compute::Zapisz_rysunek_przekroju(m, port));
    QImage im = wczytaj("Vqrys1.bmp");
    ASSERT_FALSE(im.isNull());
    // 2800 x 3500 twips at 5 twips per pixel: 560 x 700, 356 dpi at the
    // 40 x 50 mm of the report.
    EXPECT_EQ(im.width(), 560);
    EXPECT_EQ(im.height(), 700);

    // Scale 3500 / 390 = 8.9744 twips per mm, hh = 195 mm.
    // Top face y = 150 mm: (195 - 150) x 8.9744 = 403.85 twips = pixel 80.77,
    // row 81; line width 2 is 6 pixels here (rows 78 to 83). Column 200 is
    // x = (1000 - 1400) / 8.9744 = -44.6 mm, on the flange.
    EXPECT_EQ(piksel(im, 200, 81), QColor(0, 0, 0));
    EXPECT_EQ(piksel(im, 200, 78), QColor(0, 0, 0));
    EXPECT_EQ(piksel(im, 200, 83), QColor(0, 0, 0));
    EXPECT_EQ(piksel(im, 200, 86), QColor(255, 255, 255));
    // Scale bar at y0 = -179.4 mm: (195 + 179.4) x 8.9744 = 3360 twips,
    // row 672; width 1 is 3 pixels (rows 671 to 673), from pixel 17 to 196.
    EXPECT_EQ(piksel(im, 100, 672), QColor(0, 0, 0));
    EXPECT_EQ(piksel(im, 100, 671), QColor(0, 0, 0));
    EXPECT_EQ(piksel(im, 100, 673), QColor(0, 0, 0));
    EXPECT_EQ(piksel(im, 100, 676), QColor(255, 255, 255));
    // Axis y: dark cyan, 3 pixels at row 350, its first dash running 27
    // pixels left from the centre (column 280.5) to 253.5.
    EXPECT_EQ(piksel(im, 262, 350), QColor(0, 128, 128));
    // Background outside the section.
    EXPECT_EQ(piksel(im, 500, 100), QColor(255, 255, 255));
}

TEST_F(Folder_programu, SzkicWymiarowBezPrzezroczystosci) {
    // A sketch with a transparent background and a red mark: the saved
    // bitmap is white where the sketch was transparent.
    QPixmap szkic(60, 40);
    szkic.fill(Qt::transparent);
    {
        QPainter p(&szkic);
        p.fillRect(10, 10, 20, 10, Qt::red);
    }
    testing_support::ScriptedPort port;
    ASSERT_TRUE(compute::Zapisz_szkic_wymiarow(szkic, port));
    QImage im = wczytaj("Vqrys2.bmp");
    ASSERT_EQ(im.size(), QSize(60, 40));
    EXPECT_EQ(piksel(im, 1, 1), QColor(255, 255, 255));
    EXPECT_EQ(piksel(im, 15, 15), QColor(255, 0, 0));
}

TEST_F(Folder_programu, NieudanyZapisDajeKomunikat) {
    core::ustaw_folder_programu(folder_ / "missing");
    core::Model m = ipe300();
    testing_support::ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Vqrys1.bmp");
    port.oczekuj_komunikatu("UWAGA", "Vqrys2.bmp");
    EXPECT_FALSE(compute::Zapisz_rysunek_przekroju(m, port));
    QImage szkic(10, 10, QImage::Format_RGB32);
    szkic.fill(Qt::white);
    EXPECT_FALSE(compute::Zapisz_szkic_wymiarow(szkic, port));
}
