// The equivalent moment factor of a stepped column reached through the
// sway-frame button: its top is held sideways, so Table B.3 applies.
#include <gtest/gtest.h>

#include "core/wyniki_elementu.h"
#include "test_element_wspolne.h"

using testing_support::ScriptedPort;
using namespace element_testy;

namespace {

// HE 300 B of S235, gamma_M 1.0 (published section table values): h 300,
// b 300, tw 11, tf 19, r 27 mm; A 149.1 cm2, Jy 25170, Jz 8563 cm4, Wy 1678,
// Wz 570.9, Wypl 1869, Wzpl 870.1 cm3, iy 12.99, iz 7.58 cm, Avz 47.43 cm2.
// Web c/t = (300 - 2 (19 + 27)) / 11 = 18.9, flange (300 - 11 - 54) / 38 =
// 6.18: class 1.
core::Model HEB300() {
    core::Model m;
    m.Zadanie = 1;
    m.Kod_przekroju = "DTWA";
    m.Wymiary = {300, 300, 19, 11, 27};
    auto& w = m.Wlasciwosci;
    w.A = 149.1f;
    w.Jy = 25170;
    w.Jz = 8563;
    w.Wy = 1678;
    w.Wz = 570.9f;
    w.Wypl = 1869;
    w.Wzpl = 870.1f;
    w.Avz = 47.43f;
    w.Avy = 114.0f;
    w.Promien_iy = 12.99f;
    w.Promien_iz = 7.58f;
    w.Tmax = 19;
    m.Granica_plast = 235;
    m.gamaM = 1.0f;
    m.Eps = 1;
    m.Teksty[16] = TEKST_KRZYWEJ;
    m.Kontynuacja = -1;
    return m;
}

}  // namespace

// HE 300 B, N = -1000 kN, M_y 100 / 100 kNm, upper segment 3500 mm of a
// stepped column (lower segment 7000 mm, 100 000 cm4, -1500 kN), entered
// through the sway-frame case 5 and then picture 6: the two-segment dialog
// leaves case 5 with no frame kind and its factor (here 1.6). psi = 1:
// C_my = 0.6 + 0.4 = 1.00 by Table B.3 (0.90 as a sway member before). The
// same column through the non-sway case 7 gives 1.00, and a sway frame
// column with its girders (frame kind 1) keeps 0.90.
TEST(Sprawdz_element, CmSlupaDwuodcinkowegoZPrzyciskuRamyPrzechylowej) {
    struct P {
        const char* opis;
        core::int16 przypadek, rama;
        float Cmy;
    } tabela[] = {
        {"stepped column through case 5", 5, 0, 1.0f},
        {"stepped column through case 7", 7, 0, 1.0f},
        {"sway frame column with girders", 5, 1, 0.9f},
    };
    for (const P& p : tabela) {
        core::Model m = HEB300();
        m.Sily[0] = -1000;
        m.Sily[1] = 100;
        m.Sily[6] = 100;
        ScriptedPort port;
        auto dlugosci = [&](core::Model& mm) {
            Dlugosci(3500, 3500, 1.6f, 1)(mm);
            mm.Wyboczenie.Przyp_mi = {p.przypadek, 1};
            mm.Wyboczenie.Rama = {p.rama, 0};
            mm.Slup2_przypadek[0] = 0;  // the upper segment, top held by a pin
            mm.Slup2_L[0] = 7000;
            mm.Slup2_J[0] = 100000;
            mm.Slup2_N[0] = -1500;
        };
        ASSERT_TRUE(Sprawdz(m, port, 3, {{"Vq_Hm8A", dlugosci}, {"Vq_Hm9", Stezenia(0, 3500)}})) << p.opis;
        EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[1], p.Cmy) << p.opis;
    }
}
