// The catalogue, built-up and multi-branch branches of the section drawing
// on the recorder, on the report picture's 2800 x 3500 surface, with small
// catalogue files written by each test. Values worked out by hand from the
// rows and the descriptor.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/model.h"
#include "drawing/catalogue_rows.h"
#include "drawing/recorder.h"
#include "drawing/section_drawing.h"
#include "elementy.h"
#include "folder_katalogu.h"

using drawing::Element;
using drawing::Rejestrator;

namespace {

using elementy::luk;
using elementy::odcinek;
using elementy::prostokat;
using elementy::tekst;

// Clear, four axes and four labels; then the scale's frame, its two dots,
// its bar and its text.
constexpr std::size_t PROLOG = 9;
constexpr std::size_t ZARYS = PROLOG + 5;

using Deskryptor = std::vector<std::pair<int, float>>;

core::Model model(const std::string& kod, const Deskryptor& d) {
    core::Model m;
    m.Kod_przekroju = kod;
    for (auto [k, v] : d) m.WSKw[static_cast<std::size_t>(k)] = v;
    return m;
}

struct Wynik {
    std::vector<Element> zarys;  // the elements after the scale
    std::size_t wszystkie = 0;
    drawing::Stan_rysunku stan;
    bool skala = false;
};

Wynik rysuj(core::Model& m) {
    Rejestrator r(2800, 3500);
    Wynik w;
    drawing::Rysuj_przekroj(m, r, 2800, 3500, w.stan);
    w.wszystkie = r.elementy.size();
    w.skala = r.elementy.size() >= ZARYS && r.elementy[PROLOG + 1].rodzaj == Element::Okrag;
    if (w.skala) w.zarys.assign(r.elementy.begin() + ZARYS, r.elementy.end());
    return w;
}

// A channel row: h b tw tf r, seven further numbers, e (cm).
const std::string CEOWNIK = "10.0 5.0 0.6 0.85 0.85 0.45 13.5 206.0 29.3 10.6 41.2 8.49 1.55  U100";
// An equal-leg angle: a t r v=e*1.414213 r2 e (cm).
const std::string KATOWNIK_50 = "5.0 0.5 0.7 2.0 0.35 1.4142 4.8 11.0 17.4 4.59 3.77  50x50x5";
const std::string KATOWNIK_100 = "10.0 1.0 1.2 4.0 0.6 2.8284 19.2 177 280 73 15  100x100x10";
// An unequal-leg angle: a b t r ey ex tg (cm).
const std::string KATOWNIK_NR = "10.0 5.0 0.8 0.8 3.49 1.04 0.263 0.4 11.4 116 19.7 123 12.8 8.99  100x50x8";

}  // namespace

// --- Catalogue row readers ----------------------------------------------

TEST(Wiersze_katalogu, WierszPierwszyToLiniaTrzeciaWMilimetrach) {
    folder_katalogu::Folder f;
    f.plik("tnor.WAL", {"10.5 2.0 3.0 4.0 5.0 6.0 7.0 8.0  T1", "1 1 1 1 1 1 1  T2"});
    core::Model m = model("tnor", {{4, 1.0f}});
    float w[6] = {};
    ASSERT_TRUE(drawing::Czytaj_wiersz_rodziny(m, w[0], w[1], w[2], w[3], w[4], w[5]));
    EXPECT_FLOAT_EQ(w[0], 105);  // 10.5 cm
    EXPECT_FLOAT_EQ(w[5], 60);
    m.WSKw[4] = core::int16{2};
    ASSERT_TRUE(drawing::Czytaj_wiersz_rodziny(m, w[0], w[1], w[2], w[3], w[4], w[5]));
    EXPECT_FLOAT_EQ(w[0], 10);
}

TEST(Wiersze_katalogu, SiodmaLiczbaNierownoramiennegoZostajeJakWPliku) {
    folder_katalogu::Folder f;
    f.plik("knro.wal", {"10.0 5.0 0.8 0.8 3.49 1.04 0.25 0.4  100x50x8"});
    core::Model m = model("knro", {{4, 1.0f}});
    float w[7] = {};
    ASSERT_TRUE(drawing::Czytaj_wiersz_knro(m, w[0], w[1], w[2], w[3], w[4], w[5], w[6]));
    EXPECT_FLOAT_EQ(w[5], 10.4f);
    EXPECT_FLOAT_EQ(w[6], 0.25f);
}

