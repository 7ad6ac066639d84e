// What the classification records beside the class: each part's c/t, the
// limits of classes 1, 2 and 3 as it compared them, alpha and psi where
// bending with axial force sets them, and the raised eps of a class 3
// limit (EN 1993-1-1 Table 5.2). fy = 235 MPa, gamma_M = 1 (eps = 1).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "scripted_port.h"
#include "section/check.h"
#include "test_resistance_fixtures.h"

using testing_support::ScriptedPort;

namespace {

struct Czesc_reka {
    core::int16 czesc, granice;
    double ct, g1, g2, g3;
    double alfa, psi;  // checked where the limits are those of N + M
    core::int16 podniesienie;
    double r, eps_p;
    core::int16 klasa;
};

struct Przypadek {
    const char* opis;
    przekroje::Dane przekroj;
    std::array<float, 3> sily;  // N, My, Mz
    core::int16 kod, podkod;
    core::int16 klasa;
    std::vector<Czesc_reka> czesci;  // web side first
};
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }

przekroje::Dane Rura_200x5() {
    przekroje::Dane d;
    d.kod = "RURA";
    d.h = 200, d.tw = 5;
    d.A = 30.6f, d.Avy = d.Avz = 19.5f, d.Wy = d.Wz = 146, d.Wypl = d.Wzpl = 191;
    return d;
}

// I300 of the fixtures: welded 300 x 150 x 10 x 6, A = 50 cm2, W_z = 80
// cm3. Web c = 300 - 2 (3 + 10) = 274, c/t = 45.667 (c t = 16.44 cm2),
// flange c/t = (150 - 12) / 20 = 6.9.
const Przypadek przypadki[] = {
    // N = -235 kN, M_y = 50 kNm: n = 235 / (50 x 23.5) = 0.2, N over the
    // web's c t 235 / (16.44 x 23.5) = 0.608272, alpha = (1 + 0.608272) / 2
    // = 0.804136, psi = 2 n - 1 = -0.6. Limits 396 / (13 x 0.804136 - 1) =
    // 41.888, 456 / 9.453771 = 48.235, 42 / (0.67 - 0.33 x 0.6) = 88.983:
    // the web is class 2; the flange against 9, 10, 14 is class 1.
    {"N z M_y, sciskanie",
     przekroje::I300(),
     {-235, 50, 0},
     7,
     1,
     2,
     {{core::CZESC_SRODNIK, core::GRANICE_NM_SCISK, 45.667, 41.888, 48.235, 88.983, 0.804136, -0.6, 0, 0, 0, 2},
      {core::CZESC_POLKA, core::GRANICE_WSPORNIK, 6.9, 9, 10, 14, -1, -1, 0, 0, 0, 1}}},
    // N = +235 kN (tension), M_y = 50 kNm: alpha = (1 - 0.608272) / 2 =
    // 0.195864, psi = -2 n - 1 = -1.4. Limits 36 / 0.195864 = 183.80,
    // 41.5 / 0.195864 = 211.88,
    // 62 (1 + 1.4) sqrt(1.4) = 176.06: web class 1. The flange class 3
    // first, its class 3 limit with eps' = 1 / sqrt(1 - n) = 1.1180: 14 x
    // 1.1180 = 15.652; 6.9 <= 9: class 1.
    {"N z M_y, rozciaganie",
     przekroje::I300(),
     {235, 50, 0},
     7,
     1,
     1,
     {{core::CZESC_SRODNIK, core::GRANICE_NM_ROZC, 45.667, 183.80, 211.88, 176.06, 0.195864, -1.4, 0, 0, 0, 1},
      {core::CZESC_POLKA, core::GRANICE_WSPORNIK, 6.9, 9, 10, 15.652, -1, -1, 1, 0.2, 1.1180, 1}}},
    // M_y = 50 and M_z = 5 kNm, no N: m_z = 5 / (80 x 0.235) = 0.26596.
    // The web against 72 and 83, its class 3 limit raised: eps' = 1 /
    // sqrt(1 - 0.26596) = 1.16719, 124 eps' = 144.73; 45.667 <= 72:
    // class 1.
    {"M_y z M_z",
     przekroje::I300(),
     {0, 50, 5},
     7,
     4,
     1,
     {{core::CZESC_SRODNIK, core::GRANICE_ZGINANIE, 45.667, 72, 83, 144.73, -1, -1, 2, 0.26596, 1.16719, 1},
      {core::CZESC_POLKA, core::GRANICE_WSPORNIK, 6.9, 9, 10, 14, -1, -1, 0, 0, 0, 1}}},
    // A circular tube 200 x 5 in compression: D/t = 40 <= 50: class 1.
    {"rura okragla, sciskanie",
     Rura_200x5(),
     {-100, 0, 0},
     2,
     0,
     1,
     {{core::CZESC_RURA, core::GRANICE_RURA, 40, 50, 70, 90, -1, -1, 0, 0, 0, 1}}},
};

