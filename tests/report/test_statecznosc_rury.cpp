// The lateral-torsional buckling lines of a rectangular tube in the
// stability section, and its chi_LT in the member checks. The model holds
// what the member check leaves (hand values of the member-check tests).
#include <optional>
#include <string>

#include "core/sloty_sil.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "report/statecznosc.h"
#include "report/zwichrzenie_rury.h"
#include "test_nosnosc_wspolne.h"

namespace {

namespace sily = core::sloty::sily;

namespace S2 = core::sloty::element::schemat_2;
namespace S34 = core::sloty::element::schemat_3_4;

using namespace testy_blokow;
namespace W = report::Vq_Wyniki;

class StatecznoscRury : public Pod_separatorem {};

void Teksty(core::Model& m) {
    m.Teksty[1] = "Os ";
    m.Teksty[7] = "Wyboczenie";
    m.Teksty[15] = "Lzg";
    m.Teksty[16] = "Krzywa";
    m.Teksty[21] = "bez";
    m.Teksty[22] = "rown.";
    m.Teksty[23] = "skup.";
    m.Teksty[38] = "Belka";
    m.Teksty[51] = "Rura:";
    m.Teksty[75] = "Rury niewrazliwe ";
}

// RHS 300 x 100 x 8 in bending alone, 6000 mm, M_y 60 / 60: I_t = 3061.49
// cm4, C1 = 1.00, M_cr = 1227.09 kNm, lambda_LT = 0.392158, chi_LT =
// 0.856032, M_Rd = 188.711 kNm:
//   60 / (188.711 x 0.856032) = 0.37142 -> "0.371"
void RHS_w_schemacie_2(core::Model& m) {
    m.Zadanie = 1;
    m.Schemat_preta = 2;
    m.Kod_przekroju = "RURP";
    m.Wymiary = {300, 100, 8, 8, 8};
    m.Zginanie_xz = true;
    m.Sily[sily::M_y_a] = m.Sily[sily::M_y_b] = 60;
    m.Lycr = 6000;
    m.Wyniki_el->It_rury = 3061.49f;
    m.Wyniki_el->Wsp_C1 = 1.0f;
    m.Wyniki_el->Dlugosc_LT = 6000;
    m.Wyniki_el->M_cr = 1227.09f;
    m.Wyniki_el->Smuklosc_LT_rury = 0.392158f;
    m.Wyniki_el->Fi_LT_rury = 0.649914f;  // 0.5 (1 + 0.76 x 0.192158 + 0.392158^2)
    m.Wyniki_el->Chi_LT = 0.856032f;
    m.Wyniki_0[S2::M_Rd] = 188.711f;
    m.Wyniki_0[S2::M_max] = 60;
    m.Wyniki_0[S2::chi_LT] = m.Wyniki_el->Chi_LT;
}

}  // namespace

// The two lines from y 30 on: the torsion constant with its exponent, C1,
// L and M_cr; then the curve, lambda_LT with its bar 2.8 mm above the line
// and chi_LT.
TEST_P(StatecznoscRury, LinieZwichrzenia) {
    Stanowisko s;
    Teksty(s.m);
    RHS_w_schemacie_2(s.m);
    s.y = 30;
    ASSERT_TRUE(W::Pisz_zwichrzenie_rury(s.k));
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,29.,30.0,1,1.5,3.2,1.,0.,0,0,0,400,5",
                             "I",
                             "3,,@1.,1,1.3,2.7",
                             "t",
                             "3,,@-1.,1,1.5,3.2",
                             " = 3 061~5 cm",
                             "3,,@-1.,1,1.25,2.5",
                             "4",
                             "3,,@1.,1,1.5,3.2,1.,0.,0,0,0,400,5",
                             "     C",
                             "3,,@1.,1,1.3,2.7",
                             "1",
                             "3,,@-1.,1,1.5,3.2",
                             " = 1~00     L = 6 000 mm     M",
                             "3,,@1.,1,1.3,2.7",
                             "cr",
                             "3,,@-1.,1,1.5,3.2",
                             " = 1 227~1 kNm",
                             "3,29.,34.5,1,1.5,3.2,1.,0.,0,0,0,400,5",
                             "Krzywa LT: d   ",
                             "3,78.,34.5,1,1.5,3.2,1.,0.,0,0,0,400,2",
                             "l",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5",
                             "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5",
                             " = 0~39   ",
                             "3,,,,1.5,3.2,1.,0.,0,0,0,400,2",
                             "a",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5",
                             "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5",
                             " = 0~76   ",
                             "3,,,,1.5,3.2,1.,0.,0,0,0,400,2",
                             "F",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5",
                             "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5",
                             " = 0~65   ",
                             "3,,,,1.5,3.2,1.,0.,0,0,0,400,2",
                             "c",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5",
                             "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5",
                             " = 0~86   [p. 6.3.2.2]",
                             "1, 78.,31.7, 0,1",
                             "1, 79.6,31.7, 1,1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 34.5f);
}