TEST(Wiersze_katalogu, WierszNieodczytanyNieZmieniaCelow) {
    // Row below 1, past the end, an empty element, a missing file, a row
    // with too few numbers or a number that does not read: false, and the
    // targets keep what they held (they are not multiplied by 10).
    folder_katalogu::Folder f;
    f.plik("Dhin.wal",
           {"20.0 20.0 0.9 1.5 1.8 0.0  HE 200 C", "20.0 20.0 0.9  krotki", "20.0 2O.0 0.9 1.5 1.8 0.0  zla"});
    struct Przypadek {
        const char* co;
        core::Tagged numer;
        bool plik;
    };
    const Przypadek przypadki[] = {
        {"row 0", 0.0f, true},           {"row -3", core::int16{-3}, true}, {"row 4", 4.0f, true},
        {"empty", core::Tagged{}, true}, {"short row", 2.0f, true},         {"bad number", 3.0f, true},
        {"no file", 1.0f, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        if (!p.plik) std::filesystem::remove(f.sciezka() / "Dhin.wal");
        core::Model m = model("dhec", {});
        m.WSKw[4] = p.numer;
        float w[6] = {1, 2, 3, 4, 5, 6};
        EXPECT_FALSE(drawing::Czytaj_wiersz_dhin(m, w[0], w[1], w[2], w[3], w[4], w[5]));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(w[i], i + 1);
    }
}

TEST(Wiersze_katalogu, NumerWierszaZaokraglanyDoParzystego) {
    EXPECT_EQ(drawing::Numer_wiersza(2.5), 2);
    EXPECT_EQ(drawing::Numer_wiersza(3.5), 4);
    EXPECT_EQ(drawing::Numer_wiersza(1.4), 1);
    EXPECT_FALSE(drawing::Numer_wiersza(0.4));
    EXPECT_FALSE(drawing::Numer_wiersza(40000));
    EXPECT_FALSE(drawing::Numer_wiersza(NAN));
}

TEST(Wiersze_katalogu, CzwartaLiczbaKatownikaToEPomnozonePrzezPierwiastekZDwoch) {
    // The shipped Krow.WAL holds v = e x 1.414213 as the 4th number and e
    // itself as the 6th: both drawings divide the 4th by 1.414213.
    folder_katalogu::Folder f;
    f.z_danych("Krow.WAL");
    auto wiersze = core::czytaj_wiersze(f.sciezka() / "Krow.WAL");
    ASSERT_TRUE(wiersze);
    int n = std::stoi(wiersze->at(0).substr(0, 3));
    ASSERT_GT(n, 60);
    for (int i = 1; i <= n; ++i) {
        auto v = drawing::Liczby_wiersza(*wiersze, i, 6);
        ASSERT_TRUE(v) << i;
        EXPECT_NEAR((*v)[3] / 1.414213, (*v)[5], 1e-3) << "row " << i;
    }
}

// --- Catalogue profiles ---------------------------------------------------

TEST(Rysunek_katalogowy, CeownikUpnPochyly) {
    // h = 100, b = 50, e = 15.5 mm: extents 2 (50 - 15.5) = 69 and 100;
    // the sloped channel with its back at x = -15.5 (12 elements).
    folder_katalogu::Folder f;
    f.plik("cnor.WAL", {CEOWNIK});
    core::Model m = model("cnor", {{4, 1.0f}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 69);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 100);
    EXPECT_FLOAT_EQ(w.stan.Wym_e, 15.5f);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_b, 50);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tw, 6);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tf, 8.5f);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_r, 8.5f);
    ASSERT_EQ(w.zarys.size(), 12u);
    odcinek(w.zarys[0], -15.5, -50, -15.5, 50, "back of the web");
    odcinek(w.zarys[1], -15.5, -50, 34.5, -50, "outer face of the lower flange");
}

TEST(Rysunek_katalogowy, KazdaRodzinaCeownikowWKsztalcieSwoichWierszy) {
    // UPN and GOST U have sloped flanges (12 elements); UPE ("ceko") and
    // UAP ("crow") parallel ones (10 elements).
    folder_katalogu::Folder f;
    for (const char* kod : {"cnor", "cnop", "ceko", "crow"}) {
        SCOPED_TRACE(kod);
        f.plik(std::string(kod) + ".WAL", {CEOWNIK});
        core::Model m = model(kod, {{4, 1.0f}});
        Wynik w = rysuj(m);
        bool rownolegle = std::string(kod) == "ceko" || std::string(kod) == "crow";
        EXPECT_EQ(w.zarys.size(), rownolegle ? 10u : 12u);
        if (!w.zarys.empty()) odcinek(w.zarys[0], -15.5, -50, -15.5, 50, "back of the web");
    }
}

TEST(Rysunek_katalogowy, CeownikAstmZWierszaDwudziestegoPiategoCnor) {
    // Row 25 of the shipped Cnor.WAL is C12x20.7: h 30.48, b 7.4676,
    // e 1.7775 cm: extents 2 (74.676 - 17.775) = 113.802 and 304.8; sloped.
    folder_katalogu::Folder f;
    f.z_danych("Cnor.WAL");
    core::Model m = model("cAST", {{4, 25.0f}});
    Wynik w = rysuj(m);
    EXPECT_NEAR(w.stan.Zasieg_x, 113.802, 1e-3);
    EXPECT_NEAR(w.stan.Zasieg_y, 304.8, 1e-3);
    EXPECT_EQ(w.zarys.size(), 12u);
}

TEST(Rysunek_katalogowy, KatownikRownoramiennyZOsiamiGlownymi) {
    // a = 50, e = 20 / 1.414213 = 14.14214; extents 2 (50 - 14.14214) =
    // 71.71573; heel at (-e, -e); L = M = floor(35.858) = 35.
    folder_katalogu::Folder f;
    f.plik("Krow.WAL", {KATOWNIK_50});
    for (const char* kod : {"krow", "kroA", "kroB"}) {
        SCOPED_TRACE(kod);
        core::Model m = model(kod, {{4, 1.0f}});
        Wynik w = rysuj(m);
        EXPECT_NEAR(w.stan.Zasieg_x, 71.71573, 1e-4);
        EXPECT_NEAR(w.stan.Zasieg_y, 71.71573, 1e-4);
        EXPECT_NEAR(w.stan.Wym_e, 14.14214, 1e-4);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_b, 50);
        ASSERT_EQ(w.zarys.size(), 9u + 4u);
        odcinek(w.zarys[0], -14.14214, -14.14214, 35.85786, -14.14214, "horizontal leg");
        odcinek(w.zarys[9], -35, 35, 35, -35, "x'");
        tekst(w.zarys[10], "x'", 38.5, -33.25, "label x'");
        odcinek(w.zarys[11], -35, -35, 35, 35, "y'");
        tekst(w.zarys[12], "y'", 33.25, 40.25, "label y'");
        EXPECT_EQ(w.zarys[9].styl, drawing::LINIA_KRESKA_KROPKA);
        EXPECT_EQ(w.zarys[9].kolor, 3);
        EXPECT_EQ(w.zarys[9].szerokosc, 1);
    }
}

