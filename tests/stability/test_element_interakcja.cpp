// The member verdict of every section kind and loading scheme against values
// worked out by hand from EN 1993-1-1: 6.61 and 6.62 with the factors of
// Annex B (Table B.2 for I-sections, Table B.1 for tubes), the buckling
// length about z, the sway rule, the equivalent flange of 6.3.2.4 with k_c
// of Table 6.6 and curve d for welded sections, and the curves of Table 6.2
// for thick flanges.
#include <gtest/gtest.h>

#include <cmath>

#include "core/wyniki_elementu.h"
#include "scripted_port.h"
#include "stability/element.h"
#include "test_element_wspolne.h"

using namespace element_testy;
using testing_support::ScriptedPort;

namespace {

// Rolled IPE 500 of S235 as the catalogue row gives it: h 500, b 200, tw
// 10.2, tf 16, r 21 mm; A 115.52, Jy 48198.5, Jz 2141.7 cm4;
// i_y = sqrt(48198.5 / 115.52) = 20.4262, i_z = sqrt(2141.7 / 115.52) =
// 4.30577 cm; Avz = A - 2 b tf = 115.52 - 64 = 51.52 cm2;
// W_pl,y = (200 16 484 + 10.2 468^2 / 4 + 4 94.654 (234 - 4.6906)) / 1000 =
// 2194.12 cm3 (plates and root fillets), W_pl,z = 335.88 cm3.
core::Model IPE500() {
    core::Model m = IPE300();
    m.Wymiary = {500, 200, 16, 10.2f, 21};
    auto& w = m.Wlasciwosci;
    w.A = 115.52f;
    w.Jy = 48198.5f;
    w.Jz = 2141.7f;
    w.Wy = 1927.94f;
    w.Wz = 214.17f;
    w.Wypl = 2194.12f;
    w.Wzpl = 335.88f;
    w.Avz = 51.52f;
    w.Avy = 64;
    w.Promien_iy = 20.4262f;
    w.Promien_iz = 4.30577f;
    w.Tmax = 16;
    return m;
}

// An unrestrained IPE 500 beam-column of S235: 6000 mm in both planes,
// mu = 1, lateral-torsional buckling length 6000 mm, N = -189.0 kN (0.2
// chi_z N_Rd), M_y,a = 270.1 kNm, M_y,b = 0.
//   N_Rd = 0.1 115.52 235 = 2714.72 kN
//   lambda_y = 6000 / (204.262 93.9) = 0.31282, curve a: chi_y = 0.97448
//   lambda_z = 6000 / (43.0577 93.9) = 1.48400, curve b:
//     Phi_z = 0.5 (1 + 0.34 1.28400 + 1.48400^2) = 1.81941, chi_z = 0.34819
//   n_y = 189 / (0.97448 2714.72) = 0.07144, n_z = 189 / (0.34819 2714.72) = 0.19995
//   C_my = C_m,LT = 0.6 + 0.4 0 = 0.6 (Table B.3, psi = 0)
//   6.3.2.4: k_c = max(sqrt(0.6), 1 / 1.33) = 0.77460; i_f,z = sqrt(2141.7 /
//   (115.52 - 2 51.52 / 3)) = 5.13656 cm; lambda_f = 6000 0.77460 / (939
//   5.13656) = 0.96358; Phi = 0.5 (1 + 0.49 0.76358 + 0.92849) = 1.15132;
//   chi_LT = 1.1 / (1.15132 + 0.63012) = 0.61748
//   The member is class 3: class 1 under N + M_y at end a, but end b has
//   N alone and the web is class 3 in compression (41.8 > 38). So the
//   elastic forms and W_el,y:
//   k_yy = 0.6 (1 + 0.6 0.31282 0.07144) = 0.60805
//   Table B.2, class 3: k_zy = max(1 - 0.05 1.48400 / (0.6 - 0.25) 0.19995,
//     1 - 0.05 / 0.35 0.19995) = max(0.95761, 0.97144) = 0.97144
//   M_y,Rd = 1927.94 0.235 = 453.07 kNm (W_pl gave 515.62)
//   u_z (6.62) = 0.19995 + 0.97144 270.1 / (0.61748 453.07) = 0.19995 + 0.93789 = 1.13784
//   (with W_pl and the plastic k_zy = 0.94287 it was 0.99985)
TEST(Interakcja_elementu, IPE500SlupBelkaTablicaB2) {
    core::Model m = IPE500();
    m.Sily[0] = -189.0f;
    m.Sily[1] = 270.1f;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 3, {{"Vq_Hm8A", Dlugosci(6000, 6000)}, {"Vq_Hm9", Stezenia(0, 6000)}}));
    EXPECT_EQ(m.Wyniki_el->Klasa_elementu, 3);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.34819f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 0.96358f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.61748f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 0.60805f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.97144f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 453.07f, 0.01f);
    const auto [uy, uz] = Wspolczynniki_interakcji(m, 189.0);
    EXPECT_NEAR(uz, 1.13784, 2e-4);
    EXPECT_LT(uy, uz);
}

