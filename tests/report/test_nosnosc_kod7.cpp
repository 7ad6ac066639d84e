// The record tables below keep their layout by hand (a record and its
// payload, or a row of fields, on one line).
// clang-format off
// Force state 7 of the cross-section check block (axial force with
// bending, no shear) and the biaxial-bending criterion that ends its
// plastic form. Expected records written out by hand.
#include "test_nosnosc_wspolne.h"

namespace {

using namespace testy_blokow;
using report::Vq_Wyniki::Pisz_nosnosc_przekroju;

class Kod7 : public Pod_separatorem {};

// The linear sum (form 0) at the cross-section from y0 = 102.5, no class
// 4: |N| = 300 kN, |My| = 50 kNm, |Mz| = 10 kNm; N_Rd = 1000 kN,
// M_y,Rd = 200 kNm, M_z,Rd = 80 kNm. Ratios 300/1000 = 0.300,
// 50/200 = 0.250, 10/80 = 0.125; sum 0.675, " < 1". Positions: label at
// 113.5, resistance line at 117.5, y + 5 = 122.5, first check line at
// yA = 132.0, second at yB = 141.5; the block ends at 141.5 + 6 = 147.5.
// The middle bar is 9 mm long (x 15 to 24), the last fraction spans x 28
// to 37 and the values start at x 40; the denominators are M_y,Rd and
// M_z,Rd, the resistances of the section, not reduced for N.
TEST_P(Kod7, SumaLiniowa) {
    Stanowisko s;
    s.y = 102.5f;
    s.m.Sily[0] = -300;
    s.m.Sily[1] = -50;  // the sign of a moment changes no ratio
    s.m.Sily[2] = 10;
    s.m.Wyniki_0 = {1000.0f, 200.0f, 80.0f};
    s.m.Wariant_0 = 0;
    Pisz_nosnosc_przekroju(s.k, 7, 0);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,113.5,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                             "3,3.,117.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność: N",
                             "3,,@1.,1,1.3,2.6", " Rd",
                             "3,,@-1.,1,1.5,3.2", " = 1 000~0 kN     M",
                             "3,,@1.,1,1.3,2.6", " y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 200~0 kNm     M",
                             "3,,@1.,1,1.3,2.6", " z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 80~0 kNm",
                             "3,3.,132.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-2.7", "N",
                             "3,,@1.,1,1.3,2.6", "Ed",
                             "1,49.,130.9,0,1",
                             "1,56.,130.9,1,1",
                             "3,50.,133.9,1,1.5,3.2", "N",
                             "3,,@1.,1,1.3,2.6", "Rd",
                             "3,,131.9,1,1.5,3.2", "  = 0~300",
                             "3,75.,129.3,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", "y,Ed",
                             "1,74.,130.9,0,1",
                             "1,82.,130.9,1,1",
                             "3,75.,133.9,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,,131.9,1,1.5,3.2", " = 0~250",
                             "3,115.,@-2.7", "M",
                             "3,,@1.,1,1.3,2.6", "z,Ed",
                             "1,114.,130.9,0,1",
                             "1,122.,130.9,1,1",
                             "3,116.,133.9,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,,131.9,1,1.5,3.2,,,,,,,5", " = 0~125",
                             "3,4.,138.8,1,1.5,3.2,,,,,,,5", "N",
                             "3,,@1.,1,1.3,2.6", "Ed",
                             "1,3.,140.4,0,1",
                             "1,10.,140.4,1,1",
                             "3,4.,143.4,1,1.5,3.2", "N",
                             "3,,@1.,1,1.3,2.6", "Rd",
                             "3,,141.4,1,1.5,3.2,,,,,,,5", "  +",
                             "3,15.,@-2.7,1,1.5,3.2,,,,,,,5", " M",
                             "3,,@1.,1,1.3,2.6,,,,,,,5", "y,Ed",
                             "1,15.,140.4,0,1",
                             "1,24.0,140.4,1,1",
                             "3,15.,143.4,1,1.5,3.2", " M",
                             "3,,@1.,1,1.3,2.6", "y,Rd",
                             "3,24.0,141.4,1,1.5,3.2,,,,,,,5", " +",
                             "3,28.0,138.8,1,1.5,3.2,,,,,,,5", " M",
                             "3,,@1.,1,1.3,2.6", "z,Ed",
                             "1,28.0,140.4,0,1",
                             "1,37.0,140.4,1,1",
                             "3,28.0,143.4,1,1.5,3.2", " M",
                             "3,,@1.,1,1.3,2.6", "z,Rd",
                             "3,40.0,141.4,1,1.5,3.2,,,,,,,5", " = 0~300 + ",
                             "3", "0~250 + ",
                             "3", "0~125 = ",
                             "3", "0~675",
                             "3", " < 1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 147.5f);
}

// The same with a class 4 section at this location (its own W_y,eff, and
// e_N = 20 mm): the middle numerator reads M y,Ed + N Ed · e N, its bar
// runs to x 40, the third fraction spans x 44 to 53, the values start at
// x 56; 7.5 mm under the sum the shift it used, e_N = 20.0 mm, and
// N_Ed e_N = 300 * 20 / 1000 = 6.00 kNm. Middle term
// (|-300 * 20| / 1000 + 50) / 200 = (6 + 50) / 200 =
// 0.280; sum 0.300 + 0.280 + 0.125 = 0.705. The shared W_y,eff and shift
// hold another location's values and are not used.
TEST_P(Kod7, SumaLiniowaKlasa4) {
    Stanowisko s;
    s.y = 102.5f;
    s.m.Sily[0] = -300;
    s.m.Sily[1] = 50;
    s.m.Sily[2] = 10;
    s.m.Wyniki_0 = {1000.0f, 200.0f, 80.0f};
    s.m.Wlasciwosci.Wy_eff = 0;
    s.m.Wlasciwosci.Przesun_eNy = 55;
    s.m.Wartosci_lok[0].Wy_eff = 851.0f;
    s.m.Wartosci_lok[0].Przesun_eNy = 20.0f;
    Pisz_nosnosc_przekroju(s.k, 7, 0);
    const std::string z = s.zapis();
    const std::string druga_linia = Rekordy({
        "3,,@1.,1,1.3,2.6,,,,,,,5", "y,Ed",
        "3,,@-1.,1,1.5,3.2,,,,,,,5", " + N",
        "3,,@1.,1,1.3,2.6,,,,,,,5", "Ed",
        "3,,@-1.,1,1.5,3.2,,,,,,,5", " · e",
        "3,,@1.,1,1.3,2.6,,,,,,,5", "N",
        "1,15.,140.4,0,1",
        "1,40.0,140.4,1,1",
        "3,15.,143.4,1,1.5,3.2", " M",
        "3,,@1.,1,1.3,2.6", "y,Rd",
        "3,40.0,141.4,1,1.5,3.2,,,,,,,5", " +",
        "3,44.0,138.8,1,1.5,3.2,,,,,,,5", " M",
        "3,,@1.,1,1.3,2.6", "z,Ed",
        "1,44.0,140.4,0,1",
        "1,53.0,140.4,1,1",
        "3,44.0,143.4,1,1.5,3.2", " M",
        "3,,@1.,1,1.3,2.6", "z,Rd",
        "3,56.0,141.4,1,1.5,3.2,,,,,,,5", " = 0~300 + ",
        "3", "0~280 + ",
        "3", "0~125 = ",
        "3", "0~705",
        "3", " < 1",
        "3,15.,149.0,1,1.5,3.2,,,,,,,5", "e",
        "3,,@1.,1,1.3,2.6,,,,,,,5", "N",
        "3,,@-1.,1,1.5,3.2,,,,,,,5", " = 20~0 mm,   N",
        "3,,@1.,1,1.3,2.6,,,,,,,5", "Ed",
        "3,,@-1.,1,1.5,3.2,,,,,,,5", " · e",
        "3,,@1.,1,1.3,2.6,,,,,,,5", "N",
        "3,,@-1.,1,1.5,3.2,,,,,,,5", " = 6~00 kNm",
    });
    ASSERT_GE(z.size(), druga_linia.size());
    EXPECT_EQ(z.substr(z.size() - druga_linia.size()), druga_linia) << z;
    EXPECT_FLOAT_EQ(s.y, 155.0f);
}

// Form 1 at end a from y0 = 20: label at 31, resistance line at 35, the
// line of the reduced moment resistances at x 56, 5 mm lower (40); the
// first check line at 40 + 9.5 = 49.5 holds only N_Ed / N_Rd = 400 / 1000
// = 0.400; the criterion 9.5 mm lower at 59: |My| / M_N,y,Rd = 90 / 180 = 0.500 with
// alpha 2, |Mz| / M_N,z,Rd = 32 / 80 = 0.400 with beta 1:
// 0.5^2 + 0.4^1 = 0.650, " < 1"; the block ends 6 mm below, at 65.
TEST_P(Kod7, KryteriumDwukierunkowe) {
    Stanowisko s;
    s.y = 20;
    s.m.Sily[0] = 400;
    s.m.Sily[1] = 90;
    s.m.Sily[2] = -32;
    s.m.Sily[6] = 1000;  // end b's moments are not end a's
    s.m.Wyniki_a = {1000.0f, 250.0f, 100.0f, 180.0f, 80.0f, 2.0f, 1.0f};
    s.m.Wariant_a = 1;
    Pisz_nosnosc_przekroju(s.k, 7, 1);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,3.,31.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Koniec a:",
                             "3,3.,35.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nośność: N",
                             "3,,@1.,1,1.3,2.6", " Rd",
                             "3,,@-1.,1,1.5,3.2", " = 1 000~0 kN     M",
                             "3,,@1.,1,1.3,2.6", " y,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 250~0 kNm     M",
                             "3,,@1.,1,1.3,2.6", " z,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 100~0 kNm",
                             "3,56.,40.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
                             "3,,@1.,1,1.3,2.6", " y,N,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 180~0 kNm     M",
                             "3,,@1.,1,1.3,2.6", " z,N,Rd",
                             "3,,@-1.,1,1.5,3.2", " = 80~0 kNm",
                             "3,3.,49.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                             "3,50.,@-2.7", "N",
                             "3,,@1.,1,1.3,2.6", "Ed",
                             "1,49.,48.4,0,1",
                             "1,56.,48.4,1,1",
                             "3,50.,51.4,1,1.5,3.2", "N",
                             "3,,@1.,1,1.3,2.6", "Rd",
                             "3,,49.4,1,1.5,3.2", "  = 0~400",
                             "3,45.,60.7,1,3.,9.5,1.,0.,0,0,0,400,5", "(",
                             "3,49.9,56.3,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " y,Ed",
                             "1,48.4,57.9,0,1",
                             "1,59.4,57.9,1,1",
                             "3,48.6,60.9,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " y,N,Rd",
                             "3,59.6,60.7,1,3.,9.5,1.,0.,0,0,0,400,5", ")",
                             "3,62.9,54.7,1,1.3,2.6,1.,0,0,0,0,400,2", "a",
                             "3,65.4,59.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "+",
                             "3,67.9,60.7,1,3.,9.5,1.,0.,0,0,0,400,5", "(",
                             "3,73.2,56.3,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " z,Ed",
                             "1,71.4,57.9,0,1",
                             "1,82.4,57.9,1,1",
                             "3,71.6,60.9,1,1.5,3.2", "M",
                             "3,,@1.,1,1.3,2.6", " z,N,Rd",
                             "3,82.6,60.7,1,3.,9.5,1.,0.,0,0,0,400,5", ")",
                             "3,86.,54.7,1,1.3,2.6,1.,0,0,0,0,400,2", "b",
                             "3,88.,59.0,1,1.5,3.2,1.,0.,0,0,0,400,5", " =  (0~500)",
                             "3,,@-2.,1,1.3,2.6", "2~000",
                             "3,,@2.,1,1.5,3.2", " + (0~400)",
                             "3,,@-2.,1,1.3,2.6", "1~000",
                             "3,,@2.,1,1.5,3.2", " = 0~650",
                             "3", " < 1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 65.0f);
}

// The criterion with My = 0 reduces to the z term: 0^2 + (40/50)^1.25 =
// 0.8^1.25 = 0.7566, printed 0.757. A form other than 0 and 1 writes only
// the first part of the check line and ends 15.5 mm below yA.
TEST_P(Kod7, KryteriumBezMomentuYIInnaForma) {
    Stanowisko s;
    s.m.Sily[2] = 40;
    s.m.Wyniki_0 = {1000.0f, 250.0f, 100.0f, 180.0f, 50.0f, 2.0f, 1.25f};
    s.m.Wariant_0 = 1;
    Pisz_nosnosc_przekroju(s.k, 7, 0);
    // Bending about z alone: M_z,Ed / M_N,z,Rd = 40 / 50 = 0.800 (6.31),
    // not (0.8)^1.25 = 0.757 of the biaxial criterion.
    EXPECT_NE(s.zapis().find(Z(" = 40~0 / 50~0 = 0~800\r\n3\r\n < 1\r\n")), std::string::npos) << s.zapis();
    EXPECT_EQ(s.zapis().find(Z(" = 0~757")), std::string::npos);

    Stanowisko t;
    t.m.Wyniki_0 = {1000.0f, 250.0f, 100.0f};
    t.m.Wariant_0 = 7;
    Pisz_nosnosc_przekroju(t.k, 7, 0);
    // yA = 0 + 15 + 5 + 9.5 = 29.5; the N ratio 0 / 1000 is the last record
    const std::string koniec = Rekordy({"3,,29.4,1,1.5,3.2", "  = 0~000"});
    EXPECT_EQ(t.zapis().substr(t.zapis().size() - koniec.size()), koniec);
    EXPECT_FLOAT_EQ(t.y, 45.0f);
}

// A zero moment resistance: the ratios with it and the sum are not
// printed, no verdict, and a line at the end of the block says the
// condition was not evaluated; y moves 4 mm further.
TEST_P(Kod7, ZerowaNosnoscMomentu) {
    Stanowisko s;
    s.m.Sily[0] = -300;
    s.m.Sily[1] = 50;
    s.m.Wyniki_0 = {1000.0f, 200.0f, 0.0f};
    s.m.Wariant_0 = 0;
    Pisz_nosnosc_przekroju(s.k, 7, 0);
    const std::string z = s.zapis();
    // yA = 29.5, yB = 39.0, end at 45.0, the note there, then y = 49.0
    EXPECT_NE(z.find("3,,29.4,1,1.5,3.2,,,,,,,5\r\n \r\n"), std::string::npos) << z;
    EXPECT_NE(z.find("3,40.0,38.9,1,1.5,3.2,,,,,,,5\r\n \r\n"
                     "3,3.,45.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNie obliczono.\r\n"),
              std::string::npos)
        << z;
    EXPECT_NE(z.find(Z(" = 0~300\r\n")), std::string::npos);
    EXPECT_NE(z.find(Z(" = 0~250\r\n")), std::string::npos);
    EXPECT_EQ(z.find("\r\n3\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(s.y, 49.0f);
}

INSTANTIATE_TEST_SUITE_P(Separatory, Kod7, ::testing::Values('.', ','));

}  // namespace
// clang-format on