TEST(Rysunek_katalogowy, KatownikNierownoramienny) {
    // a = 100, b = 50, ey = 34.9, ex = 10.4, k = 0.263: extents 79.2 and
    // 130.2; heel (-10.4, -34.9); L = 65, M = floor(17.095) = 17.
    folder_katalogu::Folder f;
    f.plik("knro.wal", {KATOWNIK_NR});
    core::Model m = model("knro", {{4, 1.0f}});
    Wynik w = rysuj(m);
    EXPECT_NEAR(w.stan.Zasieg_x, 79.2, 1e-4);
    EXPECT_NEAR(w.stan.Zasieg_y, 130.2, 1e-4);
    ASSERT_EQ(w.zarys.size(), 13u);
    odcinek(w.zarys[0], -10.4, -34.9, 39.6, -34.9, "short leg along x");
    odcinek(w.zarys[4], -10.4, -34.9, -10.4, 65.1, "long leg along y");
    odcinek(w.zarys[9], -17, 65, 17, -65, "x'");
    odcinek(w.zarys[11], -65, -17, 65, 17, "y'");
}

TEST(Rysunek_katalogowy, TeownikRownolegly) {
    // h = 100, b = 100, tw = 6, tf = 8, r = 12, e = 25: extents 100 and 150.
    folder_katalogu::Folder f;
    f.plik("tipe.WAL", {"10.0 10.0 0.6 0.8 1.2 2.5 1 1 1 1 0.0  1/2 IPE"});
    core::Model m = model("tipe", {{4, 1.0f}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 100);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 150);
    ASSERT_EQ(w.zarys.size(), 10u);
    odcinek(w.zarys[0], -50, 25, 50, 25, "outer face of the flange");
    odcinek(w.zarys[1], 50, 25, 50, 17, "right flange end");
    odcinek(w.zarys[2], -50, 25, -50, 17, "left flange end");
    odcinek(w.zarys[3], -50, 17, -15, 17, "left inner face");
    odcinek(w.zarys[4], 50, 17, 15, 17, "right inner face");
    luk(w.zarys[5], 15, 5, 12, 1.570796326795, 3.14159265359, "right root");
    luk(w.zarys[6], -15, 5, 12, 0, 1.570796326795, "left root");
    odcinek(w.zarys[7], 3, 5, 3, -75, "right web face");
    odcinek(w.zarys[8], -3, 5, -3, -75, "left web face");
    odcinek(w.zarys[9], -3, -75, 3, -75, "end of the web");
}

TEST(Rysunek_katalogowy, TeownikPochyly) {
    // h = 80, b = 82, tw = 5.9, tf = 8.1, r = 5.9, e = 20 (cm row /10).
    // r1 = 3.481; a = 8.1 - 0.14 x 20.5 - 3.481 x 0.99026807 = 1.782877;
    // L = (82 - 5.9)/2 - (5.9 + 3.481) 0.86082690 = 29.974583;
    // Yr = 20 - 8.1 - 0.14 (20.5 - (2.95 + 5.9 x 0.8608269)) - 5.9 x 0.99026807 = 4.311461.
    folder_katalogu::Folder f;
    f.plik("tnor.WAL", {"8.0 8.2 0.59 0.81 0.59 2.0 1 1 1 1 0.35  1/2 I160"});
    core::Model m = model("tnor", {{4, 1.0f}});
    Wynik w = rysuj(m);
    ASSERT_EQ(w.zarys.size(), 12u);
    odcinek(w.zarys[1], -41, 20, -41, 20 - 1.782877, "left flange end");
    luk(w.zarys[3], 41 - 3.481, 20 - 1.782877, 3.481, 4.852015320544, 0, "right toe");
    // The sloped faces start at e - tf + 0.035 b = 14.77.
    odcinek(w.zarys[5], 41 - 3.481 * 0.8608268990399, 14.77, 41 - 3.481 * 0.8608268990399 - 29.974583,
            14.77 - 0.14 * 29.974583, "right sloped face");
    luk(w.zarys[7], 2.95 + 5.9, 4.311461, 5.9, 1.710422666954, 3.14159265359, "right root");
    odcinek(w.zarys[9], 2.95, 4.311461, 2.95, -60, "right web face");
}

TEST(Rysunek_katalogowy, DwuteownikZDhinWgRodzinyDeskryptora) {
    // HE 200 C row 20, 20, 0.9, 1.5, 1.8: the shared dimensions in mm,
    // extents 200 and 200; family 8 parallel flanges (16 elements), family
    // 1 tapered (20 elements).
    folder_katalogu::Folder f;
    f.plik("DHin.WAL", {"20.0 20.0 0.9 1.5 1.8 0.0 1 1 1 1 1  HE 200 C"});
    for (auto [rodzina, liczba] : {std::pair{8.0f, 16u}, std::pair{1.0f, 20u}}) {
        core::Model m = model("dhec", {{3, rodzina}, {4, 1.0f}});
        Wynik w = rysuj(m);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_h, 200);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_b, 200);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_tw, 9);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_tf, 15);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_r, 18);
        EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 200);
        EXPECT_EQ(w.zarys.size(), liczba);
    }
}

