// The record tables below keep their layout by hand (a record and its
// payload, or a row of fields, on one line).
// clang-format off
// The cross-section check block: its frame and the forms of the simple
// force states (axial force, bending, shear, bending with shear), the
// record of a check that ended on a ratio above 1.0 and the ratios that a
// zero resistance leaves unevaluated. Every expected record is written out
// by hand from the model state the test sets.
#include "test_nosnosc_wspolne.h"

namespace {

using namespace testy_blokow;
using report::Vq_Wyniki::Pisz_nosnosc_przekroju;

class Nosnosc : public Pod_separatorem {};

// Code 2 at the cross-section, N = -250 kN, A = 20 cm2, fy = 235 MPa,
// gamaM = 1.0: N_c,Rd = 0.1 * 20 * 235 / 1.0 = 470 kN, ratio 250 / 470 =
// 0.532, printed "0.532" (three decimals, as every ratio), verdict " < 1". From y0 = 0: label at
// 11, resistance line at 15, check line at 21.3; the fraction bar at
// 21.3 - 1.1 = 20.2, the denominator at 21.3 + 1.6 = 22.9, the value at
// 21.3 - 0.1 = 21.2.
TEST_P(Nosnosc, Kod2Sciskanie) {
    Stanowisko s;
    s.m.Sily[0] = -250;
    s.m.Wyniki_0 = {470.0f, 250.0f / 470.0f};
    Pisz_nosnosc_przekroju(s.k, 2, 0);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,11.0,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                             "3,3.,15.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność:  N",
                             "3,,@1.,1,1.3,2.6", "c,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 470~0 kN",
                             "3,3.,21.3,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-2.6", "N",
                             "3,,@1.,1,1.25,2.5", "Ed",
                             "1,49.,20.2,0,1",
                             "1,57.,20.2,1,1",
                             "3,50.,22.9,1,1.5,3.2", "N",
                             "3,,@1.,1,1.25,2.5", "Rd",
                             "3,,21.2,1,1.5,3.2", "   = 0~532",
                             "3", " < 1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 21.3f);
}

// Code 1 with tension gives the subscript t,Rd; code 2 always c,Rd. Only
// the resistance is read, by its symbol (the rest is the form above):
// N_Rd 100 kN printed "100.0 kN".
TEST_P(Nosnosc, IndeksSilyOsiowej) {
    struct P {
        core::int16 kod;
        float N;
        const char* indeks;
        const char* inny;
    } tabela[] = {{1, 100.0f, "t,Rd", "c,Rd"},
                  {2, -100.0f, "c,Rd", "t,Rd"},
                  {2, 0.005f, "t,Rd", "c,Rd"},
                  {1, 0.0f, "c,Rd", "t,Rd"}};
    for (const P& p : tabela) {
        Stanowisko s;
        s.m.Sily[0] = p.N;
        s.m.Wyniki_0 = {100.0f, 0.5f};
        Pisz_nosnosc_przekroju(s.k, p.kod, 0);
        EXPECT_EQ(Wartosc(s, "N", p.indeks), Z("100~0 kN")) << p.kod << " " << p.N;
        EXPECT_EQ(Wartosc(s, "N", p.inny), "<none>") << p.kod << " " << p.N;
    }
}

// Code 3 at end b about z (Os_zginania 1): Wzpl = 100 cm3, fy = 355 MPa,
// gamaM = 1: M_c,Rd = 100 * 0.001 * 355 = 35.5 kNm; |Mzb| = 17.75 kNm
// gives 0.500. From y0 = 100: label "Koniec " & " b:" at 111, resistance
// line at 115, check line at 121.3 (bar 120.2, denominator 122.9, value
// 121.3 - 0.3 = 121.0).
TEST_P(Nosnosc, Kod3KoniecBOsZ) {
    Stanowisko s;
    s.y = 100;
    s.m.Os_zginania = 1;
    for (auto& w : s.m.Wartosci_lok) w.Os_zginania = 1;  // as each location's classification left it
    s.m.Sily[7] = -17.75f;
    s.m.Wyniki_b = {35.5f, 0.5f};
    Pisz_nosnosc_przekroju(s.k, 3, 2);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,111.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Koniec b:",
                             "3,3.,115.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność:  M",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 35~5 kNm",
                             "3,3.,121.3,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-2.6", "M",
                             "3,,@1.,1,1.25,2.5", "z,Ed",
                             "1,49.,120.2,0,1",
                             "1,58.,120.2,1,1",
                             "3,50.,122.9,1,1.5,3.2", "M",
                             "3,,@1.,1,1.25,2.5", "z,Rd",
                             "3,,121.0,1,1.5,3.2", "   = 0~500",
                             "3", " < 1",
                         }));
}

