// Pictures of one drawing per branch from the shipped catalogue files,
// for a look by eye: run with --gtest_also_run_disabled_tests and
// QUORZEL_ZRZUTY=<folder>. Each picture is the report picture's surface;
// a sheet of all of them is written as "arkusz.png".
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "core/files.h"
#include "core/model.h"
#include "drawing/image_canvas.h"
#include "drawing/section_drawing.h"

namespace {

// nazwa names the picture file and its label on the sheet, kod goes into Kod_przekroju, so one
// code can be drawn twice under two names, and each pair in d writes its value into WSKw at that
// index.
struct Przypadek {
    std::string nazwa;
    std::string kod;
    std::vector<std::pair<int, float>> d;
};

// The offsets of the shipped index, line 3 (DHin.WAL) and 4 (Cnor, Krow).
std::vector<int> przesuniecia(int linia) {
    // Reads the index from the program folder; a missing file or fewer lines than asked gives an
    // empty vector, which the size checks in the test then report.
    auto w = core::czytaj_wiersze(core::plik_programu("Katalog.WAL"));
    std::vector<int> v;
    if (!w || w->size() < static_cast<std::size_t>(linia)) return v;
    std::string s = (*w)[static_cast<std::size_t>(linia) - 1];
    std::size_t i = 0;
    // Splits on single spaces, skipping the empty pieces that repeated spaces leave: "5  12 30"
    // gives {5, 12, 30}. std::stoi throws on a piece that does not start with a number.
    while (i < s.size()) {
        std::size_t j = s.find(' ', i);
        if (j == std::string::npos) j = s.size();
        if (j > i) v.push_back(std::stoi(s.substr(i, j - i)));
        i = j + 1;
    }
    return v;
}

}  // namespace

