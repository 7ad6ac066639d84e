// The frame-column effective-length factor, the checks of typed lengths,
// line 3 of Vq_bel1.cfg and the values the lateral-torsional dialogs
// offer. Every expected factor is worked out by hand from
//   Kc = I / (L / 10), K = c |Ig| / (Lg / 10),
//   eta = Kc / (Kc + sum K), not below 0.3,
//   sway:      mu = sqrt((1 - 0.2 s - 0.12 q) / (1 - 0.8 s + 0.6 q)),
//   non-sway:  mu = 0.5 + 0.14 s + 0.055 s^2,   s = eta1 + eta2, q = eta1 eta2,
// with c = 0.5 / 1.0 (sway, far end pinned / fixed) and 0.75 / 1.0
// (non-sway: the girder's own 3EI/L and 4EI/L against the column's 4EI/L),
// a pinned base taken as eta2 = 1 (sum 0) and a clamped one as eta2 = 0.5
// (sum Kc).
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/numbers.h"
#include "stability/dlugosc_wyboczeniowa.h"

namespace {

using stability::Mi_slupa_ramy;

// A column of plane y: Jy [cm4], member length [mm], frame kind.
core::Model slup(float Jy, float L, core::int16 rama) {
    core::Model m;
    m.Wlasciwosci.Jy = Jy;
    m.Wlasciwosci.Jz = Jy / 10;
    m.Plaszczyzna_wyboczenia = 0;
    m.Wyboczenie.Dlugosc_wybocz = {L, L};
    m.Wyboczenie.Rama = {rama, rama};
    m.Wyboczenie.Mi = {-1, -1};
    return m;
}
void rygiel(core::Model& m, int slot, int p, float L, float J, core::int16 koniec) {
    m.Wyboczenie.Dlugosc_rygla[slot][p] = L;
    m.Wyboczenie.J_rygla[slot][p] = J;
    m.Wyboczenie.Koniec_rygla[slot][p] = koniec;
}

TEST(Wspolczynnik_eta, QuotientWithTheFloorOf03) {
    EXPECT_FLOAT_EQ(*stability::Wspolczynnik_eta(2.5f, 2.5f), 0.5f);
    EXPECT_FLOAT_EQ(*stability::Wspolczynnik_eta(1, 0.1f), 1 / 1.1f);
    EXPECT_FLOAT_EQ(*stability::Wspolczynnik_eta(1, 9), 0.3f);  // 0.1 is raised to 0.3
    EXPECT_FLOAT_EQ(*stability::Wspolczynnik_eta(1, 0), 1.0f);  // no girder: free to turn
    EXPECT_FALSE(stability::Wspolczynnik_eta(0, 0));
}

// The formulas at their ends: eta 0 is a fixed end, eta 1 a pinned one.
TEST(Mi_z_eta, KnownLimitsOfTheFormulas) {
    EXPECT_NEAR(*stability::Mi_z_eta(2, 0, 0), 0.5, 1e-6);  // non-sway, fixed-fixed
    EXPECT_NEAR(*stability::Mi_z_eta(2, 1, 1), 1.0, 1e-6);  // 0.5 + 0.28 + 0.22, pinned-pinned
    EXPECT_NEAR(*stability::Mi_z_eta(1, 0, 0), 1.0, 1e-6);  // sway, fixed-fixed
    EXPECT_NEAR(*stability::Mi_z_eta(1, 1, 0), 2.0, 1e-6);  // sqrt(0.8 / 0.2): free top, fixed base
    EXPECT_FALSE(stability::Mi_z_eta(1, 1, 1));             // sway with both ends free: a mechanism
}

TEST(Mi_slupa_ramy, SwayColumnOfTheWorkedExample) {
    // Jy 1000 cm4, L 4000 mm: Kc = 1000 / 400 = 2.5. One girder, far end
    // fixed: K = 1.0 x 2000 / 800 = 2.5, eta1 = 0.5; end-2 condition 2:
    // eta2 = 0.5. s = 1, q = 0.25: sqrt(0.77 / 0.35) = 1.48324.
    core::Model m = slup(1000, 4000, 1);
    m.Wyboczenie.Rygle_konca1[0] = 1;
    m.Wyboczenie.Podparcie_konca2[0] = 2;
    rygiel(m, 0, 0, 8000, 2000, 2);
    ASSERT_TRUE(Mi_slupa_ramy(m));
    EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.48324, 1e-5);
    EXPECT_EQ(m.Wyboczenie.Mi[1], -1) << "the other plane is not touched";
}