// A member check classes end a about y and end b about z: the shared axis
// holds end b's, yet the block of end a writes the axis that end a's own
// check used (My, index y), and the block of end b its own (z).
TEST_P(Nosnosc, Kod3OsZginaniaWlasnejLokalizacji) {
    Stanowisko s;
    s.m.Os_zginania = 1;                  // left by the classification of end b
    s.m.Wartosci_lok[1].Os_zginania = 0;  // end a: about y
    s.m.Wartosci_lok[2].Os_zginania = 1;  // end b: about z
    s.m.Sily[1] = 20.0f;
    s.m.Sily[7] = 10.0f;
    s.m.Wyniki_a = {40.0f, 0.5f};
    s.m.Wyniki_b = {20.0f, 0.5f};
    Pisz_nosnosc_przekroju(s.k, 3, 1);
    EXPECT_EQ(Wartosc(s, "M", "y,Rd"), Z("40~0 kNm"));
    EXPECT_EQ(s.zapis().find("z,Rd"), std::string::npos);
    Pisz_nosnosc_przekroju(s.k, 3, 2);
    EXPECT_EQ(Wartosc(s, "M", "z,Rd"), Z("20~0 kNm"));
}

// Code 4 at end a, shear Vy (Os_zginania 0): Avy = 10 cm2, fy = 235 MPa,
// gamaM = 1: V_pl,Rd = 10 * 0.1 * 235 / sqrt(3) = 135.68 kN, printed
// 135.7; |Vya| = 135.68 gives exactly the limit 1.0: " <= 1". The
// denominator stands at y + 1.9 and both subscripts are the larger ones.
TEST_P(Nosnosc, Kod4ScinanieKoniecA) {
    Stanowisko s;
    s.m.Os_zginania = 0;
    for (auto& w : s.m.Wartosci_lok) w.Os_zginania = 0;  // as each location's classification left it
    s.m.Sily[3] = 135.68f;
    s.m.Wyniki_a = {135.68f, 1.0f};
    Pisz_nosnosc_przekroju(s.k, 4, 1);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,11.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Koniec a:",
                             "3,3.,15.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność:  V",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 135~7 kN",
                             "3,3.,21.3,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-2.6", "V",
                             "3,,@1.,1,1.3,2.6", "y,Ed",
                             "1,49.,20.2,0,1",
                             "1,58.,20.2,1,1",
                             "3,50.,23.2,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,21.0,1,1.5,3.2", "   = 1~000",
                             "3", " <= 1",
                         }));
}

// Code 6 about y (M_y with V_z) at the cross-section, with high shear:
// v = 0.6 gives rho = (2 * 0.6 - 1)^2 = 0.04 and, with fy = 235 MPa,
// (1 - 0.04) * 235 = 225.6 MPa, printed 226 ("###0"). Slots as the check
// stores them: V_pl,Rd 300, M_V,Rd 150.25, v 0.6, |M| / M_V,Rd 0.8. From
// y0 = 0: the pending record at 15 gets a blank; the stress line at
// 15 - 5 = 10; the resistance line at 15, the check line at 21 (bars at
// 19.9, denominators at 22.7 and 22.6, values at 20.9).
TEST_P(Nosnosc, Kod6ZeZredukowanaGranica) {
    Stanowisko s;
    s.m.Os_zginania = 0;
    for (auto& w : s.m.Wartosci_lok) w.Os_zginania = 0;  // as each location's classification left it
    s.m.Wyniki_0 = {300.0f, 150.25f, 0.6f, 0.8f};
    s.m.Wartosci_lok[0].Granica_plast_zred = 225.6f;
    Pisz_nosnosc_przekroju(s.k, 6, 0);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,11.0,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                             "3,3.,15.0,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                             "3,46.,10.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "fy,zred: 226 N/mm",
                             "3,,@-1.,1,1.3,2.6", "2",
                             "3,3.,15.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność: V",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 300~0 kN     M ",
                             "3,,@1.,1,1.3,2.6", "y,V,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 150~3 kNm",
                             "3,3.,21.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-2.7", "V",
                             "3,,@1.,1,,2.5", "z,Ed",
                             "1,49.,19.9,0,1",
                             "1,58.,19.9,1,1",
                             "3,50.,22.7,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,20.9,1,1.5,3.2", "   = 0~600",
                             "3", " < 1",
                             "3,90.,@-2.6", "M",
                             "3,93,@1.,1,1.3,2.6", "y,Ed",
                             "1,89.,19.9,0,1",
                             "1,98.,19.9,1,1",
                             "3,90.,22.6,1,1.5,3.2", "M",
                             "3,93,@1.,1,,2.5", "y,Rd",
                             "3,,20.9,1,1.5,3.2", "    = 0~800",
                             "3", " < 1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 21.0f);
}

