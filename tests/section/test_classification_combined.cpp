// Classification of the combined force states: code 7 (N with bending, or
// biaxial bending) and code 8 (combinations with shear), with their
// pre-checks. fy = 235 MPa, gamma_M = 1 (eps = 1) unless stated.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/numbers.h"
#include "core/sloty_wynikow.h"
#include "scripted_port.h"
#include "section/check.h"
#include "test_resistance_fixtures.h"

using testing_support::ScriptedPort;
namespace S = core::sloty;

namespace {

core::Model Model(const przekroje::Dane& d, float N, float My, float Mz, float Vy = 0, float Vz = 0) {
    core::Model m = przekroje::Model_z(d);
    przekroje::Ustaw_sily(m, N, My, Mz, Vy, Vz);
    return m;
}

// Codes and sub-codes as the force-state step gives them for these forces.
core::int16 Klasyfikuj(core::Model& m, ScriptedPort& port, core::int16 kod, core::int16 podkod, int lok = 0) {
    m.Kontynuacja = -1;
    section::Klasa_przekroju(m, port, kod, podkod, lok);
    return core::Klasa(m, lok).Klasa;
}

struct Przypadek {
    const char* opis;
    przekroje::Dane przekroj;
    std::array<float, 5> sily;  // N, My, Mz, Vy, Vz
    core::int16 kod, podkod;
    core::int16 klasa, przyczyna;
};
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }

przekroje::Dane Rura_60x300x2_5() {
    przekroje::Dane d;
    d.kod = "RURP";
    d.h = 60, d.b = 300, d.tf = 2.5f;
    d.A = 40, d.Avz = 10, d.Avy = 30, d.Wy = 200, d.Wz = 400, d.Wypl = 240, d.Wzpl = 480;
    return d;
}

przekroje::Dane IPE300_S355() {
    przekroje::Dane d;
    d.kod = "DTWA";
    d.h = 300, d.b = 150, d.tf = 10.7f, d.tw = 7.1f, d.r = 15;
    d.A = 53.81f, d.Avy = 32.1f, d.Avz = 25.68f;
    d.Wy = 557.1f, d.Wz = 80.5f, d.Wypl = 628.4f, d.Wzpl = 125.2f;
    d.fy = 355;
    return d;
}

przekroje::Dane I_smukly_srodnik() {  // welded I 806 x 150 x 10 x 6: web (806 - 26) / 6 = 130
    przekroje::Dane d = przekroje::I300();
    d.h = 806;
    return d;
}