// The buckling length about z is mu_z L_z of the buckling-length dialog;
// the length typed in the restraint dialog serves lateral-torsional
// buckling alone (6.3.1.3, 6.3.2.4). IPE 300, member 4000 mm, 3000 mm
// typed: lambda_z = 4000 / 3145.65 = 1.27160, chi_z = 0.44082 (curve b),
// where the typed length gave 3000 / 3145.65 = 0.95370 and chi_z 0.62662;
// lambda_f stays 3000 0.77460 / (939 4.05670) = 0.61004.
TEST(Interakcja_elementu, DlugoscWyboczeniowaZ) {
    core::Model m = IPE300();
    m.Sily[0] = -200;
    m.Sily[1] = 40;
    m.Schemat_preta = 3;
    m.Zginanie_xz = true;
    ScriptedPort port;
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, 4000)).oczekuj_okna("Vq_Hm9", Stezenia(0, 3000));
    stability::Sprawdz_element(m, port);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 1.27160f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.44082f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 0.61004f, 5e-5f);
}

// A rectangular tube bent about z by its span moment alone takes Table
// B.1's k_zy = 0.6 k_yy (class 1); 0 is left for a member with no bending
// about z at all.
// RHS 200 x 100 x 6.3 hot-finished, S355 (eps 0.81362): A 35.8 cm2, i_y 7.15,
// i_z 4.14 cm, W_pl,y 228, W_pl,z 140 cm3; walls (200 - 2 (9.45 + 6.3)) / 6.3
// = 26.75 <= 33 eps = 26.85: class 1. N = -300, M_y,a = M_y,b = 30 kNm, M3z
// = 10 kNm under a uniform load, L = 3000 mm pinned.
//   N_Rd = 0.1 35.8 355 = 1270.9 kN
//   lambda_y = 3000 / (71.5 93.9 0.81362) = 0.54920, curve a: chi_y = 0.90826
//   lambda_z = 3000 / (41.4 93.9 0.81362) = 0.94850, curve a: chi_z = 0.70131
//   n_y = 300 / (0.90826 1270.9) = 0.25989, n_z = 300 / (0.70131 1270.9) = 0.33659
//   C_my = 1.0 (psi = 1), C_mz = 0.95 (uniform load, no end moments)
//   k_yy = 1.0 min(1 + 0.34920 0.25989, 1 + 0.8 0.25989) = 1.09076
//   k_zz = 0.95 min(1 + 0.74850 0.33659, 1 + 0.8 0.33659) = 1.18934, k_yz = 0.6 k_zz = 0.71360
//   k_zy = 0.6 k_yy = 0.65445
//   M_y,Rd = 228 0.355 = 80.94, M_z,Rd = 140 0.355 = 49.70 kNm
//   chi_LT (curve d) of the closed section over L = 3000, C1 1.0 (psi 1), with
//   I_z 603.8 cm4 and I_t = 4 A_m^2 t / p: a = 3.15 + 9.45 = 12.6, A_m =
//   193.7 x 93.7 - (4 - pi) 12.6^2 = 18013.39 mm2, p = 2 (168.5 + 68.5) + 2 pi 12.6
//   = 553.168 mm, I_t = 1478.2 cm4; M_cr = pi / 3000 sqrt(210000 603.8e4 81000
//   1478.2e4) = 1290.3 kNm, lambda_LT = sqrt(80.94 / 1290.3) = 0.25046,
//   Phi = 0.55054, chi_LT = 0.96079
//   u_y = 0.25989 + 1.09076 30 / (0.96079 80.94) + 0.71360 10 / 49.70 = 0.82425
//   u_z = 0.33659 + 0.65445 30 / (0.96079 80.94) + 1.18934 10 / 49.70 = 0.82836 (0.57589 with k_zy = 0)
TEST(Interakcja_elementu, RuraProstokatnaKzyPrzyZginaniuZ) {
    auto rhs = [] {
        core::Model m = IPE300();
        m.Kod_przekroju = "RURP";
        m.Wymiary = {200, 100, 6.3f, 0, 9.45f};
        auto& w = m.Wlasciwosci;
        w.A = 35.8f;
        w.Promien_iy = 7.15f;
        w.Promien_iz = 4.14f;
        w.Wypl = 228;
        w.Wzpl = 140;
        w.Wy = 183;
        w.Wz = 123;
        w.Tmax = 6.3f;
        m.Nr_stali = 2;
        m.Granica_plast = 355;
        m.Eps = 0.81362f;
        m.Sily[0] = -300;
        m.Sily[1] = 30;
        m.Sily[6] = 30;
        return m;
    };
    core::Model m = rhs();
    m.M3z = 10;
    m.Charobcz = 1;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 3, {{"Vq_Hm8A", Dlugosci(3000, 3000)}}));
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.70131f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 1.09076f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kzz, 1.18934f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.65445f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.96079f, 5e-5f);
    const auto [uy, uz] = Wspolczynniki_interakcji(m, 300);
    EXPECT_NEAR(uy, 0.82425, 2e-4);
    EXPECT_NEAR(uz, 0.82836, 2e-4);

    // No bending about z at all: k_zy = 0 (Table B.1, note).
    core::Model b = rhs();
    ScriptedPort p2;
    stability::Schemat_elementu(b, p2);
    p2.oczekuj_okna("Vq_Hm8A", Dlugosci(3000, 3000));
    stability::Sprawdz_element(b, p2);
    EXPECT_FLOAT_EQ(b.Wyniki_el->Kzy, 0.0f);
}

