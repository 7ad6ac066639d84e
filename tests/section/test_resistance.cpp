// Resistance checks of the simple force states (codes 1 to 6), the ratio
// box that ends one location, the class 4 rule and the guards. The class
// record is set by hand; fy = 235 MPa, gamma_M = 1 unless stated.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numbers.h"
#include "core/sloty_wynikow.h"
#include "scripted_port.h"
#include "section/check.h"
#include "test_resistance_fixtures.h"

using testing_support::ScriptedPort;
namespace S = core::sloty;

namespace {

void Okno_klasy_4(ScriptedPort& port) {
    port.oczekuj_okna("Lumex_Pytan", [](core::Model& m) {
        m.Klasa4_odp = 0;
        m.Kontynuacja = 0;
    });
}

core::Model Model(const przekroje::Dane& d, core::int16 klasa, float N, float My, float Mz, float Vy = 0,
                  float Vz = 0) {
    core::Model m = przekroje::Model_z(d);
    przekroje::Ustaw_sily(m, N, My, Mz, Vy, Vz);
    m.Klasa_0.Klasa = m.Klasa_a.Klasa = m.Klasa_b.Klasa = klasa;
    m.Eps = 1;
    return m;
}

void Sprawdz(core::Model& m, core::Port& port, int lok, core::int16 kod, core::int16 podkod = 0) {
    section::Nosnosc_przekroju(m, port, lok, kod, core::Klasa(m, lok), podkod);
}

TEST(Nosnosc, CompressionAndTension) {
    // N = -250, A = 20: N_c,Rd = 20 x 0.1 x 235 = 470 kN, ratio 250 / 470 = 0.532
    przekroje::Dane d = przekroje::I300();
    d.A = 20;
    core::Model m = Model(d, 2, -250, 0, 0);
    m.Wyniki_0.fill(9);
    m.Klasa_0.Tekst = "2 [<=0(Vy),<=0(Vz)]";
    ScriptedPort port;
    Sprawdz(m, port, 0, 2);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S::kod1_2::N_Rd], 470);
    EXPECT_NEAR(m.Wyniki_0[S::kod1_2::n], 0.531915, 1e-6);
    // the other slots 0, the shear resistances kept from the classification
    for (int k = 0; k < 12; ++k) {
        if (k == S::kod1_2::N_Rd || k == S::kod1_2::n) continue;
        const bool zachowany = k == S::V_pl_y_Rd || k == S::V_pl_z_Rd;
        EXPECT_EQ(m.Wyniki_0[k], zachowany ? 9 : 0) << k;
    }
    EXPECT_EQ(m.Klasa_0.Tekst, "2");
    EXPECT_EQ(m.Kontynuacja, -1);

    // tension: N_t,Rd with the gross area whatever the class; at location 0
    // the class text is cleared
    m = Model(d, 4, 300, 0, 0);
    m.Klasa_0.Tekst = "x";
    Sprawdz(m, port, 0, 1);
    EXPECT_FLOAT_EQ(m.Wyniki_0[S::kod1_2::N_Rd], 470);
    EXPECT_NEAR(m.Wyniki_0[S::kod1_2::n], 300.0 / 470, 1e-6);
    EXPECT_EQ(m.Klasa_0.Tekst, "");
}

TEST(Nosnosc, BendingAboutTheAxisOfTheClassification) {
    // End b, Mz at end b = -7 (its sign does not matter), class 3 about z:
    // M_c,Rd = Wz x 0.235 = 18.8, ratio 7 / 18.8 = 0.3723. The text of Klasa_b
    // stays.
    core::Model m = Model(przekroje::I300(), 3, 0, 0, 0);
    m.Sily[7] = -7;
    m.Os_zginania = 1;
    m.Klasa_b.Tekst = "3 [<=0(Vy),<=0(Vz)]";
    ScriptedPort port;
    Sprawdz(m, port, 2, 3);
    EXPECT_NEAR(m.Wyniki_b[S::kod3::M_c_Rd], 18.8, 1e-5);
    EXPECT_NEAR(m.Wyniki_b[S::kod3::m], 7 / 18.8, 1e-6);
    EXPECT_EQ(m.Klasa_b.Tekst, "3 [<=0(Vy),<=0(Vz)]");
    // class 1 about y at location 0: M_pl,y = 560 x 0.235 = 131.6
    m = Model(przekroje::I300(), 1, 0, 50, 0);
    m.Os_zginania = 0;
    Sprawdz(m, port, 0, 3);
    EXPECT_NEAR(m.Wyniki_0[S::kod3::M_c_Rd], 131.6, 1e-4);
    EXPECT_NEAR(m.Wyniki_0[S::kod3::m], 50 / 131.6, 1e-6);
}

