// How the frame column's buckling-length factor came about, as the report
// writes it out: the stiffnesses, the distribution factors and mu, worked
// by hand and against the factor the buckling-length dialog stores.
#include <gtest/gtest.h>

#include <cmath>

#include "core/model.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/rygle.h"

namespace {

// An IPE 300 column (I_y = 8356 cm4) of 4 m in plane xz with one girder
// of 6 m (I = 8356 cm4) at end 1.
core::Model slup(core::int16 rama, core::int16 koniec_rygla, core::int16 podparcie_konca2) {
    core::Model m;
    m.Plaszczyzna_wyboczenia = 0;
    m.Wlasciwosci.Jy = 8356;
    auto& w = m.Wyboczenie;
    w.Rama[0] = rama;
    w.Dlugosc_wybocz[0] = 4000;
    w.Rygle_konca1[0] = 1;
    w.J_rygla[0][0] = 8356;
    w.Dlugosc_rygla[0][0] = 6000;
    w.Koniec_rygla[0][0] = koniec_rygla;
    w.Podparcie_konca2[0] = podparcie_konca2;
    return m;
}

}  // namespace

TEST(Sztywnosci_ramy, the_girder_factor_by_frame_and_far_end) {
    EXPECT_EQ(stability::Wspolczynnik_rygla(1, 1), 0.5);   // sway, pinned: on the safe side of 0.75
    EXPECT_EQ(stability::Wspolczynnik_rygla(2, 1), 0.75);  // non-sway, pinned
    EXPECT_EQ(stability::Wspolczynnik_rygla(1, 2), 1.0);
    EXPECT_EQ(stability::Wspolczynnik_rygla(2, 2), 1.0);
    EXPECT_EQ(stability::Wspolczynnik_rygla(1, 0), 0.0);
}

TEST(Sztywnosci_ramy, stiffnesses_distribution_factors_and_mu_by_hand) {
    struct {
        const char* nazwa;
        core::int16 rama, koniec, podparcie;
        double c, K, eta1, eta2, mi;
    } przypadki[] = {
        // K_c = 8356 / 400 = 20.89 cm3. Sway, pinned far end: K = 0.5 * 8356
        // / 600 = 6.9633; eta1 = 20.89 / 27.8533 = 0.75; pinned base: eta2 =
        // 1. s = 1.75, q = 0.75: mu = sqrt((1 - 0.35 - 0.09) / (1 - 1.4 +
        // 0.45)) = sqrt(0.56 / 0.05) = 3.3466.
        {"sway, pinned girder, pinned base", 1, 1, 1, 0.5, 6.96333, 0.75, 1.0, 3.34664},
        // Non-sway, fixed far end: K = 8356 / 600 = 13.9267; eta1 = 20.89 /
        // 34.8167 = 0.6; clamped base taken as K_c: eta2 = 0.5. s = 1.1: mu =
        // 0.5 + 0.14 * 1.1 + 0.055 * 1.21 = 0.72055.
        {"non-sway, fixed girder, clamped base", 2, 2, 2, 1.0, 13.92667, 0.6, 0.5, 0.72055},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        core::Model m = slup(p.rama, p.koniec, p.podparcie);
        const stability::Sztywnosci_ramy s = stability::Sztywnosci(m, 0);
        ASSERT_TRUE(s.ok);
        EXPECT_NEAR(s.Kc, 20.89, 1e-9);
        ASSERT_EQ(s.rygle.size(), 1u);
        EXPECT_EQ(s.rygle[0].c, p.c);
        EXPECT_NEAR(s.rygle[0].K, p.K, 1e-4);
        EXPECT_NEAR(s.eta1, p.eta1, 1e-6);
        EXPECT_NEAR(s.eta2, p.eta2, 1e-6);
        EXPECT_NEAR(s.mi, p.mi, 1e-4);
        // The report's account gives the factor the dialog stored.
        ASSERT_TRUE(stability::Mi_slupa_ramy(m));
        EXPECT_NEAR(m.Wyboczenie.Mi[0], s.mi, 1e-6);
    }
}

TEST(Sztywnosci_ramy, no_account_without_a_column_or_a_known_far_end) {
    core::Model m = slup(1, 0, 1);  // far end of no known kind
    EXPECT_FALSE(stability::Sztywnosci(m, 0).ok);
    m = slup(1, 1, 1);
    m.Wlasciwosci.Jy = 0;
    EXPECT_FALSE(stability::Sztywnosci(m, 0).ok);
}
