/*
 * Tests the force-state step, which reads a model's ten forces for one location and gives back a
 * code for the combination present, a sub-code for codes 7 and 8, and a torsion notice in the
 * cases that have Ms. A parameter table walks each edge with magnitudes on both sides of 0.01.
 * Each case copies its forces into the model and runs the step through a scripted port that must
 * see the expected notice. It then checks the returned code against the one stored for that
 * location. Two single tests cover the code kept when no force acts and the channel correction.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "scripted_port.h"
#include "section/check.h"

using testing_support::ScriptedPort;

namespace {

struct Przypadek {
    const char* opis;
    // Location 2 reads the end-b entries 6 to 9, so "end b ignores the moments of end a" gives
    // code 0; locations 0 and 1 read entries 0 to 4.
    std::array<float, 10> sily;  // N, Mya, Mza, Vya, Vza, Ms, Myb, Mzb, Vyb, Vzb
    int lok;
    core::int16 kod;
    core::int16 podkod;  // -1: not set (codes other than 7 and 8)
    bool skrecanie;      // the "Skręcanie!" notice is expected
};
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }

// The edge list of the force-state code, with the threshold 0.01 met from
// both sides.
const Przypadek przypadki[] = {
    {"no force", {}, 0, 0, -1, false},
    {"all just below 0.01", {0.009f, 0.009f, 0.009f, 0.009f, 0.009f, 0.009f}, 0, 0, -1, false},
    {"N = -0.01 alone is compression", {-0.01f}, 0, 2, -1, false},
    {"N = +0.01 alone is tension", {0.01f}, 0, 1, -1, false},
    {"N with Vy and no moment", {10, 0, 0, 3}, 0, 8, 2, false},
    {"My with Vz, the shear of its plane", {0, 5, 0, 0, 3}, 0, 6, -1, false},
    {"Mz with Vy, the shear of its plane", {0, 0, 5, 3}, 0, 6, -1, false},
    {"My with Vy, another plane", {0, 5, 0, 3}, 0, 8, 4, false},
    {"two moments with a shear", {0, 5, 2, 0, 1}, 0, 8, 4, false},
    {"My alone", {0, 5}, 0, 3, -1, false},
    {"two moments, no N, no shear", {0, 5, 2}, 0, 7, 4, false},
    {"N with My", {-10, 5}, 0, 7, 1, false},
    {"N with Mz", {-10, 0, 5}, 0, 7, 2, false},
    {"N with both moments", {-10, 5, 2}, 0, 7, 3, false},
    {"N = 0.01 exactly with My: the sub-code tests use > 0.01", {0.01f, 5}, 0, 7, 3, false},
    {"Vy alone", {0, 0, 0, 3}, 0, 4, -1, false},
    {"Vy = 0.01 alone counts as absent", {0, 0, 0, 0.01f}, 0, 0, -1, false},
    {"Vy = 0.01 with Vz: neither single shear", {0, 0, 0, 0.01f, 3}, 0, 8, 4, false},
    {"both shears alone", {0, 0, 0, 2, 3}, 0, 8, 4, false},
    {"Ms alone", {0, 0, 0, 0, 0, 2}, 0, 5, -1, true},
    {"negative Ms alone", {0, 0, 0, 0, 0, -2}, 0, 5, -1, true},
    {"Ms with Vz only", {0, 0, 0, 0, 3, 2}, 0, 5, -1, true},
    {"Ms with My", {0, 5, 0, 0, 0, 2}, 0, 99, -1, true},
    {"Ms with N", {10, 0, 0, 0, 0, 2}, 0, 98, -1, true},
    {"Ms = 0.01 alone meets the first torsion test", {0, 0, 0, 0, 0, 0.01f}, 0, 5, -1, true},
    {"Ms = 0.01 with N is no torsion", {10, 0, 0, 0, 0, 0.01f}, 0, 1, -1, false},
    {"Ms = 0.01 with My is no torsion", {0, 5, 0, 0, 0, 0.01f}, 0, 3, -1, false},
    {"end b takes its own moments", {0, 5, 0, 0, 0, 0, 0, 7}, 2, 3, -1, false},
    {"end b ignores the moments of end a", {0, 5, 0, 0, 3}, 2, 0, -1, false},
    {"end a with N and My", {-10, 5}, 1, 7, 1, false},
};

class KodStanuSil : public ::testing::TestWithParam<Przypadek> {};

TEST_P(KodStanuSil, CodeSubCodeAndTorsionNotice) {
    const Przypadek& p = GetParam();
    core::Model m;
    for (int i = 0; i < 10; ++i) m.Sily[i] = p.sily[i];
    // Preset to -1 so the check below can show that locations 1 and 2 leave the shared sub-code
    // untouched.
    m.Podstan_sil_0 = -1;
    ScriptedPort port;
    // The expected text carries the code, e.g. "Skręcanie!99" for Ms with My.
    if (p.skrecanie) port.oczekuj_komunikatu("UWAGA", "Skręcanie!" + std::to_string(p.kod));
    // kod starts at 0 because the step keeps the incoming code when no force acts, so the "no
    // force" cases expect this 0 back.
    core::int16 kod = 0, podkod = -1;
    section::Kod_stanu_sil(m, port, kod, podkod, p.lok);
    EXPECT_EQ(kod, p.kod);
    EXPECT_EQ(podkod, p.podkod);
    EXPECT_EQ(core::Stan_sil(m, p.lok), p.kod);
    // the shared sub-code belongs to location 0 alone
    EXPECT_EQ(m.Podstan_sil_0, p.lok == 0 ? p.podkod : -1);
    if (p.skrecanie) {
        // The port records each shown notice as the title, ": " and the text.
        EXPECT_EQ(port.pokazane.back(), "UWAGA: Skręcanie!" + std::to_string(p.kod));
    }
}

// Cases are named p0, p1, … by index, since the descriptions hold spaces and commas that are not
// valid in test names.
INSTANTIATE_TEST_SUITE_P(Krawedzie, KodStanuSil, ::testing::ValuesIn(przypadki),
                         [](const auto& info) { return "p" + std::to_string(info.index); });

// With every force zero the step leaves kod as it came: 7 stays 7.
TEST(KodStanuSil, NoForceKeepsTheIncomingCode) {
    core::Model m;
    ScriptedPort port;
    core::int16 kod = 7, podkod = 0;
    section::Kod_stanu_sil(m, port, kod, podkod, 0);
    EXPECT_EQ(kod, 7);
}

TEST(KorygujKodCeownika, AxialForceAloneBecomesBending) {
    core::Model m;
    for (core::int16 wej : {1, 2, 3, 7, 8}) {
        core::int16 kod = wej, podkod = 0;
        section::Koryguj_kod_ceownika(m, kod, podkod, 0);
        // Codes 1 and 2 (axial force alone) become 3; codes 3, 7 and 8 pass through unchanged.
        EXPECT_EQ(kod, wej == 1 || wej == 2 ? 3 : wej) << wej;
    }
}

}  // namespace