TEST(Mi_slupa_ramy, EndConditionsAndGirderSumsByHand) {
    struct Przypadek {
        const char* opis;
        float Jy, L;
        core::int16 rama, podparcie, n1, n2;
        std::vector<std::tuple<int, float, float, core::int16>> rygle;  // slot, L, J, far end
        double mi;
    };
    const std::vector<Przypadek> tabela = {
        // Stiff girders: eta1 = eta2 = 0.3 (the floor): non-sway
        // 0.5 + 0.14 x 0.6 + 0.055 x 0.36 = 0.6038.
        {"non-sway, both ends at the floor", 1000, 4000, 2, 0, 1, 1, {{0, 1000, 1e9f, 2}, {2, 1000, 1e9f, 2}}, 0.6038},
        // The same stiff girders in a sway frame: s = 0.6, q = 0.09:
        // sqrt(0.8692 / 0.574) = 1.230563. The floor keeps the fixed-end
        // factor 1.0 of the formula out of reach.
        {"sway, both ends at the floor", 1000, 4000, 1, 0, 1, 1, {{0, 1000, 1e9f, 2}, {2, 1000, 1e9f, 2}}, 1.230563},
        // Girders of no stiffness: both ends free to turn, eta = 1:
        // the pinned-pinned factor 1.0 of a non-sway column.
        {"non-sway, girders of no stiffness", 1000, 4000, 2, 0, 1, 1, {{0, 5000, 0, 1}, {2, 5000, 0, 1}}, 1.0},
        // End-2 condition 1, a pinned base: eta2 = 1; stiff girder at
        // end 1: eta1 0.3; s = 1.3, mu = 0.5 + 0.182 + 0.055 x 1.69 = 0.77495.
        {"non-sway, pinned base", 1000, 4000, 2, 1, 1, 0, {{0, 1000, 1e9f, 2}}, 0.77495},
        // Kc = 2000 / 300 = 6.666667. End 1: pinned 0.75 x 1000 / 500 = 1.5,
        // fixed 1.0 x 500 / 400 = 1.25; eta1 = 6.666667 / 9.416667 =
        // 0.707965. End 2: fixed 1.0 x 3000 / 600 = 5, eta2 = 0.571429.
        // s = 1.279393: 0.5 + 0.179115 + 0.090027 = 0.769142.
        {"non-sway, two girders at end 1, one at end 2",
         2000,
         3000,
         2,
         0,
         2,
         1,
         {{0, 5000, 1000, 1}, {1, 4000, -500, 2}, {2, 6000, 3000, 2}},
         0.769142},
        // Sway, pinned far ends: end 1 K = 0.5 x 1000 / 500 = 1.0 each, sum 2;
        // Kc 6.666667: eta1 = 0.769231; pinned base: eta2 = 1.
        // s = 1.769231, q = 0.769231:
        // sqrt((1 - 0.353846 - 0.092308) / (1 - 1.415385 + 0.461538))
        // = sqrt(0.553846 / 0.046154) = sqrt(12) = 3.464102.
        {"sway, two pinned girders, pinned base",
         2000,
         3000,
         1,
         1,
         2,
         0,
         {{0, 5000, 1000, 1}, {1, 5000, 1000, 1}},
         3.464102},
        // One girder with K = Kc and a fixed far end on a pinned base:
        // Kc = 1000 / 400 = 2.5, K = 1.0 x 2000 / 800 = 2.5: eta1 = 0.5,
        // eta2 = 1. Sway: s = 1.5, q = 0.5:
        // sqrt((1 - 0.3 - 0.06) / (1 - 1.2 + 0.3)) = sqrt(6.4) = 2.529822
        // (the elastic sub-frame gives 2.48; the 0.909 base gave 2.136).
        {"sway, K = Kc, fixed far end, pinned base", 1000, 4000, 1, 1, 1, 0, {{0, 8000, 2000, 2}}, 2.529822},
        // Non-sway: 0.5 + 0.14 x 1.5 + 0.055 x 2.25 = 0.83375.
        {"non-sway, K = Kc, fixed far end, pinned base", 1000, 4000, 2, 1, 1, 0, {{0, 8000, 2000, 2}}, 0.83375},
    };
    for (const auto& t : tabela) {
        core::Model m = slup(t.Jy, t.L, t.rama);
        m.Wyboczenie.Podparcie_konca2[0] = t.podparcie;
        m.Wyboczenie.Rygle_konca1[0] = t.n1;
        m.Wyboczenie.Rygle_konca2[0] = t.n2;
        for (const auto& [slot, Lg, Jg, koniec] : t.rygle) rygiel(m, slot, 0, Lg, Jg, koniec);
        ASSERT_TRUE(Mi_slupa_ramy(m)) << t.opis;
        EXPECT_NEAR(m.Wyboczenie.Mi[0], t.mi, 2e-5) << t.opis;
    }
}

