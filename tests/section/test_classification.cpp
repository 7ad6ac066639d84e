// Classification of the simple force states (codes 2, 3, 4, 6) and its
// common frame. fy = 235 MPa throughout, so eps = 1 and the limits are the
// bare numbers of Table 5.2.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/sloty_wynikow.h"
#include "scripted_port.h"
#include "section/check.h"
#include "test_resistance_fixtures.h"

using przekroje::Dane;
using testing_support::ScriptedPort;
namespace S = core::sloty;

namespace {

Dane Dwuteownik(const char* kod, float h, float b, float tf, float tw, float r = 0) {
    Dane d;
    d.kod = kod;
    d.h = h, d.b = b, d.tf = tf, d.tw = tw, d.r = r;
    return d;
}
Dane Rura_prostokatna(float h, float b, float t) {
    Dane d;
    d.kod = "RURP";
    d.h = h, d.b = b, d.tf = t;
    return d;
}
Dane Rura_okragla(float D, float t) {
    Dane d;
    d.kod = "RURA";
    d.h = D, d.tw = t;
    return d;
}

struct Przypadek {
    const char* opis;
    Dane przekroj;
    std::array<float, 5> sily;  // N, My, Mz, Vy, Vz at end a
    core::int16 kod;
    core::int16 klasa;
    core::int16 przyczyna;
    core::int16 os;  // -1: not checked
    core::int16 klasa_scin;
    const char* dopisek_1;
    const char* dopisek_2;
};
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }

// Rolled I 700 x 200 x 12 x 8, r = 20: web (700 - 2 (20 + 12)) / 8 = 79.5,
// between 72 and 83 (class 2 in bending, shear class 4); flange
// (200 - 8 - 40) / 24 = 6.33 (class 1).
const Dane DTWA700 = Dwuteownik("DTWA", 700, 200, 12, 8, 20);

