// The analysis run's computing part: nodes from the supports, the two
// passes, the extremes, the axis shift, the scales and the captions.
#include <gtest/gtest.h>

#include <cmath>

#include "belka_testowa.h"
#include "core/numbers.h"
#include "scripted_port.h"

using namespace testy_belki;
using beam::KONIEC_PRZEGUB;
using beam::KONIEC_UTWIERDZ;
using beam::KONIEC_WOLNY;
using testing_support::ScriptedPort;

namespace {
// J such that EI = J * 21000 * 1e-4 = 1000 kNm2.
constexpr float J_1000 = 1000 / 2.1f;
}  // namespace

TEST(Wezly_z_podpor, slots_become_nodes_with_their_codes) {
    auto b = belka(10, KONIEC_WOLNY, KONIEC_UTWIERDZ, {2, 7});
    beam::Wezly_z_podpor(*b);
    EXPECT_EQ(b->Liczba_przesel, 3);
    EXPECT_EQ(b->Polozenia_wezlow[2], 2);
    EXPECT_EQ(b->Polozenia_wezlow[3], 7);
    EXPECT_EQ(b->Polozenia_wezlow[4], 10);
    EXPECT_EQ(b->Kody_wezlow[1], 0);
    EXPECT_EQ(b->Kody_wezlow[2], 2);
    EXPECT_EQ(b->Kody_wezlow[3], 2);
    EXPECT_EQ(b->Kody_wezlow[4], 7);
    EXPECT_EQ(b->Kody_wezlow[5], 0);
}

TEST(Analiza_belki, extremes_of_two_spans_under_a_uniform_load) {
    // q = 10 (factor 1.35), spans 4 + 4, EI = 1000: characteristic
    // M_B = -qL^2/8 = -20 and the span moment 9/128 qL^2 = 11.25; design
    // values 1.35 times these; the shear beside B is -/+ 5/8 qL = 25, times
    // 1.35. Each span deflects as a propped cantilever: w = q x (L^3 -
    // 3 L x^2 + 2 x^3)/(48 EI) is greatest at x = s L with s = (1 +
    // sqrt 33)/16 = 0.42154 (root of 1 - 9 s^2 + 8 s^3), s (1 - 3 s^2 +
    // 2 s^3)/48 qL^4/EI = 0.0054161 qL^4/EI = 13.8653 mm, wherever it
    // falls between the deflection points; the least is 0 at the supports
    // since nothing rises.
    ScriptedPort port;
    auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8, 1.35f);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, J_1000, port, w));
    EXPECT_NEAR(b->Mmin_char, -20, 1e-4);
    EXPECT_NEAR(b->Mmax_char, 11.25, 1e-4);
    EXPECT_NEAR(b->Mmin_obl, -27, 1e-4);
    EXPECT_NEAR(b->Mmax_obl, 1.35 * 11.25, 1e-4);
    EXPECT_NEAR(w.Vmin, -1.35 * 25, 1e-6);
    EXPECT_NEAR(w.Vmax, 1.35 * 25, 1e-6);
    const double sL = (1 + std::sqrt(33.0)) / 16;
    const double EI = J_1000 * 21000 * 1e-4;
    EXPECT_NEAR(b->Ugiecie_max, 1000 * sL * (1 - 3 * sL * sL + 2 * sL * sL * sL) / 48 * 10 * 256 / EI, 1e-4);
    EXPECT_NEAR(b->Ugiecie_min, 0, 1e-6);
    EXPECT_NEAR(b->Reakcje[2], 1.35 * 50, 1e-4);
    EXPECT_EQ(b->E_belki, 21000);
    EXPECT_EQ(b->Liczba_odcinkow, 200);
}

TEST(Analiza_belki, the_shear_at_the_right_end_of_a_span_counts) {
    // P = 10 at 3.99 of a simply supported span of 4: V = 10 * 0.01/4 =
    // 0.025 up to the force and -10 * 3.99/4 = -9.975 beyond it, which only
    // the station at the right support sees.
    ScriptedPort port;
    auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    sila(*b, 10, 3.99f);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 4, J_1000, port, w));
    EXPECT_NEAR(w.Vmin, -10 * 3.99f / 4, 1e-5);
    EXPECT_NEAR(w.Vmax, 10 * (4 - 3.99f) / 4, 1e-5);
}

