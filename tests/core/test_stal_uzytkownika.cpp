// The user-steel dialog's OK without the dialog: what it refuses and what
// an accepted grade stores.
#include <gtest/gtest.h>

#include "core/stal_uzytkownika.h"
#include "scripted_port.h"

namespace {

using testing_support::ScriptedPort;

// Each row pairs a strength with a fragment of the expected refusal: every one must bring a
// "Quorzel" message containing it and a result pointing at "Text2(1)" with zaznacz false, while
// the model keeps the grade set below.
TEST(Przyjmij_stal_uzytkownika, RefusedStrengthsStoreNothing) {
    struct Przypadek {
        const char* fy;
        const char* fragment;
    };
    // 99.9 and 1000.5 MPa lie just outside 100 .. 1000 MPa; the limits
    // themselves are accepted below.
    for (const Przypadek& t :
         {Przypadek{"", "nie liczba"}, Przypadek{"3x5", "nie liczba"}, Przypadek{"99,9", "100 do 1000"},
          Przypadek{"1000.5", "100 do 1000"}, Przypadek{"-355", "100 do 1000"}}) {
        core::Model m;
        m.Komunikat_bledu = "To nie liczba";
        // A grade already in the model, so the checks after the call can show that a refusal
        // changes nothing, Stal_uzytkownika_przyjeta staying 0.
        m.Granica_plast = 235;
        m.Nazwa_stali = "S235";
        ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel", t.fragment);
        const auto o = core::Przyjmij_stal_uzytkownika(m, port, {"Moja", t.fy});
        ASSERT_TRUE(o) << t.fy;
        EXPECT_EQ(o->kontrolka, "Text2(1)");
        EXPECT_FALSE(o->zaznacz);
        EXPECT_EQ(m.Granica_plast, 235) << t.fy;
        EXPECT_EQ(m.Nazwa_stali, "S235") << t.fy;
        EXPECT_EQ(m.Stal_uzytkownika_przyjeta, 0) << t.fy;
    }
}

TEST(Przyjmij_stal_uzytkownika, AcceptedGradeIsTheSteelOfBothThicknessRanges) {
    // The limits 100 and 1000 pass, so the range is inclusive; " 355,5 " becomes 355.5, so blanks
    // around the number are dropped and a comma reads as the decimal point. Acceptance returns an
    // empty result.
    for (const auto& [fy, wartosc] :
         {std::pair{" 355,5 ", 355.5f}, std::pair{"100", 100.0f}, std::pair{"1000", 1000.0f}}) {
        core::Model m;
        ScriptedPort port;
        EXPECT_FALSE(core::Przyjmij_stal_uzytkownika(m, port, {"S355 własna", fy})) << fy;
        EXPECT_FLOAT_EQ(m.Granica_plast, wartosc);
        EXPECT_FLOAT_EQ(m.Granica_plast_40, wartosc);
        EXPECT_EQ(m.Nazwa_stali, "S355 własna");
        EXPECT_EQ(m.Nazwa_stali_uzytkownika, "S355 własna");
        EXPECT_EQ(m.Stal_uzytkownika_przyjeta, -1);
    }
}

}  // namespace
