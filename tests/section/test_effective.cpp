// Class 4 effective section: plate reduction factor, effective area and
// effective moduli with the shift of the neutral axis. The ratios c/t and
// eps are set as the classification would leave them.
#include <gtest/gtest.h>

#include <cmath>

#include "section/check.h"
#include "section/effective.h"
#include "test_resistance_fixtures.h"

using section::Plyta;

namespace {

TEST(WspRedukcji, HandWorkedPlates) {
    struct {
        double ct;
        Plyta plyta;
        double rho;
    } przypadki[] = {
        // web in bending, c/t = 150: lambda_p = 150 / (28.4 x sqrt(23.9)) =
        // 1.0804, rho = (1.0804 - 0.11) / 1.0804^2 = 0.8314
        {150, Plyta::Wewnetrzna_zginana, 0.831364},
        // outstand in compression, c/t = 20: lambda_p = 20 / (28.4 x
        // sqrt(0.43)) = 1.0739, rho = (1.0739 - 0.188) / 1.0739^2 = 0.7682
        {20, Plyta::Wspornik_sciskany, 0.768150},
        // outstand in bending about z, c/t = 20: lambda_p = 20 / (28.4 x
        // sqrt(0.57)) = 0.9328, rho = (0.9328 - 0.188) / 0.9328^2 = 0.8560
        {20, Plyta::Wspornik_zginany_z, 0.855999},
        // internal plate in compression at its limit: c/t = 0.673 x 28.4 x 2
        // = 38.2264 gives lambda_p = 0.673 exactly: rho = 1
        {0.673 * 28.4 * 2, Plyta::Wewnetrzna_sciskana, 1.0},
        // just above: c/t = 40, lambda_p = 0.7042, rho = (0.7042 - 0.22) / 0.4959 = 0.9764
        {40, Plyta::Wewnetrzna_sciskana, (40 / 56.8 - 0.22) / std::pow(40 / 56.8, 2)},
        // circular tube D 500, t 4: c/t = pi 500 / 4 / 4 = 98.17, lambda_p =
        // 1.7284, rho = (1.7284 - 0.22) / 1.7284^2 = 0.5049
        {98.174770, Plyta::Scianka_rury_okraglej, 0.504919},
    };
    for (const auto& p : przypadki) EXPECT_NEAR(section::Wsp_redukcji(p.ct, 1.0, p.plyta), p.rho, 1e-6) << p.ct;
}

core::Model Dwuteownik(core::int16 przyczyna, float ct_srodnika, float ct_polki) {
    core::Model m = przekroje::Model_z(przekroje::I300());
    m.Eps = 1;
    m.Wlasciwosci.Przyczyna_kl4 = przyczyna;
    m.Smukl_srodnika = ct_srodnika;
    m.Smukl_polki = ct_polki;
    return m;
}

TEST(PoleEfektywne, ISectionByCause) {
    // rho_f = 0.768150 (outstand c/t 20); rho_w for c/t 60 in compression:
    // lambda_p = 60 / 56.8 = 1.0563, rho_w = (1.0563 - 0.22) / 1.1158 = 0.7495.
    const double rho_f = 0.768150, lw = 60 / 56.8, rho_w = (lw - 0.22) / (lw * lw);
    // Avy = 30, Avz = 20
    struct {
        core::int16 przyczyna;
        double A_eff;
    } przypadki[] = {{41, 30 * rho_f + 20}, {42, 20 * rho_w + 30}, {83, 20 * rho_w + 30 * rho_f}};
    for (const auto& p : przypadki) {
        core::Model m = Dwuteownik(p.przyczyna, 60, 20);
        ASSERT_TRUE(section::Pole_efektywne(m));
        EXPECT_NEAR(m.Wlasciwosci.A_eff, p.A_eff, 1e-4) << p.przyczyna;
    }
}

TEST(PoleEfektywne, CircularTubeAnyCause) {
    core::Model m = przekroje::Model_z(przekroje::RURA200x5());
    m.Wymiary.Wym_h = 500;
    m.Wymiary.Wym_tw = 4;
    m.Eps = 1;
    m.Wlasciwosci.A = 62.33f;
    ASSERT_TRUE(section::Pole_efektywne(m));
    EXPECT_NEAR(m.Wlasciwosci.A_eff, 0.504919 * 62.33, 1e-3);
}

TEST(PoleEfektywne, UnknownCauseOrKindLeavesTheValue) {
    core::Model m = Dwuteownik(0, 60, 20);
    m.Wlasciwosci.A_eff = 7;
    EXPECT_FALSE(section::Pole_efektywne(m));
    m.Wlasciwosci.Przyczyna_kl4 = 50;
    EXPECT_FALSE(section::Pole_efektywne(m));
    m.Wlasciwosci.Przyczyna_kl4 = 41;
    m.Kod_przekroju = "CSPA";
    EXPECT_FALSE(section::Pole_efektywne(m));
    EXPECT_EQ(m.Wlasciwosci.A_eff, 7.0f);
}

TEST(WskaznikEfektywny, AboutYTheParallelAxisTermIsSubtracted) {
    // I-section h = b = 400, tf = 10, A = 100, Jy = 20000, Wy = 1000; the
    // compressed flange with outstand c/t 20 (rho = 0.768150):
    //   dA = (1 - rho) b tf / 100 = 9.27398 cm2, I_z = (1 - rho) b tf^3 / 120000
    //   = 0.77283 cm4, d = h/2 - tf/2 = 195 mm
    //   A1 = 90.72602, e = dA d / A1 = 19.93283 mm
    //   I1 = 20000 - 0.77283 - 9.27398 x 195^2 / 100 - 90.72602 x 19.93283^2 / 100
    //      = 16112.33 cm4 (adding the last term would give 16833.3)
    //   z_c = 200 + 19.93283, Wy_eff = 10 I1 / z_c = 732.60 cm3
    core::Model m = Dwuteownik(41, 20, 20);
    m.Wymiary = {400, 400, 10, 10, 0};
    m.Wlasciwosci.A = 100;
    m.Wlasciwosci.Jy = 20000;
    m.Wlasciwosci.Wy = 1000;
    ASSERT_TRUE(section::Wskaznik_efektywny_y(m));
    EXPECT_NEAR(m.Wlasciwosci.Wy_eff, 732.602, 1e-2);
    EXPECT_NEAR(m.Wlasciwosci.Przesun_eNy, 19.9328, 1e-3);

    // Cause 83 with a web that is fully effective (c/t 40 in bending:
    // lambda_p = 0.288) removes the flange zone alone: the same modulus.
    core::Model m83 = m;
    m83.Wlasciwosci.Przyczyna_kl4 = 83;
    m83.Smukl_srodnika = 40;
    ASSERT_TRUE(section::Wskaznik_efektywny_y(m83));
    EXPECT_FLOAT_EQ(m83.Wlasciwosci.Wy_eff, m.Wlasciwosci.Wy_eff);
}

TEST(WskaznikEfektywny, AboutYWebZone) {
    // Web c/t 150, tw = 4 (c = 600 mm), rho = 0.831364 in bending:
    //   b_e2 = 0.3 rho c = 149.65 mm, hole w = 0.5 c (1 - rho) = 50.591 mm
    //   dA = w tw / 100 = 2.02364 cm2, I_z = tw w^3 / 120000 = 4.3165 cm4,
    //   d = b_e2 + w/2 = 174.94 mm
    //   with A = 60, Jy = 50000, h = 620: A1 = 57.97636, e = 6.10622 mm
    //   I1 = 50000 - 4.3161 - 2.02364 x 174.94^2/100 - 57.97636 x 6.10622^2/100
    //      = 49354.75, Wy_eff = 10 I1 / (310 + 6.10622) = 1561.33 cm3
    core::Model m = Dwuteownik(42, 150, 5);
    m.Wymiary = {620, 200, 10, 4, 0};
    m.Wlasciwosci.A = 60;
    m.Wlasciwosci.Jy = 50000;
    m.Wlasciwosci.Wy = 50000 / 31.0f;
    ASSERT_TRUE(section::Wskaznik_efektywny_y(m));
    const double rho = 0.831364, c = 600, w = 0.5 * c * (1 - rho), d = 0.3 * rho * c + w / 2;
    const double dA = w * 4 / 100, A1 = 60 - dA, e = dA * d / A1;
    const double I1 = 50000 - 4 * w * w * w / 120000 - dA * d * d / 100 - A1 * e * e / 100;
    EXPECT_NEAR(m.Wlasciwosci.Wy_eff, 10 * I1 / (310 + e), 0.05);
    EXPECT_NEAR(m.Wlasciwosci.Wy_eff, 1561.33, 0.02);
    EXPECT_NEAR(m.Wlasciwosci.Przesun_eNy, e, 1e-3);
}

TEST(WskaznikEfektywny, AboutZTheFibreWithTheLargestStressGoverns) {
    // I-section b = 200, tf = 10, A = 60, Jz = 1340, Wz = 134; flange
    // outstand c/t 20 in bending about z: rho = 0.855999.
    //   dA = (1 - rho) b tf / 100 = 2.88002 cm2; tip (1 - rho) b/2 = 14.40 mm,
    //   I_z = tf tip^3 / 60000 = 0.49766 cm4; d = b/2 - (1 - rho) b/4 = 92.80 mm
    //   A1 = 57.11998, e = 4.67902 mm
    //   I1 = 1340 - 0.49766 - 2.88002 x 92.8^2/100 - 57.12 x 4.67902^2/100 = 1078.975
    //   compressed tip at rho b/2 + e = 90.279 mm, tension tip at b/2 - e =
    //   95.321 mm: the tension tip has the larger stress, Wz_eff = 10 I1 /
    //   95.321 = 113.194 cm3 (the compressed tip would give 119.52)
    core::Model m = Dwuteownik(41, 30, 20);
    m.Wymiary = {300, 200, 10, 6, 0};
    m.Wlasciwosci.A = 60;
    m.Wlasciwosci.Jz = 1340;
    m.Wlasciwosci.Wz = 134;
    ASSERT_TRUE(section::Wskaznik_efektywny_z(m));
    EXPECT_NEAR(m.Wlasciwosci.Wz_eff, 113.194, 1e-2);
    EXPECT_NEAR(m.Wlasciwosci.Przesun_eNz, 4.67902, 1e-4);
}

TEST(WskaznikEfektywny, ISectionCause42AboutZIsTheGrossModulus) {
    core::Model m = Dwuteownik(42, 150, 20);
    m.Wlasciwosci.Przesun_eNz = 3;
    ASSERT_TRUE(section::Wskaznik_efektywny_z(m));
    EXPECT_EQ(m.Wlasciwosci.Wz_eff, 80.0f);
    EXPECT_EQ(m.Wlasciwosci.Przesun_eNz, 0.0f);
}

TEST(WskaznikEfektywny, NoReductionKeepsTheShift) {
    // Flange c/t 8 in compression: lambda_p = 0.43 <= 0.748, rho = 1: the
    // gross modulus, and the shift of an earlier call stays.
    core::Model m = Dwuteownik(41, 30, 8);
    m.Wlasciwosci.Przesun_eNy = 5;
    ASSERT_TRUE(section::Wskaznik_efektywny_y(m));
    EXPECT_EQ(m.Wlasciwosci.Wy_eff, 500.0f);
    EXPECT_EQ(m.Wlasciwosci.Przesun_eNy, 5.0f);
}

TEST(WskaznikEfektywny, RectangularTubeAboutY) {
    // RHS h = 300, b = 200, t = 4, cause 41: the compressed b-wall with c/t
    // = (200 - 12) / 4 = 47 in compression: lambda_p = 47 / 56.8 = 0.82746,
    // rho = (0.82746 - 0.22) / 0.68469 = 0.88720.
    //   dA = (1 - rho)(b - t) t / 100 = 0.88434 cm2, I_z = (1 - rho) b t^3 /
    //   120000 = 0.0012 cm4, d = h/2 - t/2 = 148 mm
    //   with A = 39.36, Jy = 5000: A1 = 38.47566, e = 3.40171 mm,
    //   I1 = 5000 - 0.0012 - 0.88434 x 148^2/100 - 38.47566 x 3.40171^2/100 = 4801.83
    //   Wy_eff = 10 I1 / (150 + 3.40171) = 313.02 cm3
    core::Model m = przekroje::Model_z(przekroje::RURP200x100x4());
    m.Wymiary = {300, 200, 4, 4, 0};
    m.Wlasciwosci.A = 39.36f;
    m.Wlasciwosci.Jy = 5000;
    m.Eps = 1;
    m.Wlasciwosci.Przyczyna_kl4 = 41;
    ASSERT_TRUE(section::Wskaznik_efektywny_y(m));
    const double lp = 47 / 56.8, rho = (lp - 0.22) / (lp * lp);
    const double dA = (1 - rho) * 196 * 4 / 100, A1 = 39.36 - dA, e = dA * 148 / A1;
    const double I1 = 5000 - (1 - rho) * 200 * 64 / 120000 - dA * 148 * 148 / 100 - A1 * e * e / 100;
    EXPECT_NEAR(m.Wlasciwosci.Wy_eff, 10 * I1 / (150 + e), 1e-2);
    EXPECT_NEAR(m.Wlasciwosci.Wy_eff, 313.02, 0.05);
}

TEST(WskaznikEfektywny, CircularTubeHasNoEffectiveModulus) {
    core::Model m = przekroje::Model_z(przekroje::RURA200x5());
    m.Eps = 1;
    m.Wlasciwosci.Przyczyna_kl4 = 42;
    EXPECT_FALSE(section::Wskaznik_efektywny_y(m));
    EXPECT_FALSE(section::Wskaznik_efektywny_z(m));
    EXPECT_EQ(m.Wlasciwosci.Wy_eff, 0.0f);
    EXPECT_EQ(m.Wlasciwosci.Wz_eff, 0.0f);
}

}  // namespace
