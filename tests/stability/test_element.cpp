// The member check of each loading scheme against values worked out by hand
// from EN 1993-1-1 6.3.1, 6.3.2.4 and Annex B (method 2), with the dialogs
// played by the scripted port as their OK buttons leave the model.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/wyniki_elementu.h"
#include "scripted_port.h"
#include "stability/element.h"
#include "test_element_wspolne.h"

using namespace element_testy;
using testing_support::ScriptedPort;

namespace {

constexpr float TOL = 5e-5f;

// Scheme 1. IPE 300, S235, N = -300 kN, pinned in both planes, L = 4000 mm.
//   lambda_1 = 93.9 (eps = 1); curves for h/b = 2 > 1.2, tf <= 40: a (y), b (z)
//   lambda_y = 4000 / (10 * 12.46 * 93.9) = 4000 / 11699.94 = 0.34188
//   Phi_y = 0.5 (1 + 0.21 * 0.14188 + 0.34188^2) = 0.57334
//   chi_y = 1 / (0.57334 + sqrt(0.57334^2 - 0.34188^2)) = 0.96750
//   lambda_z = 4000 / (10 * 3.35 * 93.9) = 4000 / 3145.65 = 1.27160
//   Phi_z = 0.5 (1 + 0.34 * 1.07160 + 1.27160^2) = 1.49065
//   chi_z = 1 / (1.49065 + sqrt(1.49065^2 - 1.27160^2)) = 0.44082
//   N_Rd = 0.1 * 53.81 * 235 / 1.0 = 1264.535 kN; N / N_Rd = -0.23724
TEST(Sprawdz_element, Schemat1SlupIPE300) {
    core::Model m = IPE300();
    m.Sily[0] = -300;
    ScriptedPort port;
    stability::Schemat_elementu(m, port);
    ASSERT_EQ(m.Schemat_preta, 1);
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, 4000));
    m.Kontynuacja = -1;
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_y, 0.34188f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Fi_y, 0.57334f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_y, 0.96750f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 1.27160f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Fi_z, 1.49065f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.44082f, TOL);
    EXPECT_NEAR(m.Wyniki_0[S1::N_Rd], 1264.535f, 0.01f);
    EXPECT_NEAR(m.Wyniki_0[S1::n], -0.23724f, TOL);
    EXPECT_EQ(m.Klasa_0.Tekst, "2");
    EXPECT_EQ(m.Wyniki_el->Tekst_krzywej[0], std::string(TEKST_KRZYWEJ) + " y: a");
    EXPECT_EQ(m.Wyniki_el->Tekst_krzywej[1], std::string(TEKST_KRZYWEJ) + " z: b");
    EXPECT_EQ(m.Wyniki_el->Liczba_Cm, 0);
    EXPECT_EQ(m.Wyniki_el->Smuklosc_LT, 0.0f);
}

// A published worked example (UC 152x152x30, S275, pinned, L = 4.0 m, about
// z-z): eps = 0.9244, lambda_1 = 86.80, lambda_z = 4000 / (38.3 * 86.80) =
// 1.203, curve c (h/b = 1.03 <= 1.2, tf <= 100), Phi = 1.4694, chi = 0.4323.
TEST(Sprawdz_element, Schemat1PrzykladOpublikowanyUC152) {
    core::Model m = IPE300();
    m.Wymiary = {157.6f, 152.9f, 9.4f, 6.5f, 7.6f};
    m.Wlasciwosci.A = 38.3f;
    m.Wlasciwosci.Promien_iy = 6.76f;
    m.Wlasciwosci.Promien_iz = 3.83f;
    m.Wlasciwosci.Tmax = 9.4f;
    m.Nr_stali = 1;
    m.Granica_plast = 275;
    m.Sily[0] = -400;
    m.Schemat_preta = 1;
    ScriptedPort port;
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, 4000));
    stability::Sprawdz_element(m, port);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 1.2032f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Fi_z, 1.4694f, 2e-4f);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.4323f, 1e-4f);
    EXPECT_EQ(m.Wyniki_el->Tekst_krzywej[1], std::string(TEKST_KRZYWEJ) + " z: c");
}

// Class 4 in compression: the buckling-length dialog is shown, and the
// slenderness takes the factor sqrt(A_eff / A) (6.3.1.2).
// Welded I 1000 x 300 x 20 x 8, S235: web c/t = (1000 - 2 (4 + 20)) / 8 =
// 119 > 42 (class 4, cause 42), flange (300 - 16) / 40 = 7.1.
//   web: lambda_p = 119 / (28.4 * 2) = 2.09507, rho = (2.09507 - 0.22) /
//   2.09507^2 = 0.42719; A_eff = Avz rho + Avy = 76.8 * 0.42719 + 120 =
//   152.808 cm2 of A = 196.8; sqrt(152.808 / 196.8) = 0.88117
//   N_Rd = 0.1 * 152.808 * 235 = 3591.0 kN
//   lambda_z = 6000 / (10 * 6.764 * 93.9) * 0.88117 = 0.83242, curve c:
//   Phi = 0.5 (1 + 0.49 * 0.63242 + 0.83242^2) = 1.00140, chi = 0.64182
TEST(Sprawdz_element, Schemat1Klasa4SmukloscZPolemEfektywnym) {
    core::Model m = IPE300();
    m.Kod_przekroju = "DTSS";
    m.Wymiary = {1000, 300, 20, 8, 0};
    auto& w = m.Wlasciwosci;
    w.A = 196.8f;
    w.Avz = 76.8f;
    w.Avy = 120;
    w.Promien_iy = 42.0f;
    w.Promien_iz = 6.764f;
    w.Tmax = 20;
    m.Sily[0] = -1000;
    m.Schemat_preta = 1;
    m.Wyboczenie.Dlugosc_wybocz = {1, 1};  // stale lengths of an earlier run
    ScriptedPort port;
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(6000, 6000));
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_EQ(m.Klasa_0.Tekst, "4");
    EXPECT_NEAR(m.Wlasciwosci.A_eff, 152.808f, 0.01f);
    EXPECT_NEAR(m.Wyniki_0[S1::N_Rd], 3591.0f, 0.1f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 0.83242f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Fi_z, 1.00140f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.64182f, 1e-4f);
}

