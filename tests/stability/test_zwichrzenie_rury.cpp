// Lateral-torsional buckling of rectangular tubes: the elastic critical
// moment of the closed section, chi_LT on curve d, in every loading scheme,
// on the program's own section properties. The hand calculations use
// E = 210000 and G = 81000 MPa.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sloty_sil.h"
#include "core/wyniki_elementu.h"
#include "folder_katalogu.h"
#include "section/properties.h"
#include "stability/zwichrzenie_rury.h"
#include "test_element_wspolne.h"

using testing_support::ScriptedPort;
using namespace element_testy;

namespace {

namespace sily = core::sloty::sily;

// A tube of S355 (gamma_M 1.0) with its properties as the program computes
// them; r is the inner corner radius.
core::Model Rura(float h, float b, float t, float r) {
    core::Model m;
    m.Zadanie = 1;
    m.Kod_przekroju = "RURP";
    m.Wymiary = {h, b, t, t, r};
    ScriptedPort port;
    EXPECT_TRUE(section::Charakterystyki_przekroju(m, port));
    m.Nr_stali = 2;
    m.Granica_plast = m.Granica_plast_40 = 355;
    m.gamaM = 1.0f;
    m.Goraco_zimno = 0;
    m.Teksty[16] = TEKST_KRZYWEJ;
    m.Kontynuacja = -1;
    return m;
}

// RHS 300 x 100 x 8, r 8: centre-line corner radius a = 4 + 8 = 12, walls
// Hs = 300 - 8 - 24 = 268 and Bs = 100 - 8 - 24 = 68 mm.
//   J_z = 2 t (0.29756 a^3 + Bs^3 / 12 + Hs (Bs / 2 + a)^2 + 2 (pi a / 2) (Bs / 2 + 2 a / pi)^2) / 1e4
//       = 16 (514.2 + 26202.7 + 567088 + 65363) / 1e4 = 1054.67 cm4
//   A_m = (300 - 8) (100 - 8) - (4 - pi) 144 = 26740.39 mm2, p = 2 (268 + 68) + 2 pi 12 = 747.398 mm
//   I_t = 4 A_m^2 t / p = 4 x 26740.39^2 x 8 / 747.398 = 3061.49 cm4
//   W_pl,y = 2 t (Hs^2 / 4 + (h - t) Bs / 2 + 2 (pi a / 2) (Hs / 2 + 0.637 a)) / 1000
//          = 16 (17956 + 9928 + 37.699 x 141.644) / 1000 = 531.58 cm3; M_pl = 188.711 kNm
// (web c/t = (300 - 24) / 8 = 34.5 and flange (100 - 24) / 8 = 9.5: class 1)
core::Model RHS300x100x8() { return Rura(300, 100, 8, 8); }

}  // namespace

TEST(Zwichrzenie_rury, StalaSkrecaniaBredta) {
    // RHS 300 x 100 x 8 above: 3061.49 cm4. A box of sharp corners 100 x
    // 100 x 10 (r 0, a = 5: the corners rounded to the centre line):
    //   A_m = 90^2 - (4 - pi) 25 = 8078.54 mm2, p = 4 x 80 + 2 pi 5 = 351.416 mm
    //   I_t = 4 x 8078.54^2 x 10 / 351.416 / 1e4 = 742.85 cm4
    EXPECT_NEAR(stability::Stala_skrecania_rury({300, 100, 8, 8, 8}), 3061.49, 0.01);
    EXPECT_NEAR(stability::Stala_skrecania_rury({100, 100, 10, 10, 0}), 742.85, 0.01);
    // No wall left between the corners: no torsion constant.
    EXPECT_EQ(stability::Stala_skrecania_rury({20, 20, 10, 10, 5}), 0);
}