TEST(Analiza_belki, the_side_of_a_jump_is_told_with_the_shear_extreme) {
    // Two spans 4 + 4 under q = 10 (factor 1): V = -5/8 qL = -25 just left
    // of the inner support at x = 4 and +25 just right of it; the least,
    // equal in size, is the left one. A simple span of 5 with P = 45 at
    // 2: V = P b / L = 27 from the left support to the force (no side: a
    // span's start at the beam's end), -P a / L = -18 just right of the
    // force at x = 2.
    ScriptedPort port;
    auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8, 1);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, J_1000, port, w));
    EXPECT_NEAR(w.x_Vmin, 4, 1e-9);
    EXPECT_EQ(w.strona_Vmin, -1);
    EXPECT_NEAR(w.x_Vmax, 4, 1e-9);
    EXPECT_EQ(w.strona_Vmax, 1);
    EXPECT_EQ(beam::Napisy(*b, w, '.').Vext, "Extremalna siła poprzeczna = 25.00 kN (x = 4 000 mm, z lewej strony)");

    auto p = belka(5, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    sila(*p, 45, 2);
    ASSERT_TRUE(beam::Analiza_belki(*p, 5, J_1000, port, w));
    EXPECT_NEAR(w.Vmax, 27, 1e-6);
    EXPECT_NEAR(w.x_Vmax, 0, 1e-9);
    EXPECT_EQ(w.strona_Vmax, 0);
    EXPECT_NEAR(w.Vmin, -18, 1e-6);
    EXPECT_NEAR(w.x_Vmin, 2, 1e-6);
    EXPECT_EQ(w.strona_Vmin, 1);
    p->jezyk = 1;
    EXPECT_EQ(beam::Napisy(*p, w, '.').Vext, "Extreme shear force = 27.00 kN (x = 0 mm)");
}

TEST(Analiza_belki, refusals_come_with_a_message_and_no_results) {
    struct {
        const char* nazwa;
        beam::int16 lewy, prawy;
        float L, J;
        const char* fragment;
    } przypadki[] = {
        {"not supported", KONIEC_PRZEGUB, KONIEC_WOLNY, 6, 1000, "nie jest podparta"},
        {"both ends free", KONIEC_WOLNY, KONIEC_WOLNY, 6, 1000, "nie jest podparta"},
        {"J of 0", KONIEC_PRZEGUB, KONIEC_PRZEGUB, 6, 0, "Moment bezwładności"},
        {"length of 0", KONIEC_PRZEGUB, KONIEC_PRZEGUB, 0, 1000, "Długość belki"},
        {"negative length", KONIEC_PRZEGUB, KONIEC_PRZEGUB, -2, 1000, "Długość belki"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ScriptedPort port;
        auto b = belka(6, p.lewy, p.prawy);
        sila(*b, 10, 3);
        port.oczekuj_komunikatu("Quorzel ", p.fragment);
        beam::Wynik_analizy w;
        EXPECT_FALSE(beam::Analiza_belki(*b, p.L, p.J, port, w));
    }
    ScriptedPort port;
    auto b = belka(6, KONIEC_PRZEGUB, KONIEC_WOLNY);
    b->jezyk = 1;
    port.oczekuj_komunikatu("Quorzel ", "The beam is not supported");
    beam::Wynik_analizy w;
    EXPECT_FALSE(beam::Analiza_belki(*b, 6, 1000, port, w));
}

TEST(Analiza_belki, a_length_typed_without_leaving_the_box_is_applied) {
    // The box says 6000 mm while the model still has 10 m with a support at
    // 8: the run applies the length as the box would, so no span runs
    // backwards.
    ScriptedPort port;
    auto b = belka(10, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {8});
    ciagle(*b, 10, 10, 0, 10);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 6, J_1000, port, w));
    EXPECT_EQ(b->Liczba_przesel, 1);
    EXPECT_NEAR(b->Reakcje[1], 30, 1e-6);
}

TEST(Skale, an_unloaded_beam_has_scale_0_and_no_axis_shift) {
    ScriptedPort port;
    auto b = belka(6, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 6, J_1000, port, w));
    auto s = beam::Skale(*b, w, 3015);
    EXPECT_EQ(s.h, 2714);  // nearest(0.9 * 3015 = 2713.5), the half to even
    EXPECT_EQ(s.Przesuniecie_osi, 0);
    EXPECT_EQ(s.kM, 0);
    EXPECT_EQ(s.kW, 0);
    EXPECT_EQ(s.kV, 0);
}

