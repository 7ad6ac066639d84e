// The buckling solver of the stepped-column table against closed forms.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "wyboczenie_slupa.h"

namespace {

using stepped::Koniec;

// Euler's cases of a prismatic member, P_cr = pi^2 EI / (mu L)^2:
// pinned-pinned 1, clamped-free 2, clamped-pinned 0.6992 (the root of
// tan(kL) = kL, kL = 4.4934, mu = pi / 4.4934), clamped-clamped 0.5, and
// clamped with a sway-free rotation-fixed top 1.
TEST(Wyboczenie_slupa, PrzypadkiEulera) {
    struct Przypadek {
        Koniec dol, gora;
        double mi;
    };
    const Przypadek przypadki[] = {
        {Koniec::Przegub, Koniec::Przegub, 1.0},
        {Koniec::Utwierdzenie, Koniec::Wolny, 2.0},
        {Koniec::Utwierdzenie, Koniec::Przegub, std::numbers::pi / 4.493409458},
        {Koniec::Utwierdzenie, Koniec::Utwierdzenie, 0.5},
        {Koniec::Utwierdzenie, Koniec::Utwierdzenie_przesuwne, 1.0},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_NEAR(stepped::Mi_preta(p.dol, p.gora), p.mi, 1e-6)
            << static_cast<int>(p.dol) << " " << static_cast<int>(p.gora);
    EXPECT_NEAR(stepped::Mi_preta(Koniec::Utwierdzenie, Koniec::Przegub), 0.6992, 5e-5);
}

// A prismatic column whose top is free to sway and held against rotation
// by a spring C (in EI / L), on a pinned or a clamped base. With k^2 = P/EI
// and no shear at the top the deflection is sin kx (pinned base) or
// 1 - cos kx (clamped base); the moment at the top, EI w'' = -C w', gives
//   pinned base:  kL tan kL = C L / EI,
//   clamped base: tan kL = -kL EI / (C L),
// and mu = pi / kL. Roots by bisection: C = 4 (a girder as stiff as the
// column, far end fixed): kL = 1.264592, mu = 2.484275 and kL = 2.570432,
// mu = 1.222204; C = 0.3: 0.521791, 6.020785 and 1.741397, 1.804064;
// C = 40: 1.532502, 2.049976 and 3.065114, 1.024951.
TEST(Wyboczenie_slupa, GlowicaPrzesuwnaZeSprezynaObrotowa) {
    struct Przypadek {
        double C, mi_przegub, mi_utwierdzenie;
    };
    const Przypadek przypadki[] = {{4.0, 2.484275, 1.222204}, {0.3, 6.020785, 1.804064}, {40.0, 2.049976, 1.024951}};
    for (const Przypadek& p : przypadki) {
        const stepped::Sprezyny s{0, p.C};
        const double P_p = stepped::Mnoznik_krytyczny({{1, 1, 1, 32}}, Koniec::Przegub, Koniec::Wolny, s);
        const double P_u = stepped::Mnoznik_krytyczny({{1, 1, 1, 32}}, Koniec::Utwierdzenie, Koniec::Wolny, s);
        EXPECT_NEAR(std::numbers::pi / std::sqrt(P_p), p.mi_przegub, 1e-5) << p.C;
        EXPECT_NEAR(std::numbers::pi / std::sqrt(P_u), p.mi_utwierdzenie, 1e-5) << p.C;
    }
    // A spring at a rotation the end already holds changes nothing; a
    // negative one is refused.
    EXPECT_DOUBLE_EQ(stepped::Mnoznik_krytyczny({{1, 1, 1, 32}}, Koniec::Utwierdzenie, Koniec::Utwierdzenie, {5, 5}),
                     stepped::Mnoznik_krytyczny({{1, 1, 1, 32}}, Koniec::Utwierdzenie, Koniec::Utwierdzenie));
    std::string powod;
    EXPECT_EQ(stepped::Mnoznik_krytyczny({{1, 1, 1, 32}}, Koniec::Przegub, Koniec::Przegub, {-1, 0}, &powod), 0);
    EXPECT_FALSE(powod.empty());
}

// Equal stiffness and no load at the step: the whole column, of length
// L_l (1 + g), is one clamped-pinned (top A) or clamped-clamped (top B)
// member, so referred to the lower length mu = 0.6992 (1 + g) and
// 0.5 (1 + g).
TEST(Wyboczenie_slupa, JednolitySlupObciazonyNaGlowicy) {
    const double mi_cp = std::numbers::pi / 4.493409458;
    for (double g : {0.1, 0.5, 1.0, 1.4, 2.0}) {
        EXPECT_NEAR(stepped::Mi_dolnego(stepped::Gora::A, stepped::Obciazenie::Na_glowicy, g, 1.0), mi_cp * (1 + g),
                    1e-6)
            << g;
        EXPECT_NEAR(stepped::Mi_dolnego(stepped::Gora::B, stepped::Obciazenie::Na_glowicy, g, 1.0), 0.5 * (1 + g), 1e-6)
            << g;
    }
}

// The load at the step alone, with an upper segment so limber (I_u 1e-9
// of I_l) that it holds the step neither sideways nor against rotation:
// the lower segment is a clamped-free cantilever, mu 2. With an upper
// segment of next to no length the step is held sideways and against
// rotation by it (top B) or sideways with a stiff rotational spring of
// a propped stub (top A): clamped-clamped 0.5 and a little under
// clamped-pinned 0.6992.
TEST(Wyboczenie_slupa, ObciazenieNaUskokuGraniczneSztywnosci) {
    using stepped::Gora;
    using stepped::Obciazenie;
    EXPECT_NEAR(stepped::Mi_dolnego(Gora::A, Obciazenie::Na_uskoku, 1.0, 1e-9), 2.0, 1e-3);
    EXPECT_NEAR(stepped::Mi_dolnego(Gora::B, Obciazenie::Na_uskoku, 1.0, 1e-9), 2.0, 1e-3);
    EXPECT_NEAR(stepped::Mi_dolnego(Gora::B, Obciazenie::Na_uskoku, 1e-3, 1.0), 0.5, 1e-3);
    const double a = stepped::Mi_dolnego(Gora::A, Obciazenie::Na_uskoku, 1e-3, 1.0);
    EXPECT_LT(a, std::numbers::pi / 4.493409458);
    EXPECT_GT(a, 0.5);
}

// A stepped column with two segments of the same section is the prismatic
// member whatever the mesh: 1 + 3 elements against 48.
TEST(Wyboczenie_slupa, PodzialNaOdcinkiNieZmieniaWyniku) {
    const double jeden = stepped::Mnoznik_krytyczny({{3.0, 2.0, 1.0, 48}}, Koniec::Utwierdzenie, Koniec::Przegub);
    const double dwa =
        stepped::Mnoznik_krytyczny({{1.0, 2.0, 1.0, 16}, {2.0, 2.0, 1.0, 32}}, Koniec::Utwierdzenie, Koniec::Przegub);
    // P_cr = pi^2 EI / (0.6992 L)^2 with EI 2, L 3.
    const double mi = std::numbers::pi / 4.493409458;
    EXPECT_NEAR(jeden, std::numbers::pi * std::numbers::pi * 2.0 / std::pow(mi * 3.0, 2), 1e-6);
    EXPECT_NEAR(dwa, jeden, 1e-6);
}

TEST(Wyboczenie_slupa, BezSciskaniaLubMechanizmNieMaObciazeniaKrytycznego) {
    std::string powod;
    EXPECT_EQ(stepped::Mnoznik_krytyczny({{1.0, 1.0, 0.0, 8}}, Koniec::Utwierdzenie, Koniec::Wolny, &powod), 0.0);
    EXPECT_NE(powod.find("compressed"), std::string::npos);
    EXPECT_EQ(stepped::Mnoznik_krytyczny({{1.0, 1.0, 1.0, 8}}, Koniec::Wolny, Koniec::Przegub, &powod), 0.0);
    EXPECT_NE(powod.find("mechanism"), std::string::npos);
}

// The table: 36 lines of 15 factors with a point, CR LF line ends.
TEST(Wyboczenie_slupa, UkladTablicy) {
    const std::string t = stepped::Tekst_tablicy();
    int wiersze = 0;
    size_t a = 0;
    while (a < t.size()) {
        size_t b = t.find("\r\n", a);
        ASSERT_NE(b, std::string::npos);
        const std::string w = t.substr(a, b - a);
        int liczby = 1;
        for (char c : w) liczby += c == ' ';
        EXPECT_EQ(liczby, 15) << w;
        ++wiersze;
        a = b + 2;
    }
    EXPECT_EQ(wiersze, 36);
}

}  // namespace

namespace {

// The exact characteristic equation of the two-segment column, as an
// independent check of the finite elements: in each segment
// EI w'''' + N w'' = 0, so w = A + B x + C cos kx + D sin kx (k^2 = N / EI),
// or a cubic where N = 0. Eight conditions: w = w' = 0 at the base; w, w',
// the moment EI w'' and the horizontal force EI w''' + N w' continuous at
// the step (the step load is vertical); w = 0 and EI w'' = 0 (top A) or
// w' = 0 (top B) at the top. The smallest load where their determinant
// changes sign is the critical one.
double wyznacznik(std::array<std::array<double, 8>, 8> M) {
    double d = 1;
    for (int c = 0; c < 8; ++c) {
        int p = c;
        for (int r = c + 1; r < 8; ++r)
            if (std::fabs(M[r][c]) > std::fabs(M[p][c])) p = r;
        if (M[p][c] == 0) return 0;
        if (p != c) {
            std::swap(M[p], M[c]);
            d = -d;
        }
        d *= M[c][c];
        for (int r = c + 1; r < 8; ++r) {
            const double f = M[r][c] / M[c][c];
            for (int k = c; k < 8; ++k) M[r][k] -= f * M[c][k];
        }
    }
    return d;
}

// Derivatives 0..3 of the four basis functions at x.
std::array<std::array<double, 4>, 4> baza(double k, double x) {
    if (k == 0) return {{{1, 0, 0, 0}, {x, 1, 0, 0}, {x * x, 2 * x, 2, 0}, {x * x * x, 3 * x * x, 6 * x, 6}}};
    const double c = std::cos(k * x), s = std::sin(k * x);
    return {
        {{1, 0, 0, 0}, {x, 1, 0, 0}, {c, -k * s, -k * k * c, k * k * k * s}, {s, k * c, -k * k * s, -k * k * k * c}}};
}

double charakterystyczny(double P, double g, double r, bool B, bool na_uskoku) {
    const double N1 = P, N2 = na_uskoku ? 0 : P, EI1 = 1, EI2 = r;
    const double k1 = std::sqrt(N1 / EI1), k2 = std::sqrt(N2 / EI2);
    std::array<std::array<double, 8>, 8> M{};
    const auto b0 = baza(k1, 0), b1 = baza(k1, 1.0), b2 = baza(k2, 0), bt = baza(k2, g);
    for (int j = 0; j < 4; ++j) {
        M[0][j] = b0[j][0];
        M[1][j] = b0[j][1];
        for (int d = 0; d < 2; ++d) {
            M[2 + d][j] = b1[j][d];
            M[2 + d][4 + j] = -b2[j][d];
        }
        M[4][j] = EI1 * b1[j][2];
        M[4][4 + j] = -EI2 * b2[j][2];
        M[5][j] = EI1 * b1[j][3] + N1 * b1[j][1];
        M[5][4 + j] = -(EI2 * b2[j][3] + N2 * b2[j][1]);
        M[6][4 + j] = bt[j][0];
        M[7][4 + j] = bt[j][B ? 1 : 2];
    }
    return wyznacznik(M);
}

double mi_dokladne(double g, double r, bool B, bool na_uskoku) {
    double a = 0.05, fa = charakterystyczny(a, g, r, B, na_uskoku);
    double b = a;
    for (;;) {
        b = a * 1.01;
        const double fb = charakterystyczny(b, g, r, B, na_uskoku);
        if (fa * fb < 0) break;
        a = b;
        fa = fb;
    }
    for (int i = 0; i < 100; ++i) {
        const double m = 0.5 * (a + b), fm = charakterystyczny(m, g, r, B, na_uskoku);
        if (fa * fm <= 0) b = m;
        else {
            a = m;
            fa = fm;
        }
    }
    return std::numbers::pi / std::sqrt(0.5 * (a + b));
}

TEST(Wyboczenie_slupa, ZgodnoscZRownaniemCharakterystycznym) {
    using stepped::Gora;
    using stepped::Obciazenie;
    struct Komorka {
        double g, r;
        Gora gora;
        Obciazenie obc;
    };
    const Komorka komorki[] = {
        {0.1, 0.04, Gora::A, Obciazenie::Na_uskoku}, {0.3, 0.04, Gora::A, Obciazenie::Na_uskoku},
        {1.0, 1.0, Gora::A, Obciazenie::Na_uskoku},  {2.0, 0.04, Gora::A, Obciazenie::Na_glowicy},
        {0.6, 0.3, Gora::A, Obciazenie::Na_glowicy}, {0.5, 0.5, Gora::B, Obciazenie::Na_uskoku},
        {1.8, 0.06, Gora::B, Obciazenie::Na_uskoku}, {1.0, 0.2, Gora::B, Obciazenie::Na_glowicy},
    };
    for (const Komorka& k : komorki)
        EXPECT_NEAR(stepped::Mi_dolnego(k.gora, k.obc, k.g, k.r),
                    mi_dokladne(k.g, k.r, k.gora == Gora::B, k.obc == Obciazenie::Na_uskoku), 2e-5)
            << "g " << k.g << " r " << k.r;
}

}  // namespace
