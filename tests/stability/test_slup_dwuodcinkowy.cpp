// The two-segment column: filling, checks, table reading and the
// interpolation, against values worked out by hand.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/files.h"
#include "core/numbers.h"
#include "scripted_port.h"
#include "stability/slup_dwuodcinkowy.h"

namespace {

using stability::Pola_slupa2;
using testing_support::ScriptedPort;

// A table whose factors are easy to interpolate by hand: block k, row i,
// column j (all from 1) holds c_k + 0.1 i + 0.01 j with c = 0.5, 1.5, 0.6,
// 1.6, every factor within its block's range (0.5 up to 1.9213, 7.2267,
// 1.8695, 5.1202): at most 1.55, 2.55, 1.65, 2.65.
std::string tablica_probna(int wierszy = 36, int liczb = 15) {
    static const double c[4] = {0.5, 1.5, 0.6, 1.6};
    std::string t;
    for (int l = 0; l < wierszy; ++l) {
        const int k = l / 9 + 1, i = l % 9 + 1;
        for (int j = 1; j <= liczb; ++j) {
            char b[32];
            std::snprintf(b, sizeof b, "%s%.2f", j == 1 ? "" : (j % 2 ? ", " : " "), c[k - 1] + 0.1 * i + 0.01 * j);
            t += b;
        }
        t += "\r\n";
    }
    return t;
}

class Slup2 : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorzel_slup2_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        core::ustaw_folder_programu(folder_);
        zapisz_tablice(tablica_probna());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void zapisz_tablice(const std::string& t) { std::ofstream(folder_ / "Tablmi121_2.txt", std::ios::binary) << t; }
    static core::Model model(int obrazek, int p = 0) {
        core::Model m;
        m.Warunki_koncow[1] = static_cast<core::int16>(obrazek);
        m.Plaszczyzna_wyboczenia = static_cast<core::int16>(p);
        return m;
    }
    static Pola_slupa2 pola(const char* Lu, const char* Ll, const char* Iu, const char* Il, const char* Nu,
                            const char* Nl) {
        Pola_slupa2 p;
        p.L = {Lu, Ll};
        p.J = {Iu, Il};
        p.N = {Nu, Nl};
        return p;
    }
    core::Separator_zakresowy kropka_{'.'};
    std::filesystem::path folder_;
};

// r = 250 / 1000 = 0.25: rows 5 (0.2) and 6 (0.3), weight 0.5;
// g = 2200 / 2000 = 1.1: columns 10 (1.0) and 11 (1.2), weight 0.5.
// Block 1: row 5 gives 1.10 and 1.11, so 1.105; row 6 1.205; mu_a = 1.155.
// Block 2 likewise: mu_b = 2.155. N_u -100, N_l -300 (the lower segment's
// total force): A = N_l / N_u = 3,
// mu_l = sqrt((2.155^2 + 2 x 1.155^2) / 3) = sqrt(2.437358) = 1.561204;
// alpha = 1.1 sqrt(1000 / (250 x 3)) = 1.270171; mu_u = 1.229129.
TEST_F(Slup2, OdcinekGornyGlowicaA_InterpolacjaWierszyIKolumn) {
    core::Model m = model(6, 1);
    m.Wyboczenie.Mi = {0.7f, 9.0f};
    m.Wyboczenie.Rama = {1, 1};
    m.Wyboczenie.Rygle_konca1 = {2, 2};
    m.Wyboczenie.J_rygla[0] = {5.0f, 5.0f};
    // An earlier check of both planes took a factor typed by hand.
    m.Mi_reczne = {-1, -1};
    ScriptedPort port;
    ASSERT_TRUE(stability::Oblicz_mi_slupa2(m, port, pola("2 200", "2000", "250", "1 000", "-100,0", "-300")));
    EXPECT_NEAR(m.Wyboczenie.Mi[1], 1.229129, 2e-6);
    EXPECT_NEAR(m.Slup2_mi_gorny[1], 1.229129, 2e-6);  // below the limit: the same
    // The factor of the plane is the table's, not typed: the report's note
    // is off for it; the other plane keeps its own.
    EXPECT_EQ(m.Mi_reczne[1], 0);
    EXPECT_EQ(m.Mi_reczne[0], -1);
    EXPECT_EQ(m.Slup2_przypadek[1], 0);
    EXPECT_EQ(m.Slup2_L[1], 2000);
    EXPECT_EQ(m.Slup2_J[1], 1000.0f);
    EXPECT_EQ(m.Slup2_N[1], -300.0f);
    EXPECT_EQ(m.Slup2_pamiec_L[1], 2000.0f);
    EXPECT_EQ(m.Slup2_pamiec_N[1], -300.0f);
    EXPECT_EQ(m.Slup2_pamiec_L[0], 0.0f);  // the other plane's memory is its own
    // The frame fields of the plane are cleared; the other plane keeps its own.
    EXPECT_EQ(m.Wyboczenie.Rama[1], 0);
    EXPECT_EQ(m.Wyboczenie.Rygle_konca1[1], 0);
    EXPECT_EQ(m.Wyboczenie.J_rygla[0][1], 0.0f);
    EXPECT_EQ(m.Wyboczenie.Mi[0], 0.7f);
    EXPECT_EQ(m.Wyboczenie.Rama[0], 1);
    EXPECT_EQ(m.Wyboczenie.J_rygla[0][0], 5.0f);
    // The dump was written.
    EXPECT_TRUE(std::filesystem::exists(folder_ / "hmsys.slu"));
}

