// The girder section chooser's rules: rows read through the index
// offsets, the limits of the typed dimensions, the second moments of the
// dimensioned shapes (against values worked out by hand) and the OK.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "choosers/rygiel.h"
#include "core/files.h"
#include "scripted_port.h"
#include "section/catalogue.h"

namespace {

using choosers::Ksztalt_kodu;
using choosers::Momenty_ksztaltu;

core::Model z_katalogiem() {
    core::ustaw_folder_programu(QUORZEL_PROGRAM_DIR);
    core::Model m;
    EXPECT_TRUE(section::Czytaj_indeks_katalogu(m));
    return m;
}

// The numbers of data row k of DHin.WAL, read straight from the file.
section::Wiersz_dwuteownika wiersz_dhin(int k) {
    auto w = core::czytaj_wiersze(core::plik_programu("DHin.WAL")).value();
    section::Wiersz_dwuteownika d;
    EXPECT_TRUE(section::Czytaj_wiersz_dwuteownika(w.at(static_cast<std::size_t>(k) + 1), d));
    return d;
}

int el(const core::Tagged& t) {
    if (const auto* i = std::get_if<core::int16>(&t)) return *i;
    return -999;
}
float elf(const core::Tagged& t) {
    if (const auto* f = std::get_if<float>(&t)) return *f;
    return -999;
}

}  // namespace

TEST(Wiersz_rygla, BlocksOfDhinAreFoundThroughTheOffsets) {
    // BS-UB third entry: row GdzieBS + 3 (52 with the shipped index), JIS
    // first: GdzieJIS + 1 (60), BS-UC first: GdzieBSUC + 1 (88).
    core::Model m = z_katalogiem();
    const std::tuple<const char*, int, int> przypadki[] = {{"dwbs", 3, m.GdzieBS + 3},
                                                           {"djis", 1, m.GdzieJIS + 1},
                                                           {"dbs2", 1, m.GdzieBSUC + 1},
                                                           {"dthd", 2, m.GdzieHD + 2},
                                                           {"dhin", 1, 1}};
    for (const auto& [kod, poz, wiersz] : przypadki) {
        std::string blad;
        auto w = choosers::Wiersz_rygla(m, kod, poz, &blad);
        ASSERT_TRUE(w) << kod << ": " << blad;
        auto d = wiersz_dhin(wiersz);
        EXPECT_EQ(w->Iy, d.Iy) << kod;
        EXPECT_EQ(w->Iz, d.Iz) << kod;
    }
}

TEST(Wiersz_rygla, APositionBeyondTheBlockIsRefused) {
    // The last HD entry is the file's last row; one more is not HD.
    core::Model m = z_katalogiem();
    const int wiersze = static_cast<int>(core::czytaj_wiersze(core::plik_programu("DHin.WAL"))->size()) - 2;
    const int hd = wiersze - m.GdzieHD;
    std::string blad;
    EXPECT_TRUE(choosers::Wiersz_rygla(m, "dthd", hd, &blad)) << blad;
    EXPECT_FALSE(choosers::Wiersz_rygla(m, "dthd", hd + 1, &blad));
    EXPECT_FALSE(choosers::Wiersz_rygla(m, "dhec", m.GdzieW - m.GdzieHEC + 1, &blad));
    EXPECT_NE(blad.find("dhec"), std::string::npos);
}

TEST(Momenty_ksztaltu, AgainstHandValues) {
    // cm4 from mm: divide by 10^4.
    struct P {
        const char* kod;
        std::vector<double> wym;
        double Iy, Iz;
    };
    const P przypadki[] = {
        // Tube D 200, t 8: pi (200^4 - 184^4) / 64 = pi x 453 771 264 / 64
        // = 22 274 445 mm4 about both axes.
        {"rura", {200, 8}, 2227.444, 2227.444},
        // Welded I 300 x 200, tf 15, tw 9: Iy = (200 x 300^3 - 191 x 270^3)
        // / 12 = 136 712 250; Iz = (2 x 15 x 200^3 + 270 x 9^3) / 12
        // = 20 016 402.5.
        {"dtss", {300, 200, 15, 9}, 13671.225, 2001.640},
        // Unequal flanges with equal ones reduce to the welded I.
        {"dtsn", {300, 200, 15, 9, 200, 15}, 13671.225, 2001.640},
        // Tee h 150, bf 300, tf 15, tw 9: flange 4500 mm2 at 142.5, web
        // 1215 mm2 at 67.5 from the foot; centroid 723 262.5 / 5715
        // = 126.555; Iy = 300 x 15^3/12 + 4500 x 15.945^2 + 9 x 135^3/12
        // + 1215 x 59.055^2 = 7 311 054; Iz = 15 x 300^3/12 + 135 x 9^3/12
        // = 33 758 201.
        {"teos", {150, 300, 15, 9}, 731.105, 3375.820},
        // Cross of two plates h 200, t 10: 10 x 200^3/12 + 190 x 10^3/12
        // = 6 682 500 about both axes.
        {"krz1", {200, 10}, 668.250, 668.250},
        // Welded box h 300, bf 300, tf 12, webs 10 with outer faces 250
        // apart: Iy = (300 x 300^3 - 300 x 276^3)/12 + 2 x 10 x 276^3/12
        // = 184 426 560; Iz = 2 x 12 x 300^3/12 + 2 (276 x 10^3/12
        // + 2760 x 120^2) = 133 534 000.
        {"skrz", {300, 300, 12, 250, 10}, 18442.656, 13353.400},
        // Welded cross of two I 500 x 200 x 12 x 5: Iy of the upright I
        // (200 x 500^3 - 195 x 476^3)/12 plus Iz of the lying one
        // (2 x 12 x 200^3 + 476 x 5^3)/12, less the 5 x 5 centre counted
        // twice (5^4/12): 346 772 880 mm4, and the same about z.
        {"krts", {500, 200, 12, 5}, 34677.288, 34677.288},
    };
    for (const P& p : przypadki) {
        auto m = Momenty_ksztaltu(p.kod, p.wym);
        ASSERT_TRUE(m) << p.kod;
        EXPECT_NEAR(m->Iy, p.Iy, 0.002) << p.kod;
        EXPECT_NEAR(m->Iz, p.Iz, 0.002) << p.kod;
    }
}