// The reduced yield strength printed is the one of the location being
// written: at end b, whose own check made no reduction, the value that
// end a left in the shared variable gives no stress line; about z the
// moment letter is z and the shear letter y.
TEST_P(Nosnosc, Kod6GranicaZredukowanaWlasnejLokalizacji) {
    Stanowisko s;
    s.m.Os_zginania = 1;
    for (auto& w : s.m.Wartosci_lok) w.Os_zginania = 1;  // as each location's classification left it
    s.m.Granica_plast_zred = 188.4f;  // left by the check of end a
    s.m.Wartosci_lok[1].Granica_plast_zred = 188.4f;
    s.m.Wartosci_lok[2].Granica_plast_zred = 0;
    s.m.Wyniki_b = {300.0f, 150.0f, 0.3f, 0.4f};
    Pisz_nosnosc_przekroju(s.k, 6, 2);
    EXPECT_EQ(s.zapis().find("fy,zred"), std::string::npos);
    EXPECT_NE(s.zapis().find("3,3.,15.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNośność: V\r\n"
                             "3,,@1.,1,1.3,2.6\r\ny,Rd\r\n"),
              std::string::npos);
    EXPECT_NE(s.zapis().find("3,,@1.,1,1.3,2.6\r\nz,V,Rd\r\n"), std::string::npos);

    Stanowisko a;
    a.m.Os_zginania = 1;
    for (auto& w : a.m.Wartosci_lok) w.Os_zginania = 1;  // as each location's classification left it
    a.m.Wartosci_lok[1].Granica_plast_zred = 188.4f;
    a.m.Wyniki_a = {300.0f, 150.0f, 0.7f, 0.4f};
    Pisz_nosnosc_przekroju(a.k, 6, 1);
    EXPECT_NE(a.zapis().find("fy,zred: 188 N/mm"), std::string::npos);
}

// Torsion (code 98) and no forces (0): the label line and the pending
// record with a blank, nothing else; the next label stands 11 mm lower.
TEST_P(Nosnosc, KodBezFormy) {
    for (core::int16 kod : {0, 5, 98, 99}) {
        Stanowisko s;
        s.y = 40;
        Pisz_nosnosc_przekroju(s.k, kod, 0);
        EXPECT_EQ(s.zapis(), Rekordy({
                                 "3,3.,51.0,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                                 "3,3.,55.0,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                             }))
            << kod;
        EXPECT_FLOAT_EQ(s.y, 55.0f);
    }
}

// A location whose check ended on a ratio above 1.0 (m.y = 1.2 at end a,
// code 7): its label, the ratio that ended it with the verdict, and a line
// saying the check ended there. Whatever the result slots still hold of
// an earlier run is not printed.
TEST_P(Nosnosc, PrzerwaneSprawdzenie) {
    Stanowisko s;
    s.y = 60;
    s.m.Wyniki_a = {999.0f, 888.0f, 777.0f, 666.0f, 555.0f, 2.0f, 1.0f, 444.0f, 333.0f, 222.0f};
    s.m.Wariant_a = 1;
    s.m.Przerwanie[1] = {-1, "m.y = ", 1.2f};
    Pisz_nosnosc_przekroju(s.k, 7, 1);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,71.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Koniec a:",
                             "3,3.,75.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Przekroczono: m.y = 1~200",
                             "3", " > 1!",
                             "3,3.,80.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Koniec sprawdzenia.",
                         }));
    EXPECT_FLOAT_EQ(s.y, 80.0f);

    // A ratio just above the limit gets " > 1".
    Stanowisko t;
    t.m.Przerwanie[0] = {-1, "v = ", 1.02f};
    Pisz_nosnosc_przekroju(t.k, 6, 0);
    EXPECT_NE(t.zapis().find(Z("Przekroczono: v = 1~020\r\n3\r\n > 1\r\n")), std::string::npos)
        << t.zapis();
}

// A zero resistance leaves its ratio unprinted, gives no verdict, and a
// line 5 mm below the check line says it was not evaluated (codes 1 to 6
// print the ratios the check stored; a stored ratio of a zero resistance
// is no ratio). An infinite stored ratio likewise.
TEST_P(Nosnosc, ZerowaNosnoscBezWspolczynnika) {
    Stanowisko s;
    s.m.Sily[0] = -10;
    s.m.Wyniki_0 = {0.0f, 0.0f};
    Pisz_nosnosc_przekroju(s.k, 2, 0);
    const std::string z = s.zapis();
    EXPECT_NE(z.find("3,,21.2,1,1.5,3.2\r\n \r\n"
                     "3,3.,26.3,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNie obliczono.\r\n"),
              std::string::npos)
        << z;
    EXPECT_EQ(z.find("\r\n3\r\n"), std::string::npos);  // no verdict
    EXPECT_FLOAT_EQ(s.y, 26.3f);

    Stanowisko t;
    t.m.Os_zginania = 0;
    for (auto& w : t.m.Wartosci_lok) w.Os_zginania = 0;  // as each location's classification left it
    t.m.Wyniki_0 = {300.0f, 0.0f, 0.6f, std::numeric_limits<float>::infinity()};
    Pisz_nosnosc_przekroju(t.k, 6, 0);
    const std::string z6 = t.zapis();
    // The shear ratio is printed with its verdict, the moment ratio is not.
    EXPECT_NE(z6.find(Z("   = 0~600\r\n3\r\n < 1\r\n")), std::string::npos) << z6;
    EXPECT_NE(z6.find("3,,20.9,1,1.5,3.2\r\n \r\n3,3.,26.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNie obliczono.\r\n"),
              std::string::npos)
        << z6;
}

INSTANTIATE_TEST_SUITE_P(Separatory, Nosnosc, ::testing::Values('.', ','));

}  // namespace
// clang-format on