TEST(Rysunek_katalogowy, WierszNieodczytanyDajeSameOsieINieZmieniaWymiarow) {
    // Each catalogue, built-up and multi-branch code whose row cannot be
    // read (here: the files are missing) draws the axes and nothing more,
    // and leaves the shared dimensions as they were.
    folder_katalogu::Folder f;
    const std::pair<const char*, Deskryptor> przypadki[] = {
        {"dhec", {{3, 3}, {4, 1}}},
        {"cnor", {{4, 1}}},
        {"cAST", {{4, 19}}},
        {"krow", {{4, 1}}},
        {"kroB", {{4, 1}}},
        {"knro", {{4, 1}}},
        {"tipe", {{4, 1}}},
        {"twys", {{4, 1}}},
        {"sksc", {{3, 1}, {4, 1}}},
        {"skdw", {{3, 3}, {4, 1}, {5, 20}, {6, 30}, {7, 1}}},
        {"krtw", {{3, 9}, {4, 1}}},
        {"w2dt", {{4, 3}, {5, 1}, {9, 200}}},
        {"w2c1", {{3, 1}, {4, 1}, {10, 100}}},
        {"w2k2", {{3, 1}, {9, 100}}},
        {"w4k1", {{3, 1}, {9, 300}, {10, 300}}},
        {"w2k7", {{3, 1}, {4, 1}}},
        {"w2k7", {{3, 3}, {4, 1}}},  // no such family
        {"sksc", {{3, 5}, {4, 1}}},  // no such family
    };
    for (const auto& [kod, d] : przypadki) {
        SCOPED_TRACE(kod);
        core::Model m = model(kod, d);
        m.Wymiary = {1, 2, 3, 4, 5};
        Rejestrator r(2800, 3500);
        drawing::Rysuj_przekroj(m, r, 2800, 3500);
        EXPECT_EQ(r.elementy.size(), PROLOG);
        EXPECT_EQ(m.Wymiary.Wym_h, 1);
        EXPECT_EQ(m.Wymiary.Wym_b, 2);
        EXPECT_EQ(m.Wymiary.Wym_tf, 3);
        EXPECT_EQ(m.Wymiary.Wym_tw, 4);
        EXPECT_EQ(m.Wymiary.Wym_r, 5);
        EXPECT_EQ(r.szerokosc_linii(), 1);
    }
}

TEST(Rysunek_katalogowy, RodzinaZWlasnymPlikiemNieMaRysunku) {
    core::Model m = model("dipe", {{4, 1.0f}});
    Rejestrator r(2800, 3500);
    drawing::Rysuj_przekroj(m, r, 2800, 3500);
    ASSERT_EQ(r.elementy.size(), PROLOG + 1);
    EXPECT_EQ(r.elementy.back().tekst, drawing::TEKST_BRAK_RYSUNKU);
}

// --- Built-up members -----------------------------------------------------

TEST(Rysunek_zlozony, DwuteownikNiesymetrycznyZPlikuParametrow) {
    // h 300, bf 200, tf 12, tw 8, bf2 120, tf2 10; line 25 of hmsys.par
    // 2.5 cm: e = 25; extents 200 and 325. Top flange from y = 125 down to
    // 113; web from 112 down by 276 to -164; bottom flange -175 up to -165.
    folder_katalogu::Folder f;
    std::vector<std::string> linie(24, "0");
    linie.push_back("2.5  polozenie srodka");
    {
        std::ofstream p(f.sciezka() / "hmsys.par");
        for (const std::string& l : linie) p << l << "\r\n";
    }
    core::Model m = model("dtsn", {{3, 30}, {4, 20}, {5, 1.2f}, {6, 0.8f}, {7, 12}, {8, 1.0f}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 200);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 325);
    ASSERT_EQ(w.zarys.size(), 3u);
    prostokat(w.zarys[0], -4, 112, 4, -164, "web");
    prostokat(w.zarys[1], -100, 125, 100, 113, "top flange");
    prostokat(w.zarys[2], -60, -175, 60, -165, "bottom flange");
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tf, 12);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tw, 8);
}

TEST(Rysunek_zlozony, BezPlikuParametrowSrodekZBlach) {
    // No hmsys.par: the centroid from the plates. Areas 200 x 12 = 2400 at
    // y = 144, 120 x 10 = 1200 at -145, web 8 x 278 = 2224 at -1:
    // e = (345600 - 174000 - 2224) / 5824 = 29.0824 above mid-height.
    folder_katalogu::Folder f;
    core::Model m = model("dtsn", {{3, 30}, {4, 20}, {5, 1.2f}, {6, 0.8f}, {7, 12}, {8, 1.0f}});
    Wynik w = rysuj(m);
    EXPECT_NEAR(w.stan.Zasieg_y, 329.0824, 1e-3);
    ASSERT_EQ(w.zarys.size(), 3u);
    prostokat(w.zarys[1], -100, 150 - 29.082418, 100, 138 - 29.082418, "top flange");
    // Welded tee h 200, bf 150, tf 10, tw 8: flange 1500 at 5, web 8 x 190 =
    // 1520 at 105 below the flange face: e = 167100 / 3020 = 55.3311.
    core::Model t = model("teos", {{3, 20}, {4, 15}, {5, 1.0f}, {6, 0.8f}});
    Wynik wt = rysuj(t);
    EXPECT_NEAR(wt.stan.Zasieg_y, 2 * (200 - 55.331126), 1e-3);
    ASSERT_EQ(wt.zarys.size(), 2u);
    prostokat(wt.zarys[1], -75, 55.331126, 75, 45.331126, "flange");
}

TEST(Rysunek_zlozony, SzerszaPolkaDolnaWyznaczaSzerokosc) {
    // bf 120 on top, bf2 200 below: the width to fit is 200, not 120, so
    // the bottom flange stays inside the picture.
    folder_katalogu::Folder f;
    core::Model m = model("dtsn", {{3, 30}, {4, 12}, {5, 1.0f}, {6, 0.8f}, {7, 20}, {8, 1.2f}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 200);
    ASSERT_EQ(w.zarys.size(), 3u);
}

TEST(Rysunek_zlozony, TeownikSpawanyZPlikuParametrow) {
    // h 200, bf 150, tf 10, tw 8, e = 5 cm: flange from y = 50 to 40, web
    // from 39 down to -150; extents 150 and 300. A negative e (-2 cm)
    // puts the flange face below the origin and gives 2 (200 + 20) = 440.
    folder_katalogu::Folder f;
    for (auto [e, zy] : {std::pair{"5.0", 300.0f}, std::pair{"-2.0", 440.0f}}) {
        {
            std::ofstream p(f.sciezka() / "hmsys.par");
            for (int i = 0; i < 24; ++i) p << "x\n";
            p << e << "\n";
        }
        core::Model m = model("teos", {{3, 20}, {4, 15}, {5, 1.0f}, {6, 0.8f}});
        Wynik w = rysuj(m);
        EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 150);
        EXPECT_FLOAT_EQ(w.stan.Zasieg_y, zy);
        if (zy == 300.0f) {
            prostokat(w.zarys[0], -4, 39, 4, -150, "web");
            prostokat(w.zarys[1], -75, 50, 75, 40, "flange");
        }
    }
}