const Przypadek przypadki[] = {
    // Welded I 278 x 150 x 10 x 6: web (278 - 26) / 6 = 42 exactly, the
    // class 3 limit of INT-C (limits include equality); flange 6.9.
    {"web at the class 3 limit", Dwuteownik("DTSS", 278, 150, 10, 6), {-100}, 2, 3, 0, -1, 0, "/-", "/-"},
    // h = 278.06: web 42.01 > 42, class 4 with the web cause.
    {"web above the class 3 limit", Dwuteownik("DTSS", 278.06f, 150, 10, 6), {-100}, 2, 4, 42, -1, 0, "/-", "/-"},
    // Flange (400 - 12) / 20 = 19.4 > 14: class 4 by the flanges.
    {"flanges class 4 in compression", Dwuteownik("DTSS", 278, 400, 10, 6), {-100}, 2, 4, 41, -1, 0, "/-", "/-"},
    // My = 0.05 alone: the axis test uses 0.1 kNm, so the section is taken
    // as bent about z and classified by its flanges alone (class 1).
    {"small My alone is taken about z", DTWA700, {0, 0.05f}, 3, 1, 0, 1, 0, "/-", "/-"},
    // My = 0.2: about y, web 79.5 in INT-B (72 < 79.5 <= 83): class 2.
    {"My alone about y", DTWA700, {0, 0.2f}, 3, 2, 0, 0, 0, "/-", "/-"},
    // Code 6 with My = 0.05 and Vz = 50: the pair present is My with Vz, so
    // the axis is y (the 0.1 test would take z and leave the shear of the
    // slender web unchecked): web class 2, and 72 > 79.5 fails, so shear
    // class 4 with "/4" in the first suffix.
    {"code 6 takes the axis of the pair present", DTWA700, {0, 0.05f, 0, 0, 50}, 6, 2, 0, 0, 4, "/4", "/-"},
    {"code 6 with Mz and Vy is about z", DTWA700, {0, 0, 0.05f, 50}, 6, 1, 0, 1, 3, "/-", "/<=3"},
    // Welded I 300 x 150 x 10 x 6 (web 45.67 < 72): shear class 3.
    {"code 6 about y, stocky web", Dwuteownik("DTSS", 300, 150, 10, 6), {0, 20, 0, 0, 30}, 6, 1, 0, 0, 3, "/<=3", "/-"},
    // Welded I 385 x 150 x 10 x 5: web (385 - 25) / 5 = 72; 72 > 72 fails.
    {"Vz alone on a web at 72 eps", Dwuteownik("DTSS", 385, 150, 10, 5), {0, 0, 0, 0, 10}, 4, 0, 0, 1, 4, "/4", "/-"},
    {"Vy alone on the same web", Dwuteownik("DTSS", 385, 150, 10, 5), {0, 0, 0, 10}, 4, 0, 0, 0, 3, "/-", "/<=3"},
    // Circular tube 350 x 5: D/t = 70, 70 > 70 fails: shear class 4, "/4"
    // in the second suffix; 349 x 5 (69.8): "/<=3" in the first.
    {"shear on a tube with D/t = 70", Rura_okragla(350, 5), {0, 0, 0, 0, 10}, 4, 0, 0, 1, 4, "/-", "/4"},
    {"shear on a tube with D/t = 69.8", Rura_okragla(349, 5), {0, 0, 0, 0, 10}, 4, 0, 0, 1, 3, "/<=3", "/-"},
    // Rectangular tubes, r = 0, t = 2, bent about z (Mz alone):
    // 60 x 260: h-walls (60 - 4) / 2 = 28 (INT-C class 1), b-walls 128 > 124
    // (INT-B): cause 41. 100 x 60: h-walls 48 > 42: cause 42. 100 x 260: 83.
    {"tube about z, b-walls", Rura_prostokatna(60, 260, 2), {0, 0, 5}, 3, 4, 41, 1, 0, "/-", "/-"},
    {"tube about z, h-walls", Rura_prostokatna(100, 60, 2), {0, 0, 5}, 3, 4, 42, 1, 0, "/-", "/-"},
    {"tube about z, both", Rura_prostokatna(100, 260, 2), {0, 0, 5}, 3, 4, 83, 1, 0, "/-", "/-"},
    // RHS 100 x 300 x 5 under N alone: h-walls (100 - 10) / 5 = 18 (class 1),
    // b-walls (300 - 10) / 5 = 58 > 42: class 4 by the b-walls, cause 41.
    {"wide tube in compression is class 4 by its b-walls",
     Rura_prostokatna(100, 300, 5),
     {-100},
     2,
     4,
     41,
     -1,
     0,
     "/-",
     "/-"},
    // Circular tube 500 x 4: D/t = 125 > 90: class 4, cause 42.
    {"slender circular tube in compression", Rura_okragla(500, 4), {-100}, 2, 4, 42, -1, 0, "/-", "/-"},
    {"tension has no rule", Dwuteownik("DTSS", 300, 150, 10, 6), {100}, 1, 0, 0, -1, 0, "/-", "/-"},
    {"a kind without rules", Dwuteownik("CWAL", 300, 150, 10, 6), {-100}, 2, 0, 0, -1, 0, "/-", "/-"},
};

class KlasaProsta : public ::testing::TestWithParam<Przypadek> {};

TEST_P(KlasaProsta, ClassCauseAxisAndShearSuffixes) {
    const Przypadek& p = GetParam();
    core::Model m = przekroje::Model_z(p.przekroj);
    przekroje::Ustaw_sily(m, p.sily[0], p.sily[1], p.sily[2], p.sily[3], p.sily[4]);
    m.Os_zginania = -1;
    m.Wyniki_0[S::V_pl_y_Rd] = 11;
    m.Wyniki_0[S::V_pl_z_Rd] = 12;
    ScriptedPort port;
    section::Klasa_przekroju(m, port, p.kod, 0, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, p.klasa);
    EXPECT_EQ(m.Wlasciwosci.Przyczyna_kl4, p.przyczyna);
    if (p.os >= 0) {
        EXPECT_EQ(m.Os_zginania, p.os);
    }
    EXPECT_EQ(m.Klasa_0.Klasa_scinania, p.klasa_scin);
    EXPECT_EQ(m.Dopisek_scin_1, p.dopisek_1);
    EXPECT_EQ(m.Dopisek_scin_2, p.dopisek_2);
    EXPECT_FLOAT_EQ(m.Eps, 1.0f);
    EXPECT_EQ(m.Kontynuacja, -1);
    // slots 3 and 4 carry shear resistances for code 8 only
    EXPECT_EQ(m.Wyniki_0[S::V_pl_y_Rd], 0.0f);
    EXPECT_EQ(m.Wyniki_0[S::V_pl_z_Rd], 0.0f);
    EXPECT_EQ(m.Klasa_0.Tekst, std::to_string(p.klasa) + " [<=0(Vy),<=0(Vz)]");
}