TEST(Mi_slupa_ramy, PlaneZUsesJzAndItsOwnGirders) {
    // Jz 250 cm4, L 5000 mm: Kc = 0.5; girder of plane z fixed, non-sway:
    // K = 1.0 x 200 / 400 = 0.5: eta1 = 0.5; condition 2: eta2 = 0.5;
    // s = 1: 0.5 + 0.14 + 0.055 = 0.695.
    core::Model m = slup(2500, 5000, 2);
    m.Plaszczyzna_wyboczenia = 1;
    m.Wyboczenie.Rygle_konca1[1] = 1;
    m.Wyboczenie.Podparcie_konca2[1] = 2;
    rygiel(m, 0, 1, 4000, 200, 2);
    rygiel(m, 0, 0, 10, 1e9f, 2);  // plane y's girder is not used
    ASSERT_TRUE(Mi_slupa_ramy(m));
    EXPECT_NEAR(m.Wyboczenie.Mi[1], 0.695, 1e-6);
    EXPECT_EQ(m.Wyboczenie.Mi[0], -1);
}

TEST(Mi_slupa_ramy, DataThatGiveNoFactorAreRefused) {
    auto podstawa = [] {
        core::Model m = slup(1000, 4000, 1);
        m.Wyboczenie.Rygle_konca1[0] = 1;
        m.Wyboczenie.Podparcie_konca2[0] = 2;
        rygiel(m, 0, 0, 8000, 2000, 2);
        return m;
    };
    std::vector<std::pair<const char*, std::function<void(core::Model&)>>> zmiany = {
        {"girder length 0", [](core::Model& m) { m.Wyboczenie.Dlugosc_rygla[0][0] = 0; }},
        {"member length 0", [](core::Model& m) { m.Wyboczenie.Dlugosc_wybocz[0] = 0; }},
        {"no second moment", [](core::Model& m) { m.Wlasciwosci.Jy = 0; }},
        {"far end of no kind", [](core::Model& m) { m.Wyboczenie.Koniec_rygla[0][0] = 0; }},
        {"three girders", [](core::Model& m) { m.Wyboczenie.Rygle_konca1[0] = 3; }},
        {"end-2 condition 3", [](core::Model& m) { m.Wyboczenie.Podparcie_konca2[0] = 3; }},
        {"sway mechanism",
         [](core::Model& m) {
             m.Wyboczenie.J_rygla[0][0] = 0;        // eta1 = 1
             m.Wyboczenie.Podparcie_konca2[0] = 0;  // no girder at end 2: eta2 = 1
             m.Wyboczenie.Rygle_konca2[0] = 0;
         }},
    };
    for (const auto& [opis, zmiana] : zmiany) {
        core::Model m = podstawa();
        zmiana(m);
        stability::Blad_ramy blad = stability::Blad_ramy::Brak;
        EXPECT_FALSE(Mi_slupa_ramy(m, &blad)) << opis;
        EXPECT_EQ(m.Wyboczenie.Mi[0], -1) << opis << ": nothing stored";
        EXPECT_EQ(blad == stability::Blad_ramy::Mechanizm, std::string(opis) == "sway mechanism") << opis;
    }
}

// A sway column on a pinned base (eta2 = 1) under a girder that restrains
// nothing (eta1 = 1): s = 2, q = 1, 1 - 1.6 + 0.6 = 0, the column sways
// without load. The user is told so and what to change, in the language.
TEST(Mi_slupa_ramy, SwayColumnFreeToTurnAtBothEndsIsAMechanism) {
    core::Model m = slup(1000, 4000, 1);
    m.Wyboczenie.Rygle_konca1[0] = 1;
    m.Wyboczenie.Podparcie_konca2[0] = 1;
    rygiel(m, 0, 0, 8000, 0, 2);
    stability::Blad_ramy blad = stability::Blad_ramy::Brak;
    EXPECT_FALSE(Mi_slupa_ramy(m, &blad));
    EXPECT_EQ(blad, stability::Blad_ramy::Mechanizm);
    // The same column non-sway is pinned at both ends: mu = 1.
    m.Wyboczenie.Rama[0] = 2;
    ASSERT_TRUE(Mi_slupa_ramy(m, &blad));
    EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.0, 1e-6);
    EXPECT_EQ(blad, stability::Blad_ramy::Brak);

    const std::string pl = stability::Komunikat_mechanizmu(0, 0);
    const std::string en = stability::Komunikat_mechanizmu(1, 1);
    EXPECT_NE(pl.find("mechanizmem"), std::string::npos);
    EXPECT_NE(pl.find("osi y"), std::string::npos);
    EXPECT_NE(pl.find("Zamocuj podstawę"), std::string::npos);
    EXPECT_NE(en.find("is a mechanism"), std::string::npos);
    EXPECT_NE(en.find("axis z"), std::string::npos);
    EXPECT_NE(en.find("Clamp the column base"), std::string::npos);
}