class Szczegoly_klasy : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Szczegoly_klasy, ZapisaneJakWRecznymRachunku) {
    const Przypadek& p = GetParam();
    core::Model m = przekroje::Model_z(p.przekroj);
    przekroje::Ustaw_sily(m, p.sily[0], p.sily[1], p.sily[2], 0, 0);
    ScriptedPort port;
    m.Kontynuacja = -1;
    section::Klasa_przekroju(m, port, p.kod, p.podkod, core::LOK_0);
    ASSERT_NE(m.Kontynuacja, 0);
    const core::Szczegoly_klasy& s = m.Szczegoly_klas[core::LOK_0];
    EXPECT_EQ(s.Kod, p.kod);
    EXPECT_EQ(s.Podkod, p.podkod);
    EXPECT_EQ(s.Klasa, p.klasa);
    EXPECT_EQ(m.Klasa_0.Klasa, p.klasa);
    EXPECT_FLOAT_EQ(s.Eps, 1.0f);
    ASSERT_EQ(s.Liczba_czesci, static_cast<core::int16>(p.czesci.size()));
    for (std::size_t i = 0; i < p.czesci.size(); ++i) {
        SCOPED_TRACE(i);
        const Czesc_reka& r = p.czesci[i];
        const core::Czesc_klasy& c = s.Czesci[i];
        EXPECT_EQ(c.Czesc, r.czesc);
        EXPECT_EQ(c.Granice, r.granice);
        EXPECT_NEAR(c.ct, r.ct, 5e-4);
        EXPECT_NEAR(c.c, r.ct * c.t, 0.01);
        EXPECT_NEAR(c.Granica_1, r.g1, 5e-3);
        EXPECT_NEAR(c.Granica_2, r.g2, 5e-3);
        EXPECT_NEAR(c.Granica_3, r.g3, 5e-3);
        if (r.alfa >= 0) {
            EXPECT_NEAR(c.Alfa_1, r.alfa, 1e-5);
            EXPECT_NEAR(c.Alfa_2, r.alfa, 1e-5);
            EXPECT_NEAR(c.Psi, r.psi, 1e-5);
        }
        EXPECT_EQ(c.Podniesienie, r.podniesienie);
        if (r.podniesienie) {
            EXPECT_NEAR(c.r, r.r, 1e-5);
            EXPECT_NEAR(c.Eps_podniesione, r.eps_p, 1e-4);
        }
        EXPECT_EQ(c.Klasa, r.klasa);
    }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Szczegoly_klasy, ::testing::ValuesIn(przypadki));

// A classification that stops (n = 2 350 / 1 175 = 2.0 > 1.0) stores no
// class and no record: the record of the run before stays.
TEST(Szczegoly_klasy_zatrzymane, ZostajeZapisPoprzedni) {
    core::Model m = przekroje::Model_z(przekroje::I300());
    przekroje::Ustaw_sily(m, -235, 50, 0, 0, 0);
    ScriptedPort port;
    m.Kontynuacja = -1;
    section::Klasa_przekroju(m, port, 7, 1, core::LOK_0);
    ASSERT_EQ(m.Szczegoly_klas[core::LOK_0].Klasa, 2);
    przekroje::Ustaw_sily(m, -2350, 50, 0, 0, 0);
    port.oczekuj_komunikatu("Quorzel ", "n = ");
    section::Klasa_przekroju(m, port, 7, 1, core::LOK_0);
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_EQ(m.Szczegoly_klas[core::LOK_0].Klasa, 2);
    EXPECT_NEAR(m.Szczegoly_klas[core::LOK_0].Czesci[0].Alfa_1, 0.804136, 1e-5);
}

}  // namespace