const Przypadek przypadki[] = {
    // I300 (web c = 274, c/t 45.667, c t = 16.44 cm2; flange 6.9), N = -235
    // (n = 2350 / 11750 = 0.2), My = 50: N over the web's c t, ns = 0.2 x 50
    // / 16.44 = 0.6083, alpha = 0.8041, psi = -0.6; class 1 limit 396 / (13
    // x 0.8041 - 1) = 41.89 < 45.667 <= class 2 limit 456 / 9.454 = 48.23:
    // class 2.
    {"I, N with My, compression", przekroje::I300(), {-235, 50}, 7, 1, 2, 0},
    // The same with Vz = 10 (code 8): the web's alpha takes the web's c t
    // (with Avy, ns = 0.333 and alpha = 0.667 would give 51.65 and class 1).
    {"I, code 8 takes ns from the web area", przekroje::I300(), {-235, 50, 0, 0, 10}, 8, 1, 2, 0},
    // Tension N = +235: alpha = (1 - 0.6083) / 2 = 0.1959: 36 / 0.1959 = 183.8 >= 45.667.
    {"I, N with My, tension", przekroje::I300(), {235, 50}, 7, 1, 1, 0},
    // N = -235 with Mz = 5 (mz = 5 / 18.8 = 0.266): bending about z leaves
    // the web compressed by N alone: 38 < 45.667, class 3; the class 4 test
    // 42 / sqrt(1 - 0.266) = 49.02 >= 45.667: class 3. (Taking classes 1 and 2
    // by NM-C with alpha = (1 - ns) / 2 = 0.196 would give 184: class 1.)
    {"I, N with Mz, compression, code 7", przekroje::I300(), {-235, 0, 5}, 7, 2, 3, 0},
    // The same in code 8 (alpha = (1 + ns) / 2 = 0.804 would give class 2).
    {"I, N with Mz, compression, code 8", przekroje::I300(), {-235, 0, 5, 0, 10}, 8, 2, 3, 0},
    // Mz = 11.5 (mz = 0.6117): psi = -2 n / (1 - mz) - 1 = -2.03 puts the
    // denominator 0.67 + 0.33 psi at 5e-5; the web test 42 / sqrt(1 - 0.6117)
    // = 67.4 >= 45.667 keeps it a finite class 3.
    {"I, N with Mz near the old zero denominator", przekroje::I300(), {-235, 0, 11.5f}, 7, 2, 3, 0},
    // N in tension with Mz: only the flanges count; the web 130 is ignored.
    {"I, N with Mz, tension: flanges only", I_smukly_srodnik(), {100, 0, 5}, 7, 2, 1, 0},
    // No N, My = 10, Mz = 9.4 (mz = 0.5): web 130 is above 124 but within
    // 124 / sqrt(0.5) = 175.4: class 3, no cause.
    {"I, biaxial bending, web between 124 and 124/sqrt(1 - mz)", I_smukly_srodnik(), {0, 10, 9.4f}, 7, 4, 3, 0},
    // RHS 200 x 100 x 4 (h-walls 48, b-walls 23) in tension N = 56.4
    // (n = 0.1; the two h-walls' c t = 2 x 192 x 4 = 15.36 cm2, ns = 0.1 x 24
    // / 15.36 = 0.1563), My = 5, Mz = 15.04 (mz = 0.8, mpl = 0.667): alpha2 =
    // (1 - 0.1563 + 0.8) / 2 = 0.822 and alpha1 = 0.755 are above 0.5, psi =
    // -2 (0.1 - 0.8) - 1 = 0.4 above -1, so the limits are those of
    // compressed bending: 396 / (13 x 0.755 - 1) = 44.91, 456 / (13 x 0.822
    // - 1) = 47.08, 42 / (0.67 + 0.33 x 0.4) = 52.37 -> class 3. (The
    // tension formulas would give 72, 83 and the root of -0.4: class 1.)
    {"RHS, tension with a large Mz", przekroje::RURP200x100x4(), {56.4f, 5, 15.04f}, 7, 3, 3, 0},
    // RHS 60 x 300 x 2.5 (h-walls (60 - 5) / 2.5 = 22, b-walls 118), N = -94
    // (n = 0.1), Mz = 20 (mz = 0.213): the b-walls bend, their c t = 2 x
    // 295 x 2.5 = 14.75 cm2, alpha = (1 + 0.1 x 40 / 14.75) / 2 = 0.636, psi
    // = 2 n - 1 = -0.8: class 3 limit 42 / 0.406 = 103.45 < 118: class 4 by
    // the b-walls, cause 41.
    {"RHS, N with Mz: the b-walls are classified", Rura_60x300x2_5(), {-94, 0, 20}, 7, 2, 4, 41},
    // Tension N = +94: alpha = 0.364 (36 / 0.364 = 98.8, 41.5 / 0.364 =
    // 113.9), psi = -1.2 (62 x 2.2 x sqrt(1.2) = 149.4): b-walls 118 class 3;
    // h-walls class-3-first INT-C: 22 <= 33, class 1. Class 3.
    {"RHS, N with Mz in tension", Rura_60x300x2_5(), {94, 0, 20}, 7, 2, 3, 0},
    // IPE 300 rolled (h 300, b 150, tw 7.1, tf 10.7, r 15, A 53.81 cm2), S355
    // (eps = 0.81362), N = -524, My = 100: web c = 300 - 2 (15 + 10.7) =
    // 248.6, c/t = 35.014; alpha = 0.5 + 524 000 / (2 x 248.6 x 7.1 x 355) =
    // 0.91813; class 2 limit 456 eps / (13 alpha - 1) = 371.01 / 10.9357 =
    // 33.93 < 35.014; n = 524 / (53.81 x 35.5) = 0.27431, psi = -0.45138,
    // class 3 limit 42 eps / (0.67 + 0.33 psi) = 65.58: class 3. (N spread
    // over A - 2 b tf = 21.71 cm2 gave alpha 0.840, limit 37.40: class 2.)
    {"IPE 300 S355, N with My: alpha from the web's c t", IPE300_S355(), {-524, 100}, 7, 1, 3, 0},
    // Circular tube D/t = 40, tension with My: class-3-first, 40 <= 50.
    {"CHS, tension", przekroje::RURA200x5(), {100, 10}, 7, 1, 1, 0},
};

class KlasaZlozona : public ::testing::TestWithParam<Przypadek> {};

