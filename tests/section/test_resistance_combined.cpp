// Resistance checks of the combined force states: code 7 (N with bending)
// and code 8 (with shear). Code 8 runs after the classification of the same
// location, which leaves the shear resistances and reduction factors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numbers.h"
#include "core/sloty_wynikow.h"
#include "scripted_port.h"
#include "section/check.h"
#include "test_resistance_fixtures.h"

using testing_support::ScriptedPort;
namespace S = core::sloty;

namespace {

core::Model Model(const przekroje::Dane& d, core::int16 klasa, float N, float My, float Mz, float Vy = 0,
                  float Vz = 0) {
    core::Model m = przekroje::Model_z(d);
    przekroje::Ustaw_sily(m, N, My, Mz, Vy, Vz);
    m.Klasa_0.Klasa = klasa;
    m.Eps = 1;
    return m;
}

// Classification, then the resistance of location 0, as the chain runs them.
void Klasa_i_nosnosc(core::Model& m, core::Port& port, core::int16 kod, core::int16 podkod) {
    section::Klasa_przekroju(m, port, kod, podkod, 0);
    ASSERT_EQ(m.Kontynuacja, -1);
    section::Nosnosc_przekroju(m, port, 0, kod, m.Klasa_0, podkod);
}

void Okno_klasy_4(ScriptedPort& port) {
    port.oczekuj_okna("Lumex_Pytan", [](core::Model& m) {
        m.Klasa4_odp = 0;
        m.Kontynuacja = 0;
    });
}

TEST(NosnoscKod7, ISectionClass1ReducedMoments) {
    // I300, class 1: N = -352.5 (n = 352.5 / 1175 = 0.3), My = 50, Mz = 5.
    //   a_y = 0.5 x 20 / 50 = 0.2 < 0.3: M_N,y = 131.6 x 0.7 / 0.8 = 115.15
    //   a = (50 - 0.02 x 150 x 10) / 50 = 0.4, at most 0.25:
    //   M_N,z = 28.2 x (1 - (0.05 / 0.75)^2) = 28.0747; alpha 2, beta 5 n = 1.5
    core::Model m = Model(przekroje::I300(), 1, -352.5f, 50, 5);
    ScriptedPort port;
    section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 3);
    const core::Blok_wynikow& w = m.Wyniki_0;
    EXPECT_FLOAT_EQ(w[0], 1175);
    EXPECT_NEAR(w[1], 131.6, 1e-4);
    EXPECT_NEAR(w[2], 28.2, 1e-4);
    EXPECT_NEAR(w[3], 115.15, 1e-3);
    EXPECT_NEAR(w[4], 28.07467, 1e-4);
    EXPECT_EQ(w[5], 2);
    EXPECT_NEAR(w[6], 1.5, 1e-6);
    EXPECT_EQ(m.Wariant_0, 1);
    EXPECT_NEAR(m.M_N_Rd[0], 115.15, 1e-3);
    EXPECT_NEAR(m.M_N_Rd_z, 28.07467, 1e-4);
    EXPECT_EQ(m.Klasa_0.Tekst, "1");
}

TEST(NosnoscKod7, RectangularTubeExponentIsCappedAt6) {
    // alpha = beta = 1.66 / (1 - 1.13 n^2), at most 6:
    //   n = 0.5: 1.66 / 0.7175 = 2.3136; n = 0.9: 19.6 -> 6;
    //   n = 0.94: 1083 -> 6; n = 0.95: the denominator is -0.0198 (the
    //   formula gives -83.7) -> 6
    // M_N,y with a_y = 0.5 x 16 / 24 at most 0.25: at n = 0.5 35.25 x 0.5 /
    // 0.75 = 23.5; N_pl = 564 kN.
    struct {
        double n, alfa;
    } przypadki[] = {{0.5, 2.313589}, {0.9, 6}, {0.94, 6}, {0.95, 6}};
    for (const auto& p : przypadki) {
        core::Model m = Model(przekroje::RURP200x100x4(), 1, static_cast<float>(-564 * p.n), 1, 0);
        ScriptedPort port;
        section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 1);
        EXPECT_NEAR(m.Wyniki_0[S::kod7::alfa], p.alfa, 1e-5) << p.n;
        EXPECT_EQ(m.Wyniki_0[S::kod7::alfa], m.Wyniki_0[S::kod7::beta]);
        if (p.n == 0.5) {
            EXPECT_NEAR(m.Wyniki_0[S::kod7::M_N_y_Rd], 23.5, 1e-4);
        }
    }
}