TEST(Skale, all_sagging_moments_move_the_axis_up_and_fill_the_room_below) {
    // Simply supported, q = 10, L = 4, EI = 1000: M from 0 to 20, w down
    // only (33.3 mm), V from -20 to 20. H = 3015, h = 2714; sM = sW =
    // nearest(0 - 1357) = -1357, shift nearest(0.35 * -1357 = -474.95) =
    // -475; room above 1357 - 475 = 882, below 1357 + 475 = 1832.
    // kM = 1 / (20/1832); kW = -1000 / (33.33/1832); kV = -0.65 /
    // max(20/882, 20/1832): the positive shear goes above the axis, into
    // the smaller room.
    ScriptedPort port;
    auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    ciagle(*b, 10, 10, 0, 4);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 4, J_1000, port, w));
    auto s = beam::Skale(*b, w, 3015);
    EXPECT_EQ(s.Przesuniecie_osi, -475);
    EXPECT_EQ(b->Przesuniecie_osi, -475);
    EXPECT_NEAR(s.kM, 1832.0 / 20, 1e-3);
    EXPECT_NEAR(s.kW, -1000 * 1832.0 / b->Ugiecie_max, 1e-3);
    EXPECT_NEAR(s.kV, -0.65 * 882 / 20, 1e-6);
    // Drawn, the moment 20 reaches 1832 below the axis, the shear +20 0.65 x
    // 882 above it: both inside the picture.
    EXPECT_NEAR(s.kM * 20, 1832, 1e-3);
    EXPECT_NEAR(-s.kV * w.Vmax, 0.65 * 882, 1e-6);
    EXPECT_NEAR(beam::Skala_x(120, 8760, 4), 2160, 1e-12);
    EXPECT_EQ(beam::Skala_x(120, 8760, 0), 0);
}

TEST(Skale, shifts_of_opposite_sign_leave_the_axis_in_the_middle) {
    // A cantilever under a tip force: all moments hogging (sM = +h/2), all
    // deflections downward (sW = -h/2): no shift.
    ScriptedPort port;
    auto b = belka(2, KONIEC_UTWIERDZ, KONIEC_WOLNY);
    sila(*b, 5, 2);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 2, J_1000, port, w));
    auto s = beam::Skale(*b, w, 3015);
    EXPECT_EQ(s.Przesuniecie_osi, 0);
    EXPECT_NEAR(s.kM, 1 / (10 / 1357.0), 1e-9);
}

TEST(Napisy, captions_and_reaction_labels) {
    // Clamped left end, pinned right end, one support: q = 10 over 8 m.
    core::Separator_zakresowy sep('.');
    ScriptedPort port;
    auto b = belka(8, KONIEC_UTWIERDZ, KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, J_1000, port, w));
    auto t = beam::Napisy(*b, w, '.');
    EXPECT_EQ(t.Reakcje[0].rfind("R1 = ", 0), 0u);
    EXPECT_NE(t.Reakcje[0].find(" kN,   moment utwierdzenia M1 = -"), std::string::npos) << t.Reakcje[0];
    EXPECT_EQ(t.Reakcje[1].rfind("R2 = ", 0), 0u);
    EXPECT_EQ(t.Reakcje[2].rfind("R3 = ", 0), 0u);
    EXPECT_EQ(t.Reakcje[2].find("M3"), std::string::npos);  // a pinned end has no moment
    EXPECT_TRUE(t.Widoczne[0] && t.Widoczne[1] && t.Widoczne[2]);
    EXPECT_FALSE(t.Widoczne[3] || t.Widoczne[4] || t.Widoczne[5]);
    EXPECT_EQ(t.Mmax.rfind("Max. moment zginający = ", 0), 0u);
    EXPECT_EQ(t.Vext.rfind("Extremalna siła poprzeczna = ", 0), 0u);
}

