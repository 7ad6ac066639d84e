// Gross section properties of every main section kind, against values
// worked out by hand from the formulas, and line 2 of Vq_bel1.cfg.
#include <cmath>

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "scripted_port.h"
#include "section/properties.h"
#include "test_catalogue_folder.h"

using testing_support::Folder_programu;
using testing_support::ScriptedPort;

namespace {

// A one-row IPE file: IPE 300 with its published properties.
const char* kDipe =
    "1  IPE\r\nh b tw tf r r2 A Iy Iz G It\r\n"
    "30.0 15.0 0.71 1.07 1.5 0.0 53.81 8356 603.8 42.2 20.12                300\r\n";

void blisko(float policzone, double z_reki, const char* co) {
    EXPECT_NEAR(policzone, z_reki, std::fabs(z_reki) * 1e-5 + 1e-6) << co;
}

core::Model model(const char* kod, float h, float b, float tf, float tw, float r = 0) {
    core::Model m;
    m.Kod_przekroju = kod;
    m.Wymiary = {h, b, tf, tw, r};
    return m;
}

}  // namespace

// The plastic moduli of parallel-flange rows against the published tables
// (the plates and four root fillets of radius r).
TEST(Charakterystyki_przekroju, plastic_moduli_of_rolled_rows_agree_with_the_published_tables) {
    struct Przypadek {
        const char* plik;
        core::int16 rodzina, rozmiar;
        double Wypl, Wzpl;  // published, cm3
    } const przypadki[] = {
        {"dipe.WAL", 3, 11, 628.4, 125.2},  // IPE 300
        {"dhea.WAL", 5, 6, 429.5, 203.8},   // HE 200 A
        {"dheb.WAL", 7, 11, 1869, 870.1},   // HE 300 B
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        Folder_programu folder;
        folder.kopiuj(p.plik);
        core::Model m;
        m.Kod_przekroju = "DTWA";
        m.Typ_profilu = p.rodzina;
        m.Rozmiar_profilu = p.rozmiar;
        m.Granica_plast = 235;
        m.Granica_plast_40 = 215;
        ScriptedPort port;
        ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
        EXPECT_NEAR(m.Wlasciwosci.Wypl, p.Wypl, 0.003 * p.Wypl);
        EXPECT_NEAR(m.Wlasciwosci.Wzpl, p.Wzpl, 0.003 * p.Wzpl);
    }
}

