// The helpers of the member check: the loading scheme decision, the
// equivalent uniform moment factors of Table B.3, the largest moment, the
// buckling curves of Table 6.2 and the reduction factor. Expected values
// are worked out by hand in each row.
#include <gtest/gtest.h>

#include "core/wyniki_elementu.h"
#include "scripted_port.h"
#include "stability/element.h"
#include "test_element_wspolne.h"

using namespace element_testy;
using testing_support::ScriptedPort;

namespace {

// The scheme decision, in its order of tests (presence from 0.01).
TEST(Schemat_elementu, PrzypadkiGraniczne) {
    struct P {
        const char* opis;
        float N, Mya, Mza, Myb, Mzb, M3y, M3z;
        core::int16 schemat;
        bool xz, xy;
    } tabela[] = {
        {"tiny compression, no bending", -0.005f, 0, 0, 0, 0, 0, 0, 1, false, false},
        {"no N, My only", 0, 10, 0, 0, 0, 0, 0, 2, true, false},
        {"no N, Mz only", 0, 0, 10, 0, 0, 0, 0, 2, false, true},
        {"tiny tension, both planes", 0.005f, 10, 10, 0, 0, 0, 0, 4, true, true},
        {"tiny compression, both planes", -0.005f, 10, 10, 0, 0, 0, 0, 0, true, true},
        {"compression, span moment only", -0.02f, 0, 0, 0, 0, 5, 0, 3, true, false},
        {"tension, no moments", 50, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"no forces at all", 0, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"moment of exactly 0.01", 0, 0, 0, 0.01f, 0, 0, 0, 2, true, false},
        {"moment of 0.0099", 0, 0, 0, 0.0099f, 0, 0, 0, 0, false, false},
        {"end b about z", -10, 0, 0, 0, -3, 0, 0, 3, false, true},
        {"span moment about z, tension", 5, 0, 0, 0, 0, 0, 2, 4, false, true},
    };
    for (const P& p : tabela) {
        core::Model m;
        m.Sily[0] = p.N;
        m.Sily[1] = p.Mya;
        m.Sily[2] = p.Mza;
        m.Sily[6] = p.Myb;
        m.Sily[7] = p.Mzb;
        m.M3y = p.M3y;
        m.M3z = p.M3z;
        m.Schemat_preta = 9;
        ScriptedPort port;
        if (p.schemat == 4) port.oczekuj_okna("Vq_PrzypB4", [](core::Model& mm) { mm.Kontynuacja = -1; });
        stability::Schemat_elementu(m, port);
        EXPECT_EQ(m.Schemat_preta, p.schemat) << p.opis;
        EXPECT_EQ(m.Zginanie_xz, p.xz) << p.opis;
        EXPECT_EQ(m.Zginanie_xy, p.xy) << p.opis;
    }
}

// Table B.3. psi is the smaller over the larger end moment, alpha_s = Ms /
// Mh or alpha_h = Mh / Ms.
TEST(Wspolczynnik_Cm, TablicaB3) {
    struct P {
        const char* opis;
        core::int16 rodzaj;
        float M1, M2, Ms, Cm;
    } tabela[] = {
        {"linear, psi = -0.5: 0.6 - 0.2 = 0.4", 0, 100, -50, 0, 0.4f},
        {"linear, psi = 1", 0, 100, 100, 0, 1.0f},
        {"linear, psi = -1: 0.2, raised to 0.4", 0, 100, -100, 0, 0.4f},
        {"linear, no end moments", 0, 0, 0, 0, 0.95f},
        {"linear ignores the span moment", 0, 100, 100, 300, 1.0f},
        {"uniform, no end moments", 1, 0, 0, 80, 0.95f},
        {"concentrated, no end moments", 2, 0, 0, 80, 0.9f},
        {"uniform, psi 0, alpha_s 0.5: 0.2 + 0.4", 1, 100, 0, 50, 0.6f},
        {"uniform, psi -0.2, alpha_s -0.5: 0.12 + 0.4", 1, -100, 20, 50, 0.52f},
        {"uniform, psi 0.5, alpha_s -0.5: 0.1 + 0.4", 1, 100, 50, -50, 0.5f},
        {"concentrated, psi 0.5, alpha_s -0.25: 0.2, raised to 0.4", 2, 100, 50, -25, 0.4f},
        {"concentrated, psi -0.5, alpha_s -0.8: 0.1 + 0.64", 2, 100, -50, -80, 0.74f},
        {"concentrated, alpha_h -0.4, psi -0.5: 0.9 + 0", 2, 20, -40, 100, 0.9f},
        {"uniform, alpha_h 0.5: 0.95 + 0.025", 1, 50, 0, 100, 0.975f},
        {"uniform, alpha_h -0.5, psi -0.2: 0.95 - 0.025 * 0.6", 1, -10, 50, -100, 0.935f},
        // A kind outside the lists (nothing selected) is the linear diagram.
        {"kind -1 as linear, psi -0.5", -1, 100, -50, 0, 0.4f},
        {"kind 7 as linear, psi 0.5", 7, 100, 50, 300, 0.8f},
        {"kind -1, no end moments", -1, 0, 0, 80, 0.95f},
    };
    for (const P& p : tabela) {
        core::Model m;
        m.Wyniki_el->Liczba_Cm = 1;
        const float c = stability::Wspolczynnik_Cm(m, p.rodzaj, p.M1, p.M2, p.Ms, 2);
        EXPECT_NEAR(c, p.Cm, 1e-6f) << p.opis;
        EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[2], c) << p.opis;
        EXPECT_EQ(m.Wyniki_el->Liczba_Cm, 2) << p.opis;
    }
}

