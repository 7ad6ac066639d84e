// The record tables below keep their layout by hand (a record and its
// payload, or a row of fields, on one line).
// clang-format off
// The input-data block: the exact records for a rolled I-section in a
// cross-section check and for a rectangular tube in a member check, the
// word of the axial force, and the cases without a class line or without
// the web shear slenderness.
#include <cmath>

#include "test_nosnosc_wspolne.h"

namespace {

using namespace testy_blokow;
using report::Vq_Wyniki::Pisz_dane;

class Dane : public Pod_separatorem {};

void teksty_danych(core::Model& m) {
    m.Teksty[2] = "(brak)";
    m.Teksty[3] = "(ściskanie)";
    m.Teksty[4] = "(rozciąganie)";
    m.Teksty[5] = "Stal ";
    m.Teksty[27] = "Smukłość: h";
    m.Teksty[61] = "Siły:";
    m.Teksty[62] = "Podłużna";
    m.Teksty[63] = "Momenty";
    m.Teksty[64] = "Poprzeczne";
    m.Teksty[74] = "Klasa";
    m.Teksty[79] = "Na gorąco";
    m.Teksty[80] = "Na zimno";
    m.Teksty[85] = "r - wewnętrzny promień naroża";
    m.Teksty[131] = "Sprawdzenie przekroju";
    m.Teksty[132] = "Sprawdzenie elementu";
}

// IPE 300 in S235, a cross-section check with N = -250 kN, My = 50 kNm and
// Vz = 30 kN. Properties by their magnitude masks: 53.8 ("####.0"),
// 32.10 and 25.70 ("###.00", below 50), 8 356 ("#### ##0", thousands
// apart), 604, 557, 80.5, 628, 125.0. Web slenderness Hw / tw =
// 278.6 / 7.1 = 39.24, printed 39.2; 72 eps = 72 * 1.0 = 72.0. The root
// radius r = 15.0 mm (IPE 300) stands under t_w, at 47 + 4 = 51, left of the
// properties at x 125. The forces
// stand at y 74 to 98, the slenderness line at 98 + 4.5 = 102.5; the
// scheme pictures would go to 98 + 2 = 100; the block ends at 106.5.
TEST_P(Dane, DwuteownikWalcowanySprawdzeniePrzekroju) {
    Stanowisko s;
    core::Model& m = s.m;
    teksty_danych(m);
    m.Zadanie = 0;
    m.Kod_przekroju = "DTWA";
    m.Nazwa_profilu = "IPE 300";
    m.Wymiary = {300, 150, 10.7f, 7.1f, 15};
    m.Wlasciwosci.Tmax = 10.7f;
    m.Wlasciwosci.Hw = 278.6f;
    m.Wlasciwosci.A = 53.8f;
    m.gamaM = 1.05f;
    // The report shows the shear areas of the shear resistances, not the
    // flange / web split (Avz = A - 2 b tf = 21.7 would print otherwise).
    m.Wlasciwosci.Avy = 32.1f;
    m.Wlasciwosci.Avz = 21.7f;
    m.Wlasciwosci.Pole_scinania_y = 32.1f;
    m.Wlasciwosci.Pole_scinania_z = 25.7f;
    m.Wlasciwosci.Jy = 8356;
    m.Wlasciwosci.Jz = 604;
    m.Wlasciwosci.Wy = 557;
    m.Wlasciwosci.Wz = 80.5f;
    m.Wlasciwosci.Wypl = 628;
    m.Wlasciwosci.Wzpl = 125;
    m.Nazwa_stali = "S235";
    m.Granica_plast = 235;
    m.Eps = 1;
    m.Klasa_0.Tekst = "1";
    m.Dopisek_scin_1 = m.Dopisek_scin_2 = "/-";
    m.Sily = {-250, 50, 0, 0, 30, 0, 99, 99, 99, 99};  // end b is not printed
    s.y = 500;  // left by an earlier composition
    Pisz_dane(s.k);
    EXPECT_EQ(s.zapis(), Rekordy({
        "3,46.,25.,1,1.9,4.0,1.,0.,0,0,0,400,5", "Sprawdzenie przekroju",
        "5,2.,20.5,40.,50.", "/prog/Vqrys1.bmp",
        "3,46.,31.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "IPE 300",
        "3,46.,35.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "h = 300~0 mm",
        "3,46.,39.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "b",
        "3,,@1.,1,,2.7", "f",
        "3,,@-1.,1,,3.2", " = 150~0 mm",
        "3,46.,43.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "t",
        "3,,@1.,1,1.35,2.7", "f",
        "3,,@-1.,1,1.5,3.2", " = 10~7 mm",
        "3,46.,47.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "t",
        "3,,@1.,1,1.35,2.7", "w",
        "3,,@-1.,1,1.5,3.2", " = 7~1 mm",
        // the root radius, which the class block's c = h - 2 t_f - 2 r takes
        "3,46.,51.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "r = 15~0 mm",
        "3,125.,31.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "t",
        "3,,@1.,1,1.25,2.5", "max",
        "3,,@-1.,1,1.5,3.2", " = 10~7 mm",
        "3,125.,35.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "A = 53~8 cm",
        "3,,@-1.,1,1.25,2.5", "2",
        "3,125.,39.0, 1,,3.2,1.,0.,0,0,0,400,5", "A",
        "3,,@1.,1,1.3,2.7", "v,y",
        "3,,@-1.,1,1.5,3.2", " = 32~10 cm",
        "3,,@-1.,1,1.25,2.5", "2",
        "3,125.,43.0, 1,,3.2,1.,0.,0,0,0,400,5", "A",
        "3,,@1.,1,1.3,2.7", "v,z",
        "3,,@-1.,1,1.5,3.2", " = 25~70 cm",
        "3,,@-1.,1,1.25,2.5", "2",
        "3,125.,47.0,1,1.5,3.2", "J",
        "3,,@1.,1,1.3,2.7", "y",
        "3,,@-1.,1,1.5,3.2", " = 8 356 cm",
        "3,,@-1.,1,1.25,2.5", "4",
        "3,125.,51.0,1,1.5,3.2", "J",
        "3,,@1.,1,1.3,2.7", "z",
        "3,,@-1.,1,1.5,3.2", " = 604 cm",
        "3,,@-1.,1,1.25,2.5", "4",
        "3,125.,55.0,1,1.5,3.2", "W",
        "3,,@1.,1,1.3,2.7", "y",
        "3,,@-1.,1,1.5,3.2", " = 557 cm",
        "3,,@-1.,1,1.25,2.5", "3",
        "3,125.,59.0,1,1.5,3.2", "W",
        "3,,@1.,1,1.3,2.7", "z",
        "3,,@-1.,1,1.5,3.2", " = 80~5 cm",
        "3,,@-1.,1,1.25,2.5", "3",
        "3,125.,63.0,1,1.5,3.2", "W",
        "3,,@1.,1,1.3,2.7", "pl,y",
        "3,,@-1.,1,1.5,3.2", " = 628 cm",
        "3,,@-1.,1,1.25,2.5", "3",
        "3,125.,67.0,1,1.5,3.2", "W",
        "3,,@1.,1,1.3,2.7", "pl,z",
        "3,,@-1.,1,1.5,3.2", " = 125~0 cm",
        "3,,@-1.,1,1.25,2.5", "3",
        "3,46.,70.,1,1.5,3.2,1.,0.,0,0,0,400,5", "Stal S235  f",
        "3,,@1.,1,1.3,2.7", "y",
        "3,,@-1.,1,,3.2", " = 235 N/mm",
        "3,,@-1.,1,1.25,2.5", "2",
        // The one partial factor used, for gamma_M0 and gamma_M1 alike.
        "3,,@1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "   ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "g",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "M0",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "g",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "M1",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~05",
        "3,105.,74.,1,1.5,3.2,1.,0.,0,0,0,400,5", "Klasa (x/y/z): 1/-/-",
        "3,3.,74.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Siły:",
        "3,3.,78.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Podłużna",
        "3,29.,78.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "N",
        "3,,@1.,1,1.3,2.7", "Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,78.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "-250~0 kN  (ściskanie)",
        "3,3.,82.0,1,1.3,3.2,1.,0.,0,0,0,400,5", "Momenty",
        "3,29.,82.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "y,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,82.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "50~0 kNm",
        "3,29.,86.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "z,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,86.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "0~0 kNm",
        "3,29.,90.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "x,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,90.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "0~0 kNm",
        "3,3.,94.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Poprzeczne",
        "3,29.,94.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "V",
        "3,,@1.,1,1.3,2.7", "y,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,94.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "0~0 kN",
        "3,29.,98.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "V",
        "3,,@1.,1,1.3,2.7", "z,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,98.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "30~0 kN",
        "3,3.,102.5,1,1.5,3.2", "Smukłość: h",
        "3,,@1.,1,1.3,2.6", "w",
        "3,,@-1.,1,1.5,3.2", " / t",
        "3,,@1.,1,1.3,2.6", "w",
        "3,,@-1.,1,1.5,3.2", " = 39~2 < 72",
        "3,,,1,1.5,3.2,,,0,,,,2", "e",
        "3,,,1,1.5,3.2,,,0,,,,5", " = 72~0",
    }));
    EXPECT_FLOAT_EQ(s.y, 106.5f);
    EXPECT_FLOAT_EQ(s.ys, 100.0f);
}

// A cold-formed rectangular tube 200 x 100 x 6 in a member check: the
// dimension sketch beside the dimensions from y 31, the forming line after
// r, no class line (no class text), end-b values at x 86 and 98 in the rows
// of My, Mz and Vy, the brackets with the end labels after the last row and
// the end-b Vz there. The web slenderness is written because Vzb exceeds
// 0.01 kN although Vza is 0: Hw / t = 170 / 6 = 28.33 (the wall of a
// rectangular tube), printed 28.3; 72 eps = 72 * 0.8136 = 58.58, 58.6.
TEST_P(Dane, RuraProstokatnaSprawdzenieElementu) {
    Stanowisko s;
    core::Model& m = s.m;
    teksty_danych(m);
    m.Zadanie = 1;
    m.Kod_przekroju = "RURP";
    m.Goraco_zimno = 1;
    m.Wymiary = {200, 100, 6, 0, 9};
    m.Wlasciwosci.Hw = 170;
    m.Wlasciwosci.A = 33.6f;
    m.Wlasciwosci.Avy = 11.2f;
    m.Wlasciwosci.Avz = 22.4f;
    m.Wlasciwosci.Pole_scinania_y = 11.2f;
    m.Wlasciwosci.Pole_scinania_z = 22.4f;
    m.Wlasciwosci.Jy = 1710;
    m.Wlasciwosci.Jz = 580;
    m.Wlasciwosci.Wy = 171;
    m.Wlasciwosci.Wz = 116;
    m.Wlasciwosci.Wypl = 210;
    m.Wlasciwosci.Wzpl = 131;
    m.Nazwa_stali = "S355";
    m.Granica_plast = 355;
    m.Eps = 0.8136f;
    m.Sily = {120, -40, 0, 0, 0, 0, 25, -3, 1.5f, 5};
    Pisz_dane(s.k);
    const std::string z = s.zapis();
    const std::string wymiary = Rekordy({
        "5,2.,20.5,40.,50.", "/prog/Vqrys1.bmp",
        "5,80.,29.,42.,37.", "/prog/Vqrys2.bmp",
        "3,46.,31.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "h = 200~0 mm",
        "3,46.,35.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "b",
        "3,,@1.,1,,2.7", "f",
        "3,,@-1.,1,,3.2", " = 100~0 mm",
        "3,46.,39.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "t = 6~0 mm",
        "3,46.,43.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "r = 9~0 mm",
        "3,46.,47.0, 1,1.5,3.0,1.,0.,0,0,0,400,5", "Na zimno",
        // what r is, in the language of the report
        "3,46.,51.0, 1,1.,2.4,1.,0.,0,0,0,400,5", "r - wewnętrzny promień naroża",
        "3,125.,35.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "A = 33~60 cm",
    });
    EXPECT_NE(z.find(wymiary), std::string::npos) << z;
    EXPECT_EQ(z.find("t\r\n3,,@1.,1,1.25,2.5\r\nmax"), std::string::npos);
    EXPECT_EQ(Wartosc(s, "J", "y"), "1 710 cm");
    EXPECT_EQ(Wartosc(s, "W", "pl,z"), Z("131~0 cm"));
    EXPECT_EQ(z.find("3,105.,74."), std::string::npos);  // no class line
    const std::string sily = Rekordy({
        "3,41.,78.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "120~0 kN  (rozciąganie)",
        "3,3.,82.0,1,1.3,3.2,1.,0.,0,0,0,400,5", "Momenty",
        "3,29.,82.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "y,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,82.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "-40~0 kNm",
        "3,86.,82.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "y,Ed",
        "3,,@-1.,1,1.3,3.2", " = ",
        "3,98.,82.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "25~0 kNm",
        "3,29.,86.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "z,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,86.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "0~0 kNm",
        "3,86.,86.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "z,Ed",
        "3,,@-1.,1,1.3,3.2", " = ",
        "3,98.,86.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "-3~0 kNm",
        "3,29.,90.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "M",
        "3,,@1.,1,1.3,2.7", "x,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,90.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "0~0 kNm",
        "3,3.,94.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Poprzeczne",
        "3,29.,94.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "V",
        "3,,@1.,1,1.3,2.7", "y,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,94.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "0~0 kN",
        "3,86.,94.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "V",
        "3,,@1.,1,1.3,2.7", "y,Ed",
        "3,,@-1.,1,1.3,3.2", " = ",
        "3,98.,94.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "1~5 kN",
        "3,29.,98.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "V",
        "3,,@1.,1,1.3,2.7", "z,Ed",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,41.,98.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "0~0 kN",
        "5,57.,80.,3.,18.", "/prog/Nawias.bmp",
        "3,61.,90.", "Koniec a",
        "3,86.,98.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "V",
        "3,,@1.,1,1.3,2.7", "z,Ed",
        "3,,@-1.,1,1.3,3.2", " = ",
        "3,98.,98.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "5~0 kN",
        "5,114.,80.,3.,18.", "/prog/Nawias.bmp",
        "3,118.,90.", "Koniec b",
        "3,3.,102.5,1,1.5,3.2", "Smukłość: h",
        "3,,@1.,1,1.3,2.6", "w",
        "3,,@-1.,1,1.5,3.2", " / t",
        "3,,@1.,1,1.3,2.6", "w",
        "3,,@-1.,1,1.5,3.2", " = 28~3 < 72",
        "3,,,1,1.5,3.2,,,0,,,,2", "e",
        "3,,,1,1.5,3.2,,,0,,,,5", " = 58~6",
    });
    ASSERT_GE(z.size(), sily.size());
    EXPECT_EQ(z.substr(z.size() - sily.size()), sily) << z;
    EXPECT_NE(z.find("3,46.,25.,1,1.9,4.0,1.,0.,0,0,0,400,5\r\nSprawdzenie elementu\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(s.y, 106.5f);
}

// The word of the axial force, and the web slenderness line: a circular
// tube never gets it; a cross-section check ignores the end-b shear.
TEST_P(Dane, SlowoSilyISmuklosc) {
    struct P {
        float N;
        const char* slowo;
    } tabela[] = {{0.005f, "(brak)"}, {-0.005f, "(brak)"}, {-0.02f, "(ściskanie)"}, {0.02f, "(rozciąganie)"}};
    for (const P& p : tabela) {
        Stanowisko s;
        teksty_danych(s.m);
        s.m.Kod_przekroju = "DTSS";
        s.m.Sily[0] = p.N;
        Pisz_dane(s.k);
        // the row of N_Ed: its value at x 41, then the word
        const std::string w = Wartosc(s, "N", "Ed");
        EXPECT_EQ(w.substr(w.find(" kN  ") + 5), p.slowo) << p.N;
        EXPECT_NE(s.zapis().find("5,80.,29.,42.,37.\r\n/prog/Vqrys2.bmp\r\n3,46.,31.0,"), std::string::npos);
    }
    struct Q {
        const char* kod;
        core::int16 zadanie;
        float Vza, Vzb;
        bool linia;
    } smuklosc[] = {{"RURA", 0, 50, 0, false}, {"RURA", 1, 0, 50, false}, {"DTWA", 0, 0, 50, false},
                    {"DTWA", 1, 0, 50, true},  {"DTWA", 0, 0.01f, 0, false}, {"DTWA", 0, -0.02f, 0, true}};
    for (const Q& q : smuklosc) {
        Stanowisko s;
        teksty_danych(s.m);
        s.m.Kod_przekroju = q.kod;
        s.m.Zadanie = q.zadanie;
        s.m.Wymiary.Wym_tw = 5;
        s.m.Wymiary.Wym_h = 100;
        s.m.Sily[4] = q.Vza;
        s.m.Sily[9] = q.Vzb;
        Pisz_dane(s.k);
        EXPECT_EQ(s.zapis().find("Smukłość: h") != std::string::npos, q.linia) << q.kod << " " << q.Vza;
        EXPECT_FLOAT_EQ(s.y, q.linia ? 106.5f : 102.5f);
    }
    // a circular tube: D and t, the forming line, and no end labels in a
    // cross-section check
    Stanowisko s;
    teksty_danych(s.m);
    s.m.Kod_przekroju = "RURA";
    s.m.Wymiary = {168.3f, 0, 0, 8, 0};
    Pisz_dane(s.k);
    EXPECT_NE(s.zapis().find(Rekordy({"3,46.,31.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "D = 168~3 mm",
                                      "3,46.,35.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "t = 8~0 mm",
                                      "3,46.,39.0, 1,1.5,3.0,1.,0.,0,0,0,400,5", "Na gorąco"})),
              std::string::npos)
        << s.zapis();
    EXPECT_EQ(s.zapis().find("Nawias"), std::string::npos);
    EXPECT_EQ(s.zapis().find("3,86."), std::string::npos);
}

// The root radius only for a section that has one: a welded I-section
// (its web meets the flanges without a fillet, c = h - 2 t_f - t_w) prints
// none even with a radius left in the model, nor a rolled row with r = 0;
// a rolled HEB 240 prints r = 21.0 mm under t_w at 35 + 3 * 4 + 4 = 51.
TEST_P(Dane, PromienZaokragleniaTylkoDwuteownikaWalcowanego) {
    struct Q {
        const char* kod;
        float r;
        bool linia;
    } przypadki[] = {{"DTWA", 21, true}, {"DTSS", 21, false}, {"DTWA", 0, false}};
    for (const Q& q : przypadki) {
        Stanowisko s;
        teksty_danych(s.m);
        s.m.Kod_przekroju = q.kod;
        s.m.Nazwa_profilu = "HEB 240";
        s.m.Wymiary = {240, 240, 17, 10, q.r};
        Pisz_dane(s.k);
        EXPECT_EQ(s.zapis().find(Rekordy({"3,46.,51.0, 1,1.5,3.2,1.,0.,0,0,0,400,5", "r = 21~0 mm"})) !=
                      std::string::npos,
                  q.linia)
            << q.kod << " " << q.r;
        EXPECT_EQ(s.zapis().find("r = ") != std::string::npos, q.linia) << q.kod << " " << q.r;
    }
}

INSTANTIATE_TEST_SUITE_P(Separatory, Dane, ::testing::Values('.', ','));

}  // namespace
// clang-format on