TEST(Napisy, free_left_end_numbers_reactions_over_supported_nodes) {
    // Free left end, supports at 2 and 6, pinned right end at 8, q = 5:
    // the first label is hidden and the first support is R1 in label 1;
    // a clamped right end behind them shows its moment as M3.
    ScriptedPort port;
    auto b = belka(8, KONIEC_WOLNY, KONIEC_UTWIERDZ, {2, 6});
    ciagle(*b, 5, 5, 0, 8);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, J_1000, port, w));
    auto t = beam::Napisy(*b, w, '.');
    EXPECT_FALSE(t.Widoczne[0]);
    EXPECT_EQ(t.Reakcje[1].rfind("R1 = ", 0), 0u);
    EXPECT_EQ(t.Reakcje[2].rfind("R2 = ", 0), 0u);
    EXPECT_EQ(t.Reakcje[3].rfind("R3 = ", 0), 0u);
    EXPECT_NE(t.Reakcje[3].find(",   moment utwierdzenia M3 = "), std::string::npos);
}

TEST(Napisy, minus_zero_is_written_as_zero) {
    // Two equal spans, equal loads: the deflection least is 0 at the
    // supports, -0.0 after the change of sign, and prints 0.00; a tiny
    // negative reaction of round-off prints 0.0.
    ScriptedPort port;
    auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, J_1000, port, w));
    b->Ugiecie_min = -0.0f;
    b->Mmax_obl = -0.001f;
    b->Reakcje[1] = -1e-12;
    auto t = beam::Napisy(*b, w, ',');
    EXPECT_EQ(t.Ugiecie_min.rfind("Minimalne ugięcie = 0,00 mm (x = ", 0), 0u) << t.Ugiecie_min;
    EXPECT_EQ(t.Mmax.rfind("Max. moment zginający = 0,00 kNm (x = ", 0), 0u) << t.Mmax;
    EXPECT_EQ(t.Reakcje[0], "R1 = 0,00 kN");
    EXPECT_EQ(core::formatuj_maska(-0.004, "## ##0.00", '.'), "0.00");
    EXPECT_EQ(core::formatuj_maska(-1234.5, "## ##0.0", '.'), "-1 234.5");
}

TEST(Analiza_belki, a_force_over_a_support_is_no_shear_of_the_span) {
    // Two spans of 4 under q = 10 with P = 5 exactly over the inner
    // support: the shear beside it is 5/8 qL = 25 either side, the support
    // takes 10/8 qL + P = 55.
    ScriptedPort port;
    auto b = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8);
    sila(*b, 5, 4);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, J_1000, port, w));
    EXPECT_NEAR(w.Vmin, -25, 1e-6);
    EXPECT_NEAR(w.Vmax, 25, 1e-6);
    EXPECT_NEAR(b->Reakcje[2], 55, 1e-6);
}

TEST(Analiza_belki, extremes_beside_loads_between_stations) {
    struct {
        const char* nazwa;
        float L;
        bool sila;
        float wartosc, a;
        double Mmax, Mmin, Vmax, Vmin;
    } przypadki[] = {
        // P = 30 at a = 2.01 of L = 5, between the stations at 2.0 and
        // 2.025: M = P a b / L = 30 * 2.01 * 2.99 / 5 = 36.0594 under it
        // (the stations give only 35.88); V = P b / L = 17.94 and
        // -P a / L = -12.06.
        {"force", 5, true, 30, 2.01f, 30 * 2.01 * 2.99 / 5, 0, 30 * 2.99 / 5, -30 * 2.01 / 5},
        // Mk = 10 at a = 1.01 of L = 4: M = -Mk a / L = -2.525 just left of
        // it and Mk (L - a) / L = 7.475 just right (the stations give -2.5
        // and 7.45); V = -Mk / L = -2.5 all along.
        {"moment", 4, false, 10, 1.01f, 10 * 2.99 / 4, -10 * 1.01 / 4, 0, -2.5},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ScriptedPort port;
        auto b = belka(p.L, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
        if (p.sila) sila(*b, p.wartosc, p.a);
        else moment(*b, p.wartosc, p.a);
        beam::Wynik_analizy w;
        ASSERT_TRUE(beam::Analiza_belki(*b, p.L, J_1000, port, w));
        // The float position 2.01f differs from 2.01 by 5e-8.
        EXPECT_NEAR(b->Mmax_obl, p.Mmax, 2e-5);
        EXPECT_NEAR(b->Mmin_obl, p.Mmin, 2e-5);
        EXPECT_NEAR(b->Mmax_char, p.Mmax, 2e-5);
        EXPECT_NEAR(w.Vmax, p.Vmax, 2e-5);
        EXPECT_NEAR(w.Vmin, p.Vmin, 2e-5);
    }
}