TEST(Nosnosc, ShearInOneDirection) {
    // Vy on Avy = 30: V_pl,Rd = 30 x 23.5 / sqrt(3) = 407.03
    core::Model m = Model(przekroje::I300(), 0, 0, 0, 0, 100, 0);
    m.Os_zginania = 0;
    m.Klasa_0.Klasa_scinania = 3;
    ScriptedPort port;
    Sprawdz(m, port, 0, 4);
    EXPECT_NEAR(m.Wyniki_0[S::kod4::V_pl_Rd], 407.032, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::kod4::v], 100 / 407.032, 1e-6);
    // shear class 4: the class 4 notice, nothing stored
    m.Klasa_0.Klasa_scinania = 4;
    m.Wyniki_0.fill(5);
    Okno_klasy_4(port);
    Sprawdz(m, port, 0, 4);
    EXPECT_EQ(m.Wyniki_0[S::kod4::v], 5);
    EXPECT_EQ(m.Kontynuacja, 0);
}

struct Scinanie_zginanie {
    const char* opis;
    przekroje::Dane przekroj;
    float gamaM;
    core::int16 os;
    std::array<float, 5> sily;  // N, My, Mz, Vy, Vz
    double Vpl, MV, v, zred;
};
void PrintTo(const Scinanie_zginanie& p, std::ostream* os) { *os << p.opis; }

przekroje::Dane I300_gamma() { return przekroje::I300(); }

const Scinanie_zginanie tabela_6[] = {
    // I300 class 1 about y, gamma_M = 1.15, My = 100, Vz = 177:
    //   M_c,Rd = 560 x 0.235 / 1.15 = 114.435; V_pl = 20 x 23.5 / (sqrt(3) 1.15)
    //   = 235.961; v = 0.750125, rho = (2 v - 1)^2 = 0.250251
    //   M_f = 235 x 150 x 10 x 290 x 1e-6 / 1.15 = 88.891 (without the factor
    //   it would be 102.225 and M_V 111.38)
    //   M_V,Rd = (1 - rho) 114.435 + rho 88.891 = 108.0425; |M| / M_V = 0.92556
    //   reduced fy = (1 - rho) 235 = 176.19
    {"I about y, partial factor on M_f",
     I300_gamma(),
     1.15f,
     0,
     {0, 100, 0, 0, 177},
     235.9605,
     108.0425,
     0.750125,
     176.191},
    // v = 0.2 (no reduction): M_V,Rd = M_c,Rd = 131.6 at gamma 1
    {"I about y, low shear", I300_gamma(), 1.0f, 0, {0, 100, 0, 0, 54.27}, 271.3546, 131.6, 54.27 / 271.3546, 0},
    // RHS 200 x 100 x 4 about y, class 1, gamma 1.1, Vz = 0.8 V_pl (157.879):
    //   M_c = 150 x 0.235 / 1.1 = 32.045; rho = 0.36; A_f = 24 x 0.5 x 100 /
    //   300 = 4; M_f = 235 x 1e-4 x 4 x 196 / 1.1 = 16.749;
    //   M_V = 0.64 x 32.045 + 0.36 x 16.749 = 26.539 (27.142 without the factor)
    {"RHS about y, partial factor on M_f",
     przekroje::RURP200x100x4(),
     1.1f,
     0,
     {0, 10, 0, 0, 157.87906f},
     197.3488,
     26.5388,
     0.8,
     0.64 * 235},
    // RHS about z, Vy = 0.8 V_pl,y (78.9395): the walls parallel to h act as
    // flanges: A_w = 24 x 0.5 x 200 / 300 = 8, M_f = 235 x 1e-4 x 8 x 96 /
    //   1.1 = 16.407; M_c = 96 x 0.235 / 1.1 = 20.509;
    //   M_V = 0.64 x 20.509 + 0.36 x 16.407 = 19.032
    {"RHS about z", przekroje::RURP200x100x4(), 1.1f, 1, {0, 0, 10, 78.93953f, 0}, 98.6744, 19.0324, 0.8, 0.64 * 235},
};

class ZginanieZeScinaniem : public ::testing::TestWithParam<Scinanie_zginanie> {};