TEST(Charakterystyki_przekroju, rolled_i_section_from_its_catalogue_row) {
    Folder_programu folder;
    folder.zapisz("dipe.WAL", kDipe);
    core::Model m;
    m.Kod_przekroju = "DTWA";
    m.Typ_profilu = 3;
    m.Rozmiar_profilu = 1;
    m.Granica_plast = 235;
    m.Granica_plast_40 = 215;
    ScriptedPort port;
    ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
    const auto& s = m.Wlasciwosci;
    // Row: h 300, b 150, tw 7.1, tf 10.7, r 15 mm; A 53.81, Iy 8356, Iz 603.8, It 20.12.
    blisko(s.A, 53.81, "A");
    blisko(s.Jy, 8356, "Jy");
    blisko(s.Jz, 603.8, "Jz");
    blisko(s.Avy, 32.1, "Avy = 2 * 150 * 10.7 / 100");
    blisko(s.Avz, 21.71, "Avz = 53.81 - 32.1");
    // Shear areas of EN 1993-1-1 6.2.6(3)(a), eta = 1: for Vz
    // A - 2 b tf + (tw + 2 r) tf = 53.81 - 32.1 + (7.1 + 30) 10.7 / 100
    // = 25.6797 cm2 (hw tw = 278.6 * 7.1 / 100 = 19.78 is less); for Vy 2 b tf.
    blisko(s.Pole_scinania_z, 25.6797, "Av,z = A - 2 b tf + (tw + 2 r) tf");
    blisko(s.Pole_scinania_y, 32.1, "Av,y = 2 b tf");
    blisko(s.Wy, 557.06667, "Wy = 8356 / (0.05 * 300)");
    blisko(s.Wz, 80.50667, "Wz = 603.8 / (0.05 * 150)");
    blisko(s.Tmax, 10.7, "Tmax = max(10.7, 7.1)");
    blisko(s.WT, 18.803738, "WT = 20.12 / (0.1 * 10.7)");
    // Plates and four root fillets (published IPE 300: 628.4 and 125.2 cm3):
    // fillet area (1 - pi/4) 15^2 = 48.28541 mm2, centroid 0.2233679 * 15
    // = 3.35052 mm from the faces; hw = 278.6 mm.
    // Wypl = (150 * 10.7 * 289.3 + 7.1 * 278.6^2 / 4 + 4 * 48.28541 * (139.3 - 3.35052)) / 1000
    //      = (464326.5 + 137771.9 + 26257.6) / 1000 = 628.35589
    // Wzpl = (10.7 * 150^2 / 2 + 278.6 * 7.1^2 / 4 + 4 * 48.28541 * (3.55 + 3.35052)) / 1000
    //      = (120375 + 3511.06 + 1332.77) / 1000 = 125.21883
    blisko(s.Wypl, 628.35589, "Wypl");
    blisko(s.Wzpl, 125.21883, "Wzpl");
    blisko(s.Promien_iy, 12.461425, "iy = sqrt(8356 / 53.81)");
    blisko(s.Promien_iz, 3.3497705, "iz = sqrt(603.8 / 53.81)");
    blisko(s.Hw, 248.6, "Hw = 300 - 2 * (15 + 10.7)");
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tf, 10.7f);
    EXPECT_EQ(m.Opis_przekroju, "Dwuteownik IPE 300");
    EXPECT_EQ(m.Granica_plast, 235);  // 10.7 mm: the thinner range
    // Line 2 of Vq_bel1.cfg: the file did not exist and is created.
    EXPECT_EQ(folder.czytaj("Vq_bel1.cfg"), "0\r\n8356.      604.\r\n0.      0.\r\n");
}

TEST(Charakterystyki_przekroju, flanges_thicker_than_40_mm_take_the_thicker_range) {
    // tf 40.0 mm keeps fy of the thinner range; tf 40.5 mm takes Granica_plast_40.
    struct Przypadek {
        const char* wiersz;
        float fy;
    };
    const Przypadek przypadki[] = {
        {"35.9 30.9 2.1 4.0 2.7 0.0 312.0 68135 19709 245 1501       320\r\n", 355},
        {"36.0 30.9 2.1 4.05 2.7 0.0 315.1 69133 19955 247 1548       320\r\n", 335},
    };
    for (const auto& p : przypadki) {
        Folder_programu folder;
        folder.zapisz("dhem.WAL", std::string("1  HEM\r\nnaglowek\r\n") + p.wiersz);
        core::Model m;
        m.Kod_przekroju = "DTWA";
        m.Typ_profilu = 9;
        m.Rozmiar_profilu = 1;
        m.Granica_plast = 355;
        m.Granica_plast_40 = 335;
        ScriptedPort port;
        ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
        EXPECT_EQ(m.Granica_plast, p.fy) << p.wiersz;
    }
}