// r = 90 / 1000 = 0.09: rows 3 (0.08) and 4 (0.1), weight 0.5;
// g = 160 / 2000 = 0.08: column 1 alone. Top B: blocks 3 and 4.
// mu_a = (0.91 + 1.01) / 2 = 0.96, mu_b = 1.96; N_u -100, N_l -200: A = 2,
// mu_l = sqrt((1.96^2 + 0.96^2) / 2) = sqrt(2.3816) = 1.543243.
TEST_F(Slup2, OdcinekDolnyGlowicaB_KolumnaPierwszaBezInterpolacji) {
    core::Model m = model(9);
    ScriptedPort port;
    ASSERT_TRUE(stability::Oblicz_mi_slupa2(m, port, pola("160", " 2000", "90", "1000", "-100", "-200")));
    EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.543243, 2e-6);
    EXPECT_EQ(m.Slup2_mi_gorny[0], 0.0f);  // the member is the lower segment
    EXPECT_EQ(m.Slup2_przypadek[0], 19);
    EXPECT_EQ(m.Slup2_L[0], 160);
    EXPECT_EQ(m.Slup2_J[0], 90.0f);
    EXPECT_EQ(m.Slup2_N[0], -100.0f);
    EXPECT_EQ(m.Slup2_pamiec_L[0], 160.0f);
}

// The edges of the table: I_u = I_l (r 1.0, last bracket base 0.5 step
// 0.5, weight 1) and L_u = 2 L_l (g 2.0, last bracket, weight 1) read row 9
// column 15: 1.55 and 2.55. N -100 and -200, A = 2:
// mu_l = sqrt((2.55^2 + 1.55^2) / 2) = sqrt(4.4525) = 2.110095;
// alpha = 2 sqrt(1 / 2) = 1.414214; mu_u = 1.492062. r = 0.04 (row 1
// alone) and g = 0.1 (column 1 alone): 0.61 and 1.61, A = 2:
// mu_l = sqrt((1.61^2 + 0.61^2) / 2) = sqrt(1.4821) = 1.217415, lower
// segment picture 8 stores it (case 1). Equal forces (no load at the
// step), A = 1: mu_l = mu_b = 1.61.
TEST_F(Slup2, KrawedzieTablicy) {
    {
        core::Model m = model(6);
        ScriptedPort port;
        ASSERT_TRUE(stability::Oblicz_mi_slupa2(m, port, pola("4000", "2000", "500", "500", "-100", "-200")));
        EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.492062, 2e-6);
    }
    {
        core::Model m = model(8);
        ScriptedPort port;
        ASSERT_TRUE(stability::Oblicz_mi_slupa2(m, port, pola("200", "2000", "40", "1000", "-100", "-200")));
        EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.217415, 2e-6);
        EXPECT_EQ(m.Slup2_przypadek[0], 1);
    }
    {
        core::Model m = model(8);
        ScriptedPort port;
        ASSERT_TRUE(stability::Oblicz_mi_slupa2(m, port, pola("200", "2000", "40", "1000", "-100", "-100")));
        EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.61, 2e-6);
    }
}