// Circular tube 168.3 x 8, S235 (A 40.3 cm2, i 5.67 cm, W_pl 206 cm3, D / t
// = 21.0: class 1), hot-finished, bent about both axes: 6.61 and 6.62 with
// Table B.1, in place of the square-root sum of the moment terms.
// N = -300, M_y,a = 20, M_z,a = 10 kNm (linear, b ends 0), L = 3000 mm pinned.
//   N_Rd = 947.05 kN, M_Rd = 48.41 kNm
//   lambda = 3000 / (56.7 93.9) = 0.56347, curve a: chi = 0.90332 (both axes)
//   n = 300 / (0.90332 947.05) = 0.35068
//   C_my = C_mz = 0.6 (psi = 0); k_yy = k_zz = 0.6 (1 + 0.36347 0.35068) = 0.67648
//   k_yz = 0.6 k_zz = 0.40589, k_zy = 0.6 k_yy = 0.40589; chi_LT = 1
//   u_y = 0.35068 + 0.67648 20 / 48.41 + 0.40589 10 / 48.41 = 0.71400
//   u_z = 0.35068 + 0.40589 20 / 48.41 + 0.67648 10 / 48.41 = 0.65810
//   (the square-root sum gave 0.35068 + sqrt(0.27948^2 + 0.12394^2) = 0.65640)
TEST(Interakcja_elementu, RuraOkraglaTablicaB1) {
    core::Model m = IPE300();
    m.Kod_przekroju = "RURA";
    m.Wymiary = {168.3f, 168.3f, 8, 8, 0};
    auto& w = m.Wlasciwosci;
    w.A = 40.3f;
    w.Promien_iy = w.Promien_iz = 5.67f;
    w.Wypl = w.Wzpl = 206;
    w.Wy = w.Wz = 154;
    w.Tmax = 8;
    m.Sily[0] = -300;
    m.Sily[1] = 20;
    m.Sily[2] = 10;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 3, {{"Vq_Hm8A", Dlugosci(3000, 3000)}}));
    EXPECT_NEAR(m.Wyniki_el->Chi_y, 0.90332f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 0.67648f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.40589f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Kyz, 0.40589f, 5e-5f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_LT, 1.0f);
    const auto [uy, uz] = Wspolczynniki_interakcji(m, 300);
    EXPECT_NEAR(uy, 0.71400, 2e-4);
    EXPECT_NEAR(uz, 0.65810, 2e-4);
}