// Scheme 2. IPE 300 beam, S235, span moment M3y = 80 kNm under a uniform
// load, no end moments, L_y,cr = 5000 mm.
//   class about y 1: M_y,Rd = 0.001 * 628.4 * 235 = 147.674 kNm
//   C_m,LT = 0.95 (no end moments, Table B.3), kc = sqrt(0.95) = 0.97468
//   i_f,z = sqrt(603.8 / (53.81 - 2 * 25.68 / 3)) = sqrt(603.8 / 36.69) = 4.05670 cm
//   lambda_f = 5000 * 0.97468 / (939 * 4.05670) = 1.27936
//   Phi_LT = 0.5 (1 + 0.49 * 1.07936 + 1.27936^2) = 1.58283
//   chi_LT = 1.1 / (1.58283 + sqrt(1.58283^2 - 1.27936^2)) = 0.43741
TEST(Sprawdz_element, Schemat2BelkaIPE300) {
    core::Model m = IPE300();
    m.M3y = 80;
    m.Charobcy = 1;
    m.Lycr = 5000;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 2, {}));
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
    EXPECT_EQ(m.Klasa_0.Tekst, "1");
    EXPECT_NEAR(m.Wyniki_0[S2::M_Rd], 147.674f, 1e-3f);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S2::M_max], 80.0f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 1.27936f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_LT, 1.27936f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.43741f, TOL);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S2::chi_LT], m.Wyniki_el->Chi_LT);
    EXPECT_FLOAT_EQ(m.Lscr, 5000.0f);
    EXPECT_EQ(m.Wyniki_el->Liczba_Cm, 1);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[0], 0.95f);
    EXPECT_TRUE(m.Wyniki_el->Tekst_krzywej[0].empty());
    // Bending resistance check as the report forms it: 80 / (147.674 * 0.43741) = 1.2385.
    EXPECT_NEAR(m.Wyniki_0[S2::M_max] / (m.Wyniki_0[S2::M_Rd] * m.Wyniki_0[S2::chi_LT]), 1.2385f, 1e-4f);
}

// Scheme 2 of a beam bent by its span moment alone: the ends carry no
// moment (code 3 would take the axis z and class the flanges only), yet the
// member is classed about y. Welded I 1000 x 300 x 20 x 8: web in bending
// 119 (83 < 119 <= 124: class 3), flanges 7.1 (class 1): class 3, so
// M_y,Rd = 0.001 * Wy * fy = 0.001 * 6000 * 235 = 1410 kNm, not Wypl's.
TEST(Sprawdz_element, Schemat2KlasaZginaniaWzgledemY) {
    core::Model m = IPE300();
    m.Kod_przekroju = "DTSS";
    m.Wymiary = {1000, 300, 20, 8, 0};
    auto& w = m.Wlasciwosci;
    w.A = 196.8f;
    w.Avz = 76.8f;
    w.Avy = 120;
    w.Jz = 9004.1f;
    w.Wy = 6000;
    w.Wypl = 7000;
    w.Tmax = 20;
    m.M3y = 500;
    m.Charobcy = 1;
    m.Lycr = 3000;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 2, {}));
    EXPECT_EQ(m.Klasa_0.Klasa, 3);
    EXPECT_EQ(m.Klasa_0.Tekst, "3");
    EXPECT_NEAR(m.Wyniki_0[S2::M_Rd], 1410.0f, 1e-2f);
}

// Scheme 2 of a beam bent about z alone by its span moment: nothing buckles
// laterally, and the span moment is checked against M_z,Rd (it was the
// largest moment about y, 0, with "0.00 < 1" in the report). IPE 300, flanges
// class 1 about z: M_z,Rd = 0.001 * Wzpl * fy = 0.001 * 125.2 * 235 = 29.422
// kNm; M3z = 20 kNm gives 20 / (29.422 * 1.0) = 0.67976.
TEST(Sprawdz_element, Schemat2ZginanieWzgledemZ) {
    core::Model m = IPE300();
    m.M3z = 20;
    m.Charobcz = 1;
    m.Lycr = 5000;
    ScriptedPort port;
    stability::Schemat_elementu(m, port);
    ASSERT_EQ(m.Schemat_preta, 2);
    ASSERT_FALSE(m.Zginanie_xz);
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
    EXPECT_NEAR(m.Wyniki_0[S2::M_Rd], 29.422f, 1e-3f);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S2::M_max], 20.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_LT, 1.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S2::chi_LT], 1.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Smuklosc_LT, 0.0f);
    EXPECT_NEAR(m.Wyniki_0[S2::M_max] / (m.Wyniki_0[S2::M_Rd] * m.Wyniki_0[S2::chi_LT]), 0.67976f, 1e-4f);
}