// g = 0.5, r = 1 (row 9, column 5 of blocks 3 and 4: 1.55 and 2.55),
// N -100 and -300, A = 3: mu_l = sqrt((2.55^2 + 2 x 1.55^2) / 3) =
// 1.941434; alpha = 0.5 sqrt(1 / 3) = 0.288675, so mu_u = 6.725325,
// above 3: stored as 3, and the table's 6.725 kept for the report.
TEST_F(Slup2, WspolczynnikGornyPonad3To3) {
    core::Model m = model(7);
    ScriptedPort port;
    ASSERT_TRUE(stability::Oblicz_mi_slupa2(m, port, pola("1000", "2000", "800", "800", "-100", "-300")));
    EXPECT_EQ(m.Wyboczenie.Mi[0], 3.0f);
    EXPECT_NEAR(m.Slup2_mi_gorny[0], 6.725325, 2e-5);
    EXPECT_EQ(m.Slup2_przypadek[0], 18);
}

// Each refusal shows its message and stores nothing.
TEST_F(Slup2, OdmowyZostawiajaModelBezZmian) {
    struct Przypadek {
        Pola_slupa2 p;
        const char* fragment;
    };
    const Przypadek przypadki[] = {
        {pola("4010", "2000", "500", "1000", "-100", "-100"), "Odcinek górny może być co najwyżej\n2 razy"},
        {pola("2000", "2000", "1001", "1000", "-100", "-100"), "Moment bezwładności przekroju górnego\nodcinka"},
        {pola("2000", "2000", "500", "1000", "-100", "0"), "Oba odcinki słupa muszą być ściskane!"},
        {pola("2000", "2000", "500", "1000", "50", "-100"), "Oba odcinki słupa muszą być ściskane!"},
        // An upper force of 0 would divide by zero in N_l / N_u.
        {pola("2000", "2000", "500", "1000", "0", "-100"), "Siła osiowa odcinka górnego nie może być równa zeru!"},
        // The lower segment's total force includes the upper one's.
        {pola("2000", "2000", "500", "1000", "-200", "-100"),
         "Całkowita siła osiowa dolnego odcinka nie może być mniejsza"},
        // A lower length or second moment of 0 would divide by zero.
        {pola("2000", "0", "500", "1000", "-100", "-100"), "Długość odcinka dolnego musi być większa od zera"},
        {pola("2000", "2000", "500", "0", "-100", "-100"), "Moment bezwładności odcinka dolnego musi być"},
        {pola("-2000", "2000", "500", "1000", "-100", "-100"), "Długość odcinka górnego musi być"},
        {pola("2000", "2000", "0", "1000", "-100", "-100"), "Moment bezwładności odcinka górnego musi być"},
        // Below the first row of the table (0.04): 39 / 1000.
        {pola("2000", "2000", "39", "1000", "-100", "-100"), "co najmniej 0,04"},
        // The other segment's length is kept as a 16-bit integer.
        {pola("2000", "32768", "500", "1000", "-100", "-100"), "co najwyżej 32767 mm"},
    };
    for (const Przypadek& c : przypadki) {
        core::Model m = model(6);
        m.Wyboczenie.Mi[0] = 0.7f;
        m.Slup2_pamiec_L[0] = 11;
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", c.fragment);
        EXPECT_FALSE(stability::Oblicz_mi_slupa2(m, port, c.p)) << c.fragment;
        EXPECT_EQ(m.Wyboczenie.Mi[0], 0.7f);
        EXPECT_EQ(m.Slup2_pamiec_L[0], 11.0f);
        EXPECT_EQ(m.Slup2_przypadek[0], 0);
        EXPECT_FALSE(std::filesystem::exists(folder_ / "hmsys.slu"));
    }
}

