// Deflections of the continuous beam, exact at every point, and the
// extremes of M and V wherever they lie between the stations: closed forms
// worked out by hand, and random beams against an independent solution
// written here (initial values and support reactions as unknowns, the
// lines by superposition of point-load responses, distributed loads by
// Gauss quadrature). EI = 1000 kNm2 unless told; w positive upward [m];
// deflection point j of a span lies at x = (j - 1) L / 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "belka_testowa.h"
#include "scripted_port.h"

using namespace testy_belki;
using beam::KONIEC_PRZEGUB;
using beam::KONIEC_UTWIERDZ;
using beam::KONIEC_WOLNY;

namespace {

constexpr double EI = 1000;

// x of deflection point j of span e.
double x_punktu(const beam::Belka& b, int e, int j) {
    const double L = static_cast<double>(b.Polozenia_wezlow[e + 1]) - b.Polozenia_wezlow[e];
    return (j - 1) * L / 100;
}

// The greatest and least of f on [a, b], sampled n times and narrowed by
// ternary search between the neighbours of the sampled extremes.
std::pair<double, double> ekstrema_funkcji(const std::function<double(double)>& f, double a, double b, int n = 1000) {
    double fmin = INFINITY, fmax = -INFINITY, xmin = a, xmax = a;
    for (int i = 0; i <= n; ++i) {
        const double x = a + (b - a) * i / n, v = f(x);
        if (v < fmin) fmin = v, xmin = x;
        if (v > fmax) fmax = v, xmax = x;
    }
    auto zawez = [&](double x0, double znak) {
        double lo = std::max(a, x0 - (b - a) / n), hi = std::min(b, x0 + (b - a) / n);
        for (int i = 0; i < 100; ++i) {
            const double c = lo + (hi - lo) / 3, d = hi - (hi - lo) / 3;
            if (znak * f(c) < znak * f(d)) hi = d;
            else lo = c;
        }
        return f((lo + hi) / 2);
    };
    return {std::max(fmax, zawez(xmax, -1)), std::min(fmin, zawez(xmin, 1))};
}

// ---------------------------------------------------------------------
// The independent solution. State s = (w, phi = w', M, V = M') along the
// whole beam from x = 0: EI w'' = M, M' = V, V' = -q (q downward). A force
// P (downward) at t gives for x > t: w -= P (x-t)^3 / (6 EI), phi -= P
// (x-t)^2 / (2 EI), M -= P (x-t), V -= P; a moment Mk at t: w += Mk (x-t)^2
// / (2 EI), phi += Mk (x-t) / EI, M += Mk; a support reaction R acts as
// the force -R. A distributed load is the integral of force responses,
// taken by 5-point Gauss-Legendre (exact: q linear times a cubic). The two
// unknown values at the left end and the reactions of the inner supports
// follow from w = 0 at the inner supports and the right end's conditions.
class Niezalezna {
public:
    using Stan = std::array<double, 4>;

    explicit Niezalezna(const beam::Belka& b, bool charakterystyczne = true) {
        const int n = b.Liczba_przesel;
        Lc = b.Polozenia_wezlow[n + 1];
        kod_l = b.Kody_wezlow[1];
        kod_p = b.Kody_wezlow[n + 1];
        for (int i = 2; i <= n; ++i) podpory.push_back(b.Polozenia_wezlow[i]);
        for (int i = 1; i <= b.Liczba_sil; ++i)
            sily.push_back({b.Sila_a[i], charakterystyczne ? b.Sila_P[i] : b.Sila_P_obl[i]});
        for (int i = 1; i <= b.Liczba_momentow; ++i)
            momenty.push_back({b.Mom_a[i], charakterystyczne ? b.Mom_M[i] : b.Mom_M_obl[i]});
        for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i)
            ciagle.push_back({b.Obc_a[i], b.Obc_b[i], charakterystyczne ? b.Obc_qa[i] : b.Obc_qa_obl[i],
                              charakterystyczne ? b.Obc_qb[i] : b.Obc_qb_obl[i]});
        rozwiaz();
    }