TEST(Charakterystyki_przekroju, welded_i_section) {
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy separator(sep);
        Folder_programu folder;
        auto m = model("DTSS", 400, 200, 12, 8);
        ScriptedPort port;
        ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
        const auto& s = m.Wlasciwosci;
        // hw0 = 400 - 24 = 376; Hw = 376 - 8 = 368
        blisko(s.Hw, 368, "Hw");
        blisko(s.A, 78.08, "A = (376 * 8 + 2 * 200 * 12) / 100");
        blisko(s.Avz, 30.08, "Avz = 376 * 8 / 100");
        blisko(s.Avy, 48.0, "Avy = 78.08 - 30.08");
        // 6.2.6(3)(d), (e), eta = 1: hw tw = 376 * 8 / 100 and A - hw tw = 2 b tf
        blisko(s.Pole_scinania_z, 30.08, "Av,z = hw tw");
        blisko(s.Pole_scinania_y, 48.0, "Av,y = 2 b tf");
        // Jy = (200 * 12^3 / 6 + 8 * 376^3 / 12) / 1e4 + 2 * 200 * 12 * 194^2 / 1e4
        //    = 3549.5851 + 18065.28 = 21614.865
        blisko(s.Jy, 21614.865, "Jy");
        blisko(s.Jz, 1601.6043, "Jz = (12 * 200^3 / 6 + 376 * 8^3 / 12) / 1e4");
        blisko(s.Wy, 1080.7433, "Wy = Jy / 20");
        blisko(s.Wz, 160.16043, "Wz = Jz / 10");
        blisko(s.Tmax, 12, "Tmax");
        blisko(s.WT, 24.547556, "WT = (2 * 200 * 12^3 + 376 * 8^3) / 3 / (1000 * 12)");
        blisko(s.Wypl, 1213.952, "Wypl = 320 + (78.08 - 32) * 388 / 20");
        blisko(s.Wzpl, 240.24064, "Wzpl = 1.5 Wz");
        blisko(s.Promien_iy, 16.638201, "iy");
        blisko(s.Promien_iz, 4.5290562, "iz");
        EXPECT_EQ(m.Opis_przekroju,
                  std::string("Dwuteownik spawany 400") + sep + "0x200" + sep + "0x12" + sep + "0x8" + sep + "0");
        // Line 2: 21615 and 1602 cm4, each followed by the system's separator.
        EXPECT_EQ(folder.czytaj("Vq_bel1.cfg"),
                  std::string("0\r\n21615") + sep + "      1602" + sep + "\r\n0" + sep + "      0" + sep + "\r\n");
    }
}

TEST(Charakterystyki_przekroju, welded_channel) {
    Folder_programu folder;
    auto m = model("CSPA", 200, 100, 10, 8);
    ScriptedPort port;
    ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
    const auto& s = m.Wlasciwosci;
    // hw0 = 180, Hw = 172
    blisko(s.Hw, 172, "Hw");
    blisko(s.A, 34.4, "A = (2 * 100 * 10 + 180 * 8) / 100");
    blisko(s.Avz, 16, "Avz = 8 * 200 / 100");
    blisko(s.Avy, 18.4, "Avy");
    // Jy = (100 * 10^3 / 6 + 8 * 180^3 / 12) / 1e4 + 95^2 * 2 * 100 * 10 / 1e4 = 390.46667 + 1805
    blisko(s.Jy, 2195.4667, "Jy");
    // Yc = (180 * 8^2 / 2 + 100^2 * 10) / (100 * 34.4) = 105760 / 3440 = 30.744186 mm
    blisko(s.Yc, 30.744186, "Yc");
    // Jz = (100^3 * 10 / 6 + 8^3 * 180 / 12 + (50 - Yc)^2 * 2000 + (Yc - 4)^2 * 1440) / 1e4
    blisko(s.Jz, 344.58816, "Jz");
    blisko(s.Wy, 219.54667, "Wy = Jy / 10");
    blisko(s.Wz, 49.755845, "Wz = Jz / ((100 - Yc) / 10)");
    blisko(s.WT, 9.2053333, "WT = (8^3 * 180 + 10^3 * 2 * 92) / 3 / 10000");
    blisko(s.Wypl, 254.8, "Wypl = (90^2 * 8 / 2 + 10 * 100 * 190 / 2) / 500");
    // |Yc| = 30.7 >= tw: flange term only, (100 - Yc)^2 * 10 / 2 / 500
    blisko(s.Wzpl, 47.963678, "Wzpl");
    EXPECT_EQ(m.Opis_przekroju, "Ceownik spawany 200.0x100.0x10.0x8.0");
}