TEST(Momenty_ksztaltu, RectangularTubeAsTheSectionProperties) {
    // 300 x 200 x 6, r 10, centre-line model: a = t/2 + r = 13, straight
    // walls Hs = 268 and Bs = 168, arcs L = pi a / 2 = 20.42.
    // Iy = 2 t ((pi/2 - 4/pi) a^3 + Hs^3/12 + Bs (Hs/2 + a)^2
    //          + 2 L (Hs/2 + 2a/pi)^2)
    //    = 12 (653.7 + 1 604 069 + 168 x 147^2 + 40.84 x 142.276^2)
    //    = 12 x 6 061 752 = 72 741 025 mm4. With sharp corners the solid
    // less the hole gives (200 x 300^3 - 188 x 288^3)/12 = 75.8e6, which
    // the rounded corners lower.
    auto m = Momenty_ksztaltu("rurp", {300, 200, 6, 10});
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->Iy, 7274.10, 0.05);
    EXPECT_GT(m->Iy, m->Iz);
}

TEST(Momenty_ksztaltu, DimensionsThatGiveNoSection) {
    EXPECT_FALSE(Momenty_ksztaltu("rura", {20, 10}));          // wall of half the diameter
    EXPECT_FALSE(Momenty_ksztaltu("rurp", {20, 20, 5, 6}));    // corners do not fit
    EXPECT_FALSE(Momenty_ksztaltu("dtss", {20, 100, 10, 5}));  // flanges fill the height
    EXPECT_FALSE(Momenty_ksztaltu("sksc", {}));                // built up of rolled profiles
}

TEST(Wymiary_dozwolone, LimitsAndFurtherTests) {
    struct P {
        const char* kod;
        std::vector<double> wym;
        bool dozwolone;
    };
    const P przypadki[] = {
        {"dtss", {2500, 200, 15, 9}, true},
        {"dtss", {2500.1, 200, 15, 9}, false},
        {"rura", {200, 2}, true},
        {"rura", {200, 1.9}, false},
        {"skrz", {300, 270, 12, 250, 10}, false},  // 2 tw + b = 270 is not below bf
        {"skrz", {300, 271, 12, 250, 10}, true},
        {"krts", {500, 500, 12, 5}, true},
        {"krts", {500, 501, 12, 5}, false},
    };
    for (const P& p : przypadki)
        EXPECT_EQ(choosers::Wymiary_dozwolone(*Ksztalt_kodu(p.kod), p.wym), p.dozwolone) << p.kod << " " << p.wym[1];
}

TEST(Zatwierdz_rygiel, NoTypeNoRowAndTheRolledRow) {
    core::Model m = z_katalogiem();
    testing_support::ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Musisz wskazać typ przekroju\r\n(użyj menu Przekrój)");
    EXPECT_FALSE(choosers::Zatwierdz_rygiel(m, port, -1, {}));

    m.WSKr[1] = core::int16{1};
    m.WSKr[3] = core::int16{4};
    m.Kod_rygla = "dwbs";
    m.jezyk = 1;
    port.oczekuj_komunikatu("WARNING", "You have to choose a profile!");
    EXPECT_FALSE(choosers::Zatwierdz_rygiel(m, port, -1, {}));

    EXPECT_TRUE(choosers::Zatwierdz_rygiel(m, port, 2, {}));
    auto d = wiersz_dhin(m.GdzieBS + 3);
    EXPECT_EQ(el(m.WSKr[4]), 3);
    EXPECT_EQ(m.Jy_rygla, static_cast<float>(d.Iy));
    EXPECT_EQ(m.Jz_rygla, static_cast<float>(d.Iz));
    EXPECT_EQ(m.Rygiel_ma_momenty, -1);
    EXPECT_EQ(m.Rygiel_zatwierdzony, -1);
}

