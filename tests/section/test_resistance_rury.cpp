// The moment resistances of a rectangular tube reduced for the axial force
// (6.39), (6.40), on the program's own section properties.
#include <gtest/gtest.h>

#include "core/sloty_wynikow.h"
#include "scripted_port.h"
#include "section/check.h"
#include "section/properties.h"
#include "test_catalogue_folder.h"

using testing_support::Folder_programu;
using testing_support::ScriptedPort;
namespace S = core::sloty;

namespace {

// A tube's properties as the program computes them, class 1, gamma_M 1.0,
// with the axial force N and the moments My, Mz.
core::Model Rura(float h, float b, float t, float r, float fy, float N, float My, float Mz) {
    core::Model m;
    m.Kod_przekroju = "RURP";
    m.Wymiary = {h, b, t, t, r};
    ScriptedPort port;
    EXPECT_TRUE(section::Charakterystyki_przekroju(m, port));
    m.Granica_plast = fy;
    m.gamaM = 1;
    m.Klasa_0.Klasa = 1;
    m.Kontynuacja = -1;
    m.Sily = {};
    m.Sily[0] = N;
    m.Sily[1] = My;
    m.Sily[2] = Mz;
    return m;
}

}  // namespace

// M_N,y,Rd = M_pl,y,Rd (1 - n) / (1 - 0.5 a_w), a_w = (A - 2 b t) / A <= 0.5,
// and M_N,z,Rd = M_pl,z,Rd (1 - n) / (1 - 0.5 a_f), a_f = (A - 2 h t) / A
// <= 0.5, neither above M_pl,Rd; alpha = beta = 1.66 / (1 - 1.13 n^2).
//
// SHS 150 x 150 x 6.3, r 6.3 (inner), S355: centre-line corner radius
// a = 3.15 + 6.3 = 9.45, arc pi a / 2 = 14.844, straight walls 150 - 6.3 -
// 18.9 = 124.8 mm; A = 2 (124.8 + 124.8 + 29.688) 6.3 / 100 = 35.1903 cm2.
// N = 589.7 kN: n = 589.7 / (35.1903 x 35.5 = 1249.26) = 0.47204;
// a_w = a_f = (35.1903 - 2 x 15 x 0.63) / 35.1903 = 16.2903 / 35.1903 =
// 0.46292; M_N / M_pl = 0.52796 / (1 - 0.23146) = 0.68696 (a_w = 0.5 A/A
// capped at 0.25 gave 0.52796 / 0.75 = 0.70395); alpha = 1.66 / (1 - 1.13 x
// 0.22282) = 2.21863.
//
// RHS 200 x 100 x 4, r 4, S235, n = 0.4: a = 6, arc 9.42478, walls 184 and
// 84 mm; A = 2 (184 + 84 + 18.84956) 4 / 100 = 22.94796 cm2; a_w = (22.948
// - 8) / 22.948 = 0.6514, so 0.5: M_N,y / M_pl,y = 0.6 / 0.75 = 0.8; a_f =
// (22.94796 - 16) / 22.94796 = 0.30277: M_N,z / M_pl,z = 0.6 / 0.848615 =
// 0.70703 (the walls parallel to b with their corners, 0.5 x 7.474 /
// 22.948 = 0.16285, gave 0.6 / 0.83715 = 0.71672).
//
// SHS at n = 0.1: 0.9 / 0.76854 = 1.171, held at M_pl,Rd.
TEST(NosnoscRuryProstokatnej, ZredukowaneMomentyWedlugA_wIA_f) {
    struct P {
        const char* opis;
        float h, b, t, r, fy;
        double n;
        double MNy, MNz, alfa;  // M_N / M_pl
    } tabela[] = {
        {"SHS 150x150x6.3 S355, N 589.7", 150, 150, 6.3f, 6.3f, 355, -1, 0.68696, 0.68696, 2.21863},
        {"RHS 200x100x4 S235, n 0.4", 200, 100, 4, 4, 235, 0.4, 0.8, 0.70703, 1.66 / (1 - 1.13 * 0.16)},
        {"SHS 150x150x6.3, n 0.1: M_pl", 150, 150, 6.3f, 6.3f, 355, 0.1, 1.0, 1.0, 1.66 / (1 - 1.13 * 0.01)},
    };
    for (const P& p : tabela) {
        Folder_programu folder;
        core::Model m = Rura(p.h, p.b, p.t, p.r, p.fy, 0, 1, 1);
        const double Npl = m.Wlasciwosci.A * 0.1 * p.fy;
        m.Sily[0] = p.n < 0 ? -589.7f : static_cast<float>(-p.n * Npl);
        ScriptedPort port;
        section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 3);
        const auto& w = m.Wyniki_0;
        ASSERT_GT(w[S::kod7::M_y_Rd], 0) << p.opis;
        EXPECT_NEAR(w[S::kod7::M_N_y_Rd] / w[S::kod7::M_y_Rd], p.MNy, 2e-4) << p.opis;
        EXPECT_NEAR(w[S::kod7::M_N_z_Rd] / w[S::kod7::M_z_Rd], p.MNz, 2e-4) << p.opis;
        EXPECT_NEAR(w[S::kod7::alfa], p.alfa, 1e-4) << p.opis;
        EXPECT_EQ(m.Wariant_0, 1) << p.opis;
        EXPECT_FLOAT_EQ(m.M_N_Rd[0], w[S::kod7::M_N_y_Rd]) << p.opis;
    }
}

// The SHS above: A = 35.1903 cm2 and W_pl = 2 t (124.8^2 / 4 + 143.7 x
// 124.8 / 2 + 29.688 (62.4 + 0.637 x 9.45)) / 1000 = 12.6 x 14891.88 / 1000
// = 187.638 cm3, so M_pl,Rd = 66.611 kNm and M_N,Rd = 0.68696 x 66.611 =
// 45.759 kNm; the same in force state 8 with a shear below half its
// resistance (V_pl,z = 17.595 x 35.5 / sqrt 3 = 360.6 kN).
TEST(NosnoscRuryProstokatnej, TeSameMomentyZeScinaniem) {
    Folder_programu folder;
    core::Model m = Rura(150, 150, 6.3f, 6.3f, 355, -589.7f, 20, 0);
    EXPECT_NEAR(m.Wlasciwosci.A, 35.1903, 1e-3);
    EXPECT_NEAR(m.Wlasciwosci.Wypl, 187.638, 2e-3);
    ScriptedPort port;
    section::Nosnosc_przekroju(m, port, 0, 7, m.Klasa_0, 1);
    EXPECT_NEAR(m.Wyniki_0[S::kod7::M_N_y_Rd], 45.759, 2e-3);

    core::Model m8 = Rura(150, 150, 6.3f, 6.3f, 355, -589.7f, 20, 0);
    m8.Sily[4] = 50;
    m8.Wyniki_0[S::kod8::V_pl_y_Rd] = m8.Wyniki_0[S::kod8::V_pl_z_Rd] = 360.6f;
    section::Nosnosc_przekroju(m8, port, 0, 8, m8.Klasa_0, 1);
    EXPECT_EQ(m8.Wariant_0, 1);
    EXPECT_NEAR(m8.Wyniki_0[S::kod8::M_N_y_Rd], 45.759, 2e-3);
}