TEST(Charakterystyki_przekroju, welded_channel_with_the_centroid_inside_the_web) {
    Folder_programu folder;
    auto m = model("CSPA", 200, 20, 10, 15);
    ScriptedPort port;
    ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
    // A = (2 * 20 * 10 + 180 * 15) / 100 = 31; Yc = (180 * 225 / 2 + 400 * 10) / 3100 = 7.8225806
    blisko(m.Wlasciwosci.Yc, 7.8225806, "Yc");
    // Wzpl = ((20 - Yc)^2 * 10 / 2 + (15 - Yc)^2 * 180 / 2) / 500 = (741.45 + 4635.83) / 500
    blisko(m.Wlasciwosci.Wzpl, 10.755658, "Wzpl with the web term");
}

TEST(Charakterystyki_przekroju, rectangular_tube_with_the_exact_corner_constants) {
    Folder_programu folder;
    auto m = model("RURP", 100, 100, 10, 0, 15);
    ScriptedPort port;
    ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
    const auto& s = m.Wlasciwosci;
    // a = 10/2 + 15 = 20 (centre line of the wall at the corner), L = pi a / 2 = 31.415927,
    // Hs = Bs = 100 - 10 - 40 = 50.
    blisko(s.Hw, 50, "Hw = Hs");
    blisko(s.A, 32.566371, "A = 2 (50 + 50 + 2 L) 10 / 100");
    blisko(s.Avz, 16.283185, "Avz = 2 (50 + L) 10 / 100");
    // J = 2 t (0.2976 a^3 + H^3/12 + B (H/2 + a)^2 + 2 L (H/2 + 0.6366 a)^2) / 1e4
    //   = 20 (2380.99 + 10416.67 + 101250 + 89453.6) / 1e4 = 407.0 cm4
    // (the constants 0.149 and 0.673 would give 411.6 cm4)
    blisko(s.Jy, 407.00589, "Jy");
    blisko(s.Jz, 407.00589, "Jz");
    blisko(s.Wy, 81.401178, "Wy = Jy / 5");
    // Wypl = 2 t (H^2/4 + (D - t) B / 2 + 2 L (H/2 + 0.637 a)) / 1000
    //      = 20 (625 + 2250 + 62.83185 * 37.74) / 1000
    blisko(s.Wypl, 104.92548, "Wypl");
    blisko(s.Tmax, 10, "Tmax = t");
    // WT = (pi a^2 + (2a + Bs) Hs + 2 a Bs) 0.002 t = (1256.637 + 4500 + 2000) * 0.02
    blisko(s.WT, 155.13274, "WT");
    blisko(s.Promien_iy, 3.5352137, "iy");
    EXPECT_EQ(m.Opis_przekroju, "Rura prostokatna 100.0x100.0x10.0");
    EXPECT_EQ(folder.czytaj("Vq_bel1.cfg"), "0\r\n407.      407.\r\n0.      0.\r\n");
}

TEST(Charakterystyki_przekroju, rectangular_tube_about_both_axes_and_without_a_radius) {
    {
        Folder_programu folder;
        auto m = model("RURP", 200, 100, 8, 0, 12);
        ScriptedPort port;
        ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
        // a = 16, L = 25.132741, Hs = 160, Bs = 60
        blisko(m.Wlasciwosci.A, 43.242477, "A = 2 (160 + 60 + 2 L) 8 / 100");
        blisko(m.Wlasciwosci.Avz, 29.621239, "Avz = 2 (160 + L) 8 / 100");
        blisko(m.Wlasciwosci.Avy, 13.621239, "Avy");
        // 6.2.6(3)(f): A h / (b + h) = 43.242477 * 200 / 300 for Vz (the walls
        // plus corners, 29.62, would overstate it) and A b / (b + h) for Vy.
        blisko(m.Wlasciwosci.Pole_scinania_z, 28.828318, "Av,z = A h / (b + h)");
        blisko(m.Wlasciwosci.Pole_scinania_y, 14.414159, "Av,y = A b / (b + h)");
        // Jy with H = 160, B = 60; Jz with H = 60, B = 160
        blisko(m.Wlasciwosci.Jy, 2086.9542, "Jy");
        blisko(m.Wlasciwosci.Jz, 702.32467, "Jz");
        blisko(m.Wlasciwosci.Wypl, 267.09671, "Wypl (D = h)");
        blisko(m.Wlasciwosci.Wzpl, 164.48432, "Wzpl (D = b)");
        blisko(m.Wlasciwosci.WT, 279.10796, "WT");
    }
    {
        Folder_programu folder;
        auto m = model("RURP", 100, 50, 5, 0, 0);
        ScriptedPort port;
        ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
        // r = 0: a = t / 2 = 2.5, corner arcs of length pi t / 4 = 3.9269908;
        // Hs = 90, Bs = 40; A = 2 (90 + 40 + 7.8539816) 5 / 100
        blisko(m.Wlasciwosci.A, 13.785398, "A");
        blisko(m.Wlasciwosci.Jy, 168.05386, "Jy");
        blisko(m.Wlasciwosci.Jz, 54.56197, "Jz");
    }
}