TEST(Zwichrzenie_rury, WspolczynnikC1ZWykresuMomentow) {
    struct P {
        core::int16 rodzaj;
        float M1, M2, Ms;
        double C1;
    } tabela[] = {
        {0, 60, 60, 0, 1.0},                  // psi 1: 1.88 - 1.40 + 0.52
        {0, 60, 0, 0, 1.88},                  // psi 0
        {0, 30, 60, 0, 1.88 - 0.70 + 0.13},   // psi 0.5: 1.31
        {0, -60, 60, 0, 2.7},                 // psi -1: 3.80, at most 2.7
        {0, 60, -30, 0, 2.7},                 // psi -0.5: 1.88 + 0.70 + 0.13 = 2.71, at most 2.7
        {0, -30, 60, 0, 2.7},                 // the same, the larger end b
        {0, 0, 0, 0, 1.0},                    // no end moments
        {1, 0, 0, 40, 1.13},                  // uniform load, simple span
        {2, 0, 0, 40, 1.35},                  // central point load
        {1, -50, -50, 25, 1.0},               // span load with end moments
        {2, 20, 0, 40, 1.0},                  //
        {-1, 60, 30, 0, 1.88 - 0.70 + 0.13},  // nothing selected: end moments
    };
    for (const P& p : tabela)
        EXPECT_NEAR(stability::Wspolczynnik_C1(p.rodzaj, p.M1, p.M2, p.Ms), p.C1, 1e-9)
            << p.rodzaj << " " << p.M1 << " " << p.M2 << " " << p.Ms;
}

TEST(Zwichrzenie_rury, ChiLTKrzywejD) {
    // curve d, alpha_LT 0.76: lambda 0.392158: Phi = 0.5 (1 + 0.76 x 0.192158 +
    // 0.153788) = 0.649914, chi = 1 / (0.649914 + sqrt(0.422388 - 0.153788)) = 0.856032
    EXPECT_NEAR(stability::Chi_LT_rury(0.392158), 0.856032, 1e-5);
    EXPECT_EQ(stability::Chi_LT_rury(0.2), 1.0f);
    EXPECT_EQ(stability::Chi_LT_rury(0), 1.0f);
    // just above the plateau: Phi = 0.5 (1 + 0.76 x 0.01 + 0.0441) = 0.52585,
    // chi = 1 / (0.52585 + sqrt(0.276518 - 0.0441 = 0.232418) = 0.482097) = 0.992115
    EXPECT_NEAR(stability::Chi_LT_rury(0.21), 0.992115, 1e-5);
}

// Scheme 2: RHS 300 x 100 x 8, S355, L = 6000 mm, M_y 60 / 60 kNm (psi 1, C1 1.0):
//   M_cr = pi / 6000 x sqrt(210000 x 1054.67e4 x 81000 x 3061.49e4) = 1227.09 kNm
//   lambda_LT = sqrt(188.711 / 1227.09) = 0.392158, chi_LT = 0.856032 (above)
// The equivalent flange gave chi_LT 1. A shorter L = 1500 mm: M_cr = 4 x
// 1227.09 = 4908.35 kNm, lambda_LT = 0.19608 <= 0.2: chi_LT 1.
TEST(Zwichrzenie_rury, Schemat2RuraProstokatna) {
    folder_katalogu::Folder folder;
    struct P {
        float L;
        double Mcr, lambda, chi;
    } tabela[] = {{6000, 1227.09, 0.392158, 0.856032}, {1500, 4908.35, 0.196079, 1.0}};
    for (const P& p : tabela) {
        core::Model m = RHS300x100x8();
        m.Sily[sily::M_y_a] = 60;
        m.Sily[sily::M_y_b] = 60;
        m.Lycr = p.L;
        m.Lzcr = 3000;  // not a length of a beam in bending alone
        ScriptedPort port;
        ASSERT_TRUE(Sprawdz(m, port, 2, {}));
        EXPECT_NEAR(m.Wyniki_0[S2::M_Rd], 188.711, 0.01);
        EXPECT_NEAR(m.Wyniki_el->M_cr, p.Mcr, 0.01 + 1e-5 * p.Mcr);
        EXPECT_NEAR(m.Wyniki_el->Smuklosc_LT_rury, p.lambda, 1e-5);
        EXPECT_NEAR(m.Wyniki_el->Chi_LT, p.chi, 1e-5);
        EXPECT_FLOAT_EQ(m.Wyniki_0[S2::chi_LT], m.Wyniki_el->Chi_LT);
        EXPECT_NEAR(m.Wyniki_el->It_rury, 3061.49, 0.01);
        EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_C1, 1.0f);
        EXPECT_FLOAT_EQ(m.Wyniki_el->Dlugosc_LT, p.L);
        // no equivalent flange, so no C_m,LT and no flange slenderness
        EXPECT_EQ(m.Wyniki_el->Smuklosc_LT, 0);
        EXPECT_EQ(m.Wyniki_el->Liczba_Cm, 0);
    }
}