TEST_F(Slup2, OdmowaPoAngielsku) {
    core::Model m = model(8);
    m.jezyk = 1;
    ScriptedPort port;
    port.oczekuj_komunikatu("WARNING", "at least 0.04 of that of the bottom segment");
    EXPECT_FALSE(stability::Oblicz_mi_slupa2(m, port, pola("2000", "2000", "30", "1000", "-100", "-100")));
    port.oczekuj_komunikatu("WARNING", "The axial force of the upper segment must not be zero!");
    EXPECT_FALSE(stability::Oblicz_mi_slupa2(m, port, pola("2000", "2000", "300", "1000", "0", "-100")));
    port.oczekuj_komunikatu("WARNING", "The total axial force of the lower segment must not be smaller");
    EXPECT_FALSE(stability::Oblicz_mi_slupa2(m, port, pola("2000", "2000", "300", "1000", "-100", "-99.9")));
}

// An empty field is read as 0, which the check then refuses by name; no
// warning that zero was taken comes before.
TEST_F(Slup2, PustePoleOstrzezenieIOdmowa) {
    core::Model m = model(6);
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Moment bezwładności odcinka dolnego musi być");
    EXPECT_FALSE(stability::Oblicz_mi_slupa2(m, port, pola("2000", "2000", "500", "", "-100", "-100")));
}

TEST_F(Slup2, BrakujacaLubKrotkaTablica) {
    struct Przypadek {
        std::string tresc;  // empty: no file
        const char* fragment;
    };
    std::string zla_liczba = tablica_probna();
    zla_liczba.replace(zla_liczba.find("1.61"), 4, "1.x1");
    // Every factor 0.0001: a table that would give mu near 0 and chi = 1.
    std::string zera;
    for (int l = 0; l < 36; ++l) {
        for (int j = 0; j < 15; ++j) zera += j ? " 0.0001" : "0.0001";
        zera += "\r\n";
    }
    // One factor above its block's largest: line 5 (block 1) 1.9214 >
    // 1.9213; one below 0.5: line 19 (block 3), column 3, 0.4999.
    // The test table with the factor of line l, column j (from 1) replaced.
    auto pierwszy_zmieniony = [](int l, int kolumna, const std::string& nowy) {
        std::string t = tablica_probna();
        std::size_t i = 0;
        for (int n = 1; n < l; ++n) i = t.find("\r\n", i) + 2;
        for (int j = 1; j < kolumna; ++j) i = t.find_first_of(" ,", i) + 1, i = t.find_first_not_of(" ,", i);
        t.replace(i, 4, nowy);
        return t;
    };
    const std::string za_duzy = pierwszy_zmieniony(5, 1, "1.9214");
    const std::string za_maly = pierwszy_zmieniony(19, 3, "0.4999");
    const Przypadek przypadki[] = {
        {"", "the file cannot be read"},
        {tablica_probna(35), "35 lines, 36 are needed"},
        {tablica_probna(36, 14), "line 1 holds 14 readable factors"},
        {zla_liczba, "line 10 holds 0 readable factors"},
        {zera, "line 1, factor 1 (0.0001) lies outside the range 0.5000 .. 1.9213 of block 1"},
        {za_duzy, "line 5, factor 1 (1.9214) lies outside the range 0.5000 .. 1.9213 of block 1"},
        {za_maly, "line 19, factor 3 (0.4999) lies outside the range 0.5000 .. 1.8695 of block 3"},
    };
    for (const Przypadek& c : przypadki) {
        std::filesystem::remove(folder_ / "Tablmi121_2.txt");
        if (!c.tresc.empty()) zapisz_tablice(c.tresc);
        core::Model m = model(6);
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", c.fragment);
        EXPECT_FALSE(stability::Oblicz_mi_slupa2(m, port, pola("2000", "2000", "500", "1000", "-100", "-100")));
        EXPECT_EQ(m.Wyboczenie.Mi[0], 0.0f);
        EXPECT_NE(port.pokazane.back().find("Tablmi121_2.txt"), std::string::npos);
    }
}

