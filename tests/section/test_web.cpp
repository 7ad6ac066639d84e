// Web shear slenderness stop: hw / tw above 72 eps with a shear force Vz.
#include <gtest/gtest.h>

#include "scripted_port.h"
#include "section/check.h"
#include "test_resistance_fixtures.h"

using testing_support::ScriptedPort;

namespace {

// Welded I with hw = 720 and tw = 10: hw / tw = 72 = 72 eps at fy 235.
core::Model Srodnik(float Hw, float tw, float Vz_a, float Vz_b = 0, core::int16 zadanie = 0) {
    przekroje::Dane d = przekroje::I300();
    d.Hw = Hw;
    d.tw = tw;
    core::Model m = przekroje::Model_z(d);
    m.Sily[4] = Vz_a;
    m.Sily[9] = Vz_b;
    m.Zadanie = zadanie;
    m.Kontynuacja = 0;  // the test sets it to -1 itself
    return m;
}

TEST(SmukloscSrodnika, SlenderWebWithShearStopsAfterTheNotice) {
    core::Model m = Srodnik(720.5f, 10, 50);  // 72.05 > 72
    ScriptedPort port;
    port.oczekuj_okna("Vq_622");
    section::Sprawdz_smuklosc_srodnika(m, port);
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_FLOAT_EQ(m.Eps, 1.0f);
}

TEST(SmukloscSrodnika, CasesThatPass) {
    struct {
        const char* opis;
        core::Model m;
    } przypadki[] = {
        {"ratio equal to 72 eps", Srodnik(720, 10, 50)},
        {"shear of exactly 0.01 kN counts as absent", Srodnik(900, 10, 0.01f)},
        {"negative shear of exactly 0.01 kN", Srodnik(900, 10, -0.01f)},
        {"a section check ignores the shear of end b", Srodnik(900, 10, 0, 50, 0)},
        {"no shear force", Srodnik(900, 10, 0)},
    };
    for (auto& p : przypadki) {
        ScriptedPort port;
        section::Sprawdz_smuklosc_srodnika(p.m, port);
        EXPECT_EQ(p.m.Kontynuacja, -1) << p.opis;
    }
}

TEST(SmukloscSrodnika, MemberCheckTestsTheShearOfEndB) {
    core::Model m = Srodnik(900, 10, 0, 50, 1);
    ScriptedPort port;
    port.oczekuj_okna("Vq_622");
    section::Sprawdz_smuklosc_srodnika(m, port);
    EXPECT_EQ(m.Kontynuacja, 0);
}

TEST(SmukloscSrodnika, HigherSteelGradeLowersTheLimit) {
    // fy = 355: 72 x sqrt(235 / 355) = 58.58 < 60
    core::Model m = Srodnik(600, 10, 50);
    m.Granica_plast = 355;
    ScriptedPort port;
    port.oczekuj_okna("Vq_622");
    section::Sprawdz_smuklosc_srodnika(m, port);
    EXPECT_EQ(m.Kontynuacja, 0);
}

TEST(SmukloscSrodnika, RectangularTubeUsesItsWall) {
    // RHS: Hw = 300 over the wall tf = 4: 75 > 72 (Wym_tw is not the wall)
    core::Model m = przekroje::Model_z(przekroje::RURP200x100x4());
    m.Wlasciwosci.Hw = 300;
    m.Wymiary.Wym_tw = 100;
    m.Sily[4] = 10;
    ScriptedPort port;
    port.oczekuj_okna("Vq_622");
    section::Sprawdz_smuklosc_srodnika(m, port);
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_EQ(section::Grubosc_srodnika(m), 4.0f);
}

TEST(SmukloscSrodnika, CircularTubeHasNoWebToTest) {
    // A web height left by an earlier section (900 mm) over the tube wall
    // (5 mm) would read 180 > 72: the tube has no web and is not tested.
    core::Model m = przekroje::Model_z(przekroje::RURA200x5());
    m.Wlasciwosci.Hw = 900;
    m.Sily[4] = 50;
    ScriptedPort port;
    section::Sprawdz_smuklosc_srodnika(m, port);
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_FALSE(section::Grubosc_srodnika(m).has_value());
}

TEST(SmukloscSrodnika, ZeroWebThicknessStopsWithAMessage) {
    core::Model m = Srodnik(720, 0, 50);
    ScriptedPort port;
    port.oczekuj_komunikatu("Quorzel ", "grubość środnika");
    section::Sprawdz_smuklosc_srodnika(m, port);
    EXPECT_EQ(m.Kontynuacja, 0);
}

}  // namespace