// Scheme 2 refuses a section kind it has no check for with its message and
// leaves the run to the end checks (a circular tube is checked: see
// test_element_interakcja.cpp).
TEST(Sprawdz_element, Schemat2InnyProfilOdmowa) {
    core::Model m = IPE300();
    m.Kod_przekroju = "CSPA";
    m.Schemat_preta = 2;
    m.Wyniki_0 = {7, 7, 7};
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "PN-EN 1993-1-3nie przewiduje czystego zginania tego profilu");
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S2::M_Rd], 7.0f);
}

// Scheme 3, beam-column. IPE 300, S235, N = -200 kN, M_y,a = 40 kNm,
// M_y,b = 0 (linear diagram), L = 4000 mm pinned in both planes, no lateral
// restraints with a lateral-torsional buckling length of 3000 mm, which
// serves the lateral-torsional buckling alone: the buckling length about z
// is mu_z L_z = 4000 mm (6.3.1.3, L_cr of the buckling-length dialog).
//   classes: compression 2, bending about y 1, about z 1; N_Rd = 1264.535 kN
//   lambda_y = 0.34188, chi_y = 0.96750 (as scheme 1)
//   lambda_z = 4000 / 3145.65 = 1.27160, chi_z = 0.44082 (curve b, as scheme 1;
//   the 3000 mm typed for lateral-torsional buckling gave 0.95370 and 0.62662)
//   C_m,LT = 0.6 + 0.4 psi, psi = 0 / 40 = 0: 0.6; 6.3.2.4: k_c = max(sqrt(0.6),
//   Table 6.6 1 / (1.33 - 0.33 * 0)) = max(0.77460, 0.75188) = 0.77460
//   lambda_f = 3000 * 0.77460 / (939 * 4.05670) = 0.61004
//   Phi_LT = 0.5 (1 + 0.49 * 0.41004 + 0.61004^2) = 0.78653, chi_LT = 0.85736
//   Max_My = 40, C_my = 0.6, C_mz = 1.0 (no bending in xy)
//   n_y = 200 / (0.96750 * 1264.535) = 0.16347
//   k_yy = 0.6 min(1 + 0.14188 n_y, 1 + 0.8 n_y) = 0.6 * 1.02319 = 0.61392
//   n_z = 200 / (0.44082 * 1264.535) = 0.35879
//   k_zz = min(1 + (2 * 1.27160 - 0.6) n_z, 1 + 1.4 n_z) = min(1.69720, 1.50231) = 1.50231
//   k_yz = 0.6 k_zz = 0.90138 (class 1 in bending)
//   Table B.2 (an I-section twists between restraints), class 1, lambda_z >= 0.4:
//   k_zy = max(1 - 0.1 * 1.27160 / (0.6 - 0.25) n_z, 1 - 0.1 / 0.35 n_z)
//        = max(0.86965, 0.89749) = 0.89749
//   M_y,Rd = 147.674, M_z,Rd = 0.001 * 125.2 * 235 = 29.422 kNm
//   u_y (6.61) = 0.16347 + 0.61392 * 40 / (147.674 * 0.85736) = 0.16347 + 0.19396 = 0.35743
//   u_z (6.62) = 0.35879 + 0.89749 * 40 / (147.674 * 0.85736) = 0.35879 + 0.28355 = 0.64234
TEST(Sprawdz_element, Schemat3SlupBelkaIPE300) {
    core::Model m = IPE300();
    m.Sily[0] = -200;
    m.Sily[1] = 40;
    m.Lycr = 4000;
    m.Lzcr = 4000;
    ScriptedPort port;
    stability::Schemat_elementu(m, port);
    ASSERT_EQ(m.Schemat_preta, 3);
    EXPECT_TRUE(m.Zginanie_xz);
    EXPECT_FALSE(m.Zginanie_xy);
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, 4000)).oczekuj_okna("Vq_Hm9", Stezenia(0, 3000));
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_y, 0.34188f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_y, 0.96750f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 1.27160f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Fi_z, 1.49065f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.44082f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 0.61004f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_LT, 0.61004f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.85736f, TOL);
    EXPECT_EQ(m.Wyniki_el->Liczba_Cm, 3);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[0], 0.6f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[1], 0.6f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[2], 1.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_My, 40.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_Mz, 0.0f);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 0.61392f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzz, 1.50231f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kyz, 0.90138f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.89749f, TOL);
    EXPECT_NEAR(m.Wyniki_0[S34::N_Rd], 1264.535f, 0.01f);
    EXPECT_NEAR(m.Wyniki_0[S34::n], 0.15816f, TOL);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 147.674f, 1e-3f);
    EXPECT_NEAR(m.Wyniki_0[S34::M_z_Rd], 29.422f, 1e-3f);
    EXPECT_EQ(m.Klasa_0.Tekst, "2");
    EXPECT_EQ(m.Wyniki_el->Przekroczenie_lambda, 0);
    // The two interaction ratios of 6.3.3 from these results.
    const auto [uy, uz] = Wspolczynniki_interakcji(m, 200);
    EXPECT_NEAR(uy, 0.35743, 1e-4);
    EXPECT_NEAR(uz, 0.64234, 1e-4);
}

