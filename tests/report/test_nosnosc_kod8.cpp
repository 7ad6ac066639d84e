// The record tables below keep their layout by hand (a record and its
// payload, or a row of fields, on one line).
// clang-format off
// Force state 8 of the cross-section check block (combinations with
// shear): the resistance lines, the reduced resistances of the location,
// and the four check forms, with the circular tube checked for its
// resultant shear. Expected records written out by hand.
#include "test_nosnosc_wspolne.h"

namespace {

using namespace testy_blokow;
using report::Vq_Wyniki::Pisz_nosnosc_przekroju;

class Kod8 : public Pod_separatorem {};

// Form 1 at end a of a class 1 I-section from y0 = 120, no shear ratio
// above 0.5. Slots: N_Rd 1000, M_y,Rd 250, M_z,Rd 60, V_y,Rd 400,
// V_z,Rd 300 [kN, kNm], alpha 2, beta 1.5, N_V,Rd 1000, M_N,y,Rd 200,
// M_N,z,Rd 50. Forces N = -300, My = 100, Mz = 20, Vy = 40, Vz = 60.
// Ratios 300/1000 = 0.300, 40/400 = 0.100, 60/300 = 0.200; criterion
// (100/200)^2 + (20/50)^1.5 = 0.25 + 0.25298 = 0.503, " < 1".
// Positions: label 131, resistance line 135, shears 139, M_N line 143,
// N_V line 147, then 151 + 4 = 155 with "15,15." and the check line at
// yC = 155; a second "15,15.", the criterion at 155 + 12.5 = 167.5, the
// block ends 10.5 below it (178).
TEST_P(Kod8, Forma1KoniecA) {
    Stanowisko s;
    s.y = 120;
    s.m.Kod_przekroju = "DTWA";
    s.m.Sily[0] = -300;
    s.m.Sily[1] = 100;
    s.m.Sily[2] = 20;
    s.m.Sily[3] = 40;
    s.m.Sily[4] = -60;
    s.m.Wyniki_a = {1000.0f, 250.0f, 60.0f, 400.0f, 300.0f, 2.0f, 1.5f, 1000.0f, 200.0f, 50.0f, 0.0f, 0.0f};
    s.m.Wariant_a = 1;
    s.m.M_N_Rd[1] = 200;
    s.m.N_V_Rd[1] = 1000;
    s.m.M_V_Rd[1] = 0;
    s.m.M_V_Rd[2] = 77;  // another location's reduction: not this one's line
    Pisz_nosnosc_przekroju(s.k, 8, 1);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,131.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Koniec a:",
                             "3,3.,135.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność: N",
                             "3,,@1.,1,1.3,2.6", "Rd",
                             "3,,@-1.,1,1.5,3.2", " = 1 000~0 kN    M",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 250~0 kNm    M",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 60~0 kNm",
                             "3,29.,139.0", "V",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 400~0 kN    V",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 300~0 kN",
                             "3,29.,143.0", "M",
                             "3,,@1.,1,1.3,2.6", "y,N,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 200~0 kNm    M",
                             "3,,@1.,1,1.3,2.6", "z,N,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 50~0 kNm",
                             "3,29.,147.0", "N",
                             "3,,@1.,1,1.3,2.6", "V,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 1 000~0 kN",
                             "15,15.",
                             "3,3.,155.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-1.3,1,1.5,3.2", "N",
                             "3,,@1.,1,1.3,2.6", " Ed",
                             "1,49.,155.0,0,1",
                             "1,56.,155.0,1,1",
                             "3,50.,158.4,1,1.5,3.2", "N",
                             "3,,@1.,1,1.3,2.6", " Rd",
                             "3,,156.6,1,1.5,3.2", "  = 0~300",
                             "3,81.,153.7,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " y,Ed",
                             "1,81.,156.1,0,1",
                             "1,90.,156.1,1,1",
                             "3,81.,159.0,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " y,Rd",
                             "3,,157.4,1,1.5,3.2", "   = 0~100",
                             "3,111.,@-2.9,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " z,Ed",
                             "1,111.,156.1,0,1",
                             "1,119.,156.1,1,1",
                             "3,111.,159.0,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " z,Rd",
                             "3,,157.4,1,1.5,3.2", "   = 0~200",
                             "15,15.",
                             "3,45.,169.2,1,3.,9.5,1.,0.,0,0,0,400,5", "(",
                             "3,49.9,164.8,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " y,Ed",
                             "1,48.4,166.4,0,1",
                             "1,59.4,166.4,1,1",
                             "3,48.6,169.4,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " y,N,Rd",
                             "3,59.6,169.2,1,3.,9.5,1.,0.,0,0,0,400,5", ")",
                             "3,62.9,163.2,1,1.3,2.6,1.,0,0,0,0,400,2", "a",
                             "3,65.4,167.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "+",
                             "3,67.9,169.2,1,3.,9.5,1.,0.,0,0,0,400,5", "(",
                             "3,73.2,164.8,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " z,Ed",
                             "1,71.4,166.4,0,1",
                             "1,82.4,166.4,1,1",
                             "3,71.6,169.4,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " z,N,Rd",
                             "3,82.6,169.2,1,3.,9.5,1.,0.,0,0,0,400,5", ")",
                             "3,86.,163.2,1,1.3,2.6,1.,0,0,0,0,400,2", "b",
                             "3,88.,167.5,1,1.5,3.2,1.,0.,0,0,0,400,5", " =  (0~500)",
                             "3,,@-2.,1,1.3,2.6", "2~000",
                             "3,,@2.,1,1.5,3.2", " + (0~400)",
                             "3,,@-2.,1,1.3,2.6", "1~500",
                             "3,,@2.,1,1.5,3.2", " = 0~503",
                             "3", " < 1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 178.0f);
}

// Form 0 at the cross-section, class 3 I-section, from y0 = 102.5: the only
// reduced line is N_V,Rd; the check line begins with text 133 and two
// blanks at yC = 133.5, the sum stands at yE = 143.0. N = 200 (tension),
// My = -30, Mz = 8: 200/800 + 30/120 + 8/40 = 0.250 + 0.250 + 0.200 =
// 0.700, " < 1"; the block ends at 143 + 8.5 = 151.5.
TEST_P(Kod8, Forma0Klasa3) {
    Stanowisko s;
    s.y = 102.5f;
    s.m.Kod_przekroju = "DTSS";
    s.m.Sily[0] = 200;
    s.m.Sily[1] = -30;
    s.m.Sily[2] = 8;
    s.m.Sily[3] = 20;
    s.m.Sily[4] = 50;
    s.m.Wyniki_0 = {800.0f, 120.0f, 40.0f, 300.0f, 250.0f, 0, 0, 800.0f};
    s.m.Wariant_0 = 0;
    s.m.N_V_Rd[0] = 800;
    Pisz_nosnosc_przekroju(s.k, 8, 0);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,113.5,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                             "3,3.,117.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność: N",
                             "3,,@1.,1,1.3,2.6", "Rd",
                             "3,,@-1.,1,1.5,3.2", " = 800~0 kN    M",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 120~0 kNm    M",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 40~0 kNm",
                             "3,29.,121.5", "V",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 300~0 kN    V",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 250~0 kN",
                             "3,29.,125.5", "N",
                             "3,,@1.,1,1.3,2.6", "V,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 800~0 kN",
                             "15,15.",
                             "3,3.,133.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:  ",
                             "3,4.,140.3,1,1.5,3.2,1.,0.,0,0,0,400,5", "N",
                             "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5", "Ed",
                             "1,3.,141.9,0,1",
                             "1,10.,141.9,1,1",
                             "3,4.,144.9,1,1.5,3.2", "N",
                             "3,,@1.,1,1.3,2.6", "Rd",
                             "3,11.,142.9,1,1.5,3.2,1.,0.,0,0,0,400,5", "+",
                             "3,15.,@-2.7,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", "y,Ed",
                             "1,14.,141.9,0,1",
                             "1,25.,141.9,1,1",
                             "3,15.,144.9,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
                             "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5", "y,Rd",
                             "3,26.5,142.9,1,1.5,3.2,1.,0.,0,0,0,400,5", "+",
                             "3,31.,@-2.7,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
                             "3,,@1.,1,1.3,2.6", "z,Ed",
                             "1,30.,141.9,0,1",
                             "1,42.,141.9,1,1",
                             "3,31.,144.9,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
                             "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5", "z,Rd",
                             "3,43.,142.9,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~250 + 0~250",
                             "3", " + 0~200 = 0~700",
                             "3", " < 1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 151.5f);
}

// Form 2 at end b, a shear ratio above 0.5, from y0 = 50. End b forces:
// Myb = 60, Mzb = -5, Vyb = 10, Vzb = 200; N = -100. Slots V_y,Rd 400,
// V_z,Rd 250, N_V,Rd 900, M_y,V,Rd 120, M_z,V,Rd 50. Shear ratios
// 10/400 = 0.025 and 200/250 = 0.800 (no verdict); the reduced sum
// 100/900 + 60/120 + 5/50 = 0.111 + 0.500 + 0.100 = 0.711, " < 1".
// Lines: label 61, resistances 65, shears 69, N_V,Rd 73, M_V,Rd 77 (mask
// "###0.0"), 81 + 4 = 85 = yC, yD = 94.5 where the block ends.
TEST_P(Kod8, Forma2KoniecB) {
    Stanowisko s;
    s.y = 50;
    s.m.Kod_przekroju = "DTWA";
    s.m.Sily = {-100, 1, 1, 1, 1, 0, 60, -5, 10, 200};
    s.m.Wyniki_b = {1000.0f, 150.0f, 50.0f, 400.0f, 250.0f, 0, 0, 900.0f, 0, 0, 120.0f, 50.0f};
    s.m.Wariant_b = 2;
    s.m.N_V_Rd[2] = 900;
    s.m.M_V_Rd[2] = 120;
    s.m.M_N_Rd[0] = 5;  // the cross-section's, not end b's
    Pisz_nosnosc_przekroju(s.k, 8, 2);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,61.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Koniec b:",
                             "3,3.,65.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność: N",
                             "3,,@1.,1,1.3,2.6", "Rd",
                             "3,,@-1.,1,1.5,3.2", " = 1 000~0 kN    M",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 150~0 kNm    M",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 50~0 kNm",
                             "3,29.,69.0", "V",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 400~0 kN    V",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 250~0 kN",
                             "3,29.,73.0", "N",
                             "3,,@1.,1,1.3,2.6", "V,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 900~0 kN",
                             "3,29.,77.0", "M",
                             "3,,@1.,1,1.3,2.6", "y,V,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 120~0 kNm     M",
                             "3,,@1.,1,1.3,2.6", "z,V,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 50~0 kNm",
                             "15,15.",
                             "3,3.,85.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-1.3,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " y,Ed",
                             "1,49.,86.1,0,1",
                             "1,58.,86.1,1,1",
                             "3,50.,88.8,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " y,Rd",
                             "3,60.,87.5,1,1.5,3.2", "  = 0~025",
                             "3,81.,@-3.1,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " z,Ed",
                             "1,80.,86.1,0,1",
                             "1,89.,86.1,1,1",
                             "3,81.,88.8,1,1.5,3.2", "V",
                             "3,,@1.,1,1.3,2.6", " z,Rd",
                             "3,91.,87.5,1,,3.2", "  = 0~800",
                             "3,50.,@6.5,1,,3.2", "N",
                             "3,,@1.,1,1.3,2.6", " Ed",
                             "1,49.,95.6,0,1",
                             "1,58.,95.6,1,1",
                             "3,50.,98.2,1,1.5,3.2", "N",
                             "3,,@1.,1,1.3,2.6", " V,Rd",
                             "3,61.,97.0,1,1.5,3.2", "+",
                             "3,66.,@-3.0,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " y,Ed",
                             "1,65.,95.6,0,1",
                             "1,77.,95.6,1,1",
                             "3,66.,98.2,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " y,V,Rd",
                             "3,80.,97.0,1,1.5,3.2", " + ",
                             "3,86.,@-3.1,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " z,Ed",
                             "1,85.,95.6,0,1",
                             "1,96.,95.6,1,1",
                             "3,86.,98.2,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " z,V,Rd",
                             "3,96.,97.0,1,1.5,3.2", "  = 0~111 + 0~500",
                             "3", " + 0~100 = 0~711",
                             "3", " < 1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 94.5f);
}

// Form 3, class 3 circular tube at the cross-section from y0 = 100:
// |N| / N_Rd = 250 / 1000 = 0.250; M_yz = sqrt(30^2 + 40^2) = 50 kNm,
// 50 / M_Rd = 50 / 100 = 0.500; the total 0.750 with the three decimals
// of every ratio, " < 1". Lines: label 111, resistances 115,
// shears 119, N_V,Rd 123, then 127 + 4 = 131 = the check heading, the
// check at 131 + 9.5 = 140.5, the block ends at 149.
TEST_P(Kod8, Forma3RuraKlasy3) {
    Stanowisko s;
    s.y = 100;
    s.m.Kod_przekroju = "RURA";
    s.m.Sily = {-250, 30, -40, 2, 3};
    s.m.Wyniki_0 = {1000.0f, 100.0f, 100.0f, 150.0f, 150.0f, 0, 0, 1000.0f};
    s.m.Wariant_0 = 3;
    s.m.N_V_Rd[0] = 1000;
    Pisz_nosnosc_przekroju(s.k, 8, 0);
    const std::string z = s.zapis();
    const std::string sprawdzenie = Rekordy({
        "15,15.",
        "3,3.,131.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
        "3,4.,137.8,1,1.5,3.2,1.,0.,0,0,0,400,5", "N",
        "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5", "Ed",
        "1,3.,139.4,0,1",
        "1,10.,139.4,1,1",
        "3,4.,142.4,1,1.5,3.2", "N",
        "3,,@1.,1,1.3,2.6", "Rd",
        "3,11.,140.4,1,1.5,3.2,1.,0.,0,0,0,400,5", "+",
        "3,15.,@-2.7,1,1.5,3.2", "M",
        "3,,@1.,1,1.3,2.6", "yz,Ed",
        "1,14.,139.4,0,1",
        "1,25.,139.4,1,1",
        "3,15.,142.4,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5", "y/z,Rd",
        "3,26.5,140.4,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~250 + 0~500 = 0~750",
        "3", " < 1",
    });
    ASSERT_GE(z.size(), sprawdzenie.size());
    EXPECT_EQ(z.substr(z.size() - sprawdzenie.size()), sprawdzenie) << z;
    EXPECT_NE(z.find("3,29.,123.0\r\nN\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(s.y, 149.0f);
}

// A circular tube in code 8 prints the ratio of its resultant shear, as
// the check stored it (here 0.35), once, where the two component ratios
// stand for other sections: in form 1 at x 81 on the check line yC, in
// form 2 at x 50; the reduced sum of form 2 then follows at yD as usual.
TEST_P(Kod8, RuraScinanieWypadkowe) {
    {
        Stanowisko s;
        s.m.Kod_przekroju = "RURA";
        s.m.Sily = {-100, 10, 10, 30, 40};
        s.m.Wyniki_0 = {1000.0f, 100.0f, 100.0f, 200.0f, 200.0f, 2.0f, 2.0f, 1000.0f, 80.0f, 80.0f};
        s.m.Wariant_0 = 1;
        s.m.M_N_Rd[0] = 80;
        s.m.N_V_Rd[0] = 1000;
        s.m.Wartosci_lok[0].Scinanie_wypadkowe = 0.35f;
        Pisz_nosnosc_przekroju(s.k, 8, 0);
        // lines 15, 19, M_N 23, N_V 27, yC = 35
        EXPECT_NE(s.zapis().find(Rekordy({
                      "3,,36.6,1,1.5,3.2", "  = 0~100",
                      "3,81.,33.7,1,1.5,3.2", "V",
                      "3,,@1.,1,1.3,2.6", " Ed",
                      "1,81.,36.1,0,1",
                      "1,91.,36.1,1,1",
                      "3,81.,39.0,1,1.5,3.2", "V",
                      "3,,@1.,1,1.3,2.6", " pl,Rd",
                      "3,,37.4,1,1.5,3.2", "   = 0~350  (wypadkowa)",
                      "15,15.",
                  })),
                  std::string::npos)
            << s.zapis();
        // no component ratios
        EXPECT_EQ(s.zapis().find(" y,Ed\r\n1,81."), std::string::npos);
        EXPECT_EQ(s.zapis().find(" z,Ed\r\n1,111."), std::string::npos);
    }
    {
        Stanowisko s;
        s.m.Kod_przekroju = "RURA";
        s.m.Sily = {-100, 10, 10, 300, 400};
        s.m.Wyniki_0 = {1000.0f, 100.0f, 100.0f, 200.0f, 200.0f, 0, 0, 500.0f, 0, 0, 50.0f, 50.0f};
        s.m.Wariant_0 = 2;
        s.m.N_V_Rd[0] = 500;
        s.m.M_V_Rd[0] = 50;
        s.m.Wartosci_lok[0].Scinanie_wypadkowe = 0.75f;  // as the check stored it
        Pisz_nosnosc_przekroju(s.k, 8, 0);
        // lines 15, 19, N_V 23, M_V 27, yC = 35, yD = 44.5; sum
        // 100/500 + 10/50 + 10/50 = 0.600
        EXPECT_NE(s.zapis().find(Rekordy({
                      "3,3.,35.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                      "3,50.,33.7,1,1.5,3.2", "V",
                      "3,,@1.,1,1.3,2.6", " Ed",
                      "1,49.,36.1,0,1",
                      "1,59.,36.1,1,1",
                      "3,50.,38.8,1,1.5,3.2", "V",
                      "3,,@1.,1,1.3,2.6", " pl,Rd",
                      "3,60.,37.5,1,1.5,3.2", "  = 0~750  (wypadkowa)",
                      "3,50.,@6.5,1,,3.2", "N",
                  })),
                  std::string::npos)
            << s.zapis();
        EXPECT_NE(s.zapis().find(Z("3,96.,47.0,1,1.5,3.2\r\n  = 0~200 + 0~200\r\n3\r\n + 0~200 = 0~600\r\n")),
                  std::string::npos);
        EXPECT_FLOAT_EQ(s.y, 44.5f);
    }
}

// A zero N_V,Rd in form 2: the sum is not printed, no verdict, a line 5 mm
// below yD says so; the shear ratios still stand.
TEST_P(Kod8, ZerowaNosnoscWForma2) {
    Stanowisko s;
    s.m.Kod_przekroju = "DTWA";
    s.m.Sily = {-100, 10, 10, 300, 40};
    s.m.Wyniki_0 = {1000.0f, 100.0f, 100.0f, 400.0f, 200.0f, 0, 0, 0.0f, 0, 0, 50.0f, 50.0f};
    s.m.Wariant_0 = 2;
    s.m.M_V_Rd[0] = 50;
    Pisz_nosnosc_przekroju(s.k, 8, 0);
    const std::string z = s.zapis();
    // lines 15, 19, M_V 23, yC = 31, yD = 40.5, note at 45.5
    EXPECT_NE(z.find(Z("  = 0~750\r\n")), std::string::npos) << z;
    EXPECT_NE(z.find("3,96.,43.0,1,1.5,3.2\r\n \r\n3,3.,45.5,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNie obliczono.\r\n"),
              std::string::npos)
        << z;
    EXPECT_EQ(z.find("\r\n3\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(s.y, 45.5f);
}

INSTANTIATE_TEST_SUITE_P(Separatory, Kod8, ::testing::Values('.', ','));

}  // namespace
// clang-format on