INSTANTIATE_TEST_SUITE_P(Tabela, KlasaProsta, ::testing::ValuesIn(przypadki),
                         [](const auto& info) { return "p" + std::to_string(info.index); });

TEST(KlasaPrzekroju, RatiosOfTheSectionKinds) {
    ScriptedPort port;
    // Rolled I: web (h - 2 (r + tf)) / tw, flange (b - tw - 2 r) / (2 tf).
    core::Model m = przekroje::Model_z(DTWA700);
    section::Klasa_przekroju(m, port, 0, 0, 0);
    EXPECT_FLOAT_EQ(m.Smukl_srodnika, 79.5f);
    EXPECT_NEAR(m.Smukl_polki, 152.0 / 24, 1e-5);
    // Welded I: web (h - 2 (tw / 2 + tf)) / tw, flange (b - 2 tw) / (2 tf).
    m = przekroje::Model_z(Dwuteownik("DTSS", 300, 150, 10, 6));
    section::Klasa_przekroju(m, port, 0, 0, 0);
    EXPECT_NEAR(m.Smukl_srodnika, 274.0 / 6, 1e-5);
    EXPECT_FLOAT_EQ(m.Smukl_polki, 6.9f);
    // fy = 355: eps = sqrt(235 / 355) = 0.81362
    m.Granica_plast = 355;
    section::Klasa_przekroju(m, port, 0, 0, 0);
    EXPECT_NEAR(m.Eps, 0.81362, 1e-5);
}

TEST(KlasaPrzekroju, CausesOfOneRunFoldBackTo41) {
    // Two classifications that each mark the flanges: 41 + 41 reads 41.
    core::Model m = przekroje::Model_z(Dwuteownik("DTSS", 278, 400, 10, 6));
    przekroje::Ustaw_sily(m, -100, 0, 0, 0, 0);
    ScriptedPort port;
    section::Klasa_przekroju(m, port, 2, 0, 0);
    section::Klasa_przekroju(m, port, 2, 0, 1);
    EXPECT_EQ(m.Wlasciwosci.Przyczyna_kl4, 41);
    EXPECT_EQ(m.Klasa_a.Klasa, 4);
    // a web cause on top of it gives 83
    m.Wymiary.Wym_h = 300;  // web 45.67 > 42
    m.Wymiary.Wym_b = 150;
    section::Klasa_przekroju(m, port, 2, 0, 0);
    EXPECT_EQ(m.Wlasciwosci.Przyczyna_kl4, 83);
}

TEST(KlasaPrzekroju, ZeroWallThicknessStopsWithAMessage) {
    core::Model m = przekroje::Model_z(Dwuteownik("DTSS", 300, 150, 10, 0));
    ScriptedPort port;
    port.oczekuj_komunikatu("Quorzel ", "grubość środnika lub półki");
    m.Klasa_0.Klasa = 9;
    section::Klasa_przekroju(m, port, 2, 0, 0);
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, 9);  // nothing stored
}

TEST(KlasaPrzyZginaniu, ClassInBendingFromTheLastRatios) {
    core::Model m = przekroje::Model_z(DTWA700);
    ScriptedPort port;
    section::Klasa_przekroju(m, port, 0, 0, 0);
    section::Klasa_przy_zginaniu(m, 1.0f, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, 2);  // web 79.5 in INT-B
    section::Klasa_przy_zginaniu(m, 1.0f, 1);
    EXPECT_EQ(m.Klasa_0.Klasa, 1);  // flanges alone
    // eps = 0.9: web limit of class 2 becomes 74.7 < 79.5 <= 111.6: class 3
    section::Klasa_przy_zginaniu(m, 0.9f, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, 3);

    // A class 4 circular tube sets the cause to 41, replacing what was there.
    m = przekroje::Model_z(Rura_okragla(500, 4));
    section::Klasa_przekroju(m, port, 0, 0, 0);
    m.Wlasciwosci.Przyczyna_kl4 = 42;
    section::Klasa_przy_zginaniu(m, 1.0f, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, 4);
    EXPECT_EQ(m.Wlasciwosci.Przyczyna_kl4, 41);
}

}  // namespace