// Scheme 3 of a slender unrestrained beam-column: Table B.2 for k_zy.
// IPE 300, N = -100 kN, M_y,a = 40 kNm, L = 8000 mm, L_s,cr = 8000 mm.
//   lambda_y = 8000 / 11699.94 = 0.68376, chi_y = 0.85523 (curve a)
//   lambda_z = 8000 / 3145.65 = 2.54319 (below the limit 3), chi_z = 0.13533 (curve b)
//   lambda_f = 8000 * 0.77460 / (939 * 4.05670) = 1.62677 > 1: Table B.2
//   chi_LT: Phi = 0.5 (1 + 0.49 * 1.42677 + 1.62677^2) = 2.17273, chi_LT = 0.30445
//   N_Ed / ((C_m,LT - 0.25) chi_z N_Rd) = 100 / (0.35 * 0.13533 * 1264.535) = 1.66955
//   k_zy = max(1 - 0.1 * 2.54319 * 1.66955, 1 - 0.1 * 1.66955) = max(0.57540, 0.83304) = 0.83304
//   n_z = 100 / (0.13533 * 1264.535) = 0.58435; k_zz = min(1 + 4.48639 n_z, 1 + 1.4 n_z) = 1.81809
//   u_z = 0.58435 + 0.83304 * 40 / (147.674 * 0.30445) = 0.58435 + 0.74115 = 1.32550
TEST(Sprawdz_element, Schemat3TablicaB2) {
    core::Model m = IPE300();
    m.Sily[0] = -100;
    m.Sily[1] = 40;
    ScriptedPort port;
    stability::Schemat_elementu(m, port);
    ASSERT_EQ(m.Schemat_preta, 3);
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(8000, 8000)).oczekuj_okna("Vq_Hm9", Stezenia(0, 8000));
    stability::Sprawdz_element(m, port);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_y, 0.68376f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_y, 0.85523f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 2.54319f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.13533f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_LT, 1.62677f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.30445f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.83304f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzz, 1.81809f, 1e-4f);
    const double uz = 100 / (m.Wyniki_0[S34::N_Rd] * m.Wyniki_el->Chi_z) +
                      m.Wyniki_el->Kzy * m.Wyniki_el->Max_My / (m.Wyniki_0[S34::M_y_Rd] * m.Wyniki_el->Chi_LT);
    EXPECT_NEAR(uz, 1.32550, 2e-4);
}

// Scheme 3 of a restrained beam-column with a span load: the largest moment
// about y is the span moment M3y (the segment dialog's mean end moment Msy
// is 0 here and is not it).
// IPE 300, N = -200 kN, M3y = 50 kNm uniform, no end moments; L = 4000 mm
// pinned; restraints at 2000 mm, segment: uniform load, M_A = M_B = 0,
// M_s = 50 kNm.
//   lambda_z = mu_z L_z / (i_z lambda_1) = 4000 / 3145.65 = 1.27160, chi_z = 0.44082
//   (6.3.1.3: the restraint spacing serves the lateral-torsional buckling only)
//   C_m,LT = 1.0 (no segment end moments), k_c = sqrt(1.0) = 1 (above Table 6.6's 0.94);
//   lambda_f = 2000 / (939 * 4.05670) = 0.52504;
//   Phi = 0.5 (1 + 0.49 * 0.32504 + 0.52504^2) = 0.71747, chi_LT = 0.91177
//   Max_My = 50; C_my = 0.95 (Table B.3, no end moments, uniform load)
//   k_yy = 0.95 (1 + 0.14188 * 0.16347) = 0.97203
//   n_z = 200 / (0.44082 * 1264.535) = 0.35879, k_zz = min(1 + 1.94320 n_z, 1 + 1.4 n_z) = 1.50231
//   Table B.2 (restraints at a spacing do not stop the member twisting between
//   them): k_zy = max(1 - 0.1 * 1.27160 / (1.0 - 0.25) n_z, 1 - 0.1 / 0.75 n_z)
//   = max(0.93917, 0.95216) = 0.95216
TEST(Sprawdz_element, Schemat3ZeStezeniamiMomentPrzesla) {
    core::Model m = IPE300();
    m.Sily[0] = -200;
    m.M3y = 50;
    m.Charobcy = 1;
    m.Msy = 0;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(
        m, port, 3,
        {{"Vq_Hm8A", Dlugosci(4000, 4000)}, {"Vq_Hm9", Stezenia(-1, 2000)}, {"Vq_B3stez", Segment(1, 0, 0, 50)}}));
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 1.27160f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.44082f, TOL);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[0], 1.0f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 0.52504f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.91177f, TOL);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_My, 50.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[1], 0.95f);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 0.97203f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.95216f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzz, 1.50231f, TOL);
}

// The segment's equivalent moment factor takes its end moments as given.
// IPE 300, N = -200 kN, M_y,a = 18.75, M_y,b = -6.25 kNm, restrained at
// 2000 mm, the segment's moments as the main window gives them:
//   psi = -6.25 / 18.75 = -0.33333
//   C_m,LT = 0.6 + 0.4 psi = 0.6 - 0.13333 = 0.46667 (not below 0.4)
//   C_m,y = the same from the member's end moments: 0.46667
// (The moments rounded to one decimal, 18.8 and -6.3, would give
// psi = -0.33511 and C_m,LT = 0.46596: below the value of the moments.)
TEST(Sprawdz_element, Schemat3CmLTZMomentowSegmentu) {
    core::Model m = IPE300();
    m.Sily[0] = -200;
    m.Sily[1] = 18.75f;
    m.Sily[6] = -6.25f;
    m.Msy = 0;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 3,
                        {{"Vq_Hm8A", Dlugosci(4000, 4000)},
                         {"Vq_Hm9", Stezenia(-1, 2000)},
                         {"Vq_B3stez", Segment(0, 18.75f, -6.25f, 0)}}));
    EXPECT_NEAR(m.Wyniki_el->Wsp_Cm[0], 0.46667f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Wsp_Cm[1], 0.46667f, TOL);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[0], m.Wyniki_el->Wsp_Cm[1]);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_My, 18.75f);
}