    // The state at x, of the loads left of x (and at x too when `wlacznie`).
    Stan stan(double x, bool wlacznie = false) const {
        Stan s = stan_obciazen(x, wlacznie);
        const int m = static_cast<int>(podpory.size());
        for (int k = 0; k < 2 + m; ++k) {
            const Stan u = jednostkowy(k, x, wlacznie);
            for (int i = 0; i < 4; ++i) s[i] += c[k] * u[i];
        }
        return s;
    }
    double w(double x) const { return stan(x)[0]; }

private:
    struct Skupione {
        double a, v;
    };
    struct Ciagle {
        double a, b, qa, qb;
    };
    double Lc = 0;
    int kod_l = 0, kod_p = 0;
    std::vector<double> podpory;
    std::vector<Skupione> sily, momenty;
    std::vector<Ciagle> ciagle;
    std::vector<double> c;

    static bool dziala(double t, double x, bool wlacznie) { return wlacznie ? t <= x : t < x; }
    static Stan od_sily(double P, double t, double x) {
        const double r = x - t;
        return {-P * r * r * r / (6 * EI), -P * r * r / (2 * EI), -P * r, -P};
    }

    Stan stan_obciazen(double x, bool wlacznie) const {
        Stan s{};
        auto dodaj = [&s](const Stan& d) {
            for (int i = 0; i < 4; ++i) s[i] += d[i];
        };
        for (const auto& f : sily)
            if (dziala(f.a, x, wlacznie)) dodaj(od_sily(f.v, f.a, x));
        for (const auto& m : momenty)
            if (dziala(m.a, x, wlacznie)) {
                const double r = x - m.a;
                dodaj({m.v * r * r / (2 * EI), m.v * r / EI, m.v, 0});
            }
        static const double wezly[5] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831,
                                        0.9061798459386640};
        static const double wagi[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                       0.2369268850561891};
        for (const auto& q : ciagle) {
            const double koniec = std::min(x, q.b);
            if (!(koniec > q.a)) continue;
            const double pol = (koniec - q.a) / 2, srodek = (koniec + q.a) / 2;
            for (int g = 0; g < 5; ++g) {
                const double t = srodek + pol * wezly[g];
                const double qt = q.qa + (q.qb - q.qa) * (t - q.a) / (q.b - q.a);
                Stan d = od_sily(qt * wagi[g] * pol, t, x);
                dodaj(d);
            }
        }
        return s;
    }

    // Unknown k: 0, 1 the left end's two free values; 2.. the reactions.
    Stan jednostkowy(int k, double x, bool wlacznie) const {
        if (k >= 2) {
            const double t = podpory[static_cast<size_t>(k - 2)];
            return dziala(t, x, wlacznie) ? od_sily(-1, t, x) : Stan{};
        }
        const int ktora = kod_l == beam::WEZEL_PELNY     ? 2 + k      // M0, V0
                          : kod_l == beam::WEZEL_UGIECIE ? 1 + 2 * k  // phi0, V0
                                                         : k;         // w0, phi0
        switch (ktora) {
            case 0: return {1, 0, 0, 0};
            case 1: return {x, 1, 0, 0};
            case 2: return {x * x / (2 * EI), x / EI, 1, 0};
            default: return {x * x * x / (6 * EI), x * x / (2 * EI), x, 1};
        }
    }

    void rozwiaz() {
        const int m = static_cast<int>(podpory.size()), n = 2 + m;
        std::vector<std::vector<double>> A(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n + 1)));
        int r = 0;
        auto warunek = [&](double x, bool wlacznie, int skladowa) {
            const Stan s = stan_obciazen(x, wlacznie);
            for (int k = 0; k < n; ++k) A[r][k] = jednostkowy(k, x, wlacznie)[skladowa];
            A[r][n] = -s[skladowa];
            ++r;
        };
        for (double t : podpory) warunek(t, false, 0);
        const int s1 = kod_p == beam::WEZEL_PELNY ? 0 : kod_p == beam::WEZEL_UGIECIE ? 0 : 2;
        const int s2 = kod_p == beam::WEZEL_PELNY ? 1 : kod_p == beam::WEZEL_UGIECIE ? 2 : 3;
        warunek(Lc, true, s1);
        warunek(Lc, true, s2);
        for (int p = 0; p < n; ++p) {  // Gauss with partial pivoting
            int best = p;
            for (int i = p + 1; i < n; ++i)
                if (std::fabs(A[i][p]) > std::fabs(A[best][p])) best = i;
            std::swap(A[p], A[best]);
            for (int i = 0; i < n; ++i) {
                if (i == p) continue;
                const double f = A[i][p] / A[p][p];
                for (int j = p; j <= n; ++j) A[i][j] -= f * A[p][j];
            }
        }
        c.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) c[i] = A[i][n] / A[i][i];
    }
};