// The correction factor k_c of EN 1993-1-1 Table 6.6 by the moment
// diagram, as the equivalent flange of 6.3.2.4 takes it.
TEST(Wspolczynnik_kc, Tablica66) {
    struct P {
        const char* opis;
        core::int16 rodzaj;
        float M1, M2, Ms;
        double kc;
    } tabela[] = {
        {"linear, psi 1: 1 / (1.33 - 0.33)", 0, 100, 100, 0, 1.0},
        {"linear, psi 0: 1 / 1.33", 0, 100, 0, 0, 1 / 1.33},
        {"linear, psi 0.5: 1 / (1.33 - 0.165)", 0, 50, 100, 0, 1 / 1.165},
        {"linear, psi -1: 1 / 1.66", 0, 100, -100, 0, 1 / 1.66},
        {"linear, no end moment: psi 1", 0, 0, 0, 40, 1.0},
        {"kind -1 as linear, psi 0", -1, 0, 80, 0, 1 / 1.33},
        {"uniform, simple span", 1, 0, 0, 50, 0.94},
        {"uniform, equal hogging end moments", 1, -100, -100, 50, 0.90},
        {"uniform, hogging at end a only", 1, -100, 0, 50, 0.91},
        {"uniform, hogging at end b only", 1, 0, 80, -40, 0.91},
        {"uniform, unequal hogging end moments: not in the table", 1, -100, -60, 50, 0.94},
        {"uniform, end moments with the span moment's sign", 1, 100, 100, 50, 0.94},
        {"point, simple span", 2, 0, 0, 80, 0.86},
        {"point, equal hogging end moments", 2, -60, -60, 60, 0.77},
        {"point, one hogging end moment", 2, 0, -60, 90, 0.82},
        {"point, not in the table", 2, 50, -30, 90, 0.86},
    };
    for (const P& p : tabela) EXPECT_NEAR(stability::Wspolczynnik_kc(p.rodzaj, p.M1, p.M2, p.Ms), p.kc, 1e-9) << p.opis;
}

TEST(Najwiekszy_moment, PrzypadkiGraniczne) {
    EXPECT_FLOAT_EQ(stability::Najwiekszy_moment(0, 10, -30, 80), 30.0f);  // kind 0 ignores Ms
    EXPECT_FLOAT_EQ(stability::Najwiekszy_moment(1, 10, -30, 80), 80.0f);
    EXPECT_FLOAT_EQ(stability::Najwiekszy_moment(2, -40, 30, -35), 40.0f);
    EXPECT_FLOAT_EQ(stability::Najwiekszy_moment(-1, 0, 0, 50), 0.0f);  // unknown kind: no span load
}

// Table 6.2 as the program applies it.
TEST(Krzywa_wyboczenia, Tablica62) {
    struct P {
        const char* opis;
        const char* kod;
        float h, b, tmax;
        core::int16 stal, forma;
        int y, z;
    } tabela[] = {
        {"welded I tf 40", "DTSS", 500, 200, 40, 0, 0, 2, 3},
        {"welded I tf 41", "DTSS", 500, 200, 41, 5, 0, 3, 4},
        {"rolled I h/b 2, S235", "DTWA", 300, 150, 10.7f, 0, 0, 1, 2},
        {"rolled I h/b 2, S460", "DTWA", 300, 150, 10.7f, 5, 0, 0, 0},
        {"rolled I h/b 2, tf 41", "DTWA", 600, 300, 41, 2, 0, 2, 3},
        {"rolled I h/b 1.2 exactly, tf 40, S355", "DTWA", 360, 300, 40, 2, 0, 2, 3},
        {"rolled I h/b 1.2 exactly, tf 40, S460", "DTWA", 360, 300, 40, 5, 0, 1, 1},
        {"rolled I h/b 1, tf 101", "DTWA", 400, 400, 101, 0, 0, 4, 4},
        {"rolled I h/b 1, tf 101, S460", "DTWA", 400, 400, 101, 5, 0, 3, 3},
        // Flanges above 100 mm (HD 400 x 900: h 531, b 442, tf 106): curve d
        // about both axes, c for S460; 100 mm exactly is the row of 40 to 100.
        {"rolled I h/b 1.2013, tf 106", "DTWA", 531, 442, 106, 0, 0, 4, 4},
        {"rolled I h/b 1.2013, tf 106, S460", "DTWA", 531, 442, 106, 5, 0, 3, 3},
        {"rolled I h/b 1.2013, tf 100", "DTWA", 531, 442, 100, 0, 0, 2, 3},
        {"S450 takes the first column", "DTWA", 300, 150, 10, 4, 0, 1, 2},
        // The user's own grade takes the column of S235 to S420, never
        // the Euler curve.
        {"user grade, rolled I", "DTWA", 300, 150, 10, 6, 0, 1, 2},
        {"user grade, hot tube", "RURA", 200, 0, 8, 6, 0, 1, 1},
        {"hot tube S460", "RURP", 200, 100, 8, 5, 0, 0, 0},
        {"cold tube S460", "RURA", 200, 0, 8, 5, 1, 3, 3},
        {"other kind", "CSPA", 200, 80, 8, 0, 0, -1, -1},
    };
    for (const P& p : tabela) {
        core::Model m;
        m.Kod_przekroju = p.kod;
        m.Wymiary.Wym_h = p.h;
        m.Wymiary.Wym_b = p.b;
        m.Wlasciwosci.Tmax = p.tmax;
        m.Nr_stali = p.stal;
        m.Goraco_zimno = p.forma;
        EXPECT_EQ(stability::Krzywa_wyboczenia(m, 0), p.y) << p.opis;
        EXPECT_EQ(stability::Krzywa_wyboczenia(m, 1), p.z) << p.opis;
    }
    EXPECT_DOUBLE_EQ(stability::Alfa_krzywej(0), 0.13);
    EXPECT_DOUBLE_EQ(stability::Alfa_krzywej(4), 0.76);
    EXPECT_DOUBLE_EQ(stability::Alfa_krzywej(-1), 0.0);
}