TEST(NosnoscKod7, FullAxialForceLeavesAFloorForBending) {
    // n = 1: (1 - n^1.7) M = 0 for the circular tube and (1 - n) / (1 - a_y)
    // = 0 for the I-section; the reduced moments stay 0.001 so that the
    // criterion the report forms is a finite failing number.
    core::Model m = Model(przekroje::RURA200x5(), 1, -705, 1, 0);
    ScriptedPort port;
    section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 1);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S::kod7::M_N_y_Rd], 0.001f);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S::kod7::M_N_z_Rd], 0.001f);
    EXPECT_EQ(m.Wyniki_0[S::kod7::alfa], 2);
    EXPECT_EQ(m.Wyniki_0[S::kod7::beta], 2);

    m = Model(przekroje::I300(), 1, -1175, 1, 0);
    section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 1);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S::kod7::M_N_y_Rd], 0.001f);
    EXPECT_FLOAT_EQ(m.M_N_Rd[0], 0.001f);
}

TEST(NosnoscKod7, PreCheckBoxEndsTheLocation) {
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        // My = 157.92 = 1.2 x M_pl,y (560 x 0.235 = 131.6)
        core::Model m = Model(przekroje::I300(), 1, -100, 157.92f, 0);
        m.Wyniki_0.fill(8);
        ScriptedPort port;
        port.oczekuj_komunikatu("", std::string("m.y = 1") + sep + "200 > 1.0 !");
        section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 1);
        EXPECT_EQ(m.Kontynuacja, -1);
        EXPECT_EQ(m.Przerwanie[0].Etykieta, "m.y = ");
        EXPECT_EQ(m.Wyniki_0[S::kod7::N_Rd], 0);
    }
}

// Between the elastic and the plastic moment (M_el,y = 117.5, M_pl,y =
// 131.6 kNm) a class 1 section is checked plastically (M_y,Rd = 131.6,
// n = 100 / 1 175 = 0.085 below a_y = 0.2: M_N,y,Rd = M_pl,y,Rd), while a
// class 3 section ends on its elastic ratio 125 / 117.5 = 1.064.
TEST(NosnoscKod7, PlasticSectionNotRefusedAboveTheElasticMoment) {
    core::Model m = Model(przekroje::I300(), 1, -100, 125, 0);
    ScriptedPort port;
    section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 1);
    EXPECT_EQ(m.Przerwanie[0].Przerwane, 0);
    EXPECT_NEAR(m.Wyniki_0[S::kod7::M_y_Rd], 131.6, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::kod7::M_N_y_Rd], 131.6, 1e-3);

    core::Model m3 = Model(przekroje::I300(), 3, -100, 125, 0);
    ScriptedPort port3;
    port3.oczekuj_komunikatu("", "m.y = 1.064 > 1.0 !");
    section::Nosnosc_przekroju(m3, port3, 0, 7, m3.Klasa_0, 1);
    EXPECT_EQ(m3.Przerwanie[0].Etykieta, "m.y = ");
}

TEST(NosnoscKod7, CircularTubeClass3TakesTheResultantResistance) {
    // class 3: M_y,Rd = M_z,Rd = 150 x 0.235 = 35.25, resultant 49.851
    core::Model m = Model(przekroje::RURA200x5(), 3, -100, 5, 5);
    ScriptedPort port;
    section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 3);
    EXPECT_NEAR(m.Wyniki_0[S::kod7::M_Rd_wypadkowy], 35.25 * std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(m.M_N_Rd[0], 35.25 * std::sqrt(2.0), 1e-3);
    EXPECT_EQ(m.Wariant_0, 0);
}