// ---------------------------------------------------------------------

struct Punkt {
    int j;
    double w;
};
struct Przypadek_ugiecia {
    const char* nazwa;
    std::function<std::unique_ptr<beam::Belka>()> buduj;
    std::vector<Punkt> punkty;  // span 1
    double wmin, wmax;          // span 1, over the whole span
};

std::vector<Przypadek_ugiecia> przypadki_ugiec() {
    std::vector<Przypadek_ugiecia> p;
    {
        // Simply supported, L = 4, Mk = 10 at a = L/2. Left of it M = -Mk
        // x / L, so w = Mk x (L^2/4 - x^2) / (6 EI L), antisymmetric about
        // mid-span; w' = 0 at x = L / (2 sqrt 3), where w = Mk L^2 /
        // (72 sqrt(3) EI) = 160 / (72 sqrt(3) 1000) = 1.28300e-3.
        const double Mk = 10, L = 4;
        auto w = [=](double x) { return Mk * x * (L * L / 4 - x * x) / (6 * EI * L); };
        const double e = Mk * L * L / (72 * std::sqrt(3.0) * EI);
        p.push_back({"simply supported, moment at mid-span",
                     [] {
                         auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
                         moment(*b, 10, 2);
                         return b;
                     },
                     {{26, w(1)}, {51, 0}, {76, -w(1)}, {11, w(0.4)}, {91, -w(0.4)}},
                     -e,
                     e});
    }
    {
        // Simply supported, L = 3, Mk = 10 at a = L/3 = 1 (b = 2). Left of
        // it (Macaulay, w(0) = w(L) = 0): w = -Mk x (L^2/3 + x^2) / (6 EI L);
        // right of it, with x' = L - x: w = -Mk x' (2 L^2/3 - x'^2) /
        // (6 EI L), greatest at x' = L sqrt(2)/3 where w = -2 sqrt(2) Mk
        // L^2 / (81 EI); nothing rises.
        const double Mk = 10, L = 3;
        auto w = [=](double x) {
            if (x <= 1) return -Mk * x * (L * L / 3 + x * x) / (6 * EI * L);
            const double xp = L - x;
            return -Mk * xp * (2 * L * L / 3 - xp * xp) / (6 * EI * L);
        };
        p.push_back({"simply supported, moment at a third point",
                     [] {
                         auto b = belka(3, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
                         moment(*b, 10, 1);
                         return b;
                     },
                     {{26, w(0.75)}, {51, w(1.5)}, {81, w(2.4)}},
                     -2 * std::sqrt(2.0) * Mk * L * L / (81 * EI),
                     0});
    }
    {
        // Clamped at 0, pinned at L = 4, Mk = 10 at a = 1. As a cantilever
        // the moment gives w = -Mk x^2 / (2 EI) up to a and -Mk a (2x - a)
        // / (2 EI) beyond, w(L) = -Mk a (2L - a) / (2 EI); the prop's R
        // lifts by R x^2 (3L - x) / (6 EI), R L^3 / (3 EI) at L, so R = 3 Mk
        // a (2L - a) / (2 L^3) = 210 / 128. w(2) = -15/EI + R 40 / (6 EI) =
        // -4.0625e-3.
        const double Mk = 10, L = 4, a = 1, R = 3 * Mk * a * (2 * L - a) / (2 * L * L * L);
        auto w = [=](double x) {
            const double wm = x <= a ? -Mk * x * x / (2 * EI) : -Mk * a * (2 * x - a) / (2 * EI);
            return wm + R * x * x * (3 * L - x) / (6 * EI);
        };
        const auto e = ekstrema_funkcji(w, 0, L);
        p.push_back({"propped cantilever, point moment",
                     [] {
                         auto b = belka(4, KONIEC_UTWIERDZ, KONIEC_PRZEGUB);
                         moment(*b, 10, 1);
                         return b;
                     },
                     {{51, -4.0625e-3}, {26, w(1)}, {13, w(0.48)}, {90, w(3.56)}},
                     e.second,
                     e.first});
    }
    {
        // Clamped at both ends, L = 6, Mk = 10 at a = 1 (b = 5). Macaulay
        // from the left clamp: EI w = M_A x^2/2 + R_A x^3/6 + Mk <x - a>^2/2;
        // w(L) = w'(L) = 0 give R_A = -6 Mk a b / L^3 = -1.388889 and M_A =
        // Mk b (2a - b) / L^2 = -4.166667.
        const double Mk = 10, L = 6, a = 1, bb = 5;
        const double RA = -6 * Mk * a * bb / (L * L * L), MA = Mk * bb * (2 * a - bb) / (L * L);
        auto w = [=](double x) {
            const double r = x > a ? x - a : 0;
            return (MA * x * x / 2 + RA * x * x * x / 6 + Mk * r * r / 2) / EI;
        };
        const auto e = ekstrema_funkcji(w, 0, L);
        p.push_back({"clamped at both ends, point moment near a support",
                     [] {
                         auto b = belka(6, KONIEC_UTWIERDZ, KONIEC_UTWIERDZ);
                         moment(*b, 10, 1);
                         return b;
                     },
                     {{17, w(0.96)}, {18, w(1.02)}, {51, w(3)}, {81, w(4.8)}},
                     e.second,
                     e.first});
    }
    {
        // Clamped at both ends, L = 9, P = 100 at a = 0.406 from the left
        // clamp (A = L - a = 8.594 the far segment). With x' from the right
        // clamp, for x' <= A: w = -P a^2 x'^2 (3 A L - 3 A x' - a x') /
        // (6 EI L^3); the greatest deflection, in the long segment,
        // 2 P A^3 a^2 / (3 EI (3A + a)^2) = 10.24 mm.
        const double P = 100, L = 9, a = 0.406f, A = L - a;
        auto w = [=](double x) {
            const double xp = L - x;
            return -P * a * a * xp * xp * (3 * A * L - 3 * A * xp - a * xp) / (6 * EI * L * L * L);
        };
        p.push_back({"clamped at both ends, force near a clamp",
                     [] {
                         auto b = belka(9, KONIEC_UTWIERDZ, KONIEC_UTWIERDZ);
                         sila(*b, 100, 0.406f);
                         return b;
                     },
                     {{51, w(4.5)}, {81, w(7.2)}, {11, w(0.9)}},
                     -2 * P * A * A * A * a * a / (3 * EI * (3 * A + a) * (3 * A + a)),
                     0});
    }
    {
        // Clamped at both ends, L = 6, lifted by P = -20 at mid-span, with
        // Mk = 10 at a = 1: the case above plus, upward, P x^2 (3L - 4x) /
        // (48 EI) for x <= L/2 (mirrored beyond). The end moments M_A =
        // -4.1667 + PL/8 = 10.833 and M_B = -2.5 + 15 = 12.5 are both
        // sagging, so the line leaves each clamp upward and the least
        // deflection is 0 at the clamps: nothing goes down.
        const double Mk = 10, L = 6, a = 1, bb = 5, P = 20;
        const double RA = -6 * Mk * a * bb / (L * L * L), MA = Mk * bb * (2 * a - bb) / (L * L);
        auto w = [=](double x) {
            const double r = x > a ? x - a : 0, xx = std::min(x, L - x);
            return (MA * x * x / 2 + RA * x * x * x / 6 + Mk * r * r / 2) / EI +
                   P * xx * xx * (3 * L - 4 * xx) / (48 * EI);
        };
        const auto e = ekstrema_funkcji(w, 0, L);
        EXPECT_EQ(e.second, 0);
        p.push_back({"clamped at both ends, lifted only",
                     [] {
                         auto b = belka(6, KONIEC_UTWIERDZ, KONIEC_UTWIERDZ);
                         sila(*b, -20, 3);
                         moment(*b, 10, 1);
                         return b;
                     },
                     {{17, w(0.96)}, {51, w(3)}, {81, w(4.8)}},
                     0,
                     e.first});
    }
    return p;
}

}  // namespace