// A square tube does not buckle laterally (SHS 150 x 150 x 6.3, 6000 mm,
// M_y 30 / 30): chi_LT 1 and no M_cr; the equivalent flange gave it a
// reduction. Bent about z alone, a rectangular tube has chi_LT 1 too.
TEST(Zwichrzenie_rury, Schemat2KwadratowaIZginanieWzgledemZ) {
    folder_katalogu::Folder folder;
    core::Model m = Rura(150, 150, 6.3f, 6.3f);
    m.Sily[sily::M_y_a] = 30;
    m.Sily[sily::M_y_b] = 30;
    m.Lycr = 6000;
    m.Wyniki_el->Chi_LT = 0.5f;
    m.Wyniki_el->M_cr = 99;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 2, {}));
    EXPECT_EQ(m.Wyniki_el->Chi_LT, 1.0f);
    EXPECT_EQ(m.Wyniki_0[S2::chi_LT], 1.0f);
    EXPECT_EQ(m.Wyniki_el->M_cr, 0);

    core::Model z = RHS300x100x8();
    z.Sily[sily::M_z_a] = 20;
    z.Sily[sily::M_z_b] = 20;
    z.Lycr = z.Lzcr = 6000;
    ScriptedPort port_z;
    ASSERT_TRUE(Sprawdz(z, port_z, 2, {}));
    EXPECT_EQ(z.Wyniki_el->Chi_LT, 1.0f);
    EXPECT_FALSE(stability::Rura_zwichrzenie(z));
}

