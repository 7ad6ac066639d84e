// The continuous-beam solver against closed forms worked out by hand.
// EI = 1000 kNm2 throughout; station c of a span lies at x = (c - 1) L / 200
// from its left node, deflection point j at station 2j - 1. Reactions are
// positive upward, sagging moments positive, deflections w positive upward
// [m]; the shear at a station is the left end force minus the load between
// the left node and the station.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "belka_testowa.h"

using namespace testy_belki;
using beam::KONIEC_PRZEGUB;
using beam::KONIEC_UTWIERDZ;
using beam::KONIEC_WOLNY;

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();
constexpr double EI = 1000;

struct Stacja {
    int e, c;
    double M, V;  // BRAK: not checked
};
struct Punkt_ugiecia {
    int e, j;
    double w;
};

struct Przypadek {
    const char* nazwa;
    std::function<std::unique_ptr<beam::Belka>()> buduj;
    std::vector<double> R;   // Reakcje, nodes 1..n+1
    std::vector<double> Mw;  // Momenty_wezlowe, nodes 1..n+1
    std::vector<Stacja> stacje;
    std::vector<Punkt_ugiecia> ugiecia;
};

std::vector<Przypadek> przypadki() {
    return {
        // q = 10, L = 4 + 4: R = 3/8 qL, 10/8 qL, 3/8 qL = 15, 50, 15;
        // M_B = -qL^2/8 = -20. Each span is a propped cantilever: the
        // greatest sagging moment 9/128 qL^2 = 11.25 at 3L/8 = 1.5 from the
        // end, where V = 15 - 10 * 1.5 = 0; V at B = 15 - 40 = -25 and +25.
        // w(L/2) = -qL^4 / (192 EI) = -2560 / 192000.
        {"two equal spans, uniform load",
         [] {
             auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
             ciagle(*b, 10, 10, 0, 8);
             return b;
         },
         {15, 50, 15},
         {0, -20, 0},
         {{1, 1, 0, 15}, {1, 76, 11.25, 0}, {1, 201, -20, -25}, {2, 1, -20, 25}, {2, 126, 11.25, 0}},
         {{1, 51, -2560.0 / 192000}, {2, 51, -2560.0 / 192000}, {1, 101, 0}}},

        // P = 30 at a = 2 of L = 5 (b = 3): R = Pb/L = 18, Pa/L = 12;
        // M = Pab/L = 36 under the load, V = 18 up to it and -12 beyond;
        // w under the load -Pa^2 b^2 / (3 EI L) = -30*4*9/15000 = -0.072.
        {"single span, point load",
         [] {
             auto b = belka(5, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
             sila(*b, 30, 2);
             return b;
         },
         {18, 12},
         {0, 0},
         {{1, 81, 36, 18}, {1, 82, BRAK, -12}, {1, 41, 18, 18}},
         {{1, 41, -0.072}, {1, 1, 0}, {1, 101, 0}}},

        // Forces at the span ends go straight into the supports: 7 over
        // the left support and 9 over the right one add to R only; the
        // shear just inside the span stays 18 and -12.
        {"single span, point loads over both supports",
         [] {
             auto b = belka(5, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
             sila(*b, 30, 2);
             sila(*b, 7, 0);
             sila(*b, 9, 5);
             return b;
         },
         {25, 21},
         {0, 0},
         {{1, 81, 36, BRAK}, {1, 101, 12 * 2.5, -12}, {1, 1, 0, 18}, {1, 201, 0, -12}},
         {{1, 41, -0.072}}},

        // q = 12, three spans of 5: R = 0.4, 1.1, 1.1, 0.4 qL = 24, 66, 66,
        // 24; M_B = M_C = -0.1 qL^2 = -30. w at the middle of an end span:
        // 5qL^4/384 less the end moment's M L^2 / (16 EI):
        // -(5/384 - 1/160) * 7500 / 1000; of the middle span
        // -(5/384 - 2/160) * 7500 / 1000.
        {"three equal spans, uniform load",
         [] {
             auto b = belka(15, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {5, 10});
             ciagle(*b, 12, 12, 0, 15);
             return b;
         },
         {24, 66, 66, 24},
         {0, -30, -30, 0},
         {{1, 201, -30, -36}, {2, 1, -30, 30}, {2, 101, 7.5, 0}},
         {{1, 51, -(5.0 / 384 - 1.0 / 160) * 7.5},
          {2, 51, -(5.0 / 384 - 2.0 / 160) * 7.5},
          {3, 51, -(5.0 / 384 - 1.0 / 160) * 7.5}}},

        // Clamped at A, pinned at B, q = 10, L = 4: R_A = 5/8 qL = 25,
        // R_B = 3/8 qL = 15, M_A = -qL^2/8 = -20; 9/128 qL^2 = 11.25 at
        // 3L/8 = 1.5 from B (x = 2.5); w(L/2) = -qL^4/(192 EI).
        {"propped cantilever, uniform load",
         [] {
             auto b = belka(4, KONIEC_UTWIERDZ, KONIEC_PRZEGUB);
             ciagle(*b, 10, 10, 0, 4);
             return b;
         },
         {25, 15},
         {-20, 0},
         {{1, 126, 11.25, 0}, {1, 1, -20, 25}},
         {{1, 51, -2560.0 / 192000}, {1, 1, 0}}},

        // Clamped at A, pinned at B with a moment Mk = 8 applied at B: just
        // left of B M = -Mk; w(L) = 0 with w(0) = w'(0) = 0 gives
        // M_A L^2/2 + R_A L^3/6 = 0, so M_A = Mk/2 = 4, R_A = -1.5 Mk/L = -3;
        // M(2) = 4 - 3*2 = -2, M(3.98) = -7.94, V = -3 everywhere. A couple
        // on a node acts on the node: the node moment is the one beyond the
        // couple (0 at the pinned end), the end station shows the moment just
        // inside the span, -8.
        // w(x) = (M_A x^2/2 + R_A x^3/6)/EI, at x = 2: (8 - 4)/1000.
        {"propped cantilever, moment over the pinned end",
         [] {
             auto b = belka(4, KONIEC_UTWIERDZ, KONIEC_PRZEGUB);
             moment(*b, 8, 4);
             return b;
         },
         {-3, 3},
         {4, 0},
         {{1, 101, -2, -3}, {1, 200, 4 - 3 * 3.98, -3}, {1, 201, -8, -3}},
         {{1, 51, 0.004}}},

        // Clamped at both ends, Mk = 10 at mid-span: by antisymmetry and
        // integral(x M dx) = 0, M_A = Mk/4 = 2.5 = -M_B, R_A = -3Mk/(2L) =
        // -3.75; just left of the moment M = 2.5 - 3.75*2 = -5 = -Mk/2.
        {"fixed-fixed span, moment at mid-span",
         [] {
             auto b = belka(4, KONIEC_UTWIERDZ, KONIEC_UTWIERDZ);
             moment(*b, 10, 2);
             return b;
         },
         {-3.75, 3.75},
         {2.5, -2.5},
         {{1, 101, -5, -3.75}, {1, 102, 5 - 3.75 * 0.02, -3.75}},
         {{1, 51, 0}, {1, 101, 0}}},

        // Pinned at 0, support at 4, free end at 6 with P = 10 at the tip:
        // R_1 = -Pc/L = -5, R_2 = P(L + c)/L = 15, M_2 = -Pc = -20;
        // w_tip = -Pc^2(L + c)/(3EI) = -10*4*6/3000 = -0.08; in the inner
        // span the greatest upward w = PcL^2/(9 sqrt(3) EI) at L/sqrt(3).
        {"overhang with a tip load",
         [] {
             auto b = belka(6, KONIEC_PRZEGUB, KONIEC_WOLNY, {4});
             sila(*b, 10, 6);
             return b;
         },
         {-5, 15, 0},
         {0, -20, 0},
         {{2, 1, -20, 10}, {2, 101, -10, 10}, {1, 101, -10, -5}, {2, 201, 0, 10}},
         {{2, 101, -0.08}, {2, 1, 0}}},

        // The same overhang with q = 6 from the support to the tip (a load
        // starting at a node belongs to the span starting there):
        // M_2 = -qc^2/2 = -12, R_1 = -12/4 = -3, R_2 = 12 + 3 = 15;
        // w_tip = -qc^4/(8EI) - c * M_2 L/(3EI) = -0.012 - 0.032.
        {"overhang, load from the support to the tip",
         [] {
             auto b = belka(6, KONIEC_PRZEGUB, KONIEC_WOLNY, {4});
             ciagle(*b, 6, 6, 4, 6);
             return b;
         },
         {-3, 15, 0},
         {0, -12, 0},
         {{2, 1, -12, 12}, {2, 101, -3, 6}},
         {{2, 101, -0.044}}},

        // Clamped at both ends, L = 4, q rising from 2 at x = 1 to 8 at
        // x = 3 (q = 3x - 1): M_A = -integral(q x (L-x)^2/L^2) = -66.5333/16,
        // M_B = -integral(q x^2 (L-x)/L^2) = -80.1333/16; W = 10 with its
        // moment about A 22, so R_A = 4.5 + (M_B - M_A)/L = 4.2875,
        // R_B = 5.7125. At x = 2: M0 = 4.5*2 - integral_1^2 q(t)(2-t) dt
        // = 9 - 1.5, M = 7.5 + (M_A + M_B)/2, V = 4.2875 - 3.5.
        {"fixed-fixed span, trapezoidal part load",
         [] {
             auto b = belka(4, KONIEC_UTWIERDZ, KONIEC_UTWIERDZ);
             ciagle(*b, 2, 8, 1, 3);
             return b;
         },
         {4.2875, 5.7125},
         {-66.53333333333 / 16, -80.13333333333 / 16},
         {{1, 101, 7.5 - (66.53333333333 + 80.13333333333) / 32, 0.7875}, {1, 51, BRAK, 4.2875}},
         {{1, 1, 0}, {1, 101, 0}}},

        // q from -6 at 0 to +6 at 4 (ends of opposite sign), simply
        // supported: W = 0, its moment about A 16, so R_A = -4, R_B = 4;
        // M0(x) = -4x + 3x^2 - x^3/2: -1.5 at 1, 0 at 2, 1.5 at 3;
        // V(x) = -4 - (-6x + 1.5x^2): 0.5 at 1, 2 at 2, 0.5 at 3.
        // w from w'' = M/EI with w(0) = w(4) = 0:
        // w = (-2x^3/3 + x^4/4 - x^5/40 + 16x/15)/EI: w(1) = 0.625/EI, w(2) = 0.
        {"simply supported, load whose ends are of opposite sign",
         [] {
             auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
             ciagle(*b, -6, 6, 0, 4);
             return b;
         },
         {-4, 4},
         {0, 0},
         {{1, 51, -1.5, 0.5}, {1, 101, 0, 2}, {1, 151, 1.5, 0.5}},
         {{1, 26, 0.625 / EI}, {1, 51, 0}}},

        // A force exactly over the inner support is carried once, by it, and
        // makes no shear in either span, their end stations included.
        {"two spans, force over the inner support",
         [] {
             auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
             sila(*b, 20, 4);
             return b;
         },
         {0, 20, 0},
         {0, 0, 0},
         {{1, 101, 0, 0}, {2, 101, 0, 0}, {1, 201, 0, 0}, {2, 1, 0, 0}},
         {{1, 51, 0}, {2, 51, 0}}},

        // q = 10 from 0 to exactly the inner node loads the first span only:
        // M_B = -qL^2/16 = -10, R_1 = 20 - 10/4 = 17.5, R_3 = -10/4 = -2.5,
        // R_2 = 40 - 17.5 + 2.5 = 25.
        {"two spans, load up to the inner node",
         [] {
             auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
             ciagle(*b, 10, 10, 0, 4);
             return b;
         },
         {17.5, 25, -2.5},
         {0, -10, 0},
         {{1, 201, -10, -22.5}, {2, 1, -10, 2.5}, {2, 101, -5, 2.5}},
         {}},
        {"two spans, load from the inner node on",
         [] {
             auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
             ciagle(*b, 10, 10, 4, 8);
             return b;
         },
         {-2.5, 25, 17.5},
         {0, -10, 0},
         {{1, 201, -10, -2.5}, {2, 1, -10, 22.5}},
         {}},

        // Mk = 16 over the inner support of two equal spans: both spans are
        // equally stiff at B, so the moment jumps from -Mk/2 to +Mk/2 there;
        // R_1 = -Mk/(2L) = -2, R_2 = 0, R_3 = 2, and the moment falls by 2
        // per metre in both spans (V = -2). The node moment is the one of
        // the span on its right; the first span's end station shows the
        // moment just inside it, -8.
        {"two spans, moment over the inner support",
         [] {
             auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
             moment(*b, 16, 4);
             return b;
         },
         {-2, 0, 2},
         {0, 8, 0},
         {{1, 200, -8 * 3.98 / 4, -2}, {1, 201, -8, -2}, {2, 1, 8, -2}, {2, 101, 4, -2}},
         {}},

        // q = 10 on L = 4: R = qL/2 = 20, M(L/2) = qL^2/8 = 20,
        // w(L/2) = -5qL^4/(384 EI).
        {"simply supported, uniform load",
         [] {
             auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
             ciagle(*b, 10, 10, 0, 4);
             return b;
         },
         {20, 20},
         {0, 0},
         {{1, 101, 20, 0}, {1, 1, 0, 20}, {1, 201, 0, -20}},
         {{1, 51, -5 * 10 * 256 / (384 * EI)}}},

        // Mk = 10 at x = 1 of a simply supported span of 4: R = -Mk/L, +Mk/L;
        // M = -2.5 x just left of the moment (-2.5 at the station x = 1),
        // 10 (4 - x)/4 right of it.
        {"simply supported, point moment",
         [] {
             auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
             moment(*b, 10, 1);
             return b;
         },
         {-2.5, 2.5},
         {0, 0},
         {{1, 51, -2.5, -2.5}, {1, 52, 10 * (3 - 0.02) / 4, -2.5}},
         {}},

        // Cantilever of 2 clamped at the left, P = 5 at the tip:
        // R = 5, M_A = -PL = -10, w_tip = -PL^3/(3EI),
        // w(x) = -P x^2 (3L - x)/(6EI) at x = 1.
        {"cantilever, tip force",
         [] {
             auto b = belka(2, KONIEC_UTWIERDZ, KONIEC_WOLNY);
             sila(*b, 5, 2);
             return b;
         },
         {5, 0},
         {-10, 0},
         {{1, 101, -5, 5}},
         {{1, 101, -5.0 * 8 / (3 * EI)}, {1, 51, -5.0 * 1 * (6 - 1) / (6 * EI)}}},

        // The same cantilever with Mk = 5 at the tip: M = -Mk all along, the
        // last station too (the tip's node moment, beyond the couple, is 0),
        // no reaction,
        // w_tip = -Mk L^2 / (2EI).
        {"cantilever, tip moment",
         [] {
             auto b = belka(2, KONIEC_UTWIERDZ, KONIEC_WOLNY);
             moment(*b, 5, 2);
             return b;
         },
         {0, 0},
         {-5, 0},
         {{1, 101, -5, 0}, {1, 200, -5, 0}, {1, 201, -5, 0}},
         {{1, 101, -5.0 * 4 / (2 * EI)}}},

        // Both ends free over two inner supports at 2 and 6 of a beam of 8,
        // q = 5 everywhere: symmetric, R = 20 and 20, M over the supports
        // -q c^2/2 = -10, mid-span M = -10 + 5*16/8 = 0.
        {"two overhangs, uniform load",
         [] {
             auto b = belka(8, KONIEC_WOLNY, KONIEC_WOLNY, {2, 6});
             ciagle(*b, 5, 5, 0, 8);
             return b;
         },
         {0, 20, 20, 0},
         {0, -10, -10, 0},
         {{2, 101, 0, 0}, {1, 201, -10, -10}, {2, 1, -10, 10}},
         {}},
    };
}

}  // namespace

TEST(Rozwiaz_belke, closed_form_cases) {
    for (const auto& p : przypadki()) {
        SCOPED_TRACE(p.nazwa);
        auto b = p.buduj();
        ASSERT_EQ(rozwiaz(*b, 0), beam::Stan_rozwiazania::OK);
        const int n = b->Liczba_przesel;
        ASSERT_EQ(static_cast<size_t>(n + 1), p.R.size());
        for (int i = 1; i <= n + 1; ++i) {
            EXPECT_NEAR(b->Reakcje[i], p.R[i - 1], 1e-7) << "R" << i;
            EXPECT_NEAR(b->Momenty_wezlowe[i], p.Mw[i - 1], 1e-7) << "M node " << i;
        }
        for (const auto& s : p.stacje) {
            if (!std::isnan(s.M)) {
                EXPECT_NEAR(b->Momenty_w_punktach[s.c][s.e], s.M, 1e-7) << "M span " << s.e << " station " << s.c;
            }
            if (!std::isnan(s.V)) {
                EXPECT_NEAR(b->Tnace_w_punktach[s.c][s.e], s.V, 1e-7) << "V span " << s.e << " station " << s.c;
            }
        }
        for (const auto& u : p.ugiecia)
            EXPECT_NEAR(b->Ugiecia_w_punktach[u.j][u.e], u.w, 1e-9 + std::fabs(u.w) * 1e-7)
                << "w span " << u.e << " point " << u.j;
    }
}

TEST(Rozwiaz_belke, overhang_lifts_the_inner_span_by_the_closed_form) {
    // Pinned at 0, support at 4, tip at 6 with P = 10: the inner span rises
    // most at L/sqrt(3) by P c L^2 / (9 sqrt(3) EI) = 320 / (9 sqrt(3) 1000)
    // = 20.528 mm, between the deflection points (0.04 apart): the
    // greatest is found where it lies.
    auto b = belka(6, KONIEC_PRZEGUB, KONIEC_WOLNY, {4});
    sila(*b, 10, 6);
    ASSERT_EQ(rozwiaz(*b, 0), beam::Stan_rozwiazania::OK);
    EXPECT_NEAR(b->Ugiecia_ekstr[2][1], 320 / (9 * std::sqrt(3.0) * 1000), 1e-12);
    EXPECT_NEAR(b->Ugiecia_ekstr[1][2], -0.08, 1e-9);
    EXPECT_NEAR(b->Ugiecia_ekstr[1][1], 0, 1e-12);
}

TEST(Rozwiaz_belke, design_case_takes_each_load_with_its_own_factor) {
    // P = 30 (factor 1.5) at 2 of a span of 5 and q = 4 (factor 1.25) all
    // along: design R_A = 45 * 3/5 + 5 * 5/2 = 27 + 12.5; R_B = 18 + 12.5;
    // the deflections stay those of the characteristic pass.
    auto b = belka(5, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    sila(*b, 30, 2, 1.5f);
    ciagle(*b, 4, 4, 0, 5, 1.25f);
    ASSERT_EQ(rozwiaz(*b, 0), beam::Stan_rozwiazania::OK);
    const double w_char = b->Ugiecia_w_punktach[41][1];
    EXPECT_NEAR(b->Reakcje[1], 18 + 10, 1e-7);
    ASSERT_EQ(rozwiaz(*b, 1), beam::Stan_rozwiazania::OK);
    EXPECT_NEAR(b->Reakcje[1], 39.5, 1e-7);
    EXPECT_NEAR(b->Reakcje[2], 30.5, 1e-7);
    EXPECT_EQ(b->Ugiecia_w_punktach[41][1], w_char);
}

TEST(Rozwiaz_belke, stations_lie_at_whole_multiples_of_the_spacing) {
    // L = 4, dx = 0.02: the station 51 lies exactly at x = 1, under the
    // force P = 10 and the moment Mk = 10, and takes the values just left
    // of them: V = R_A = P * 3/4 - Mk/4 = 5, M = (7.5 - 2.5) * 1 = 5.
    // Adding dx fifty times gives 1.0000000000000004 and put the station
    // right of the loads (V = -5, M = 15).
    auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    sila(*b, 10, 1);
    moment(*b, 10, 1);
    ASSERT_EQ(rozwiaz(*b, 0), beam::Stan_rozwiazania::OK);
    EXPECT_NEAR(b->Tnace_w_punktach[51][1], 5, 1e-9);
    EXPECT_NEAR(b->Momenty_w_punktach[51][1], 5, 1e-9);
    EXPECT_NEAR(b->Tnace_w_punktach[52][1], -5, 1e-9);
}

TEST(Rozwiaz_belke, beams_that_carry_nothing_are_refused) {
    using beam::Stan_rozwiazania;
    struct {
        const char* nazwa;
        beam::int16 lewy, prawy;
        std::vector<float> xs;
        Stan_rozwiazania stan;
    } przypadki[] = {
        {"both ends free, no support", KONIEC_WOLNY, KONIEC_WOLNY, {}, Stan_rozwiazania::Niepodparta},
        {"one pinned end, other free", KONIEC_PRZEGUB, KONIEC_WOLNY, {}, Stan_rozwiazania::Niepodparta},
        {"free ends, one inner support", KONIEC_WOLNY, KONIEC_WOLNY, {3}, Stan_rozwiazania::Niepodparta},
        {"one clamped end", KONIEC_UTWIERDZ, KONIEC_WOLNY, {}, Stan_rozwiazania::OK},
        {"free ends, two inner supports", KONIEC_WOLNY, KONIEC_WOLNY, {2, 4}, Stan_rozwiazania::OK},
        {"pinned end and inner support", KONIEC_PRZEGUB, KONIEC_WOLNY, {4}, Stan_rozwiazania::OK},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto b = belka(6, p.lewy, p.prawy);
        for (size_t k = 0; k < p.xs.size(); ++k) {
            b->Typy_podpor[2 + k] = beam::PODPORA_JEST;
            b->Polozenia_podpor[2 + k] = p.xs[k];
        }
        sila(*b, 10, 5);
        EXPECT_EQ(rozwiaz(*b, 0), p.stan);
    }
}

TEST(Rozwiaz_belke, spans_of_no_length_and_no_stiffness_are_refused) {
    auto b = belka(6, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {3});
    b->Polozenia_podpor[2] = 0;  // a support at the left end: a span of 0
    EXPECT_EQ(rozwiaz(*b, 0), beam::Stan_rozwiazania::Zerowe_przeslo);
    auto c = belka(6, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    beam::Wezly_z_podpor(*c);
    c->J_belki = 0;
    c->E_belki = 21000;
    c->Liczba_odcinkow = 200;
    EXPECT_EQ(beam::Rozwiaz_belke(*c), beam::Stan_rozwiazania::Zerowa_sztywnosc);
}

TEST(Odwroc_macierz, a_singular_or_nearly_singular_matrix_is_found) {
    // [[4, 2], [2, 1]] is singular; [[4, 2], [2, 1 + 1e-12]] singular in
    // working precision relative to its diagonal; [[4, 2], [2, 3]] has the
    // inverse [[3, -2], [-2, 4]] / 8.
    std::vector<double> a{4, 2, 2, 1};
    EXPECT_FALSE(beam::Odwroc_macierz(a, 2));
    std::vector<double> b{4, 2, 2, 1 + 1e-12};
    EXPECT_FALSE(beam::Odwroc_macierz(b, 2));
    std::vector<double> c{4, 2, 2, 3};
    ASSERT_TRUE(beam::Odwroc_macierz(c, 2));
    EXPECT_NEAR(c[0], 3.0 / 8, 1e-15);
    EXPECT_NEAR(c[1], -2.0 / 8, 1e-15);
    EXPECT_NEAR(c[3], 4.0 / 8, 1e-15);
}