// A circular tube in bending alone (scheme 2) gets its member check: 6.61
// and 6.62 without the axial term, chi_LT = 1, the factors of Table B.1 at
// N_Ed = 0. CHS 168.3 x 8 S235, M3y = 30 kNm under a uniform load.
//   C_my = 1.0 (no end moments), k_yy = 1.0, k_zy = 0.6 k_yy = 0.6
//   u_y = 1.0 30 / 48.41 = 0.61971, u_z = 0.6 30 / 48.41 = 0.37182
TEST(Interakcja_elementu, RuraOkraglaZginanaBezSily) {
    core::Model m = IPE300();
    m.Kod_przekroju = "RURA";
    m.Wymiary = {168.3f, 168.3f, 8, 8, 0};
    auto& w = m.Wlasciwosci;
    w.A = 40.3f;
    w.Promien_iy = w.Promien_iz = 5.67f;
    w.Wypl = w.Wzpl = 206;
    w.Wy = w.Wz = 154;
    w.Tmax = 8;
    m.M3y = 30;
    m.Charobcy = 1;
    m.Lycr = m.Lzcr = 4000;
    ScriptedPort port;  // no message: the member is checked
    ASSERT_TRUE(Sprawdz(m, port, 2, {}));
    EXPECT_FLOAT_EQ(m.Wyniki_el->Kyy, 1.0f);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_My, 30.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_LT, 1.0f);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 48.41f, 1e-3f);
    const auto [uy, uz] = Wspolczynniki_interakcji(m, 0);
    EXPECT_NEAR(uy, 0.61971, 1e-4);
    EXPECT_NEAR(uz, 0.37182, 1e-4);
}

// An IPE 200 purlin, 6 m, N = 0, span moments M3y 60 and M3z 5 kNm under
// uniform loads (scheme 4): it gets a member verdict, well above 1.
// IPE 200 (published): A 28.48, Jz 142.4 cm4, i_z 2.24, i_y 8.26 cm,
// W_pl,y 220.6, W_pl,z 44.61 cm3, Avz = A - 2 b tf = 28.48 - 2 10 0.85 = 11.48 cm2.
//   M_y,Rd = 220.6 0.235 = 51.841, M_z,Rd = 44.61 0.235 = 10.483 kNm
//   C_m,LT = 0.95 (uniform, no end moments), k_c = max(sqrt(0.95), 0.94) = 0.97468
//   i_f,z = sqrt(142.4 / (28.48 - 2 11.48 / 3)) = sqrt(142.4 / 20.8267) = 2.61485 cm
//   lambda_f = 6000 0.97468 / (939 2.61484) = 2.38178
//   Phi = 0.5 (1 + 0.49 2.18178 + 5.67289) = 3.87098, chi_LT = 1.1 / (3.87098 + 3.05150) = 0.15890
//   C_my = 1.0 (no end moments in the plane), k_yy = C_my = 1.0
//   C_mz = 0.95 (Table B.3, uniform load, no end moments), k_zz = C_mz = 0.95, k_yz = 0.6 k_zz = 0.57
//   lambda_z = 6000 / (22.4 93.9) = 2.85258 >= 0.4: Table B.2 at N_Ed = 0, k_zy = 1.0
//   u_y = 60 / (0.15890 51.841) + 0.57 5 / 10.483 = 7.28361 + 0.27186 = 7.55547
//   u_z = 1.0 60 / (0.15890 51.841) + 0.95 5 / 10.483 = 7.28361 + 0.45310 = 7.73671
TEST(Interakcja_elementu, PlatewIPE200Schemat4) {
    core::Model m = IPE300();
    m.Wymiary = {200, 100, 8.5f, 5.6f, 12};
    auto& w = m.Wlasciwosci;
    w.A = 28.48f;
    w.Jz = 142.4f;
    w.Wypl = 220.6f;
    w.Wzpl = 44.61f;
    w.Wy = 194.3f;
    w.Wz = 28.47f;
    w.Avz = 11.48f;
    w.Promien_iy = 8.26f;
    w.Promien_iz = 2.24f;
    w.Tmax = 8.5f;
    m.M3y = 60;
    m.M3z = 5;
    m.Charobcy = m.Charobcz = 1;
    m.Lycr = m.Lzcr = 6000;
    ScriptedPort port;
    port.oczekuj_okna("Vq_PrzypB4", [](core::Model& mm) { mm.Kontynuacja = -1; });
    stability::Schemat_elementu(m, port);
    ASSERT_EQ(m.Schemat_preta, 4);
    port.oczekuj_okna("Vq_Hm9", Stezenia(0, 6000));
    stability::Sprawdz_element(m, port);
    ASSERT_EQ(m.Kontynuacja, -1);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 2.38178f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.15890f, 5e-5f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Kyy, 1.0f);
    EXPECT_NEAR(m.Wyniki_el->Kzz, 0.95f, 1e-6f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Kzy, 1.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_My, 60.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_Mz, 5.0f);
    const auto [uy, uz] = Wspolczynniki_interakcji(m, 0);
    EXPECT_NEAR(uy, 7.55547, 2e-3);
    EXPECT_NEAR(uz, 7.73671, 2e-3);
}