TEST_P(KlasaZlozona, ClassAndCause) {
    const Przypadek& p = GetParam();
    core::Model m = Model(p.przekroj, p.sily[0], p.sily[1], p.sily[2], p.sily[3], p.sily[4]);
    ScriptedPort port;
    EXPECT_EQ(Klasyfikuj(m, port, p.kod, p.podkod), p.klasa);
    EXPECT_EQ(m.Wlasciwosci.Przyczyna_kl4, p.przyczyna);
    EXPECT_EQ(m.Kontynuacja, -1);
}

INSTANTIATE_TEST_SUITE_P(Tabela, KlasaZlozona, ::testing::ValuesIn(przypadki),
                         [](const auto& info) { return "p" + std::to_string(info.index); });

TEST(KlasaZlozona, Code7PreCheckStopsAboveOneAndPassesAtOne) {
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        // N_pl = 50 x 235 / 10 = 1175 kN; N = -1175.47 gives n = 1.0004.
        core::Model m = Model(przekroje::I300(), -1175.47f, 10, 0);
        m.Klasa_0.Klasa = 9;
        ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ", std::string("n = 1") + sep + "000 > 1.0 !");
        Klasyfikuj(m, port, 7, 1);
        EXPECT_EQ(m.Kontynuacja, 0);
        EXPECT_EQ(m.Klasa_0.Klasa, 9);  // nothing stored
        EXPECT_EQ(port.pokazane.back(), std::string("Quorzel : n = 1") + sep + "000 > 1.0 !");
    }
    core::Model m = Model(przekroje::I300(), -1175, 10, 0);
    ScriptedPort port;
    Klasyfikuj(m, port, 7, 1);
    EXPECT_EQ(m.Kontynuacja, -1);
    // The moments are referred to the plastic resistance, which bounds that
    // of every class: My = 141 = 1.2 x M_el,y (117.5) but 1.071 x M_pl,y
    // (560 x 0.235 = 131.6) stops with "my = 1.071"; My = 125 passes.
    m = Model(przekroje::I300(), -10, 141, 0);
    port.oczekuj_komunikatu("Quorzel ", "my = 1.071 > 1.0 !");
    Klasyfikuj(m, port, 7, 1);
    EXPECT_EQ(m.Kontynuacja, 0);
    m = Model(przekroje::I300(), -10, 125, 0);
    Klasyfikuj(m, port, 7, 1);
    EXPECT_EQ(m.Kontynuacja, -1);
}

TEST(KlasaZlozona, Code8ShearResistancesSuffixesAndText) {
    // I300, N = -235, My = 50, Vz = 10: V_pl,y = 30 x 23.5 / sqrt(3) =
    // 407.03, V_pl,z = 20 x 23.5 / sqrt(3) = 271.35 kN into slots 3 and 4;
    // v.z = 0.037, no reduction. Web 45.67 < 72: "/<=3"; flange side "/<=3".
    core::Model m = Model(przekroje::I300(), -235, 50, 0, 0, 10);
    ScriptedPort port;
    Klasyfikuj(m, port, 8, 1);
    EXPECT_NEAR(m.Wyniki_0[S::V_pl_y_Rd], 407.032, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::V_pl_z_Rd], 271.355, 1e-3);
    EXPECT_EQ(m.Dopisek_scin_1, "/<=3");
    EXPECT_EQ(m.Dopisek_scin_2, "/<=3");
    EXPECT_EQ(m.Klasa_0.Tekst, "2 [<=3(Vy),<=3(Vz)]");
    EXPECT_EQ(m.Redukcja_scin_y, 0.0f);
    EXPECT_EQ(m.Redukcja_scin_z, 0.0f);

    // Vz = 200 (v.z = 0.7370): rho_z = (2 x 0.7370 - 1)^2 = 0.2248.
    m = Model(przekroje::I300(), -235, 50, 0, 0, 200);
    Klasyfikuj(m, port, 8, 1);
    const double v = 200 / 271.3546;
    EXPECT_NEAR(m.Redukcja_scin_z, (2 * v - 1) * (2 * v - 1), 1e-5);
}