TEST(Rysunek_zlozony, KrzyzBlach) {
    // krz1 h = 200, t = 10: vertical plate 10 x 200; the horizontal halves
    // 94 long from x = -100 to -6 and 100 to 6, 10 thick.
    core::Model m = model("krz1", {{3, 20}, {4, 1.0f}});
    Wynik w = rysuj(m);
    ASSERT_EQ(w.zarys.size(), 3u);
    prostokat(w.zarys[0], -5, -100, 5, 100, "vertical plate");
    prostokat(w.zarys[1], -100, 5, -6, -5, "left half");
    prostokat(w.zarys[2], 100, 5, 6, -5, "right half");
}

TEST(Rysunek_zlozony, SkrzynkaIKrzyzDwuteownikow) {
    // skrz h 400, bf 300, tf 20, b 200, tw 10: hw = 400 - 40 - 2 = 358.
    core::Model s = model("skrz", {{3, 40}, {4, 30}, {5, 2}, {6, 20}, {7, 1}});
    Wynik w = rysuj(s);
    ASSERT_EQ(w.zarys.size(), 4u);
    prostokat(w.zarys[2], -100, -179, -90, 179, "left web");
    prostokat(w.zarys[3], 100, -179, 90, 179, "right web");
    // krts h 300, bf 200, tf 15, tw 10: L2 = 300 - 30 - 2 = 268, L1 =
    // (300 - 30 - 2)/2 - 5 = 129; the upright web from y = 6 up to 135 =
    // 150 - 15, so it ends on the flange.
    core::Model k = model("krts", {{3, 30}, {4, 20}, {5, 1.5f}, {6, 1.0f}});
    Wynik wk = rysuj(k);
    ASSERT_EQ(wk.zarys.size(), 7u);
    prostokat(wk.zarys[0], -134, -5, 134, 5, "horizontal web");
    prostokat(wk.zarys[3], -5, 6, 5, 135, "upper part of the upright web");
    prostokat(wk.zarys[6], -100, 150, 100, 135, "top flange");
}

TEST(Rysunek_zlozony, DwaCeownikiWKsztalcieRodziny) {
    // sksc from the channel row h 100, b 50: backs at x = -50 and 50.
    // Family 4 "crow" and 3 "ceko" parallel (2 x 10), 1 "cnor" sloped (2 x 12).
    folder_katalogu::Folder f;
    for (const char* p : {"cnor.WAL", "ceko.WAL", "crow.WAL"}) f.plik(p, {CEOWNIK});
    for (auto [rodzina, liczba] : {std::pair{1.0f, 24u}, std::pair{3.0f, 20u}, std::pair{4.0f, 20u}}) {
        core::Model m = model("sksc", {{3, rodzina}, {4, 1}});
        Wynik w = rysuj(m);
        EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 100);
        ASSERT_EQ(w.zarys.size(), liczba);
        odcinek(w.zarys[0], -50, -50, -50, 50, "back of the left web");
        odcinek(w.zarys[liczba / 2], 50, -50, 50, 50, "back of the right web");
    }
}

TEST(Rysunek_zlozony, CeownikiZNakladkami) {
    // Channel h 100, bc 50; b = 200, t = 10. skcw with bo = 300 > b: Zx =
    // 300; skcz with bo = 200 < b + 2 bc = 300 keeps 300. Zy = 100 + 20.
    folder_katalogu::Folder f;
    f.plik("cnor.WAL", {CEOWNIK});
    core::Model w1 = model("skcw", {{3, 1}, {4, 1}, {5, 20}, {6, 30}, {7, 1}});
    Wynik a = rysuj(w1);
    EXPECT_FLOAT_EQ(a.stan.Zasieg_x, 300);
    EXPECT_FLOAT_EQ(a.stan.Zasieg_y, 120);
    ASSERT_EQ(a.zarys.size(), 26u);
    odcinek(a.zarys[0], -100, -50, -100, 50, "left back (toes inward)");
    odcinek(a.zarys[1], -100, -50, -50, -50, "left lower flange points right");
    prostokat(a.zarys[24], -150, 50, 150, 60, "top cover plate");
    prostokat(a.zarys[25], -150, -50, 150, -60, "bottom cover plate");
    core::Model w2 = model("skcz", {{3, 1}, {4, 1}, {5, 20}, {6, 20}, {7, 1}});
    Wynik b = rysuj(w2);
    EXPECT_FLOAT_EQ(b.stan.Zasieg_x, 300);
    odcinek(b.zarys[1], -100, -50, -150, -50, "left lower flange points left");
}

TEST(Rysunek_zlozony, DwuteownikiZNakladkami) {
    // dipe row h 200, b 100; b = 300 (centres), bo = 500, t = 10: Zx =
    // max(300 + 100, 500) = 500, Zy = 220; I-sections at x = -150 and 150.
    folder_katalogu::Folder f;
    f.plik("dipe.WAL", {"20.0 10.0 0.56 0.85 1.2 0.0 1 1 1 1 1  200"});
    core::Model m = model("skdw", {{3, 3}, {4, 1}, {5, 30}, {6, 50}, {7, 1}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 500);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 220);
    ASSERT_EQ(w.zarys.size(), 34u);
    odcinek(w.zarys[0], -200, 100, -100, 100, "top face, left I");
    odcinek(w.zarys[16], 100, 100, 200, 100, "top face, right I");
    prostokat(w.zarys[32], -250, 100, 250, 110, "top cover plate");
}