TEST_P(ZginanieZeScinaniem, ReducedMomentResistance) {
    const auto& p = GetParam();
    przekroje::Dane d = p.przekroj;
    d.gamaM = p.gamaM;
    core::Model m = Model(d, 1, p.sily[0], p.sily[1], p.sily[2], p.sily[3], p.sily[4]);
    m.Os_zginania = p.os;
    m.Klasa_0.Klasa_scinania = 3;
    ScriptedPort port;
    Sprawdz(m, port, 0, 6);
    const double M = p.os == 0 ? p.sily[1] : p.sily[2];
    EXPECT_NEAR(m.Wyniki_0[S::kod6::V_pl_Rd], p.Vpl, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::kod6::M_V_Rd], p.MV, 1e-3);
    EXPECT_NEAR(m.Wyniki_0[S::kod6::v], p.v, 1e-5);
    EXPECT_NEAR(m.Wyniki_0[S::kod6::m], M / p.MV, 1e-5);
    EXPECT_NEAR(p.os == 0 ? m.M_V_Rd[0] : m.M_V_Rd_z, p.MV, 1e-3);
    EXPECT_NEAR(m.Granica_plast_zred, p.zred, 1e-2);
    EXPECT_NEAR(m.Wartosci_lok[0].Granica_plast_zred, p.zred, 1e-2);
    EXPECT_EQ(m.Wariant_0, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabela, ZginanieZeScinaniem, ::testing::ValuesIn(tabela_6),
                         [](const auto& info) { return "p" + std::to_string(info.index); });

TEST(Nosnosc, RatioAboveOneEndsOnlyThatLocation) {
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        // End a, code 6 about y, class 1: M_c,Rd = 131.6, My = 157.92 gives m = 1.200.
        core::Model m = Model(przekroje::I300(), 1, 0, 157.92f, 0, 0, 10);
        m.Os_zginania = 0;
        m.Klasa_a.Klasa_scinania = 3;
        m.Wyniki_a.fill(77);  // an earlier run's block
        m.Wariant_a = 2;
        m.Wyniki_b.fill(66);
        ScriptedPort port;
        port.oczekuj_komunikatu("", std::string("m = 1") + sep + "200 > 1.0 !");
        Sprawdz(m, port, 1, 6);
        EXPECT_EQ(m.Kontynuacja, -1);  // the run goes on
        EXPECT_EQ(m.Przerwanie[1].Przerwane, -1);
        EXPECT_EQ(m.Przerwanie[1].Etykieta, "m = ");
        EXPECT_NEAR(m.Przerwanie[1].Wspolczynnik, 1.2, 1e-6);
        // nothing of the earlier run passes as this run's result
        // (the shear resistances are what this run's classification left)
        for (int k = 0; k < 12; ++k) EXPECT_EQ(m.Wyniki_a[k], k == S::V_pl_y_Rd || k == S::V_pl_z_Rd ? 77 : 0) << k;
        EXPECT_EQ(m.Wariant_a, 0);
        // the other locations keep their blocks and have no record
        for (float w : m.Wyniki_b) EXPECT_EQ(w, 66);
        EXPECT_EQ(m.Przerwanie[2].Przerwane, 0);
        EXPECT_EQ(m.Przerwanie[0].Przerwane, 0);

        // the next check of the same location clears the record
        m.Sily[1] = 50;
        Sprawdz(m, port, 1, 6);
        EXPECT_EQ(m.Przerwanie[1].Przerwane, 0);
        EXPECT_EQ(m.Przerwanie[1].Etykieta, "");
        EXPECT_NEAR(m.Wyniki_a[S::kod6::m], 50 / 131.6, 1e-6);
    }
}

TEST(Nosnosc, Class4UsesTheEffectiveAreaOfTheCause) {
    // I300 with flange c/t 20 (rho_f = 0.768150, cause 41): A_eff = 30 x
    // 0.76815 + 20 = 43.0445; N_c,Rd = 43.0445 x 23.5 = 1011.55 kN
    core::Model m = Model(przekroje::I300(), 4, -500, 0, 0);
    m.Smukl_polki = 20;
    m.Smukl_srodnika = 30;
    m.Wlasciwosci.Przyczyna_kl4 = 41;
    ScriptedPort port;
    Sprawdz(m, port, 1, 2);
    EXPECT_NEAR(m.Wyniki_a[S::kod1_2::N_Rd], 43.0445 * 23.5, 1e-2);
    EXPECT_NEAR(m.Wartosci_lok[1].A_eff, 43.0445, 1e-4);
    EXPECT_NEAR(m.Wlasciwosci.A_eff, 43.0445, 1e-4);
}