TEST(NosnoscKod8, ISectionWithoutHighShear) {
    // I300, N = -117.5 (n = 0.1), My = 50, Mz = 5, Vz = 10: class 1
    // (alpha = (1 + 0.25) / 2 = 0.625, 396 / 7.125 = 55.6 >= 45.67).
    //   n = 0.1 <= a_y = 0.2 and <= a = 0.25: no reduction, M_N,y = 131.6,
    //   M_N,z = 28.2, beta = max(5 x 0.1, 1) = 1; N_V,Rd = N_Rd = 1175
    core::Model m = Model(przekroje::I300(), 0, -117.5f, 50, 5, 0, 10);
    ScriptedPort port;
    Klasa_i_nosnosc(m, port, 8, 3);
    const core::Blok_wynikow& w = m.Wyniki_0;
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
    EXPECT_FLOAT_EQ(w[0], 1175);
    EXPECT_NEAR(w[3], 407.032, 1e-3);
    EXPECT_NEAR(w[4], 271.355, 1e-3);
    EXPECT_EQ(w[5], 2);
    EXPECT_EQ(w[6], 1);
    EXPECT_FLOAT_EQ(w[7], 1175);
    EXPECT_NEAR(w[8], 131.6, 1e-4);
    EXPECT_NEAR(w[9], 28.2, 1e-4);
    EXPECT_EQ(w[10], 0);
    EXPECT_EQ(m.Wariant_0, 1);
    EXPECT_FLOAT_EQ(m.N_V_Rd[0], 1175);
}

TEST(NosnoscKod8, ISectionWithHighShearTakesThePartialFactorOnTheFlanges) {
    // I300, gamma_M = 1.1, N = -100, My = 60, Vz = 180: class 1.
    //   N_Rd = 50 x 23.5 / 1.1 = 1068.18; M_y,Rd = 131.6 / 1.1 = 119.636;
    //   M_z,Rd = 28.2 / 1.1 = 25.636; V_pl,z = 470 / (sqrt(3) 1.1) = 246.686
    //   eta_z = 180 / 246.686 = 0.72967, rho_z = (2 eta_z - 1)^2 = 0.211
    //   N_V,Rd = 1068.18 - 0.211 x 20 x 23.5 / 1.1 = 978.03
    //   M_f = 150 x 235 x 10 x 290 / 1e6 / 1.1 = 92.932, k = M_f / M_y,Rd = 0.77679
    //   M_y,V,Rd = (1 - rho_z)(1 - k) 119.636 + k 119.636 = 114.002
    //   (without the factor: k = 0.85446, M_y,V,Rd = 115.963)
    //   M_z,V,Rd = (1 - rho_y) M_z,Rd = 25.636
    przekroje::Dane d = przekroje::I300();
    d.gamaM = 1.1f;
    core::Model m = Model(d, 0, -100, 60, 0, 0, 180);
    ScriptedPort port;
    Klasa_i_nosnosc(m, port, 8, 1);
    const core::Blok_wynikow& w = m.Wyniki_0;
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
    EXPECT_NEAR(m.Redukcja_scin_z, 0.2109978, 1e-5);
    EXPECT_NEAR(w[0], 1068.182, 1e-3);
    EXPECT_NEAR(w[7], 978.028, 1e-2);
    EXPECT_NEAR(w[10], 114.0018, 1e-3);
    EXPECT_NEAR(w[11], 25.6364, 1e-4);
    EXPECT_EQ(w[8], 0);
    EXPECT_EQ(m.Wariant_0, 2);
    EXPECT_NEAR(m.M_V_Rd[0], 114.0018, 1e-3);
    EXPECT_NEAR(m.M_V_Rd_z, 25.6364, 1e-4);
}