TEST(Rysunek_zlozony, DwuteownikZPolowkamiRownoleglymi) {
    // Family 3, h 200, b 100, tw 5.6, tf 8.5, r 12: X0 = 207.6 / 2 = 103.8;
    // inner faces at x = +-95.3 from y = +-50 by 35.2; root arcs centred
    // (+-83.3, +-14.8); web ends at x = +-3.8, each 5.6 long.
    folder_katalogu::Folder f;
    f.plik("dipe.WAL", {"20.0 10.0 0.56 0.85 1.2 0.0 1 1 1 1 1  200"});
    core::Model m = model("krtw", {{3, 3}, {4, 1}});
    Wynik w = rysuj(m);
    EXPECT_NEAR(w.stan.Zasieg_x, 207.6, 1e-4);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 200);
    ASSERT_EQ(w.zarys.size(), 16u + 20u);
    std::vector<Element> e(w.zarys.begin() + 16, w.zarys.end());
    odcinek(e[0], -103.8, 50, -103.8, -50, "left outer face");
    odcinek(e[1], 103.8, 50, 103.8, -50, "right outer face");
    odcinek(e[2], -103.8, 50, -95.3, 50, "flange end, left upper");
    odcinek(e[5], 103.8, -50, 95.3, -50, "flange end, right lower");
    odcinek(e[6], 95.3, 50, 95.3, 14.8, "inner face, right upper");
    odcinek(e[9], -95.3, -50, -95.3, -14.8, "inner face, left lower");
    luk(e[10], 83.3, 14.8, 12, 4.712388980385, 0, "root, right upper");
    luk(e[11], -83.3, 14.8, 12, 3.1415927, 4.712388980385, "root, left upper");
    luk(e[12], 83.3, -14.8, 12, 0, 1.570796326795, "root, right lower");
    luk(e[13], -83.3, -14.8, 12, 1.570796326795, 3.1415927, "root, left lower");
    odcinek(e[14], -83.3, 2.8, -3.8, 2.8, "web face, left upper");
    odcinek(e[15], -83.3, -2.8, -3.8, -2.8, "web face, left lower");
    odcinek(e[16], -3.8, -2.8, -3.8, 2.8, "left web end");
    odcinek(e[17], 83.3, 2.8, 3.8, 2.8, "web face, right upper");
    odcinek(e[19], 3.8, -2.8, 3.8, 2.8, "right web end");
}

TEST(Rysunek_zlozony, DwuteownikZPolowkamiPochylymi) {
    // Family 1 (I 200): h 200, b 90, tw 7.5, tf 11.3, r 7.5. r1 = 4.425;
    // a = 11.3 - 0.14 x 22.5 - 4.425 x 0.99026807 = 3.768064; X0 = 104.75;
    // L = 41.25 - 11.925 x 0.86082690 = 30.984639;
    // Xr = 104.75 - 11.3 - 0.14 (22.5 - 3.75 - 7.5 x 0.8608269) - 7.5 x 0.99026807 = 84.301858.
    folder_katalogu::Folder f;
    f.plik("dnor.WAL", {"20.0 9.0 0.75 1.13 0.75 0.45 1 1 1 1 1  200"});
    core::Model m = model("krtw", {{3, 1}, {4, 1}});
    Wynik w = rysuj(m);
    ASSERT_EQ(w.zarys.size(), 20u + 24u);
    std::vector<Element> e(w.zarys.begin() + 20, w.zarys.end());
    luk(e[0], 100.981936, 40.575, 4.425, 1.570796326795, 3.0019662, "toe, right upper");
    luk(e[1], -100.981936, 40.575, 4.425, 0.13962634, 1.570796326795, "toe, left upper");
    luk(e[2], 100.981936, -40.575, 4.425, 3.281219, 4.712388980385, "toe, right lower");
    luk(e[3], -100.981936, -40.575, 4.425, 4.712388980385, 6.143559, "toe, left lower");
    odcinek(e[4], -104.75, 45, -104.75, -45, "left outer face");
    odcinek(e[6], -104.75, 45, -100.981936, 45, "flange end, left upper");
    // Sloped face from (X0 - a - r1 c8, b/2 - r1 k8) = (96.6, 41.190841)
    // by (-0.14 L, -L).
    odcinek(e[10], 96.6, 41.190841, 96.6 - 4.337849, 41.190841 - 30.984639, "sloped face, right upper");
    odcinek(e[13], -96.6, -41.190841, -96.6 + 4.337849, -41.190841 + 30.984639, "sloped face, left lower");
    luk(e[14], 84.301858, 11.25, 7.5, 4.712388980385, 6.143559, "root, right upper");
    luk(e[15], -84.301858, 11.25, 7.5, 3.281219, 4.712388980385, "root, left upper");
    luk(e[16], 84.301858, -11.25, 7.5, 0.13962634, 1.570796326795, "root, right lower");
    luk(e[17], -84.301858, -11.25, 7.5, 1.570796326795, 3.0019662, "root, left lower");
    odcinek(e[18], -84.301858, 3.75, -4.75, 3.75, "web face, left upper");
    odcinek(e[20], -4.75, -3.75, -4.75, 3.75, "left web end");
}

// --- Multi-branch members ---------------------------------------------------

TEST(Rysunek_wielogalezowy, DwaITrzyDwuteowniki) {
    // w2dt with ax = 0: both I-sections on top of each other at the origin;
    // w3dt with ax = 300: at 0, 300, -300, extents 100 + 600 and 200.
    folder_katalogu::Folder f;
    f.plik("dipe.WAL", {"20.0 10.0 0.56 0.85 1.2 0.0 1 1 1 1 1  200"});
    core::Model m = model("w2dt", {{4, 3}, {5, 1}, {9, 0}});
    Wynik w = rysuj(m);
    ASSERT_EQ(w.zarys.size(), 32u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(w.zarys[i].p.x, w.zarys[i + 16].p.x);
        EXPECT_EQ(w.zarys[i].p.y, w.zarys[i + 16].p.y);
    }
    core::Model t = model("w3dt", {{4, 3}, {5, 1}, {9, 300}});
    Wynik wt = rysuj(t);
    EXPECT_FLOAT_EQ(wt.stan.Zasieg_x, 700);
    ASSERT_EQ(wt.zarys.size(), 48u);
    odcinek(wt.zarys[0], -50, 100, 50, 100, "top face at 0");
    odcinek(wt.zarys[16], 250, 100, 350, 100, "top face at 300");
    odcinek(wt.zarys[32], -350, 100, -250, 100, "top face at -300");
}