TEST(Nosnosc, ValuesUsedAreKeptPerLocation) {
    // End a: code 6 with high shear (reduced fy) and class 4 bending about y;
    // end b: code 2, class 1. The shared single values keep end a's, the
    // values of end b are its own (none used).
    przekroje::Dane d = przekroje::I300();
    d.h = 400, d.b = 400, d.Jy = 20000, d.Wy = 1000, d.A = 100;
    core::Model m = Model(d, 4, 0, 100, 0, 0, 250);
    m.Os_zginania = 0;
    m.Klasa_a.Klasa_scinania = 3;
    m.Smukl_polki = 20;
    m.Smukl_srodnika = 30;
    m.Wlasciwosci.Przyczyna_kl4 = 41;
    ScriptedPort port;
    Sprawdz(m, port, 1, 6);
    ASSERT_EQ(m.Przerwanie[1].Przerwane, 0);
    EXPECT_NEAR(m.Wartosci_lok[1].Wy_eff, 732.602, 1e-2);  // as hand-worked for the effective modulus
    EXPECT_NEAR(m.Wartosci_lok[1].Przesun_eNy, 19.9328, 1e-3);
    EXPECT_GT(m.Wartosci_lok[1].Granica_plast_zred, 0);

    m.Klasa_b.Klasa = 1;
    m.Sily[0] = -100;
    Sprawdz(m, port, 2, 2);
    EXPECT_EQ(m.Wartosci_lok[2].Wy_eff, 0);
    EXPECT_EQ(m.Wartosci_lok[2].Granica_plast_zred, 0);
    EXPECT_EQ(m.Wartosci_lok[2].A_eff, 0);
    EXPECT_NEAR(m.Wlasciwosci.Wy_eff, 732.602, 1e-2);
    EXPECT_EQ(m.Granica_plast_zred, m.Wartosci_lok[1].Granica_plast_zred);
}

TEST(Nosnosc, CircularTubeInBendingOfClass4EndsWithTheNotice) {
    // No effective modulus of a circular tube: with no cause (bending gives
    // none) and with a cause left by an earlier classification of the run,
    // the notice ends the check; no ratio is formed from Wy_eff = 0.
    for (core::int16 przyczyna : {0, 42}) {
        core::Model m = Model(przekroje::RURA200x5(), 4, 0, 10, 0);
        m.Os_zginania = 0;
        m.Wlasciwosci.Przyczyna_kl4 = przyczyna;
        m.Wyniki_0.fill(3);
        ScriptedPort port;
        Okno_klasy_4(port);
        Sprawdz(m, port, 0, 3);
        EXPECT_EQ(m.Kontynuacja, 0);
        EXPECT_EQ(m.Wyniki_0[S::kod3::m], 3);
    }
}

TEST(Nosnosc, VanishingDivisorsStopWithAMessage) {
    struct {
        const char* opis;
        void (*psuj)(core::Model&);
        const char* w_tekscie;
    } przypadki[] = {
        {"gamma 0", [](core::Model& m) { m.gamaM = 0; }, "gamaM"},
        {"fy 0", [](core::Model& m) { m.Granica_plast = 0; }, "granica plastyczności"},
        {"class 0", [](core::Model& m) { m.Klasa_0.Klasa = 0; }, "klasa przekroju"},
        {"area 0", [](core::Model& m) { m.Wlasciwosci.A = 0; }, "pole przekroju"},
        {"NaN area", [](core::Model& m) { m.Wlasciwosci.A = std::nanf(""); }, "pole przekroju"},
    };
    for (const auto& p : przypadki) {
        core::Model m = Model(przekroje::I300(), 2, -100, 0, 0);
        p.psuj(m);
        m.Wyniki_0.fill(3);
        ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ", p.w_tekscie);
        Sprawdz(m, port, 0, 2);
        EXPECT_EQ(m.Kontynuacja, 0) << p.opis;
        EXPECT_EQ(m.Wyniki_0[S::kod1_2::n], 3) << p.opis;
    }
}

TEST(Nosnosc, TorsionCodesStoreAnEmptyBlock) {
    for (core::int16 kod : {0, 5, 98, 99}) {
        core::Model m = Model(przekroje::I300(), 1, -100, 10, 0);
        m.Wyniki_0.fill(4);
        m.Wariant_0 = 2;
        ScriptedPort port;
        Sprawdz(m, port, 0, kod);
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(m.Wyniki_0[k], (k == S::NOSNOSC || k == S::V_pl_y_Rd || k == S::V_pl_z_Rd) ? 4.0f : 0.0f)
                << kod << " " << k;
        EXPECT_EQ(m.Wariant_0, 0);
    }
}

TEST(Nosnosc, NegativeForcesActByTheirMagnitude) {
    ScriptedPort port;
    core::Model plus = Model(przekroje::I300(), 1, 0, 100, 0, 0, 177);
    core::Model minus = Model(przekroje::I300(), 1, 0, -100, 0, 0, -177);
    for (core::Model* m : {&plus, &minus}) {
        m->Os_zginania = 0;
        m->Klasa_0.Klasa_scinania = 3;
        Sprawdz(*m, port, 0, 6);
    }
    EXPECT_EQ(plus.Wyniki_0, minus.Wyniki_0);
    EXPECT_GT(plus.Granica_plast_zred, 0);
}

}  // namespace