TEST(Charakterystyki_przekroju, circular_tube_is_equal_about_both_axes) {
    Folder_programu folder;
    auto m = model("RURA", 219.1f, 0, 0, 8);
    m.Opis_przekroju = "poprzedni opis";
    ScriptedPort port;
    ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
    const auto& s = m.Wlasciwosci;
    // D = 219.1, d = 203.1: A = pi (219.1^2 - 203.1^2) / 4 / 100 = 53.055217
    blisko(s.A, 53.055217, "A");
    blisko(s.Avz, 33.776, "Avz = 2 A / pi");
    blisko(s.Avy, 33.776, "Avy = 2 A / pi");
    blisko(s.Pole_scinania_z, 33.776, "Av = 2 A / pi");
    blisko(s.Pole_scinania_y, 33.776, "Av = 2 A / pi");
    // J = pi (219.1^4 - 203.1^4) / 64 / 1e4
    blisko(s.Jy, 2959.6329, "Jy");
    blisko(s.Jz, 2959.6329, "Jz");
    blisko(s.Wy, 270.16275, "Wy = 10 J / (0.5 D)");
    blisko(s.Wzpl, 356.66528, "Wpl = 0.16666149491071702 (D^3 - d^3) / 1000");
    blisko(s.WT, 540.32549, "WT = 10 (4 J / D)");
    blisko(s.Promien_iz, 7.4688696, "i = sqrt(J / A)");
    blisko(s.Tmax, 8, "Tmax = t");
    EXPECT_EQ(m.Opis_przekroju, "poprzedni opis");
}

TEST(Charakterystyki_przekroju, rolled_channel_computes_nothing_but_writes_line_2) {
    Folder_programu folder;
    auto m = model("CWAL", 200, 75, 11.5, 8.5);
    m.Wlasciwosci.Jy = 1910;
    m.Wlasciwosci.Jz = 148;
    m.Wlasciwosci.A = 32.2f;
    ScriptedPort port;
    ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
    EXPECT_EQ(m.Wlasciwosci.A, 32.2f);
    EXPECT_EQ(folder.czytaj("Vq_bel1.cfg"), "0\r\n1910.      148.\r\n0.      0.\r\n");
}