// 6.3.2.4(3)B: a welded section with h / t_f <= 44 eps takes curve d for
// chi_LT, raised by 1.1. Welded I 400 x 200 x 20 x 10, S235, beam 6000 mm,
// M3y = 100 kNm uniform (scheme 2): h / t_f = 20 <= 44.
//   A = (360 10 + 2 200 20) / 100 = 116 cm2, Avz = 36 cm2,
//   J_z = (20 200^3 / 6 + 360 10^3 / 12) / 10^4 = 2669.67 cm4
//   i_f,z = sqrt(2669.67 / (116 - 24)) = 5.38685 cm; k_c = max(sqrt(0.95), 0.94) = 0.97468
//   lambda_f = 6000 0.97468 / (939 5.38685) = 1.15615
//   curve d: Phi = 0.5 (1 + 0.76 0.95615 + 1.33668) = 1.53167,
//   chi_LT = 1.1 / (1.53167 + 1.00468) = 0.43370 (curve c gave 0.50075)
TEST(Interakcja_elementu, SpawanyKrzywaD) {
    core::Model m = IPE300();
    m.Kod_przekroju = "DTSS";
    m.Wymiary = {400, 200, 20, 10, 0};
    auto& w = m.Wlasciwosci;
    w.A = 116;
    w.Avz = 36;
    w.Avy = 80;
    w.Jz = 2669.67f;
    w.Wy = 1700;
    w.Wypl = 1900;
    w.Tmax = 20;
    m.M3y = 100;
    m.Charobcy = 1;
    m.Lycr = 6000;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 2, {}));
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 1.15615f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.43370f, 5e-5f);
}

// 6.3.2.4: k_c is no smaller than Table 6.6 gives. IPE 300 beam of 5000 mm
// with fixed ends under a uniform load: M_y,a = M_y,b = -100, M3y = 50 kNm.
//   Table B.3: psi = 1, alpha_s = 50 / -100 = -0.5: C_m,LT = 0.1 + 0.4 = 0.5;
//   sqrt(0.5) = 0.70711 < Table 6.6 0.90: k_c = 0.90
//   lambda_f = 5000 0.90 / (939 4.05670) = 1.18134 (0.92815 with sqrt(C_m,LT))
//   Phi = 0.5 (1 + 0.49 0.98134 + 1.39556) = 1.43821, chi_LT = 1.1 / (1.43821 + 0.82032) = 0.48705
//   M_Ed / (chi_LT M_y,Rd) = 100 / (0.48705 147.674) = 1.39033 (1.05659 with sqrt(C_m,LT))
TEST(Interakcja_elementu, KcTablicy66Utwierdzona) {
    core::Model m = IPE300();
    m.Sily[1] = -100;
    m.Sily[6] = -100;
    m.M3y = 50;
    m.Charobcy = 1;
    m.Lycr = 5000;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 2, {}));
    EXPECT_NEAR(m.Wyniki_el->Wsp_Cm[0], 0.5f, 1e-6f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 1.18134f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.48705f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_0[S2::M_max] / (m.Wyniki_0[S2::M_Rd] * m.Wyniki_0[S2::chi_LT]), 1.39033f, 2e-4f);
}

}  // namespace