TEST(NosnoscKod8, RectangularTubeWithHighShearTakesThePartialFactor) {
    // RHS 200 x 100 x 4, gamma_M = 1.1, N = -50, My = 10, Vz = 157.879
    // (0.8 V_pl,z = 0.8 x 197.349): class 1, rho_z = 0.36, rho_y = 0.
    //   M_y,Rd = 150 x 0.235 / 1.1 = 32.0455, M_z,Rd = 96 x 0.235 / 1.1 = 20.5091
    //   A_f = 24 x 0.5 x 100 / 300 = 4, k_y = 235 / 1.1 x 4 x 196 / 10000 /
    //   32.0455 = 0.52266 (0.57493 without the factor)
    //   M_y,V,Rd = (1 - k_y) 32.0455 x 0.64 + k_y 32.0455 = 26.539 (27.142)
    //   A_w = 8, k_z = 235 / 1.1 x 8 x 96 / 10000 / 20.5091 = 0.8
    //   M_z,V,Rd = (1 - k_z) 20.5091 + k_z 20.5091 x 0.64 = 14.6025
    przekroje::Dane d = przekroje::RURP200x100x4();
    d.gamaM = 1.1f;
    core::Model m = Model(d, 0, -50, 10, 0, 0, 157.87906f);
    ScriptedPort port;
    Klasa_i_nosnosc(m, port, 8, 1);
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
    EXPECT_NEAR(m.Redukcja_scin_z, 0.36, 1e-5);
    EXPECT_NEAR(m.Wyniki_0[S::kod8::M_y_V_Rd], 26.5388, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::kod8::M_z_V_Rd], 14.6025, 1e-3);
    EXPECT_EQ(m.Wariant_0, 2);
}

TEST(NosnoscKod8, CircularTubeTakesTheResultantShearOnce) {
    // CHS 200 x 5, class 1, N = -100, Vy = Vz = 162.81 (0.6 V_pl each):
    //   resultant v = sqrt(2) x 0.6 = 0.84853, rho = (2 v - 1)^2 = 0.48589
    //   N_V,Rd = 705 - rho x 20 x 23.5 = 476.63 (each component apart:
    //   rho = 0.04 twice and 667.4)
    //   M_y,V,Rd = M_z,V,Rd = (1 - rho) 47 = 24.163
    core::Model m = Model(przekroje::RURA200x5(), 0, -100, 0, 0, 162.81277f, 162.81277f);
    ScriptedPort port;
    Klasa_i_nosnosc(m, port, 8, 2);
    const core::Blok_wynikow& w = m.Wyniki_0;
    EXPECT_NEAR(m.Wartosci_lok[0].Scinanie_wypadkowe, 0.848528, 1e-5);
    EXPECT_NEAR(w[7], 476.633, 1e-2);
    EXPECT_NEAR(w[10], 24.1633, 1e-3);
    EXPECT_NEAR(w[11], 24.1633, 1e-3);
    EXPECT_EQ(m.Wariant_0, 2);
}

TEST(NosnoscKod8, CircularTubeClass3WithoutHighShearIsForm3) {
    przekroje::Dane d = przekroje::RURA200x5();
    d.h = 400;  // D/t = 80: class 3 (70 < 80 <= 90)
    core::Model m = Model(d, 0, -100, 10, 0, 0, 20);
    ScriptedPort port;
    Klasa_i_nosnosc(m, port, 8, 1);
    EXPECT_EQ(m.Klasa_0.Klasa, 3);
    EXPECT_EQ(m.Wariant_0, 3);
    EXPECT_NEAR(m.Wartosci_lok[0].Scinanie_wypadkowe, 20 / 271.3546, 1e-5);
}

// Welded I 300 x 400 x 10 x 6 with class 4 flanges: outstand (400 - 12) /
// 20 = 19.4 > 14 (cause 41), web 45.67. Gross properties of the plates:
// A = 28 x 0.6 + 2 x 40 x 1 = 96.8, Avz = 16.8, Avy = 80;
// Jy = 2 x 400 x 10 x 145^2 / 1e4 + 6 x 280^3 / 12 / 1e4 = 17917.6,
// Jz = 2 x 10 x 400^3 / 12 / 1e4 = 10666.7 (the web adds 0.5).
przekroje::Dane I_pasy_klasy_4() {
    przekroje::Dane d = przekroje::I300();
    d.b = 400;
    d.A = 96.8f, d.Avz = 16.8f, d.Avy = 80;
    d.Jy = 17917.6f, d.Wy = 1194.5f, d.Wypl = 1277.6f;
    d.Jz = 10667.2f, d.Wz = 533.4f, d.Wzpl = 800;
    return d;
}