TEST(Rysunek_wielogalezowy, DwaCeowniki) {
    // Channel h 100, b 50, ay = 100: w2c1 needs 2 b + ay = 200, w2c2 ay.
    // w2c1: web at y = 50 with flanges up (K = 1), the other at -50 down.
    folder_katalogu::Folder f;
    f.plik("cnor.WAL", {CEOWNIK});
    core::Model a = model("w2c1", {{3, 1}, {4, 1}, {10, 100}});
    Wynik wa = rysuj(a);
    EXPECT_FLOAT_EQ(wa.stan.Zasieg_x, 100);
    EXPECT_FLOAT_EQ(wa.stan.Zasieg_y, 200);
    ASSERT_EQ(wa.zarys.size(), 24u);
    odcinek(wa.zarys[0], -50, 50, 50, 50, "back of the upper web");
    odcinek(wa.zarys[1], -50, 50, -50, 100, "left flange up");
    odcinek(wa.zarys[13], -50, -50, -50, -100, "left flange down");
    core::Model b = model("w2c2", {{3, 1}, {4, 1}, {10, 100}});
    Wynik wb = rysuj(b);
    EXPECT_FLOAT_EQ(wb.stan.Zasieg_y, 100);
    odcinek(wb.zarys[1], -50, 50, -50, 0, "upper channel's flange points down");
}

TEST(Rysunek_wielogalezowy, DwaKatownikiRownoramienne) {
    // a = 100, e = 40 / 1.414213 = 28.284283, ax = 250: heels at
    // (+-125, -28.284283), extents 250 and 100; the right angle
    // (orientation 2) first, its horizontal leg pointing inward.
    folder_katalogu::Folder f;
    f.plik("Krow.WAL", {KATOWNIK_100});
    core::Model m = model("w2k1", {{3, 1}, {9, 250}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 250);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 100);
    ASSERT_EQ(w.zarys.size(), 18u);
    odcinek(w.zarys[0], 125, -28.284283, 25, -28.284283, "right angle, horizontal leg");
    odcinek(w.zarys[4], 125, -28.284283, 125, 71.715717, "right angle, vertical leg");
    odcinek(w.zarys[9], -125, -28.284283, -25, -28.284283, "left angle, horizontal leg");
    // w2k4: legs outward, extents ax + 2 a = 450 and 2 (a - e) = 143.431434.
    core::Model m4 = model("w2k4", {{3, 1}, {9, 250}});
    Wynik w4 = rysuj(m4);
    EXPECT_FLOAT_EQ(w4.stan.Zasieg_x, 450);
    EXPECT_NEAR(w4.stan.Zasieg_y, 143.431434, 1e-4);
    odcinek(w4.zarys[0], 125, -28.284283, 225, -28.284283, "right angle, leg outward");
}

TEST(Rysunek_wielogalezowy, DwaKatownikiNierownoramienneWysokoscPietyZNogiPionowej) {
    // La 100, Lb 50, ea 34.9 (from the short leg's outer face, along the
    // long leg), eb 10.4; ax = 200. With the long leg upright (w2k2, w2k5)
    // the centroid stands ea above the heels; with the short leg upright
    // (w2k3, w2k6) eb above them.
    folder_katalogu::Folder f;
    f.plik("knro.wal", {KATOWNIK_NR});
    struct Przypadek {
        const char* kod;
        double poziome, pionowe, y0, zx, zy;
        int orientacja_prawego;
    };
    const Przypadek przypadki[] = {
        {"w2k2", 50, 100, -34.9, 200, 2 * (100 - 34.9), 2},
        {"w2k3", 100, 50, -10.4, 200, 2 * (50 - 10.4), 2},
        {"w2k5", 50, 100, -34.9, 300, 2 * (100 - 34.9), 1},
        {"w2k6", 100, 50, -10.4, 400, 2 * (50 - 10.4), 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kod);
        core::Model m = model(p.kod, {{3, 1}, {9, 200}});
        Wynik w = rysuj(m);
        EXPECT_NEAR(w.stan.Zasieg_x, p.zx, 1e-4);
        EXPECT_NEAR(w.stan.Zasieg_y, p.zy, 1e-4);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_b, static_cast<float>(p.poziome));
        ASSERT_EQ(w.zarys.size(), 18u);
        double sx = p.orientacja_prawego == 2 ? -1 : 1;
        odcinek(w.zarys[0], 100, p.y0, 100 + sx * p.poziome, p.y0, "right horizontal leg");
        odcinek(w.zarys[4], 100, p.y0, 100, p.y0 + p.pionowe, "right vertical leg");
        odcinek(w.zarys[13], -100, p.y0, -100, p.y0 + p.pionowe, "left vertical leg");
    }
}

TEST(Rysunek_wielogalezowy, CzteryKatowniki) {
    // a = 100, ax = 300, ay = 400: heels at the corners, legs inward.
    folder_katalogu::Folder f;
    f.plik("Krow.WAL", {KATOWNIK_100});
    core::Model m = model("w4k1", {{3, 1}, {9, 300}, {10, 400}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 300);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 400);
    ASSERT_EQ(w.zarys.size(), 36u);
    odcinek(w.zarys[0], -150, -200, -50, -200, "bottom left");
    odcinek(w.zarys[9], 150, -200, 50, -200, "bottom right");
    odcinek(w.zarys[18], 150, 200, 50, 200, "top right");
    odcinek(w.zarys[27], -150, 200, -50, 200, "top left");
    odcinek(w.zarys[31], -150, 200, -150, 100, "top left, leg down");
}