// Scheme 3 of the slender-web welded I: class 4 in compression and under
// N + M_y at end a (web c/t (1000 - 2 (4 + 20)) / 8 = 119 above 42 /
// (0.67 + 0.33 psi) = 87.0, psi = 2 n - 1 = -0.568): the elastic forms
// of Tables B.1 and B.2 throughout.
// Welded I 1000 x 300 x 20 x 8, S235, N = -1000 kN, M_y,a = 500 kNm (linear,
// M_y,b = 0), L = 6000 mm pinned, no restraints, L_s,cr = 6000 mm.
//   A_eff = 152.808 cm2, sqrt(A_eff / A) = 0.88117, N_Rd = 3590.99 kN (as scheme 1)
//   lambda_y = 6000 / (10 * 42.0 * 93.9) * 0.88117 = 0.15214 * 0.88117 = 0.13406 < 0.2: chi_y = 1
//   lambda_z = 0.83242, chi_z = 0.64182 (curve c, as scheme 1)
//   C_m,LT = C_my = 0.6 + 0.4 * 0 = 0.6
//   i_f,z = sqrt(9004.1 / (196.8 - 2 * 76.8 / 3)) = sqrt(9004.1 / 145.6) = 7.86393 cm
//   lambda_f = 6000 * 0.77460 / (939 * 7.86393) = 0.62939,
//   Phi_LT = 0.5 (1 + 0.49 * 0.42939 + 0.62939^2) = 0.80327, chi_LT = 1.1 / 1.30238 = 0.84461
//   n_y = 1000 / 3590.99 = 0.27848;
//   k_yy = 0.6 min(1 + 0.6 * 0.13406 n_y, 1 + 0.6 n_y) = 0.6 * 1.02240 = 0.61344
//   n_z = 1000 / (0.64182 * 3590.99) = 0.43389;
//   k_zz = min(1 + 0.6 * 0.83242 n_z, 1 + 0.6 n_z) = min(1.21671, 1.26033) = 1.21671
//   k_yz = k_zz = 1.21671
//   Table B.2 for an I-section (no lambda_LT threshold), class 4:
//   k_zy = max(1 - 0.05 * 0.83242 / (0.6 - 0.25) n_z, 1 - 0.05 / 0.35 n_z)
//   = max(0.94840, 0.93802) = 0.94840
//   h / t_f = 1000 / 20 = 50 > 44 eps: chi_LT from curve c (6.3.2.4(3)B)
//   M_y,Rd = 0.001 * 6000 * 235 = 1410 kNm (W_eff,y = W_y: in bending the
//   web is not reduced, lambda_p = 119 / (28.4 sqrt(23.9)) = 0.857, rho = 1)
//   u_y = 0.27848 + 0.61344 * 500 / (1410 * 0.84461) = 0.27848 + 0.25755 = 0.53603
//   u_z = 0.43389 + 0.94840 * 500 / (1410 * 0.84461) = 0.43389 + 0.39818 = 0.83207
TEST(Sprawdz_element, Schemat3Klasa4WzorySprezyste) {
    core::Model m = IPE300();
    m.Kod_przekroju = "DTSS";
    m.Wymiary = {1000, 300, 20, 8, 0};
    auto& w = m.Wlasciwosci;
    w.A = 196.8f;
    w.Avz = 76.8f;
    w.Avy = 120;
    w.Jz = 9004.1f;
    w.Wy = 6000;
    w.Wypl = 7000;
    w.Wz = 600;
    w.Wzpl = 900;
    w.Promien_iy = 42.0f;
    w.Promien_iz = 6.764f;
    w.Tmax = 20;
    m.Sily[0] = -1000;
    m.Sily[1] = 500;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 3, {{"Vq_Hm8A", Dlugosci(6000, 6000)}, {"Vq_Hm9", Stezenia(0, 6000)}}));
    EXPECT_EQ(m.Klasa_0.Tekst, "4");
    EXPECT_NEAR(m.Wyniki_0[S34::N_Rd], 3590.99f, 0.05f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_y, 0.13406f, TOL);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_y, 1.0f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 0.83242f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.64182f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 0.62939f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.84461f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 0.61344f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzz, 1.21671f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Kyz, 1.21671f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.94840f, 1e-4f);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 1410.0f, 1e-2f);
    const auto [uy, uz] = Wspolczynniki_interakcji(m, 1000);
    EXPECT_NEAR(uy, 0.53603, 2e-4);
    EXPECT_NEAR(uz, 0.83207, 2e-4);
}