TEST(Rysunki_galezi, DISABLED_Zrzuty) {
    const char* folder = std::getenv("QUORZEL_ZRZUTY");
    // Without the folder there is nowhere to write the pictures, so the test stops.
    ASSERT_NE(folder, nullptr);
    std::filesystem::path poprzedni = core::folder_programu();
    // The shipped data folder becomes the program folder so plik_programu finds Katalog.WAL; the
    // old folder is put back at the end.
    core::ustaw_folder_programu(std::filesystem::path(QUORZEL_SOURCE_DIR) / "data");
    std::vector<int> dhin = przesuniecia(3), inne = przesuniecia(4);
    // The offsets are used by position in the cases below, so their counts must be exactly these.
    ASSERT_EQ(dhin.size(), 8u);
    ASSERT_EQ(inne.size(), 3u);
    // Offsets are ints while WSKw takes floats.
    auto f = [](int v) { return static_cast<float>(v); };
    // Some values are built from the offsets read above, so those pictures follow the shipped
    // index.
    const std::vector<Przypadek> przypadki = {
        {"dhec", "dhec", {{3, 8}, {4, f(dhin[0] + 6)}}},
        {"dwuw", "dwuw", {{3, 14}, {4, f(dhin[1] + 10)}}},
        {"dthd", "dthd", {{3, 16}, {4, f(dhin[7] + 5)}}},
        {"cnor", "cnor", {{4, 10}}},
        {"cnop", "cnop", {{4, 5}}},
        {"ceko", "ceko", {{4, 8}}},
        {"crow", "crow", {{4, 5}}},
        {"cAST", "cAST", {{4, f(inne[0] + 5)}}},
        {"krow", "krow", {{4, 20}}},
        {"kroA", "kroA", {{4, f(inne[1] + 3)}}},
        {"kroB", "kroB", {{4, f(inne[2] + 3)}}},
        {"knro", "knro", {{4, 20}}},
        {"tnor", "tnor", {{4, 10}}},
        {"tnop", "tnop", {{4, 5}}},
        {"tipe", "tipe", {{4, 10}}},
        {"theb", "theb", {{4, 10}}},
        {"twys", "twys", {{4, 8}}},
        {"dtsn", "dtsn", {{3, 30}, {4, 20}, {5, 1.2f}, {6, 0.8f}, {7, 12}, {8, 1.0f}}},
        {"teos", "teos", {{3, 20}, {4, 15}, {5, 1.2f}, {6, 0.8f}}},
        {"krz1", "krz1", {{3, 20}, {4, 1.0f}}},
        {"krz2", "krz2", {{3, 30}, {4, 1.0f}, {5, 20}, {6, 1.2f}}},
        {"skrz", "skrz", {{3, 40}, {4, 30}, {5, 2}, {6, 20}, {7, 1}}},
        {"krts", "krts", {{3, 30}, {4, 20}, {5, 1.5f}, {6, 1.0f}}},
        {"krt2", "krt2", {{3, 40}, {4, 25}, {5, 1.5f}, {6, 1.2f}, {7, 30}, {8, 18}, {9, 1.0f}, {10, 2.0f}}},
        {"sksc", "sksc", {{3, 1}, {4, 10}}},
        {"skcw", "skcw", {{3, 4}, {4, 5}, {5, 20}, {6, 30}, {7, 1}}},
        {"skcz", "skcz", {{3, 3}, {4, 6}, {5, 10}, {6, 40}, {7, 1}}},
        {"skdw", "skdw", {{3, 3}, {4, 10}, {5, 30}, {6, 50}, {7, 1.2f}}},
        {"krtw_ipe", "krtw", {{3, 3}, {4, 8}}},
        {"krtw_inp", "krtw", {{3, 1}, {4, 8}}},
        {"w3dt", "w3dt", {{4, 5}, {5, 8}, {9, 300}}},
        {"w2dt", "w2dt", {{4, 3}, {5, 10}, {9, 250}}},
        {"w2c1", "w2c1", {{3, 1}, {4, 8}, {10, 100}}},
        {"w2c2", "w2c2", {{3, 1}, {4, 8}, {10, 200}}},
        {"w2k1", "w2k1", {{3, 20}, {9, 250}}},
        {"w2k2", "w2k2", {{3, 20}, {9, 250}}},
        {"w2k3", "w2k3", {{3, 20}, {9, 250}}},
        {"w2k4", "w2k4", {{3, 20}, {9, 100}}},
        {"w2k5", "w2k5", {{3, 20}, {9, 100}}},
        {"w2k6", "w2k6", {{3, 20}, {9, 100}}},
        {"w2k7_1", "w2k7", {{3, 1}, {4, 20}}},
        {"w2k7_2", "w2k7", {{3, 2}, {4, 20}}},
        {"w4k1", "w4k1", {{3, 20}, {9, 300}, {10, 400}}},
        {"wrur", "wrur", {{4, 10}, {5, 0.6f}, {9, 200}}},
        {"w4ru", "w4ru", {{4, 10}, {5, 0.6f}, {9, 300}, {10, 250}}},
        {"w4kw", "w4kw", {{5, 10}, {6, 0.5f}, {7, 0.75f}, {9, 300}, {10, 300}}},
        {"w2ds", "w2ds", {{5, 30}, {6, 15}, {7, 1.2f}, {8, 0.8f}, {9, 200}}},
        {"w3ds", "w3ds", {{5, 30}, {6, 15}, {7, 1.2f}, {8, 0.8f}, {9, 200}}},
    };
    const double twipy = 7.5;
    const int kolumny = 8;
    // A sheet cell matches a 2800 x 3500 surface at 7.5 twips per pixel: 2800 / 7.5 = 373.3 and
    // 3500 / 7.5 = 466.7, cut to 373 and 466 pixels.
    const int sz = static_cast<int>(2800 / twipy), wy = static_cast<int>(3500 / twipy);
    // Rows rounded up: 48 cases in 8 columns give 6 rows, so the sheet is 2984 x 2796 pixels.
    int wiersze = (static_cast<int>(przypadki.size()) + kolumny - 1) / kolumny;
    QImage arkusz(kolumny * sz, wiersze * wy, QImage::Format_RGB32);
    arkusz.fill(Qt::white);
    QPainter p(&arkusz);
    int i = 0;
    for (const Przypadek& c : przypadki) {
        core::Model m;
        m.Kod_przekroju = c.kod;
        // Only the listed WSKw entries change; the rest keep the Model's defaults.
        for (auto [k, v] : c.d) m.WSKw[static_cast<std::size_t>(k)] = v;
        // Each picture at a fine density for a close look, and on the sheet
        // at the screen's.
        drawing::Powierzchnia_obrazu duzy(2800, 3500, 3);
        drawing::Rysuj_przekroj(m, duzy, 2800, 3500);
        std::filesystem::path plik = std::filesystem::path(folder) / (c.nazwa + ".png");
        EXPECT_TRUE(duzy.obraz().save(QString::fromStdString(plik.string())));
        // The sheet copy is drawn with Wymiary reset to its default, while the saved large picture
        // keeps m's.
        core::Model m2 = m;
        m2.Wymiary = {};
        drawing::Powierzchnia_obrazu o(2800, 3500, twipy);
        drawing::Rysuj_przekroj(m2, o, 2800, 3500);
        // Row-major placement: the tenth case (i = 9) falls in column 1, row 1, at (373, 466).
        int x = (i % kolumny) * sz, y = (i / kolumny) * wy;
        p.drawImage(x, y, o.obraz());
        p.setPen(Qt::red);
        p.drawText(x + 4, y + 14, QString::fromStdString(c.nazwa));
        p.setPen(Qt::lightGray);
        // sz - 1 and wy - 1 keep each border inside its own cell.
        p.drawRect(x, y, sz - 1, wy - 1);
        ++i;
    }
    // Ends the painting on the sheet before it is saved.
    p.end();
    EXPECT_TRUE(arkusz.save(QString::fromStdString((std::filesystem::path(folder) / "arkusz.png").string())));
    core::ustaw_folder_programu(poprzedni);
}