TEST(Rysunek_wielogalezowy, KatownikiNarozneZOsiaGlowna) {
    // Equal angle a = 100, t = 10: extents 210 and 210; heels (-5, 5) and
    // (5, -5); axis x' from (-105, 105) to (105, -105), label at
    // (1.1 x 105, 0.95 x -105) = (115.5, -99.75).
    folder_katalogu::Folder f;
    f.plik("Krow.WAL", {KATOWNIK_100});
    core::Model m = model("w2k7", {{3, 1}, {4, 1}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 210);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 210);
    ASSERT_EQ(w.zarys.size(), 20u);
    odcinek(w.zarys[0], -5, 5, -105, 5, "first angle, leg left");
    odcinek(w.zarys[9], 5, -5, 105, -5, "second angle, leg right");
    odcinek(w.zarys[18], -105, 105, 105, -105, "x'");
    EXPECT_EQ(w.zarys[18].styl, drawing::LINIA_KRESKA_KROPKA);
    EXPECT_EQ(w.zarys[18].kolor, 3);
    tekst(w.zarys[19], "x'", 115.5, -99.75, "label");
    EXPECT_EQ(w.zarys[19].kolor, 3);
    // Family 2, unequal angle: horizontal Lb = 50, vertical La = 100, t = 8:
    // extents 108 and 208; Y1 = 104, X1 = floor(104 x 0.263) = 27.
    f.plik("knro.wal", {KATOWNIK_NR});
    core::Model n = model("w2k7", {{3, 2}, {4, 1}});
    Wynik wn = rysuj(n);
    EXPECT_FLOAT_EQ(wn.stan.Zasieg_x, 108);
    EXPECT_FLOAT_EQ(wn.stan.Zasieg_y, 208);
    odcinek(wn.zarys[18], -27, 104, 27, -104, "x'");
}

TEST(Rysunek_wielogalezowy, TrzyRuryWTrojkacie) {
    // a = 200 mm, D = 60, t = 5: R = 200 sqrt(3) / 3 = 115.470054; centres
    // (0, 115.47), (100, -57.735), (-100, -57.735); radii 25 then 30;
    // extents 260 and 230.940108 + 30 = 260.940108.
    core::Model m = model("wrur", {{4, 6.0f}, {5, 0.5f}, {9, 200}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 260);
    EXPECT_NEAR(w.stan.Zasieg_y, 260.940108, 1e-3);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_r, 25);
    ASSERT_EQ(w.zarys.size(), 6u);
    const double c[3][2] = {{0, 115.470054}, {100, -57.735027}, {-100, -57.735027}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            const Element& e = w.zarys[static_cast<std::size_t>(2 * i + j)];
            EXPECT_EQ(e.rodzaj, Element::Okrag);
            EXPECT_NEAR(e.p.x, c[i][0], 1e-3);
            EXPECT_NEAR(e.p.y, c[i][1], 1e-3);
            EXPECT_NEAR(e.r, j == 0 ? 25 : 30, 1e-4);
        }
    }
}

TEST(Rysunek_wielogalezowy, CzteryRuryIRuryKwadratowe) {
    // w4ru D 60, t 5, ax 300, ay 200: extents 360 and 260, first tube at
    // (150, 100). w4kw b 100, t 5, r 7.5, ax = ay = 300: corner radii 7.5
    // and 12.5, straight 75; extents 400 and 400; the first tube centred
    // at (-150, 150), its first arc about (-187.5, 187.5).
    core::Model r4 = model("w4ru", {{4, 6.0f}, {5, 0.5f}, {9, 300}, {10, 200}});
    Wynik w = rysuj(r4);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 360);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_y, 260);
    ASSERT_EQ(w.zarys.size(), 8u);
    EXPECT_NEAR(w.zarys[0].p.x, 150, 1e-4);
    EXPECT_NEAR(w.zarys[0].p.y, 100, 1e-4);
    core::Model k = model("w4kw", {{5, 10}, {6, 0.5f}, {7, 0.75f}, {9, 300}, {10, 300}});
    Wynik wk = rysuj(k);
    EXPECT_FLOAT_EQ(wk.stan.Zasieg_x, 400);
    EXPECT_FLOAT_EQ(wk.stan.Zasieg_y, 400);
    ASSERT_EQ(wk.zarys.size(), 64u);
    luk(wk.zarys[0], -187.5, 187.5, 7.5, 1.57, 3.14, "first corner, inner");
    odcinek(wk.zarys[1], -187.5, 195, -112.5, 195, "first side, inner");
    luk(wk.zarys[2], -187.5, 187.5, 12.5, 1.57, 3.14, "first corner, outer");
}

TEST(Rysunek_wielogalezowy, DwaITrzySpawane) {
    // h 300, bf 150, tf 12, tw 8, ax 200: w2ds extents 350 and 300, welded
    // I at (-100, 0) first: web box from (-104, -137) by (8, 274).
    core::Model m = model("w2ds", {{5, 30}, {6, 15}, {7, 1.2f}, {8, 0.8f}, {9, 200}});
    Wynik w = rysuj(m);
    EXPECT_FLOAT_EQ(w.stan.Zasieg_x, 350);
    ASSERT_EQ(w.zarys.size(), 6u);
    prostokat(w.zarys[0], -104, -137, -96, 137, "web of the left I");
    core::Model t = model("w3ds", {{5, 30}, {6, 15}, {7, 1.2f}, {8, 0.8f}, {9, 200}});
    Wynik wt = rysuj(t);
    EXPECT_FLOAT_EQ(wt.stan.Zasieg_x, 550);
    ASSERT_EQ(wt.zarys.size(), 9u);
    prostokat(wt.zarys[6], -4, -137, 4, 137, "web of the middle I, drawn last");
}