TEST(Zatwierdz_rygiel, WeldedShapeGivesItsOwnSecondMoments) {
    // After a rolled girder a welded I 300 x 200 x 15 x 9 replaces its
    // second moments: 13 671 and 2 002 cm4 (hand values above).
    core::Model m;
    m.Jy_rygla = 8356;
    m.Jz_rygla = 604;
    m.WSKr[1] = core::int16{2};
    m.Kod_rygla = "dtss";
    testing_support::ScriptedPort port;
    EXPECT_TRUE(choosers::Zatwierdz_rygiel(m, port, -1, {"300", "200", "15,0", " 9 "}));
    EXPECT_NEAR(m.Jy_rygla, 13671.225f, 0.01f);
    EXPECT_NEAR(m.Jz_rygla, 2001.640f, 0.01f);
    EXPECT_EQ(el(m.WSKr[2]), 21);
    EXPECT_FLOAT_EQ(elf(m.WSKr[3]), 30.0f);
    EXPECT_FLOAT_EQ(elf(m.WSKr[6]), 0.9f);
}

TEST(Zatwierdz_rygiel, EveryFieldIsCheckedBeforeAnythingIsWritten) {
    core::Model m;
    m.Jy_rygla = 8356;
    m.WSKr[1] = core::int16{2};
    m.Kod_rygla = "skrz";
    testing_support::ScriptedPort port;
    // An unreadable last field: the worded message, nothing recorded.
    port.oczekuj_komunikatu("UWAGA", "nie jest liczbą");
    EXPECT_FALSE(choosers::Zatwierdz_rygiel(m, port, -1, {"300", "300", "12", "250", "1o"}));
    // The further test fails on the fourth field after the first three passed.
    port.oczekuj_komunikatu("UWAGA", "Wymiary przekraczają dopuszczalny zakres");
    EXPECT_FALSE(choosers::Zatwierdz_rygiel(m, port, -1, {"300", "270", "12", "250", "10"}));
    EXPECT_EQ(el(m.WSKr[2]), -999);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m.WSKr[3]));
    EXPECT_EQ(m.Jy_rygla, 8356);
    EXPECT_EQ(m.Rygiel_zatwierdzony, 0);
}

TEST(Zatwierdz_rygiel, BuiltUpGirderKeepsTheBuiltUpChoosersSecondMoments) {
    core::Model m;
    m.WSKr[1] = core::int16{2};
    m.Kod_rygla = "sksc";
    testing_support::ScriptedPort port;
    // The box of two channels needs its channel from the built-up chooser.
    port.oczekuj_komunikatu("UWAGA", "Musisz wybrać profil!");
    EXPECT_FALSE(choosers::Zatwierdz_rygiel(m, port, -1, {}));
    // The built-up chooser left the row and the moments of a UPN 200 box
    // (2 x 1910.9 = 3821.8 and 2 (147.76 + 32.185 x 5.4855^2) = 2232.46).
    m.WSKr[4] = core::int16{9};
    m.Jy_rygla = 3821.8f;
    m.Jz_rygla = 2232.46f;
    m.Rygiel_ma_momenty = -1;
    EXPECT_TRUE(choosers::Zatwierdz_rygiel(m, port, -1, {}));
    EXPECT_EQ(el(m.WSKr[2]), 28);
    EXPECT_EQ(m.Rygiel_ma_momenty, -1);
    EXPECT_FLOAT_EQ(m.Jy_rygla, 3821.8f);
    EXPECT_FLOAT_EQ(m.Jz_rygla, 2232.46f);
    // A cross whose chooser gave no moments: none, not what was there.
    m.Kod_rygla = "krtw";
    m.Rygiel_ma_momenty = 0;
    EXPECT_TRUE(choosers::Zatwierdz_rygiel(m, port, -1, {}));
    EXPECT_EQ(el(m.WSKr[2]), 29);
    EXPECT_EQ(m.Rygiel_ma_momenty, 0);
    EXPECT_EQ(m.Jy_rygla, 0);
}

TEST(Zatwierdz_rygiel, NoSecondMomentForAMultiBranchGirder) {
    testing_support::ScriptedPort port;
    core::Model w;
    w.Jy_rygla = 8356;
    w.Rygiel_ma_momenty = -1;
    w.WSKr[1] = core::int16{3};
    w.Kod_rygla = "dheb";
    EXPECT_TRUE(choosers::Zatwierdz_rygiel(w, port, 0, {}));
    EXPECT_EQ(w.Rygiel_ma_momenty, 0);
    EXPECT_EQ(w.Jy_rygla, 0);
}