// Scheme 3: RHS 120 x 80 x 5 hot-finished, r 5, S355, member 6150 mm (mu 1
// in both planes), N = -20.6 kN, uniform load with the span moment 29.67 kNm.
//   a = 7.5, Hs = 100, Bs = 60 mm; A = 2 (100 + 60 + 23.562) 5 / 100 = 18.3562 cm2
//   J_y = 10 (125.55 + 83333.3 + 60 x 57.5^2 + 23.562 x 54.7746^2) / 1e4 = 352.526 cm4
//   J_z = 10 (125.55 + 18000 + 100 x 37.5^2 + 23.562 x 34.7746^2) / 1e4 = 187.243 cm4
//   W_pl,y = 10 (2500 + 115 x 30 + 23.562 x 54.7775) / 1000 = 72.4066 cm3, M_pl,y = 25.7044 kNm
//   A_m = 115 x 75 - (4 - pi) 56.25 = 8576.71 mm2, p = 320 + 15 pi = 367.124 mm,
//   I_t = 4 x 8576.71^2 x 5 / 367.124 / 1e4 = 400.737 cm4
//   class 1 (c/t (120 - 15) / 5 = 21 < 33 eps = 26.85); N_Rd = 18.3562 x 35.5 = 651.645 kN
//   i_y = 4.38229, i_z = 3.19384 cm, lambda_1 = 93.9 x 0.813616 = 76.3985
//   lambda_y = 6150 / 3348.01 = 1.83690, curve a: chi_y = 0.260482
//   lambda_z = 6150 / 2440.05 = 2.52045, chi_z = 0.144462
//   C1 = 1.13: M_cr = 1.13 pi / 6150 x sqrt(210000 x 187.243e4 x 81000 x 400.737e4) = 206.224 kNm
//   lambda_LT = sqrt(25.7044 / 206.224) = 0.353048, curve d: chi_LT = 0.884387
//   C_my = 0.95 (no end moments), n_y = 20.6 / (0.260482 x 651.645) = 0.121360
//   k_yy = 0.95 min(1 + 1.63690 x 0.12136, 1 + 0.8 x 0.12136) = 1.042234
//   u_y = 0.121360 + 1.042234 x 29.67 / (0.884387 x 25.7044) = 1.481658
//   (with chi_LT = 1, as before: 1.324390)
TEST(Zwichrzenie_rury, Schemat3InterakcjaRuryProstokatnej) {
    folder_katalogu::Folder folder;
    core::Model m = Rura(120, 80, 5, 5);
    m.Sily[sily::N] = -20.6f;
    m.Charobcy = 1;
    m.M3y = 29.67f;
    m.Lycr = m.Lzcr = 6150;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 3, {{"Vq_Hm8A", Dlugosci(6150, 6150)}}));
    EXPECT_NEAR(m.Wyniki_0[S34::N_Rd], 651.645, 0.01);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 25.7044, 1e-3);
    EXPECT_NEAR(m.Wyniki_el->Chi_y, 0.260482, 1e-5);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.144462, 1e-5);
    EXPECT_NEAR(m.Wyniki_el->It_rury, 400.737, 1e-3);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_C1, 1.13f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Dlugosc_LT, 6150);
    EXPECT_NEAR(m.Wyniki_el->M_cr, 206.224, 1e-3);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_LT_rury, 0.353048, 1e-5);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.884387, 1e-5);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 1.042234, 1e-5);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_My, 29.67f);
    EXPECT_NEAR(Wspolczynniki_interakcji(m, 20.6).uy, 1.481658, 1e-4);
}

// Scheme 4: RHS 300 x 100 x 8 in tension N = +10 kN with M_y 60 / 60, the
// bending lengths 6000 (xz) and 3000 mm (xy): the tube is laterally free
// over the length of the plane xy, L = 3000:
//   M_cr = 2 x 1227.09 = 2454.18 kNm, lambda_LT = sqrt(188.711 / 2454.18) = 0.277298
//   Phi = 0.5 (1 + 0.76 x 0.077298 + 0.076894) = 0.567820, chi_LT = 0.940446
TEST(Zwichrzenie_rury, Schemat4DlugoscPlaszczyznyXy) {
    folder_katalogu::Folder folder;
    core::Model m = RHS300x100x8();
    m.Sily[sily::N] = 10;
    m.Sily[sily::M_y_a] = 60;
    m.Sily[sily::M_y_b] = 60;
    m.Lycr = 6000;
    m.Lzcr = 3000;
    m.Lscr = 777;  // of an earlier I-section: not this tube's
    ScriptedPort port;
    port.oczekuj_okna("Vq_PrzypB4", [](core::Model& mm) { mm.Kontynuacja = -1; });
    ASSERT_TRUE(Sprawdz(m, port, 4, {}));
    EXPECT_FLOAT_EQ(m.Wyniki_el->Dlugosc_LT, 3000);
    EXPECT_NEAR(m.Wyniki_el->M_cr, 2454.18, 0.01);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_LT_rury, 0.277298, 1e-5);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.940446, 1e-5);
}

// A length of 0 gives no critical moment: the message, and the run ends.
TEST(Zwichrzenie_rury, DlugoscZeroZatrzymuje) {
    folder_katalogu::Folder folder;
    core::Model m = RHS300x100x8();
    m.Sily[sily::M_y_a] = 60;
    m.Sily[sily::M_y_b] = 60;
    m.Lycr = 0;
    ScriptedPort port;
    port.oczekuj_komunikatu("Quorzel ", "długość zwichrzenia rury L");
    stability::Schemat_elementu(m, port);
    ASSERT_EQ(m.Schemat_preta, 2);
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, 0);
}