// Table text after the 15th factor of a line is skipped; LF line ends
// are read as CR LF.
TEST_F(Slup2, CzytnikPomijaResztWierszaIPrzyjmujeLF) {
    std::string t = tablica_probna();
    std::string lf;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r') lf += "  x y z";
        else lf += t[i];
    }
    std::string powod;
    auto tab = stability::Czytaj_tablice_slupa2(lf, &powod);
    ASSERT_TRUE(tab) << powod;
    EXPECT_DOUBLE_EQ(tab->v[3][8][14], 1.6 + 0.9 + 0.15);
    EXPECT_DOUBLE_EQ(tab->v[0][0][0], 0.61);
}

// The shipped table: with equal stiffness and no load at the step the
// whole column is one clamped-pinned (0.6992 (1 + g)) or clamped-clamped
// (0.5 (1 + g)) member; at g = 1.0 that is 1.3983 and 1.0000.
TEST(Slup2_tablica, TablicaProgramuZgodnaZeWzoramiZamknietymi) {
    auto bajty = core::czytaj_bajty(std::filesystem::path(QUORZEL_SOURCE_DIR) / "data" / "Tablmi121_2.txt");
    ASSERT_TRUE(bajty);
    std::string powod;
    auto t = stability::Czytaj_tablice_slupa2(*bajty, &powod);
    ASSERT_TRUE(t) << powod;
    EXPECT_DOUBLE_EQ(t->v[1][8][9], 1.3983);
    EXPECT_DOUBLE_EQ(t->v[3][8][9], 1.0);
    EXPECT_DOUBLE_EQ(t->v[1][8][0], 0.7691);  // 0.69916 x 1.1
    EXPECT_DOUBLE_EQ(t->v[3][8][14], 1.5);    // 0.5 x 3
    // The reader's range of each block ends at the largest factor the
    // generator writes there (the shipped table is its output).
    for (int k = 0; k < 4; ++k) {
        double maks = 0;
        for (const auto& wiersz : t->v[k])
            for (double v : wiersz) maks = std::max(maks, v);
        EXPECT_DOUBLE_EQ(maks, stability::MI_TABLICY_MAKS[k]) << "block " << k + 1;
    }
}

// A named pipe in place of the table: refused at once with its name,
// never waited on.
TEST_F(Slup2, PotokZamiastTablicyNazwanyNieWstrzymuje) {
    const auto plik = folder_ / "Tablmi121_2.txt";
    std::filesystem::remove(plik);
    ASSERT_EQ(::mkfifo(plik.c_str(), 0600), 0);
    std::string powod;
    EXPECT_FALSE(stability::Czytaj_tablice_slupa2(&powod));
    EXPECT_EQ(powod, plik.string() + " is not a regular file (it is a device or a pipe)");
}