// Table B.2 at a low slenderness about z (class 1, lambda_z < 0.4): k_zy =
// 0.6 + lambda_z, at most 1 - 0.1 lambda_z N_Ed / D.
// IPE 300, N = -200 kN, M_y,a = M_y,b = 40 kNm, M_z,a = M_z,b = 5 kNm;
// L_y = 4000 mm, L_z = 2400 mm with mu_z = 0.5, no restraints, L_s,cr = 2400 mm.
//   lambda_z = 2400 * 0.5 / 3145.65 = 0.38148, curve b:
//   Phi_z = 0.5 (1 + 0.34 * 0.18148 + 0.38148^2) = 0.60362, chi_z = 1 / (0.60362 + 0.46779) = 0.93336
//   C_m,LT = 1.0 (psi = 1), k_c = max(1, 1 / (1.33 - 0.33)) = 1; lambda_f = 2400 / (939 * 4.05670) = 0.63005
//   D = (1.0 - 0.25) * 0.93336 * 1264.535 = 885.20 kN, N_Ed / D = 0.22594
//   k_zy = min(0.6 + 0.38148, 1 - 0.1 * 0.38148 * 0.22594) = min(0.98148, 0.99138) = 0.98148
TEST(Sprawdz_element, Schemat3TablicaB2MalaSmukloscZ) {
    core::Model m = IPE300();
    m.Sily[0] = -200;
    m.Sily[1] = 40;
    m.Sily[6] = 40;
    m.Sily[2] = 5;
    m.Sily[7] = 5;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 3, {{"Vq_Hm8A", Dlugosci(4000, 2400, 1, 0.5f)}, {"Vq_Hm9", Stezenia(0, 2400)}}));
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 0.38148f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.93336f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 0.63005f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.98148f, TOL);
}

// The sway rule of Annex B, Table B.3 note: C_m = 0.9 in a plane whose
// buckling case is a sway mode, the cantilever (case 2), the top free to
// sway without rotating (3) and the sway frame member (5); every other case
// takes Table B.3 whatever its mu. M_y,a = 40, M_y,b = 0: Table B.3 gives
// C_my = 0.6 + 0.4 * 0 = 0.6; M_z,a = 5, M_z,b = 5: C_mz = 1.0 (psi = 1),
// and C_mz = 0.9 in a sway plane.
TEST(Sprawdz_element, Schemat3CmPrzechylowyWedlugPrzypadku) {
    struct P {
        const char* opis;
        core::int16 przyp_y, przyp_z;
        float mi_y, mi_z;
        float Cmy, Cmz;
    } tabela[] = {
        {"pinned, mu 1", 1, 1, 1, 1, 0.6f, 1.0f},
        {"cantilever about y", 2, 1, 2, 1, 0.9f, 1.0f},
        {"top free to sway without rotating, mu 1", 3, 3, 1, 1, 0.9f, 0.9f},
        {"sway frame member about z", 1, 5, 1, 1.4f, 0.6f, 0.9f},
        {"non-sway frame member, mu 1.2 typed", 7, 7, 1.2f, 1.2f, 0.6f, 1.0f},
        {"clamped-pinned with a typed mu 1.2", 4, 1, 1.2f, 1, 0.6f, 1.0f},
    };
    for (const P& p : tabela) {
        core::Model m = IPE300();
        m.Sily[0] = -100;
        m.Sily[1] = 40;
        m.Sily[2] = 5;
        m.Sily[7] = 5;
        m.Schemat_preta = 3;
        m.Zginanie_xz = m.Zginanie_xy = true;
        ScriptedPort port;
        auto dlugosci = [&](core::Model& mm) {
            Dlugosci(3000, 2000, p.mi_y, p.mi_z)(mm);
            mm.Wyboczenie.Przyp_mi = {p.przyp_y, p.przyp_z};
            // a frame member with its girders keeps its frame kind
            auto rama = [](core::int16 przyp) -> core::int16 { return przyp == 5 ? 1 : przyp == 7 ? 2 : 0; };
            mm.Wyboczenie.Rama = {rama(p.przyp_y), rama(p.przyp_z)};
        };
        port.oczekuj_okna("Vq_Hm8A", dlugosci).oczekuj_okna("Vq_Hm9", Stezenia(0, 3000));
        stability::Sprawdz_element(m, port);
        EXPECT_EQ(m.Kontynuacja, -1) << p.opis;
        EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[1], p.Cmy) << p.opis;
        EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[2], p.Cmz) << p.opis;
    }
}