TEST(KlasaZlozona, Code8NegativeShearActsByItsMagnitude) {
    ScriptedPort port;
    core::Model plus = Model(przekroje::I300(), -100, 20, 0, 300, 0);
    core::Model minus = Model(przekroje::I300(), -100, 20, 0, -300, 0);
    Klasyfikuj(plus, port, 8, 1);
    Klasyfikuj(minus, port, 8, 1);
    EXPECT_EQ(plus.Redukcja_scin_y, minus.Redukcja_scin_y);
    EXPECT_GT(minus.Redukcja_scin_y, 0.0f);  // v.y = 300 / 407.03 = 0.737
    // |Vy| = 410 > 407.03: "v.y = 1.007", empty title, run stopped
    core::Model duze = Model(przekroje::I300(), -100, 20, 0, -410, 0);
    port.oczekuj_komunikatu("", "v.y = 1.007 > 1.0 !");
    Klasyfikuj(duze, port, 8, 1);
    EXPECT_EQ(duze.Kontynuacja, 0);
}

TEST(KlasaZlozona, Code8SlenderWebShowsTheClass4NoticeFirst) {
    // Rolled I with web (700 - 64) / 8 = 79.5 >= 72: the notice comes
    // before the pre-checks, even with n far above 1.
    przekroje::Dane d = przekroje::I300();
    d.kod = "DTWA";
    d.h = 700, d.b = 200, d.tf = 12, d.tw = 8, d.r = 20;
    core::Model m = Model(d, -5000, 0, 0, 0, 10);
    ScriptedPort port;
    port.oczekuj_okna("Lumex_Pytan", [](core::Model& mm) {
        mm.Klasa4_odp = 0;
        mm.Kontynuacja = 0;
    });
    m.Klasa_0.Klasa = 9;
    Klasyfikuj(m, port, 8, 2);
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, 9);
    EXPECT_EQ(m.Dopisek_scin_1, "/4");
}

TEST(KlasaZlozona, CircularTubeIsCheckedForTheResultantShear) {
    // CHS 200 x 5 with Vy = Vz = 217.08 kN, each 0.8 of V_pl = 271.35: the
    // resultant 307.0 kN is 1.131 V_pl and the section fails in shear.
    core::Model m = Model(przekroje::RURA200x5(), -100, 0, 0, 217.08f, 217.08f);
    ScriptedPort port;
    port.oczekuj_komunikatu("", "v = 1.131 > 1.0 !");
    Klasyfikuj(m, port, 8, 2);
    EXPECT_EQ(m.Kontynuacja, 0);

    // Vy = Vz = 135.68 (0.5 V_pl each): resultant v = 0.7071, one reduction
    // rho = (2 x 0.7071 - 1)^2 = 0.1716 for both directions; suffixes stay
    // "/-" and D/t = 40 <= 70 gives shear classes 2.
    m = Model(przekroje::RURA200x5(), -100, 0, 0, 135.677f, 135.677f);
    Klasyfikuj(m, port, 8, 2);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_NEAR(m.Redukcja_scin_y, 0.171573, 1e-4);
    EXPECT_EQ(m.Redukcja_scin_y, m.Redukcja_scin_z);
    EXPECT_EQ(m.Dopisek_scin_1, "/-");
    EXPECT_EQ(m.Dopisek_scin_2, "/-");
    EXPECT_EQ(m.Klasa_0.Tekst, "1 [<=2(Vy),<=2(Vz)]");
    EXPECT_NEAR(m.Wyniki_0[S::V_pl_y_Rd], 271.355, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::V_pl_z_Rd], 271.355, 1e-3);
}

TEST(KlasaZlozona, CircularTubeClassGoesToKlasa0FromEveryLocation) {
    core::Model m = Model(przekroje::RURA200x5(), 100, 10, 0);
    m.Klasa_0.Klasa = 9;
    ScriptedPort port;
    Klasyfikuj(m, port, 7, 1, 1);
    EXPECT_EQ(m.Klasa_a.Klasa, 1);
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
}

TEST(KlasaZlozona, PlasticMzAboveOneStopsTheRun) {
    // A rectangular tube whose Wzpl is below Wz (only possible with wrong
    // properties) has mz <= 1 but a plastic ratio 15 / (10 x 0.235) = 6.4:
    // the first test stops the run, it does not leave an earlier class in
    // place.
    przekroje::Dane d = przekroje::RURP200x100x4();
    d.Wzpl = 10;
    core::Model m = Model(d, -56.4f, 5, 15);
    m.Klasa_0.Klasa = 9;
    ScriptedPort port;
    port.oczekuj_komunikatu("Quorzel ", "mz = 6.383 > 1.0 !");
    Klasyfikuj(m, port, 7, 3);
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, 9);
}

}  // namespace