// L = 3000, mu 1, i = 5 cm, eps 1: lambda = 3000 / (50 * 93.9) = 0.63898,
// curve b: Phi = 0.5 (1 + 0.34 * 0.43898 + 0.40830) = 0.77877,
// chi = 1 / (0.77877 + sqrt(0.60648 - 0.40830)) = 1 / (0.77877 + 0.44518) = 0.81702.
// Below 0.2 chi exceeds 1 and is stored as 1.
TEST(Wsp_wyboczeniowy, KrzywaB) {
    const auto r = stability::Wsp_wyboczeniowy(3000.0f / (50 * 93.9f), 0.34);
    EXPECT_NEAR(r.Fi, 0.77877f, 5e-5f);
    EXPECT_NEAR(r.Chi, 0.81702f, 5e-5f);
    EXPECT_FLOAT_EQ(stability::Wsp_wyboczeniowy(0.1f, 0.34).Chi, 1.0f);
}

TEST(Krzywatxt, LiteryKrzywych) {
    core::Model m;
    m.Teksty[16] = "Krzywa";
    stability::Krzywatxt(m, 0, 0);
    stability::Krzywatxt(m, 1, 4);
    EXPECT_EQ(m.Wyniki_el->Tekst_krzywej[0], "Krzywa y: ao");
    EXPECT_EQ(m.Wyniki_el->Tekst_krzywej[1], "Krzywa z: d");
    stability::Krzywatxt(m, 2, 1);
    EXPECT_TRUE(m.Wyniki_el->Tekst_krzywej[2].empty());
}

// The equivalent flange on its own (scheme 2): i_f,z = 3 cm exactly,
// L = 4000, C_m,LT = 1, eps 1: lambda_f = 4000 / 2817 = 1.41995,
// Phi = 0.5 (1 + 0.49 * 1.21995 + 2.01626) = 1.80702,
// chi_LT = 1.1 / (1.80702 + sqrt(3.26531 - 2.01626)) = 1.1 / (1.80702 + 1.11761) = 0.37612.
// The plateau: lambda_f below 0.4 in scheme 2 gives chi_LT 1.
TEST(Sprawdz_element, PasZastepczySchemat2) {
    auto belka = [](float Lycr) {
        core::Model m = IPE300();
        // Jz / (A - 2 Avz / 3) = 9: i_f,z = 3 cm.
        m.Wlasciwosci.Jz = 9 * (m.Wlasciwosci.A - 2 * m.Wlasciwosci.Avz / 3);
        m.Schemat_preta = 2;
        m.Zginanie_xz = true;
        m.Sily[1] = 50;
        m.Sily[6] = 50;  // psi = 1: C_m,LT = 1
        m.Lycr = Lycr;
        return m;
    };
    core::Model m = belka(4000);
    ScriptedPort port;
    stability::Sprawdz_element(m, port);
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[0], 1.0f);
    EXPECT_NEAR(m.Wyniki_el->Smuklosc_f, 1.41995f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.37612f, 5e-5f);

    core::Model k = belka(1000);  // lambda_f = 1000 / 2817 = 0.355
    stability::Sprawdz_element(k, port);
    EXPECT_FLOAT_EQ(k.Wyniki_el->Smuklosc_f, 0.4f);
    EXPECT_FLOAT_EQ(k.Wyniki_el->Smuklosc_LT, 0.4f);
    EXPECT_FLOAT_EQ(k.Wyniki_el->Chi_LT, 1.0f);
}

}  // namespace