// Scheme 4. IPE 300 in tension N = +50 kN with M_y,a = 30, M_y,b = 10 kNm
// (linear), bending lengths 6000 (xz) and 3000 mm (xy); the buckling record
// still holds mu = 2 of an earlier sway run, which scheme 4 does not use.
//   lambda_y = 6000 / 11699.94 = 0.51282, Phi_y = 0.66434, chi_y = 0.92024
//   lambda_z = 3000 / 3145.65 = 0.95370, chi_z = 0.62662
//   psi = 10 / 30: C_m,LT = C_my = 0.6 + 0.4 / 3 = 0.73333
//   lambda_f = 6000 * sqrt(0.73333) / (939 * 4.05670) = 1.34885, chi_LT = 0.40571
//   k_yy = C_my = 0.73333 (no 0.9 for the stale sway factor), k_zz = C_mz = 1.0,
//   k_yz = 0.6; Table B.2 (lambda_f > 0.5) with N_Ed = 0: k_zy = 1.0
TEST(Sprawdz_element, Schemat4RozciaganieZezginaniem) {
    core::Model m = IPE300();
    m.Sily[0] = 50;
    m.Sily[1] = 30;
    m.Sily[6] = 10;
    m.Lycr = 6000;
    m.Lzcr = 3000;
    m.Wyboczenie.Mi = {2, 2};
    m.Wyniki_0[S34::N_Rd] = 777;
    m.Wyniki_0[S34::n] = 777;
    ScriptedPort port;
    port.oczekuj_okna("Vq_PrzypB4", [](core::Model& mm) { mm.Kontynuacja = -1; });
    stability::Schemat_elementu(m, port);
    ASSERT_EQ(m.Schemat_preta, 4);
    ASSERT_EQ(m.Kontynuacja, -1);
    port.oczekuj_okna("Vq_Hm9", Stezenia(0, 6000));
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_y, 0.51282f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Fi_y, 0.66434f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_y, 0.92024f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 0.95370f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.62662f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Wsp_Cm[0], 0.73333f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 1.34885f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.40571f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Wsp_Cm[1], 0.73333f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Kyy, 0.73333f, TOL);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[2], 1.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Kzz, 1.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Kyz, 0.6f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Kzy, 1.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Max_My, 30.0f);
    EXPECT_EQ(m.Wyniki_el->Liczba_Cm, 3);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S34::N_Rd], 777.0f);  // scheme 4 writes no compression result
    EXPECT_FLOAT_EQ(m.Wyniki_0[S34::n], 777.0f);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 147.674f, 1e-3f);
    EXPECT_NEAR(m.Wyniki_0[S34::M_z_Rd], 29.422f, 1e-3f);
    // What the report names: k_yy and k_zz are C_m alone (no compression),
    // k_yz = 0.6 k_zz (Table B.1, class 1), k_zy the expression of Table
    // B.2 (1 - 0.1 lambda_z 0 = 1, at its bound 1); the flange above
    // lambda_c0 with Phi_LT = 0.5 (1 + 0.49 x 1.14885 + 1.34885^2) = 1.69117
    // on curve c, k_c = sqrt(0.73333) = 0.85635 above Table 6.6's 1 / (1.33
    // - 0.33 / 3) = 0.81967.
    const std::array<core::int16, 4> tablice{1, 1, 2, 1};
    const std::array<core::int16, 4> postaci{core::K_CM, core::K_KROTNOSC, core::K_WZOR, core::K_CM};
    EXPECT_EQ(m.Wyniki_el->Tablica_k, tablice);
    EXPECT_EQ(m.Wyniki_el->Postac_k, postaci);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f_obliczona, 1.34885f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Fi_LT, 1.69117f, TOL);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Alfa_LT, 0.49f);
    EXPECT_EQ(m.Wyniki_el->Krzywa_LT, 3);
    EXPECT_NEAR(m.Wyniki_el->Wsp_kc_Cm, 0.85635f, TOL);
    EXPECT_NEAR(m.Wyniki_el->Wsp_kc_tablicy, 0.81967f, TOL);
}

// Scheme 0 (tension without bending): nothing but the entry step.
TEST(Sprawdz_element, Schemat0TylkoKrokWejscia) {
    core::Model m = IPE300();
    m.Sily[0] = 50;
    m.Wyniki_el->Tekst_krzywej = {"x", "y", ""};
    m.Wyniki_el->Liczba_Cm = 5;
    ScriptedPort port;
    ASSERT_TRUE(Sprawdz(m, port, 0, {}));
    EXPECT_TRUE(m.Wyniki_el->Tekst_krzywej[0].empty());
    EXPECT_TRUE(m.Wyniki_el->Tekst_krzywej[1].empty());
    EXPECT_EQ(m.Wyniki_el->Liczba_Cm, 0);
    for (float c : m.Wyniki_el->Wsp_Cm) EXPECT_FLOAT_EQ(c, -1.0f);
}

// The slenderness limit 3 (schemes 3 and 4): the notice names the plane
// (1 xz, 2 xy, 2 wins) and the run stops with no curve label.
// lambda_y = 9 * 0.34188 = 3.077; lambda_z = mu_z L_z / (i_z lambda_1) =
// 10000 / 3145.65 = 3.179 (the lateral-torsional length is 4000 mm).
TEST(Sprawdz_element, GranicaSmuklosci3) {
    struct P {
        float mi_y, Lz;
        core::int16 przekroczenie;
    } tabela[] = {{9, 4000, 1}, {1, 10000, 2}, {9, 10000, 2}};
    for (const P& p : tabela) {
        core::Model m = IPE300();
        m.Sily[0] = -200;
        m.Sily[1] = 40;
        m.Schemat_preta = 3;
        m.Zginanie_xz = true;
        m.Wyniki_0[S34::N_Rd] = 777;
        ScriptedPort port;
        core::int16 pokazane = -1;
        port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, p.Lz, p.mi_y, 1))
            .oczekuj_okna("Vq_Hm9", Stezenia(0, 4000))
            .oczekuj_okna("Vq_Lambda3", [&](core::Model& mm) { pokazane = mm.Wyniki_el->Przekroczenie_lambda; });
        stability::Sprawdz_element(m, port);
        EXPECT_EQ(pokazane, p.przekroczenie);
        EXPECT_EQ(m.Kontynuacja, 0);
        EXPECT_TRUE(m.Wyniki_el->Tekst_krzywej[0].empty());
        EXPECT_FLOAT_EQ(m.Wyniki_0[S34::N_Rd], 777.0f);  // a stopped check stores no resistance
    }
}