// Filling, member upper: remembered values below the member's own are
// raised to 1.5 times them; the remembered force (0 at start) is
// multiplied by 1.5. Then, member lower: a remembered length or second
// moment above the member's own is lowered to it / 1.5; the force, its
// magnitude not above the remembered one, is divided by 1.5.
TEST_F(Slup2, Wypelnienie) {
    core::Model m = model(6, 0);
    m.Wyboczenie.Dlugosc_wybocz = {3000.0f, 1.0f};
    m.Wlasciwosci.Jy = 5790;
    m.Wlasciwosci.Jz = 1;
    m.Sily[0] = -250;
    m.Slup2_powrot = 1;
    auto w = stability::Wypelnij_slup2(m);
    EXPECT_EQ(m.Slup2_powrot, 0);
    EXPECT_EQ(w.tytul, "Słup dwuodcinkowy - Smukłość odcinka GÓRNEGO");
    EXPECT_EQ(w.wlasny, 0);
    EXPECT_EQ(w.napis_wlasny, "ODCINEK GÓRNY");
    EXPECT_EQ(w.pola.L[0], "3 000");
    EXPECT_EQ(w.pola.J[0], "5 790");
    EXPECT_EQ(w.pola.N[0], "-250.0");
    EXPECT_EQ(m.Slup2_pamiec_L[0], 4500.0f);
    EXPECT_EQ(m.Slup2_pamiec_J[0], 8685.0f);
    EXPECT_EQ(m.Slup2_pamiec_N[0], 0.0f);
    EXPECT_EQ(w.pola.L[1], "4 500");  // grouped as the other lengths
    EXPECT_EQ(w.pola.J[1], "8 685");
    EXPECT_EQ(w.pola.N[1], "0.0");

    m.Warunki_koncow[1] = 9;
    m.Plaszczyzna_wyboczenia = 1;
    m.jezyk = 1;
    m.Wyboczenie.Dlugosc_wybocz[1] = 3600;
    m.Wlasciwosci.Jz = 6000;
    // Plane 1 has its own memory of the other segment.
    m.Slup2_pamiec_L[1] = 4500;
    m.Slup2_pamiec_J[1] = 8685;
    m.Slup2_pamiec_N[1] = -300;
    w = stability::Wypelnij_slup2(m);
    EXPECT_EQ(w.tytul, "Stepped column - Slenderness of a BOTTOM segment");
    EXPECT_EQ(w.wlasny, 1);
    EXPECT_EQ(w.napis_wlasny, "BOTTOM SEGMENT");
    EXPECT_EQ(w.pola.L[1], "3 600");
    EXPECT_EQ(w.pola.J[1], "6 000");
    EXPECT_EQ(w.pola.N[1], "-250.0");
    EXPECT_EQ(m.Slup2_pamiec_L[1], 2400.0f);  // 4500 above 3600: 3600 / 1.5
    EXPECT_EQ(m.Slup2_pamiec_J[1], 4000.0f);  // 8685 above 6000: 6000 / 1.5
    EXPECT_EQ(m.Slup2_pamiec_N[1], -200.0f);  // |-250| not above |-300|: -300 / 1.5
    EXPECT_EQ(m.Slup2_pamiec_L[0], 4500.0f);  // plane 0's untouched
    EXPECT_EQ(m.Slup2_pamiec_J[0], 8685.0f);
    EXPECT_EQ(w.pola.L[0], "2 400");
    EXPECT_EQ(w.pola.J[0], "4 000");
    EXPECT_EQ(w.pola.N[0], "-200.0");
}

// What the filling writes, under a decimal comma (with blanks between
// digit groups), is read back by the compute: member upper (picture 6),
// 3000 mm, Jy 5790 cm4, N -250 kN; the lower segment typed as
// 3 000 mm, 12 000 cm4, -275,0 kN (its total force: 25 kN added at the step).
// r = 5790 / 12000 = 0.4825: rows 7 (0.4) and 8 (0.5), weight 0.825;
// g = 1.0: column 10. mu_a = 1.30 + 0.825 x 0.10 = 1.3825, mu_b = 2.3825;
// A = -275 / -250 = 1.1;
// mu_l = sqrt((2.3825^2 + 1.3825^2 x 0.1) / 1.1) = 2.309553;
// alpha = 1.0 sqrt(12000 / (5790 x 1.1)) = 1.372635; mu_u = 1.682569.
TEST_F(Slup2, WypelnioneTekstyCzytaneZPrzecinkiem) {
    core::Separator_zakresowy przecinek(',');
    core::Model m = model(6, 0);
    m.Wyboczenie.Dlugosc_wybocz = {3000.0f, 1.0f};
    m.Wlasciwosci.Jy = 5790;
    m.Sily[0] = -250;
    auto w = stability::Wypelnij_slup2(m);
    EXPECT_EQ(w.pola.N[0], "-250,0");
    w.pola.L[1] = "3 000";
    w.pola.J[1] = "12 000";
    w.pola.N[1] = "-275,0";
    ScriptedPort port;
    ASSERT_TRUE(stability::Oblicz_mi_slupa2(m, port, w.pola));
    EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.682569, 2e-6);
    EXPECT_EQ(m.Slup2_N[0], -275.0f);
}

}  // namespace