TEST(Ugiecia, closed_form_cases_at_the_points_and_the_extremes) {
    for (const auto& p : przypadki_ugiec()) {
        SCOPED_TRACE(p.nazwa);
        auto b = p.buduj();
        ASSERT_EQ(rozwiaz(*b, 0), beam::Stan_rozwiazania::OK);
        const double skala = std::max(std::fabs(p.wmin), std::fabs(p.wmax));
        for (const auto& u : p.punkty) EXPECT_NEAR(b->Ugiecia_w_punktach[u.j][1], u.w, 1e-9 * skala) << "point " << u.j;
        EXPECT_NEAR(b->Ugiecia_ekstr[1][1], p.wmin, 1e-9 * skala);
        EXPECT_NEAR(b->Ugiecia_ekstr[2][1], p.wmax, 1e-9 * skala);
    }
}

TEST(Ugiecia, the_analysis_prints_the_exact_extremes_of_the_mid_span_moment) {
    // The first case with J = 10 cm4 and E = 21000 kN/cm2 (EI = 21 kNm2):
    // Mk L^2 / (72 sqrt(3) EI) = 160 / (72 sqrt(3) 21) = 61.0953 mm either
    // way, down right of the moment, up left of it: the left half's line
    // M x (L^2 - 4 x^2) / (24 EI L) is extreme where L^2 = 12 x^2, at x =
    // L / (2 sqrt 3) = 1.1547 m, and the right half's at 4 - 1.1547 =
    // 2.8453 m.
    testing_support::ScriptedPort port;
    auto b = belka(4, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    moment(*b, 10, 2);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 4, 10, port, w));
    const double e = 1000 * 10 * 16 / (72 * std::sqrt(3.0) * 21);
    EXPECT_NEAR(b->Ugiecie_max, e, 1e-4);
    EXPECT_NEAR(b->Ugiecie_min, -e, 1e-4);
    const auto t = beam::Napisy(*b, w, '.');
    EXPECT_EQ(t.Ugiecie_max, "Maksymalne ugięcie = 61.10 mm (x = 2 845 mm)");
    EXPECT_EQ(t.Ugiecie_min, "Minimalne ugięcie = -61.10 mm (x = 1 155 mm)");
    EXPECT_NEAR(w.x_Ugiecie_max, 4 - 2 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(w.x_Ugiecie_min, 2 / std::sqrt(3.0), 1e-6);
}

