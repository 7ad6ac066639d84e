// The shear areas of EN 1993-1-1 6.2.6(3) in the shear resistance, the
// shear reduction and the combined checks, on the shipped IPE 300 and on a
// rectangular tube computed from its dimensions.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sloty_wynikow.h"
#include "scripted_port.h"
#include "section/check.h"
#include "section/properties.h"
#include "test_catalogue_folder.h"

using testing_support::Folder_programu;
using testing_support::ScriptedPort;
namespace S = core::sloty;

namespace {

// IPE 300 of the shipped catalogue (h 300, b 150, tw 7.1, tf 10.7, r 15,
// A 53.812 cm2) in S235 with gamma_M0 = 1.0, its properties computed.
core::Model IPE300(const Folder_programu& folder, float N, float My, float Vz) {
    folder.kopiuj("dipe.WAL");
    core::Model m;
    m.Kod_przekroju = "DTWA";
    m.Typ_profilu = 3;
    m.Rozmiar_profilu = 11;
    m.Granica_plast = m.Granica_plast_40 = 235;
    m.gamaM = 1.0f;
    m.Eps = 1;
    m.Kontynuacja = -1;
    ScriptedPort port;
    EXPECT_TRUE(section::Charakterystyki_przekroju(m, port));
    m.Sily = {};
    m.Sily[0] = N;
    m.Sily[1] = My;
    m.Sily[4] = Vz;
    return m;
}

}  // namespace

TEST(Pola_scinania, ipe_300_shear_resistance_is_the_published_348_kn) {
    // Av = A - 2 b tf + (tw + 2 r) tf = 53.81 - 32.10 + 3.71 x 1.07
    //    = 25.68 cm2 (above hw tw = 27.86 x 0.71 = 19.78 cm2);
    // V_pl,z,Rd = 25.68 x 23.5 / sqrt(3) = 348.4 kN (A - 2 b tf alone gave
    // 294.6 kN). Vz = 100 kN: 100 / 348.4 = 0.287.
    Folder_programu folder;
    core::Model m = IPE300(folder, 0, 0, 100);
    EXPECT_NEAR(m.Wlasciwosci.Pole_scinania_z, 25.68, 0.005);
    m.Os_zginania = 1;  // shear Vz
    m.Klasa_0.Klasa = 1;
    ScriptedPort port;
    section::Nosnosc_przekroju(m, port, 0, 4, m.Klasa_0, 0);
    EXPECT_NEAR(m.Wyniki_0[S::kod4::V_pl_Rd], 348.4, 0.05);
    EXPECT_NEAR(m.Wyniki_0[S::kod4::v], 0.2870, 0.0005);
}

TEST(Pola_scinania, ipe_300_high_shear_reduces_by_the_rho_of_its_shear_area) {
    // N = -100 kN, My = 50 kNm, Vz = 200 kN (code 8, sub-code 1), class 1.
    //   Av = 53.812 - 32.1 + 3.9697 = 25.6817 cm2, V_pl,z,Rd = 348.442 kN;
    //   v = 200 / 348.442 = 0.57398, rho = (2 v - 1)^2 = 0.14797^2 = 0.021894
    //   (on A - 2 b tf the ratio 0.679 gave rho = 0.128, 5.8 times more);
    //   N_Rd = 53.812 x 23.5 = 1264.58 kN, N_V,Rd = N_Rd - rho Av fy =
    //   1264.58 - 0.021894 x 25.6817 x 23.5 = 1251.37 kN;
    //   M_f = 150 x 235 x 10.7 x 289.3 / 1e6 = 109.117 kNm, W_pl,y = 628.356
    //   (plates and root fillets), M_y,Rd = 147.664 kNm:
    //   M_y,V,Rd = (1 - rho)(M_y,Rd - M_f) + M_f = 0.978106 x 38.547 + 109.117 = 146.820.
    Folder_programu folder;
    core::Model m = IPE300(folder, -100, 50, 200);
    ScriptedPort port;
    section::Klasa_przekroju(m, port, 8, 1, 0);
    ASSERT_EQ(m.Kontynuacja, -1);
    section::Nosnosc_przekroju(m, port, 0, 8, m.Klasa_0, 1);
    const core::Blok_wynikow& w = m.Wyniki_0;
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
    EXPECT_NEAR(w[4], 348.442, 0.01) << "V_pl,z,Rd";
    EXPECT_NEAR(m.Redukcja_scin_z, 0.021894, 0.000005);
    EXPECT_EQ(m.Redukcja_scin_y, 0);
    EXPECT_NEAR(w[0], 1264.58, 0.01);
    EXPECT_NEAR(w[7], 1251.37, 0.01) << "N_V,Rd";
    EXPECT_NEAR(w[10], 146.820, 0.01) << "M_y,V,Rd";
    EXPECT_EQ(m.Wariant_0, 2);
}

TEST(Pola_scinania, rectangular_tube_takes_a_h_over_b_plus_h) {
    // RHS 200 x 100 x 8, inner corner radius 12: A = 43.2425 cm2;
    // Av,z = A h / (b + h) = 28.828 cm2, V_pl,z,Rd = 28.828 x 23.5 / sqrt(3)
    // = 391.13 kN (the walls and corners, 29.62 cm2, gave 401.89 kN: unsafe).
    // Vz = 300 kN: 300 / 391.13 = 0.767.
    Folder_programu folder;
    core::Model m;
    m.Kod_przekroju = "RURP";
    m.Wymiary = {200, 100, 8, 0, 12};
    m.Granica_plast = 235;
    m.gamaM = 1.0f;
    m.Kontynuacja = -1;
    ScriptedPort port;
    ASSERT_TRUE(section::Charakterystyki_przekroju(m, port));
    m.Sily = {};
    m.Sily[4] = 300;
    m.Os_zginania = 1;
    m.Klasa_0.Klasa = 1;
    section::Nosnosc_przekroju(m, port, 0, 4, m.Klasa_0, 0);
    EXPECT_NEAR(m.Wyniki_0[S::kod4::V_pl_Rd], 391.13, 0.02);
    EXPECT_NEAR(m.Wyniki_0[S::kod4::v], 0.7670, 0.0005);
}