TEST(Odmowy, LengthsFrom1mmTo1000mAndFactorsGivingABucklingLength) {
    EXPECT_FALSE(stability::Odmowa_dlugosci(3000, 0, 0));
    EXPECT_FALSE(stability::Odmowa_dlugosci(1, 0, 0)) << "1 mm is the least length";
    EXPECT_FALSE(stability::Odmowa_dlugosci(1.0e6f, 0, 0)) << "1000 m is the greatest";
    // The rows are named by their axes: y for the upper row, z for the lower.
    EXPECT_EQ(*stability::Odmowa_dlugosci(0, 0, 0), "Określ długość pręta (y)");
    EXPECT_EQ(*stability::Odmowa_dlugosci(0, 1, 1), "Give the member length (z)");
    const std::string poza_pl = "Długość pręta (z) musi leżeć w przedziale od 1 mm do 1 000 000 mm (1000 m)";
    const std::string poza_en = "The member length (y) must lie between 1 mm and 1 000 000 mm (1000 m)";
    EXPECT_EQ(*stability::Odmowa_dlugosci(-10, 1, 0), poza_pl);
    EXPECT_EQ(*stability::Odmowa_dlugosci(-10, 0, 1), poza_en);
    // A tiny positive length and an absurd one are typing slips too.
    for (float L : {1e-40f, 0.999f, 1.0001e6f, 999999999.0f, std::numeric_limits<float>::infinity()})
        EXPECT_EQ(stability::Odmowa_dlugosci(L, 0, 1).value_or(""), poza_en) << L;

    // Factors (case 1, pinned, unless said): mu L must be at least 1 mm.
    EXPECT_FALSE(stability::Odmowa_wspolczynnika(2.5f, 4000, 1, 1, 0));
    EXPECT_FALSE(stability::Odmowa_wspolczynnika(0, 4000, 0, 6, 0)) << "0 is case 6, held along its length";
    EXPECT_NE(stability::Odmowa_wspolczynnika(-0.5f, 4000, 1, 1, 0)->find("ujemny"), std::string::npos);
    // 0 typed in any other case, and 1e-300 (0 in single precision) or
    // 1e-40 (0.4 nm over 4 m) give no buckling length: refused.
    for (float mi : {0.0f, static_cast<float>(1e-300), 1e-40f, 0.0002f})
        EXPECT_NE(stability::Odmowa_wspolczynnika(mi, 4000, 1, 1, 1).value_or("").find("below 1 mm"), std::string::npos)
            << mi;
    EXPECT_FALSE(stability::Odmowa_wspolczynnika(0.00025f, 4000, 1, 1, 1)) << "0.00025 x 4000 = 1 mm";

    // Asked before taking: below 0.5, and the zero of case 6.
    EXPECT_FALSE(stability::Pytanie_wspolczynnika(0.5f, 0, 0, 0)) << "clamped at both ends";
    EXPECT_FALSE(stability::Pytanie_wspolczynnika(1.0f, 0, 1, 0));
    EXPECT_NE(stability::Pytanie_wspolczynnika(0.3f, 1, 1, 1).value_or("").find("0.300 is below 0.5"),
              std::string::npos);
    EXPECT_NE(stability::Pytanie_wspolczynnika(0, 1, 6, 0).value_or("").find("nie jest sprawdzane"), std::string::npos);

    EXPECT_FALSE(stability::Odmowa_Lscr(1500, true, 0));
    EXPECT_EQ(*stability::Odmowa_Lscr(0, true, 0),
              "Rozstaw stężeń musi leżeć w przedziale od 1 mm do 1 000 000 mm (1000 m)");
    EXPECT_EQ(*stability::Odmowa_Lscr(-1, false, 1),
              "The lateral-torsional buckling length must lie between 1 mm and 1 000 000 mm (1000 m)");
    EXPECT_TRUE(stability::Odmowa_Lscr(1e-40f, true, 1));
    EXPECT_TRUE(stability::Odmowa_Lscr(2.0e6f, true, 1));
}