TEST(NosnoscKod8, Class4WithHighShearShowsTheNotice) {
    // Vy = 651.25 = 0.6 V_pl,y (80 x 23.5 / sqrt(3) = 1085.42): |Vy| / slot 3
    // = 0.6 > 0.5. The check ends with the class 4 notice, not silently.
    core::Model m = Model(I_pasy_klasy_4(), 0, -100, 0, 0, 651.25f, 0);
    m.Wyniki_0.fill(2);
    ScriptedPort port;
    section::Klasa_przekroju(m, port, 8, 2, 0);
    // N with no moment is sub-code 2: the web (45.67 > 42, compressed by N)
    // is class 4 as well
    ASSERT_EQ(m.Klasa_0.Klasa, 4);
    ASSERT_EQ(m.Wlasciwosci.Przyczyna_kl4, 83);
    Okno_klasy_4(port);
    section::Nosnosc_przekroju(m, port, 0, 8, m.Klasa_0, 2);
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_EQ(m.Wyniki_0[S::kod8::N_Rd], 2);
}

TEST(NosnoscKod8, Class4WithAnUnformedMomentResistanceShowsTheNotice) {
    // N with My and Vz (sub-code 1): M_z,Rd is not formed for class 4 and
    // the combined check would divide by it.
    core::Model m = Model(I_pasy_klasy_4(), 0, -100, 20, 0, 0, 10);
    ScriptedPort port;
    section::Klasa_przekroju(m, port, 8, 1, 0);
    ASSERT_EQ(m.Klasa_0.Klasa, 4);
    Okno_klasy_4(port);
    section::Nosnosc_przekroju(m, port, 0, 8, m.Klasa_0, 1);
    EXPECT_EQ(m.Kontynuacja, 0);
}

TEST(NosnoscKod8, Class4WithBothMomentsUsesTheEffectiveSection) {
    // N = -100, My = 20, Mz = 2, Vz = 10 (web class 1: n = 0.044, alpha =
    // (1 + n A / Avz) / 2 = 0.627): A_eff = 80 rho_f + 16.8 with rho_f of the
    // outstand c/t 19.4 in compression (lambda_p = 19.4 / 18.623 = 1.04172,
    // rho = (1.04172 - 0.188) / 1.04172^2 = 0.78670): A_eff = 79.736,
    // N_Rd = 79.736 x 23.5 = 1873.8 kN; both effective moduli formed.
    core::Model m = Model(I_pasy_klasy_4(), 0, -100, 20, 2, 0, 10);
    ScriptedPort port;
    Klasa_i_nosnosc(m, port, 8, 3);
    EXPECT_EQ(m.Kontynuacja, -1);
    const double lp = 19.4 / (28.4 * std::sqrt(0.43)), rho = (lp - 0.188) / (lp * lp);
    EXPECT_NEAR(m.Wyniki_0[S::kod8::N_Rd], (80 * rho + 16.8) * 23.5, 1e-2);
    EXPECT_NEAR(m.Wartosci_lok[0].A_eff, 80 * rho + 16.8, 1e-4);
    EXPECT_GT(m.Wartosci_lok[0].Wy_eff, 0);
    EXPECT_GT(m.Wartosci_lok[0].Wz_eff, 0);
    EXPECT_NEAR(m.Wyniki_0[S::kod8::M_y_Rd], m.Wartosci_lok[0].Wy_eff * 0.235, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::kod8::M_z_Rd], m.Wartosci_lok[0].Wz_eff * 0.235, 1e-3);
    EXPECT_EQ(m.Wariant_0, 0);
    EXPECT_EQ(m.Klasa_0.Tekst, "4");
}

}  // namespace