TEST(Ugiecia, the_independent_solution_agrees_with_a_closed_form) {
    // Before it judges random beams: the propped cantilever above
    // (w(2) = -4.0625e-3) and two spans of 4 under q = 10 (w(L/2) = -qL^4
    // / (192 EI) in each, R_B = 10/8 qL = 50 from V jumping by it).
    auto b = belka(4, KONIEC_UTWIERDZ, KONIEC_PRZEGUB);
    moment(*b, 10, 1);
    beam::Wezly_z_podpor(*b);
    EXPECT_NEAR(Niezalezna(*b).w(2), -4.0625e-3, 1e-15);
    auto c = belka(8, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
    ciagle(*c, 10, 10, 0, 8);
    beam::Wezly_z_podpor(*c);
    const Niezalezna n(*c);
    EXPECT_NEAR(n.w(2), -10 * 256 / (192 * EI), 1e-14);
    EXPECT_NEAR(n.w(6), -10 * 256 / (192 * EI), 1e-14);
    EXPECT_NEAR(n.stan(4, true)[3] - n.stan(4)[3], 50, 1e-11);
}

TEST(Ugiecia, random_beams_with_point_moments_agree_with_the_independent_solution) {
    // 250 beams of 1 to 5 spans, random ends (pinned, clamped, free) as
    // long as the beam is carried, 1 to 3 point moments inside spans, up to
    // three forces and two trapezoidal loads. Deflections at every point
    // and each span's extremes within 1e-4 of the beam's largest
    // deflection; the extreme moments and shears (over the stations and
    // the values between them) within 1e-6 of the largest, against the
    // independent lines sampled 1000 times a span and narrowed around the
    // sampled extremes, and at every load point and load end from both
    // sides.
    std::mt19937 gen(2612);
    auto los = [&gen](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto los_int = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    const beam::int16 konce[3] = {KONIEC_PRZEGUB, KONIEC_UTWIERDZ, KONIEC_WOLNY};
    int sprawdzone = 0;
    double najgorsze_w = 0, najgorsze_M = 0, najgorsze_V = 0;
    while (sprawdzone < 250) {
        const int przesla = los_int(1, 5);
        const float L = static_cast<float>(los(2, 20));
        std::vector<float> xs;
        for (int i = 1; i < przesla; ++i)
            xs.push_back(static_cast<float>(L * i / przesla + los(-0.3, 0.3) * L / przesla));
        auto b = belka(L, konce[los_int(0, 2)], konce[los_int(0, 2)]);
        for (size_t k = 0; k < xs.size(); ++k) {
            b->Typy_podpor[2 + k] = beam::PODPORA_JEST;
            b->Polozenia_podpor[2 + k] = xs[k];
        }
        beam::Wezly_z_podpor(*b);
        if (!beam::Belka_podparta(*b)) continue;
        const int n = b->Liczba_przesel;
        for (int i = los_int(1, 3); i > 0; --i) {
            const int e = los_int(1, n);
            const double xl = b->Polozenia_wezlow[e], xr = b->Polozenia_wezlow[e + 1];
            moment(*b, static_cast<float>(los(-50, 50)),
                   static_cast<float>(los(xl + 0.01 * (xr - xl), xr - 0.01 * (xr - xl))));
        }
        for (int i = los_int(0, 3); i > 0; --i)
            sila(*b, static_cast<float>(los(-40, 60)), static_cast<float>(los(0.01, 0.99) * L));
        for (int i = los_int(0, 2); i > 0; --i) {
            double a = los(0, L), bk = los(0, L);
            if (a > bk) std::swap(a, bk);
            if (bk - a < 0.05) continue;
            ciagle(*b, static_cast<float>(los(-20, 30)), static_cast<float>(los(-20, 30)), static_cast<float>(a),
                   static_cast<float>(bk));
        }
        SCOPED_TRACE("beam " + std::to_string(sprawdzone));
        ASSERT_EQ(rozwiaz(*b, 0), beam::Stan_rozwiazania::OK);
        const Niezalezna ref(*b);
        ++sprawdzone;

        // The independent lines: deflections at the points, extremes.
        double wmax_abs = 0;
        std::vector<std::pair<double, double>> wext(static_cast<size_t>(n + 1));
        double Mmax = -INFINITY, Mmin = INFINITY, Vmax = -INFINITY, Vmin = INFINITY;
        auto bierz = [&](double x, bool wlacznie) {
            const auto s = ref.stan(x, wlacznie);
            Mmax = std::max(Mmax, s[2]);
            Mmin = std::min(Mmin, s[2]);
            Vmax = std::max(Vmax, s[3]);
            Vmin = std::min(Vmin, s[3]);
        };
        for (int e = 1; e <= n; ++e) {
            const double xl = b->Polozenia_wezlow[e], xr = b->Polozenia_wezlow[e + 1];
            wext[static_cast<size_t>(e)] = ekstrema_funkcji([&](double x) { return ref.w(x); }, xl, xr);
            wmax_abs = std::max({wmax_abs, std::fabs(wext[static_cast<size_t>(e)].first),
                                 std::fabs(wext[static_cast<size_t>(e)].second)});
            // M and V inside the span: from just right of its left node to
            // just left of its right node.
            for (int k : {2, 3}) {
                const auto m = ekstrema_funkcji([&](double x) { return ref.stan(x, x <= xl)[k]; }, xl, xr);
                (k == 2 ? Mmax : Vmax) = std::max(k == 2 ? Mmax : Vmax, m.first);
                (k == 2 ? Mmin : Vmin) = std::min(k == 2 ? Mmin : Vmin, m.second);
            }
        }
        for (int i = 1; i <= b->Liczba_sil; ++i) {
            bierz(b->Sila_a[i], false);
            bierz(b->Sila_a[i], true);
        }
        for (int i = 1; i <= b->Liczba_momentow; ++i) {
            bierz(b->Mom_a[i], false);
            bierz(b->Mom_a[i], true);
        }
        for (int i = 1; i <= b->Liczba_obc_ciaglych; ++i)
            for (double x : {static_cast<double>(b->Obc_a[i]), static_cast<double>(b->Obc_b[i])})
                if (x > 0 && x < L) bierz(x, false);

        double mmax = -INFINITY, mmin = INFINITY, vmax = -INFINITY, vmin = INFINITY;
        for (int e = 1; e <= n; ++e) {
            const double xl = b->Polozenia_wezlow[e];
            for (int j = 1; j <= 101; ++j) {
                const double x = xl + x_punktu(*b, e, j);
                EXPECT_NEAR(b->Ugiecia_w_punktach[j][e], ref.w(x), 1e-4 * wmax_abs) << "span " << e << " point " << j;
                najgorsze_w = std::max(najgorsze_w, std::fabs(b->Ugiecia_w_punktach[j][e] - ref.w(x)) / wmax_abs);
            }
            EXPECT_NEAR(b->Ugiecia_ekstr[1][e], wext[static_cast<size_t>(e)].second, 1e-4 * wmax_abs) << "span " << e;
            EXPECT_NEAR(b->Ugiecia_ekstr[2][e], wext[static_cast<size_t>(e)].first, 1e-4 * wmax_abs) << "span " << e;
            for (int c = 1; c <= 201; ++c) {
                mmax = std::max(mmax, b->Momenty_w_punktach[c][e]);
                mmin = std::min(mmin, b->Momenty_w_punktach[c][e]);
                vmax = std::max(vmax, b->Tnace_w_punktach[c][e]);
                vmin = std::min(vmin, b->Tnace_w_punktach[c][e]);
            }
            for (int k = 0; k < b->Liczba_punktow_obciazen[e]; ++k) {
                const auto& p = b->Punkty_obciazen[e][k];
                mmax = std::max({mmax, p.M_lewy, p.M_prawy});
                mmin = std::min({mmin, p.M_lewy, p.M_prawy});
                vmax = std::max({vmax, p.V_lewy, p.V_prawy});
                vmin = std::min({vmin, p.V_lewy, p.V_prawy});
            }
        }
        const double Mskala = std::max(std::fabs(Mmax), std::fabs(Mmin));
        const double Vskala = std::max(std::fabs(Vmax), std::fabs(Vmin));
        EXPECT_NEAR(mmax, Mmax, 1e-6 * Mskala + 1e-9);
        EXPECT_NEAR(mmin, Mmin, 1e-6 * Mskala + 1e-9);
        EXPECT_NEAR(vmax, Vmax, 1e-6 * Vskala + 1e-9);
        EXPECT_NEAR(vmin, Vmin, 1e-6 * Vskala + 1e-9);
        if (Mskala > 0)
            najgorsze_M = std::max({najgorsze_M, std::fabs(mmax - Mmax) / Mskala, std::fabs(mmin - Mmin) / Mskala});
        if (Vskala > 0)
            najgorsze_V = std::max({najgorsze_V, std::fabs(vmax - Vmax) / Vskala, std::fabs(vmin - Vmin) / Vskala});
    }
    std::printf("worst relative differences: w %.2e, M %.2e, V %.2e\n", najgorsze_w, najgorsze_M, najgorsze_V);
}

TEST(Ugiecia, extremes_of_M_and_V_between_the_stations) {
    // Simply supported spans of L = 5 (stations 0.025 apart), EI = 1000.
    struct {
        const char* nazwa;
        std::function<void(beam::Belka&)> obciaz;
        double Mmax, Vmin;
    } przypadki[] = {
        // q = 10 from a = 1.005 to b = 3.013 (s = 2.008, W = 20.08, centre
        // c = 2.009): R_A = W (L - c) / L; the shear passes through 0 at
        // a + R_A / q, where M = R_A a + R_A^2 / (2q); V_min = R_A - W.
        {"partial uniform load", [](beam::Belka& b) { ciagle(b, 10, 10, 1.005f, 3.013f); },
         [] {
             const double a = 1.005f, bk = 3.013f, W = 10 * (bk - a), RA = W * (5 - (a + bk) / 2) / 5;
             return RA * a + RA * RA / 20;
         }(),
         [] {
             const double a = 1.005f, bk = 3.013f, W = 10 * (bk - a);
             return W * (5 - (a + bk) / 2) / 5 - W;
         }()},
        // q = +10 on [0, 2.01] and -10 on [2.01, 5]: the shear falls by 10
        // a metre to x = 2.01 and rises beyond, least at the loads' common
        // end: V = R_A - 20.1 with R_A = (20.1 (5 - 1.005) - 29.9 (5 -
        // 3.505)) / 5; the moment is greatest where V = 0, at R_A / 10,
        // M = R_A^2 / 20.
        {"shear at the end of a distributed load",
         [](beam::Belka& b) {
             ciagle(b, 10, 10, 0, 2.01f);
             ciagle(b, -10, -10, 2.01f, 5);
         },
         [] {
             const double x = 2.01f, RA = (10 * x * (5 - x / 2) - 10 * (5 - x) * (5 - x) / 2) / 5;
             return RA * RA / 20;
         }(),
         [] {
             const double x = 2.01f, RA = (10 * x * (5 - x / 2) - 10 * (5 - x) * (5 - x) / 2) / 5;
             return RA - 10 * x;
         }()},
        // A trapezoid over the span from q = 10 at 0 to -7 at 5: q(x) = 10
        // - 3.4 x is 0 at x0 = 10 / 3.4 = 2.941 (between stations), where
        // the shear R_A - (10 x - 1.7 x^2) is least. R_A from the moment
        // about B of the uniform 10 (125) and of the triangle falling to
        // -17 (resultant -42.5 at 5/3 from B): (125 - 42.5 * 5/3) / 5 =
        // 10.833; V(x0) = -3.873.
        {"shear where a trapezoid changes its sign", [](beam::Belka& b) { ciagle(b, 10, -7, 0, 5); }, NAN,
         [] {
             const double RA = (10 * 5 * 2.5 - 17 * 2.5 * 5 / 3.0) / 5, x0 = 10 / 3.4;
             return RA - (10 * x0 - 1.7 * x0 * x0);
         }()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        testing_support::ScriptedPort port;
        auto b = belka(5, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
        p.obciaz(*b);
        beam::Wynik_analizy w;
        ASSERT_TRUE(beam::Analiza_belki(*b, 5, 1000 / 2.1f, port, w));
        if (!std::isnan(p.Mmax)) {
            EXPECT_NEAR(b->Mmax_obl, p.Mmax, 2e-6 * std::fabs(p.Mmax));
            EXPECT_NEAR(b->Mmax_char, p.Mmax, 2e-6 * std::fabs(p.Mmax));
        }
        EXPECT_NEAR(w.Vmin, p.Vmin, 1e-9 * std::fabs(p.Vmin));
    }
}