// Scheme 2: the beam lines, the tube's lines, no equivalent-flange line,
// and 6.54 with the tube's chi_LT.
TEST_P(StatecznoscRury, Schemat2) {
    Stanowisko s;
    Teksty(s.m);
    RHS_w_schemacie_2(s.m);
    s.y = 10;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_EQ(z.find("Rury niewrazliwe"), std::string::npos) << z;
    EXPECT_EQ(Wartosc(s, "M", "cr"), Z("1 227~1 kNm"));
    EXPECT_NE(z.find(Z(" = 0~86   [p. 6.3.2.2]")), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 0~371"), "3", " < 1"})), std::string::npos) << z;
    const auto w = W::Werdykt_elementu(s.m);
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->wytezenie, 0.37142f, 1e-4f);
}

// A square tube in bending alone: the line that hollow sections do not
// buckle laterally, and chi_LT 1 in 6.54 (30 / 66.611 = 0.45038).
TEST_P(StatecznoscRury, Schemat2Kwadratowa) {
    Stanowisko s;
    Teksty(s.m);
    auto& m = s.m;
    m.Zadanie = 1;
    m.Schemat_preta = 2;
    m.Kod_przekroju = "RURP";
    m.Wymiary = {150, 150, 6.3f, 6.3f, 6.3f};
    m.Zginanie_xz = true;
    m.Wyniki_el->Chi_LT = 1;
    m.Wyniki_0[S2::M_Rd] = 66.611f;
    m.Wyniki_0[S2::M_max] = 30;
    m.Wyniki_0[S2::chi_LT] = 1;
    s.y = 10;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_NE(z.find("Rury niewrazliwe [p. 6.3.2.1(2)]."), std::string::npos) << z;
    EXPECT_EQ(z.find("cr"), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 0~450"), "3", " < 1"})), std::string::npos) << z;
}

// Scheme 3: RHS 120 x 80 x 5, N = -20.6 kN, uniform load, M_y,Ed 29.67 kNm:
// the tube lines end with the lateral-torsional lines in place of the
// text-75 line, and 6.61 takes chi_LT = 0.884387, which the report keeps:
//   u_y = 20.6 / (0.260482 x 651.645) + 1.042234 x 29.67 / (0.884387 x 25.7044) = 1.481658 -> "1.482"
//   (chi_LT 1: 1.324390); u_z = 20.6 / (0.144462 x 651.645) = 0.218828
TEST_P(StatecznoscRury, Schemat3InterakcjaZChiLT) {
    Stanowisko s;
    Teksty(s.m);
    auto& m = s.m;
    m.Zadanie = 1;
    m.Schemat_preta = 3;
    m.Kod_przekroju = "RURP";
    m.Wymiary = {120, 80, 5, 5, 5};
    m.Zginanie_xz = true;
    m.Charobcy = 1;
    m.M3y = 29.67f;
    m.Sily[sily::N] = -20.6f;
    m.Wyniki_0[S34::N_Rd] = 651.645f;
    m.Wyniki_0[S34::M_y_Rd] = 25.7044f;
    m.Wyniki_0[S34::M_z_Rd] = 19.4165f;
    m.Wyniki_el->Chi_y = 0.260482f;
    m.Wyniki_el->Chi_z = 0.144462f;
    m.Wyniki_el->Kyy = 1.042234f;
    m.Wyniki_el->Kzz = 1.0f;
    m.Wyniki_el->Kyz = 0.6f;
    m.Wyniki_el->Kzy = 0;
    m.Wyniki_el->Max_My = 29.67f;
    m.Wyniki_el->It_rury = 400.737f;
    m.Wyniki_el->Wsp_C1 = 1.13f;
    m.Wyniki_el->Dlugosc_LT = 6150;
    m.Wyniki_el->M_cr = 206.224f;
    m.Wyniki_el->Smuklosc_LT_rury = 0.353048f;
    m.Wyniki_el->Chi_LT = 0.884387f;
    const auto w = W::Werdykt_elementu(m);
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->wytezenie, 1.481658f, 1e-4f);
    EXPECT_EQ(w->warunek, "(6.61)");
    s.y = 10;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_EQ(z.find("Rury niewrazliwe"), std::string::npos) << z;
    EXPECT_EQ(Wartosc(s, "M", "cr"), Z("206~2 kNm"));
    EXPECT_NE(z.find(Z(" / (0~8844 · 25~7) + ")), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 1~482"), "3", " > 1!"})), std::string::npos) << z;
    EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_LT, 0.884387f);
}

INSTANTIATE_TEST_SUITE_P(Separatory, StatecznoscRury, ::testing::Values('.', ','));