TEST(Vq_bel1_linia_3, KeepsLines1And2AndCompletesAShortFile) {
    using V = std::vector<std::string>;
    auto w = [](std::optional<V> stare, char sep = '.') {
        return stability::Wiersze_Vq_bel1_z_dlugosciami(stare, 8356.2f, 603.8f, 3000, 4500.4f, sep);
    };
    EXPECT_EQ(w(V{"1", "10.      20.", "0.      0."}), (V{"1", "10.      20.", "3000.      4500."}));
    EXPECT_EQ(w(V{"1", "10.      20."}), (V{"1", "10.      20.", "3000.      4500."}));
    // A missing file, one of line 1 only, an empty one: line 2 from Jy, Jz.
    EXPECT_EQ(w(std::nullopt), (V{"0", "8356.      604.", "3000.      4500."}));
    EXPECT_EQ(w(V{"1"}), (V{"1", "8356.      604.", "3000.      4500."}));
    EXPECT_EQ(w(V{}), (V{"0", "8356.      604.", "3000.      4500."}));
    EXPECT_EQ(w(V{"0", "1.      2.", "9.      9.", "extra"}, ',')[2], "3000,      4500,");
}

TEST(Vq_bel1_linia_3, WrittenIntoTheProgramFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "quorzel_stab_bel1";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto poprzedni = core::folder_programu();
    core::ustaw_folder_programu(folder);
    core::Separator_zakresowy kropka('.');
    core::Model m;
    m.Wlasciwosci.Jy = 8356;
    m.Wlasciwosci.Jz = 604;
    EXPECT_TRUE(stability::Zapisz_dlugosci_dla_belki(m, 3000, 4000));
    EXPECT_EQ(*core::czytaj_bajty(folder / "Vq_bel1.cfg"), "0\r\n8356.      604.\r\n3000.      4000.\r\n");
    core::ustaw_folder_programu(poprzedni);
    std::filesystem::remove_all(folder);
}

TEST(Domyslne_stezenie, RestrainedWhenNineTenthsOfLyExceedLz) {
    core::Model m;
    m.Wyboczenie.Dlugosc_wybocz = {5000, 4000};  // 4500 > 4000
    EXPECT_EQ(stability::Domyslne_stezenie(m), -1);
    m.Wyboczenie.Dlugosc_wybocz = {4000, 4000};
    EXPECT_EQ(stability::Domyslne_stezenie(m), 0);
    m.Wyboczenie.Dlugosc_wybocz = {5000, 4000};
    m.Schemat_preta = 4;
    EXPECT_EQ(stability::Domyslne_stezenie(m), 0);
}

// The segment dialog keeps the end moments of the previous check while the
// main window's Mya, Myb stay as they were, and takes them again once they
// have changed (the moments of an earlier load case would go into C_mLT).
TEST(Momenty_na_otwarcie, EndMomentsTakeTheEndForcesWhenEmptyOrChanged) {
    core::Model m;
    m.Sily[1] = 20;  // Mya
    m.Sily[6] = -8;  // Myb
    m.Segment_Mya = 20;
    m.Segment_Myb = -8;  // as the last check took them
    m.Moment_A = 0.005f;
    m.Moment_B = 12;
    stability::Momenty_na_otwarcie(m);
    EXPECT_FLOAT_EQ(m.Moment_A, 20);
    EXPECT_FLOAT_EQ(m.Moment_B, 12);
    EXPECT_FLOAT_EQ(m.Msy, 16);  // (20 + 12) / 2
    m.Msy = 3;
    stability::Momenty_na_otwarcie(m);
    EXPECT_FLOAT_EQ(m.Msy, 3);
    EXPECT_FLOAT_EQ(m.Moment_B, 12);
    // The main window's moments change: the next opening takes them.
    m.Sily[1] = 35;
    m.Sily[6] = -15;
    stability::Momenty_na_otwarcie(m);
    EXPECT_FLOAT_EQ(m.Moment_A, 35);
    EXPECT_FLOAT_EQ(m.Moment_B, -15);
    EXPECT_FLOAT_EQ(m.Segment_Mya, 35);
    EXPECT_FLOAT_EQ(m.Segment_Myb, -15);
}

}  // namespace