TEST(Charakterystyki_przekroju, impossible_dimensions_compute_nothing_and_write_nothing) {
    struct Przypadek {
        core::Model m;
        const char* opis;
    };
    const Przypadek przypadki[] = {
        {model("DTSS", 20, 200, 10, 8), "welded I with 2 tf = h"},
        {model("DTSS", 400, 8, 12, 8), "welded I with tw = b"},
        {model("CSPA", 0, 100, 10, 8), "welded channel with h = 0"},
        {model("RURA", 16, 0, 0, 8), "circular tube with 2 t = D"},
        {model("RURP", 100, 50, 5, 0, 20), "rectangular tube with b = 2 (t + r)"},
        {model("RURP", 100, 100, -1, 0, 5), "rectangular tube with t < 0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Folder_programu folder;
        core::Model m = p.m;
        m.Wlasciwosci.A = 7;
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", "Wymiary przekroju");
        EXPECT_FALSE(section::Charakterystyki_przekroju(m, port));
        EXPECT_EQ(m.Wlasciwosci.A, 7);
        EXPECT_FALSE(folder.istnieje("Vq_bel1.cfg"));
    }
}

TEST(Charakterystyki_przekroju, an_unreadable_catalogue_row_computes_nothing) {
    Folder_programu folder;
    core::Model m;
    m.Kod_przekroju = "DTWA";
    m.Typ_profilu = 3;
    m.Rozmiar_profilu = 1;
    m.Wlasciwosci.A = 7;
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "dipe.WAL");
    EXPECT_FALSE(section::Charakterystyki_przekroju(m, port));
    EXPECT_EQ(m.Wlasciwosci.A, 7);
    EXPECT_FALSE(folder.istnieje("Vq_bel1.cfg"));
}

TEST(Vq_bel1, lines_1_and_3_come_back_unchanged) {
    Folder_programu folder;
    folder.zapisz("Vq_bel1.cfg", "1\r\n10.      20.\r\n4500.      3000.\r\n");
    auto m = model("CWAL", 0, 0, 0, 0);
    m.Wlasciwosci.Jy = 8356.4f;
    m.Wlasciwosci.Jz = 603.5f;  // the mask rounds halves away from zero
    ScriptedPort port;
    ASSERT_TRUE(section::Zapisz_momenty_dla_belki(m, port));
    EXPECT_EQ(folder.czytaj("Vq_bel1.cfg"), "1\r\n8356.      604.\r\n4500.      3000.\r\n");
}

TEST(Vq_bel1, a_missing_or_short_file_gets_its_defaults_and_keeps_its_lines) {
    struct Przypadek {
        std::optional<std::vector<std::string>> stare;
        std::vector<std::string> nowe;
    };
    const Przypadek przypadki[] = {
        {std::nullopt, {"0", "21615.      1602.", "0.      0."}},
        {std::vector<std::string>{}, {"0", "21615.      1602.", "0.      0."}},
        {std::vector<std::string>{"1"}, {"1", "21615.      1602.", "0.      0."}},
        {std::vector<std::string>{"1", "5.      6."}, {"1", "21615.      1602.", "0.      0."}},
        {std::vector<std::string>{"0", "5.      6.", "3000.      6000.", "extra"},
         {"0", "21615.      1602.", "3000.      6000.", "extra"}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(section::Wiersze_Vq_bel1(p.stare, 21614.87f, 1601.6f, '.'), p.nowe);
    EXPECT_EQ(section::Wiersze_Vq_bel1(std::nullopt, 21614.87f, 1601.6f, ',')[1], "21615,      1602,");
}

TEST(Vq_bel1, an_unwritable_folder_gives_a_message) {
    Folder_programu folder;
    core::ustaw_folder_programu(folder.sciezka() / "brak");
    auto m = model("CWAL", 0, 0, 0, 0);
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Vq_bel1.cfg");
    EXPECT_FALSE(section::Zapisz_momenty_dla_belki(m, port));
}

TEST(Bezwladnosc_RURP, centre_line_model_of_a_square_tube) {
    // t 10, H = B = 50, a = 20, L = 10 pi: 407.0 cm4 (see the tube test above).
    EXPECT_NEAR(section::Bezwladnosc_RURP(10, 50, 50, 20, 31.415927f), 407.00589, 1e-3);
    // a = 0: two walls H and two walls B, 2 t (H^3/12 + B (H/2)^2)
    // = 20 (50^3 / 12 + 50 * 625) / 1e4 = 20 * 41666.667 / 1e4 = 83.333 cm4
    EXPECT_NEAR(section::Bezwladnosc_RURP(10, 50, 50, 0, 0), 83.333333, 1e-4);
}