// Scheme 1 has no slenderness limit: lambda_z = 4 still gets its chi.
TEST(Sprawdz_element, Schemat1BezGranicySmuklosci) {
    core::Model m = IPE300();
    m.Sily[0] = -10;
    m.Schemat_preta = 1;
    ScriptedPort port;
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, 4 * 3145.65f));
    stability::Sprawdz_element(m, port);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 4.0f, 1e-4f);
    // Phi = 0.5 (1 + 0.34 * 3.8 + 16) = 9.146; chi = 1 / (9.146 + sqrt(83.649 - 16)) =
    // 1 / (9.146 + 8.2249) = 0.057567
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.057567f, 1e-5f);
    EXPECT_EQ(m.Kontynuacja, -1);
}

// A Cancel (or Back) in each dialog of the member check ends it at once,
// leaving the results of the steps after it untouched.
TEST(Sprawdz_element, AnulowanieKazdegoOkna) {
    struct P {
        const char* opis;
        float N, Mya;
        core::int16 schemat;
        int ktore;  // index of the dialog that cancels
        std::vector<std::string> okna;
    } tabela[] = {
        {"scheme 1, buckling lengths", -300, 0, 1, 0, {"Vq_Hm8A"}},
        {"scheme 3, buckling lengths", -200, 40, 3, 0, {"Vq_Hm8A"}},
        {"scheme 3, lateral restraints", -200, 40, 3, 1, {"Vq_Hm8A", "Vq_Hm9"}},
        {"scheme 3, segment moments", -200, 40, 3, 2, {"Vq_Hm8A", "Vq_Hm9", "Vq_B3stez"}},
        {"scheme 4, lateral restraints", 50, 40, 4, 0, {"Vq_Hm9"}},
    };
    for (const P& p : tabela) {
        core::Model m = IPE300();
        m.Sily[0] = p.N;
        m.Sily[1] = p.Mya;
        m.Schemat_preta = p.schemat;
        m.Zginanie_xz = p.Mya != 0;
        m.Lycr = m.Lzcr = 4000;
        m.Wyniki_el->Smuklosc_y = 123;
        ScriptedPort port;
        for (size_t i = 0; i < p.okna.size(); ++i) {
            std::function<void(core::Model&)> d;
            if (int(i) == p.ktore) d = Anuluj;
            else if (p.okna[i] == "Vq_Hm8A") d = Dlugosci(4000, 4000);
            else if (p.okna[i] == "Vq_Hm9") d = Stezenia(-1, 2000);
            port.oczekuj_okna(p.okna[i], d);
        }
        stability::Sprawdz_element(m, port);
        EXPECT_EQ(m.Kontynuacja, 0) << p.opis;
        EXPECT_FLOAT_EQ(m.Wyniki_el->Smuklosc_y, 123.0f) << p.opis;
    }
    // The question of scheme 4: Cancel goes back to the task.
    core::Model m = IPE300();
    m.Sily[0] = 50;
    m.Sily[1] = 40;
    ScriptedPort port;
    port.oczekuj_okna("Vq_PrzypB4", Anuluj);
    stability::Schemat_elementu(m, port);
    EXPECT_EQ(m.Schemat_preta, 4);
    EXPECT_EQ(m.Kontynuacja, 0);
}

// Tubes in scheme 3 get no lateral-torsional dialog: the length about z is
// the buckling length, and no lateral-torsional result is formed.
TEST(Sprawdz_element, Schemat3RuraBezZwichrzenia) {
    core::Model m = IPE300();
    m.Kod_przekroju = "RURP";
    m.Wymiary = {200, 100, 8, 0, 8};
    m.Wlasciwosci.Promien_iy = 7.0f;
    m.Wlasciwosci.Promien_iz = 4.0f;
    m.Wlasciwosci.Tmax = 8;
    m.Sily[0] = -200;
    m.Sily[1] = 20;
    m.M3y = 25;
    m.Schemat_preta = 3;
    m.Zginanie_xz = true;
    ScriptedPort port;
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(3000, 2500));
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_FLOAT_EQ(m.Lscr, 2500.0f);
    EXPECT_FLOAT_EQ(m.Msy, 25.0f);
    // lambda_z = 2500 / (10 * 4.0 * 93.9) = 0.66560, hot-finished tube: curve a
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 0.66560f, TOL);
    EXPECT_EQ(m.Wyniki_el->Tekst_krzywej[1], std::string(TEKST_KRZYWEJ) + " z: a");
    EXPECT_EQ(m.Wyniki_el->Smuklosc_LT, 0.0f);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[0], -1.0f);
    // h-walls (200 - 2 (8 + 8)) / 8 = 21 and b-walls (100 - 32) / 8 = 8.5:
    // class 1 throughout; no end moments about z in scheme 3: k_zy = 0.
    EXPECT_FLOAT_EQ(m.Wyniki_el->Kzy, 0.0f);
}

// A divisor that is zero (no radius of gyration) stops the check with a
// message instead of forming a slenderness.
TEST(Sprawdz_element, ZerowyPromienZatrzymuje) {
    core::Model m = IPE300();
    m.Wlasciwosci.Promien_iz = 0;
    m.Sily[0] = -300;
    m.Schemat_preta = 1;
    ScriptedPort port;
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, 4000));
    port.oczekuj_komunikatu("Quorzel ", "Sprawdzenie elementu nie jest możliwe");
    stability::Sprawdz_element(m, port);
    EXPECT_EQ(m.Kontynuacja, 0);
}

}  // namespace
