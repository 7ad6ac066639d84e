// The record tables below keep their layout by hand (a record and its
// payload, or a row of fields, on one line).
// clang-format off
// The stability section of the member report: the flexural-buckling block
// and its small writers, the scheme pictures, the data lines and checks of
// each loading scheme and the interaction checks. Every expected record is
// written out by hand from the model state the test sets; ratios are worked
// out by hand in the comments.
#include <filesystem>
#include <optional>

#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "folder_testowy.h"
#include "report/statecznosc.h"
#include "test_nosnosc_wspolne.h"

namespace {

// The member results of the loading schemes (Wyniki_0).
namespace S1 = core::sloty::element::schemat_1;
namespace S2 = core::sloty::element::schemat_2;
namespace S34 = core::sloty::element::schemat_3_4;

using namespace testy_blokow;
namespace W = report::Vq_Wyniki;

class Statecznosc : public Pod_separatorem {};

// The member verdict that the closing lines of the report take: the
// largest of the verdicts the stability section wrote (the first of equal
// ones); none when it wrote none.
std::optional<float> Ocena_zakonczenia(const report::Kontekst& k) {
    std::optional<float> r;
    for (const report::Ocena& o : k.Oceny)
        if (o.lok == -1 && (!r || o.r > *r)) r = o.r;
    return r;
}

// The texts of the section, short fixed words.
void Teksty(core::Model& m) {
    m.Teksty[1] = "Os ";
    m.Teksty[7] = "Wyboczenie";
    m.Teksty[8] = "Rama P:";
    m.Teksty[9] = "Rama N:";
    m.Teksty[11] = "Pl. ";
    m.Teksty[13] = "Zwichrzenie:";
    m.Teksty[15] = "Lzg";
    m.Teksty[17] = "Brak stezen";
    m.Teksty[20] = "Rozstaw: ";
    m.Teksty[21] = "bez";
    m.Teksty[22] = "rown.";
    m.Teksty[23] = "skup.";
    m.Teksty[32] = "w przesle";
    m.Teksty[38] = "Belka";
    m.Teksty[51] = "Rura:";
    m.Teksty[63] = "Momenty";
    m.Teksty[75] = "Rury niewrazliwe ";
    m.Teksty[78] = "(recznie)";
    m.Teksty[120] = "Rygli na koncu ";
    m.Teksty[121] = "Rygiel ";
    m.Teksty[122] = "utwierdzony";
    m.Teksty[123] = "przegubowy";
    m.Teksty[129] = " (gorny)";
    m.Teksty[130] = " (dolny)";
    m.Teksty[136] = "(dolny: L = ";
    m.Teksty[137] = "(gorny: L = ";
}

// The slenderness line of plane y at y0 = 20: y 24.2, the overbar over the
// lambda's ink (x 70.2 to 72.1) 3.4 mm above the line, clear of its top
// (20.8), the move 7.3 mm below the line (31.5).
TEST_P(Statecznosc, SmukloscPlaszczyzny) {
    Stanowisko s;
    s.y = 20;
    s.m.Wyniki_el->Tekst_krzywej[0] = "Krzywa y: a";
    s.m.Wyniki_el->Smuklosc_y = 0.34188f;
    W::Pisz_smuklosc(s.k, 0);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,29.,24.2,1,1.5,3.2,1.,0.,0,0,0,400,5", "Krzywa y: a   ",
                             "3,78.,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "y",
                             "3,,@-1.,1,1.5,3.2", " = 0~3419",
                             "1, 78.,21.4, 0,1",
                             "1, 79.6,21.4, 1,1",
                             "1, 3.,31.5, 0,1",
                         }));
    EXPECT_FLOAT_EQ(s.y, 24.2f);
    // Without a curve text: nothing.
    Stanowisko t;
    W::Pisz_smuklosc(t.k, 1);
    EXPECT_EQ(t.zapis(), "");
}

TEST_P(Statecznosc, FiChiSmukloscLTiCm) {
    Stanowisko s;
    s.y = 10;
    W::Pisz_fi_chi(s.k, 1.49065f, 0.44082f, 1);
    // The flange above lambda_c0: lambda_f = 0.61004, curve c, Phi_LT =
    // 0.5 (1 + 0.49 x 0.41004 + 0.61004^2) = 0.78654, chi_LT = 1.1 / (0.78654
    // + sqrt(0.61864 - 0.37215)) = 0.85735; k_c = sqrt(0.95) = 0.9747 above
    // Table 6.6's 0.94.
    s.m.Teksty[16] = "Krzywa";
    s.m.Wyniki_el->Smuklosc_LT = 0.61004f;
    s.m.Wyniki_el->Smuklosc_f_obliczona = 0.61004f;
    s.m.Wyniki_el->Fi_LT = 0.78654f;
    s.m.Wyniki_el->Alfa_LT = 0.49f;
    s.m.Wyniki_el->Krzywa_LT = 3;
    s.m.Wyniki_el->Chi_LT = 0.85735f;
    s.m.Wyniki_el->Promien_ifz = 3.904f;
    s.m.Wyniki_el->Wsp_kc = 0.9747f;
    s.m.Wyniki_el->Wsp_kc_Cm = 0.9747f;
    s.m.Wyniki_el->Wsp_kc_tablicy = 0.94f;
    W::Pisz_smuklosc_LT(s.k);
    s.m.Wyniki_el->Wsp_Cm = {0.6f, -1.0f, 1.0f};
    W::Pisz_Cm(s.k);
    EXPECT_EQ(s.zapis(), Rekordy({
                             "3,,,1,1.5,3.2,1,,,,,400,2", "     F",
                             "3,,@1.,1,1.3,2.7,,0.,0,0,0,400,5", "z",
                             "3,,@-1.,1,1.5,3.2", " = 1~4907",
                             "3,,,1,1.5,3.2,,,,,,400,2", "     c",
                             "3,,@1.3,1,1.3,2.7,1.,0.,0,0,0,400,5", "z",
                             "3,,@-1.3,1,1.5,3.2", " = 0~4408",
                             "3,29.,14.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "i",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "f,z",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 3~9040 cm     k",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "c",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~9747   max(√C",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "m,LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "; Tab. 6.6) = max(0~9747; 0~9400): √C",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "m,LT",
                             "3,29.,19.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "f",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~6100 > ",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "c0",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~40",
                             "3,29.,23.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "Krzywa LT: c   ",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "a",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~49   ",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "F",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~7865   ",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1 / (",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "F",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " + √(",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "F",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "² − ",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "f",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "²)) = 0~7794",
                             "3,29.,28.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "k",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "fl",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~10   ",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = k",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "fl",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
                             "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~10 · 0~7794 = 0~8573   [p. 6.3.2.4(2)B, (3)B]",
                             "3,3.,32.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Tab. B.3: ",
                             "3", "C",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "m,LT",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~60",
                             "3", "        C",
                             "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "m,z",
                             "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~00",
                         }));
}

// The scheme picture of a plane by its case.
TEST(Schemat_wyboczenia, ObrazIPodpis) {
    struct P {
        core::int16 przyp, rama, podparcie, slup2;
        const char* obraz;
        int podpis, drugi;
    } tabela[] = {
        {0, 0, 0, 0, "GB20.bmp", 0, 0},   {4, 0, 0, 0, "GB24.bmp", 0, 0},
        {6, 0, 0, 0, "GB26.bmp", 0, 0},   {5, 1, 0, 0, "GL3.bmp", 0, 0},
        {7, 2, 1, 0, "GL4.bmp", 0, 0},    {5, 1, 2, 0, "GL5.bmp", 0, 0},
        {5, 0, 0, 0, "S2odcgp.bmp", 129, 136}, {5, 0, 0, 1, "S2odcdp.bmp", 130, 137},
        {7, 0, 0, 18, "S2odcgz.bmp", 129, 136}, {7, 0, 0, 19, "S2odcdz.bmp", 130, 137},
        {5, 0, 0, 3, "", 0, 0},
    };
    for (const P& p : tabela) {
        core::Model m;
        m.Wyboczenie.Przyp_mi[1] = p.przyp;
        m.Wyboczenie.Rama[1] = p.rama;
        m.Wyboczenie.Podparcie_konca2[1] = p.podparcie;
        m.Slup2_przypadek[1] = p.slup2;
        const auto s = W::Schemat_wyboczenia(m, 1);
        EXPECT_EQ(s.obraz, p.obraz) << p.przyp << " " << p.slup2;
        EXPECT_EQ(s.podpis, p.podpis);
        EXPECT_EQ(s.drugi_odcinek, p.drugi);
    }
}

// The pictures come from the program folder; a plane whose case has no
// picture gets no copy, and the copy of an earlier report is gone.
TEST(Schemat_wyboczenia, KopieZFolderuProgramu) {
    Folder_testowy f("schematy");
    f.zapisz("GL4.bmp", "BM-gl4");
    f.zapisz("Vqrys3.bmp", "stary");
    f.zapisz("Vqrys4.bmp", "stary");
    core::Model m;
    m.Wyboczenie.Przyp_mi = {7, 5};
    m.Wyboczenie.Rama = {2, 0};
    m.Wyboczenie.Podparcie_konca2 = {1, 0};
    m.Slup2_przypadek[1] = 7;  // a stepped column without a picture
    W::Zapisz_schematy(m, f.d);
    EXPECT_EQ(f.czytaj("Vqrys3.bmp"), "BM-gl4");
    EXPECT_FALSE(std::filesystem::exists(f.d / "Vqrys4.bmp"));
}

// The block of both planes, from y0 = 50 with the pictures at 100:
//   heading at 54; plane y: length line at 59, mu line at 63 with the
//   note of a mu typed by the user, Phi and chi; the buckling length
//   4.5 mm lower (67.5): L_cr,y = 1.2 * 4000 = 4 800 mm; slenderness at
//   67.5 + 1.3 + 4.2 = 73.0 (overbar 69.6, move 80.3); plane z (+4 =
//   77.0): a frame member with one girder at end 1 (pinned far end):
//   length line 77.0, girder lines 81.0, 85.0, 89.0, the two lines that
//   only the girders count (93.0, 97.0) and the frame line at 101.0,
//   aligned with them, with mu, Phi and chi; L_cr,z = 1.483 * 12000
//   = 17 796 mm at 105.5; no curve text for z.
TEST_P(Statecznosc, WyboczenieObuPlaszczyzn) {
    Stanowisko s;
    Teksty(s.m);
    s.y = 50;
    s.ys = 100;
    auto& w = s.m.Wyboczenie;
    w.Przyp_mi = {1, 5};
    w.Rama = {0, 1};
    w.Dlugosc_wybocz = {4000, 12000};
    w.Mi = {1.2f, 1.483f};
    w.Rygle_konca1 = {0, 1};
    w.J_rygla[0][1] = 8356;
    w.Dlugosc_rygla[0][1] = 6000;
    w.Koniec_rygla[0][1] = 1;
    s.m.Mi_reczne = {-1, 0};
    s.m.Wyniki_el->Fi_y = 0.57334f;
    s.m.Wyniki_el->Chi_y = 0.96750f;
    s.m.Wyniki_el->Fi_z = 2.5f;
    s.m.Wyniki_el->Chi_z = 0.25f;
    s.m.Wyniki_el->Tekst_krzywej[0] = "K y: a";
    s.m.Wyniki_el->Smuklosc_y = 0.41f;
    W::Pisz_wyboczenie(s.k);
    EXPECT_EQ(s.zapis(), Rekordy({
        "3,3.,54.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Wyboczenie",
        "3,3.,59.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Os y: L = 4 000 mm",
        "3,29.,63.0,1,1.5,3.2,1.,0.,0,0,0,400,2", "m",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "y",
        "3,,@-1.,1,1.5,3.2", " = 1~20",
        "3", "  (recznie)",
        "3,,,1,1.5,3.2,1,,,,,400,2", "     F",
        "3,,@1.,1,1.3,2.7,,0.,0,0,0,400,5", "y",
        "3,,@-1.,1,1.5,3.2", " = 0~5733",
        "3,,,1,1.5,3.2,,,,,,400,2", "     c",
        "3,,@1.3,1,1.3,2.7,1.,0.,0,0,0,400,5", "y",
        "3,,@-1.3,1,1.5,3.2", " = 0~9675",
        "3,29.,67.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "L",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "cr,y",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "m",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "y",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " · L = 1~20 · 4 000 = 4 800 mm",
        "3,29.,73.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "K y: a   ",
        "3,78.,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "y",
        "3,,@-1.,1,1.5,3.2", " = 0~4100",
        "1, 78.,70.2, 0,1",
        "1, 79.6,70.2, 1,1",
        "1, 3.,80.3, 0,1",
        "3,3.,77.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Os z: L = 12 000 mm",
        "3,29.,81.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Rygli na koncu 1 (górnym): 1",
        "3,29.,85.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Rygiel 1:   J = 8 356 cm",
        "3,,@-1.,1,1.25,2.5", "4",
        "3,,@1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "    L = 6 000 mm",
        "3,29.,89.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "przegubowy",
        "3,29.,93.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Uwzględniono tylko rygle, bez słupa ciągłego powyżej lub poniżej;",
        "3,29.,97.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "dla takiego słupa wpisz współczynnik ręcznie.",
        "3,29.,101.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Rama P: ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "m",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "z",
        "3,,@-1.,1,1.5,3.2", " = 1~48",
        "3,,,1,1.5,3.2,1,,,,,400,2", "     F",
        "3,,@1.,1,1.3,2.7,,0.,0,0,0,400,5", "z",
        "3,,@-1.,1,1.5,3.2", " = 2~5000",
        "3,,,1,1.5,3.2,,,,,,400,2", "     c",
        "3,,@1.3,1,1.3,2.7,1.,0.,0,0,0,400,5", "z",
        "3,,@-1.3,1,1.5,3.2", " = 0~2500",
        "3,29.,105.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "L",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "cr,z",
        "3,,@-1.,1,1.5,3.2", " = ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "m",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "z",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " · L = 1~48 · 12 000 = 17 796 mm",
        "5,131.,100.0,15.9,23.8", "/prog/Vqrys3.bmp",
        "5,153.,100.0,15.9,23.8", "/prog/Vqrys4.bmp",
        "3,132.,128.00,1,1.45,3.1", "Pl. xz",
        "3,152.,128.00,1,1.45,3.1", "Pl. xy",
    }));
}

// A stepped column in plane y: the caption ends the length line and the
// other segment's data follow on the next line.
TEST_P(Statecznosc, SlupDwuodcinkowy) {
    Stanowisko s;
    Teksty(s.m);
    s.m.Wyboczenie.Przyp_mi = {5, 1};
    s.m.Wyboczenie.Dlugosc_wybocz = {3000, 3000};
    s.m.Wyboczenie.Mi = {2.1f, 1};
    s.m.Slup2_przypadek[0] = 0;
    s.m.Slup2_L[0] = 5000;
    s.m.Slup2_J[0] = 18260;
    s.m.Slup2_N[0] = 450.5f;
    W::Pisz_wyboczenie(s.k);
    const std::string z = s.zapis();
    EXPECT_NE(z.find(Rekordy({"3,3.,9.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Os y: L = 3 000 mm (gorny)",
                              "3,29.,13.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "(dolny: L = 5 000 mm,  J = 18 260 cm",
                              "3,,@-1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "4",
                              "3,,@1.,1,1.5,3.2", ",  N = 450~5 kN)",
                              "3,29.,17.0,1,1.5,3.2,1.,0.,0,0,0,400,2", "m"})),
              std::string::npos)
        << z;
}

// The upper segment's factor from the table above 3: mu stays 3 and the
// segment's data are followed by a line with the table's factor and the
// limit, in the report's language; the mu line moves 4 mm lower. A lower
// segment, or a factor within the limit, gets no such line.
TEST_P(Statecznosc, SlupDwuodcinkowyOgraniczenieWspolczynnikaGornego) {
    for (int jezyk : {0, 1}) {
        Stanowisko s;
        Teksty(s.m);
        s.m.jezyk = static_cast<core::int16>(jezyk);
        s.m.Wyboczenie.Przyp_mi = {5, 1};
        s.m.Wyboczenie.Dlugosc_wybocz = {4000, 3000};
        s.m.Wyboczenie.Mi = {3.0f, 1};
        s.m.Slup2_przypadek[0] = 18;
        s.m.Slup2_L[0] = 30000;
        s.m.Slup2_J[0] = 250000;
        s.m.Slup2_N[0] = -900;
        s.m.Slup2_mi_gorny[0] = 4.4194f;
        W::Pisz_wyboczenie(s.k);
        const std::string z = s.zapis();
        EXPECT_NE(z.find(Rekordy({"3,,@1.,1,1.5,3.2", ",  N = -900~0 kN)",
                                  "3,29.,17.0,1,1.5,3.2,1.,0.,0,0,0,400,5",
                                  jezyk == 1 ? "Upper segment factor from the table 4~42 > 3: the limit of 3 applied"
                                             : "Współczynnik odcinka górnego z tablicy 4~42 > 3: przyjęto "
                                               "ograniczenie do 3",
                                  "3,29.,21.0,1,1.5,3.2,1.,0.,0,0,0,400,2", "m"})),
                  std::string::npos)
            << z;
        EXPECT_NE(z.find(Z(" = 3~00")), std::string::npos) << z;
    }
    for (core::int16 przypadek : {core::int16(0), core::int16(19)}) {
        Stanowisko s;
        Teksty(s.m);
        s.m.Wyboczenie.Przyp_mi = {5, 1};
        s.m.Wyboczenie.Mi = {przypadek == 0 ? 2.9f : 3.0f, 1};
        s.m.Slup2_przypadek[0] = przypadek;
        s.m.Slup2_mi_gorny[0] = przypadek == 0 ? 2.9f : 0.0f;
        W::Pisz_wyboczenie(s.k);
        EXPECT_EQ(s.zapis().find("tablicy"), std::string::npos) << przypadek;
    }
}

// Scheme 1: the two compression checks, the first on the heading's line.
// N = -300 kN, N_Rd = 1264.535 kN, chi_y = 0.9675, chi_z = 0.44082:
//   about y: 300 / (0.9675 * 1264.535) = 300 / 1223.44 = 0.2452 -> "0.245", " < 1"
//   about z: 300 / (0.44082 * 1264.535) = 300 / 557.43 = 0.5382 -> "0.538", " < 1"
// From y0 = 0 block A (no curve texts) puts the heading at 4, plane y at 9
// (mu line 13, buckling length 17.5, + 1.3) and plane z at 22.8 (mu line
// 26.8, buckling length 31.3, + 1.3 = 32.6); only block C is compared,
// with the buckling resistances N_b,y,Rd and N_b,z,Rd.
TEST_P(Statecznosc, Schemat1WarunkiSciskania) {
    Stanowisko s;
    Teksty(s.m);
    s.m.Zadanie = 1;
    s.m.Schemat_preta = 1;
    s.m.Sily[0] = -300;
    s.m.Wyniki_0[S1::N_Rd] = 1264.535f;
    s.m.Wyniki_el->Chi_y = 0.9675f;
    s.m.Wyniki_el->Chi_z = 0.44082f;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    // Block C: each plane's buckling block holds its N_b,Rd line (4.5 mm),
    // so the heading is at 32.6 + 9 + 4.5 = 46.1, the check about z 4 mm lower.
    EXPECT_NE(z.find(Rekordy({
                  "3,3.,46.1,1,1.5,3.2,1.,0.,0,0,0,400,5", "Warunek:",
                  "3,38.,,,1.5,3.2", " |N",
                  "3,,@1.,1,1.3,2.6", "Ed",
                  "3,,@-1.,1,1.5,3.2", "| / N",
                  "3,,@1.,1,1.3,2.6", "b,y,Rd",
                  "3,,@-1.,1,1.5,3.2", " = 300~00 / 1 223~44 = 0~245",
                  "3", " < 1",
                  "3", "   (6.46)",
                  "3,38.,50.1", " |N",
                  "3,,@1.,1,1.3,2.6", "Ed",
                  "3,,@-1.,1,1.5,3.2", "| / N",
                  "3,,@1.,1,1.3,2.6", "b,z,Rd",
                  "3,,@-1.,1,1.5,3.2", " = 300~00 / 557~43 = 0~538",
                  "3", " < 1",
                  "3", "   (6.46)",
              })),
              std::string::npos)
        << z;
    EXPECT_EQ(z.find("Nie obliczono."), std::string::npos);
    EXPECT_FLOAT_EQ(s.y, 50.1f);
}

// A zero compression resistance leaves both ratios unformed: no value, no
// verdict, and the not-evaluated line 5 mm under the last check.
TEST_P(Statecznosc, Schemat1ZerowaNosnoscNieOceniana) {
    Stanowisko s;
    Teksty(s.m);
    s.m.Zadanie = 1;
    s.m.Schemat_preta = 1;
    s.m.Sily[0] = -300;
    s.m.Wyniki_el->Chi_y = 0.9675f;
    s.m.Wyniki_el->Chi_z = 0.44082f;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_EQ(z.find(" < 1"), std::string::npos);
    EXPECT_NE(z.find(Rekordy({"3,,@-1.,1,1.5,3.2", " = 300~00 / 0~00 = ", "3", "   (6.46)",
                              "3,3.,46.1,1,1.5,3.2,1.,0.,0,0,0,400,5", "Nie obliczono."})),
              std::string::npos)
        << z;
}

// Scheme 2, rolled I-section: the beam lines and the lateral-torsional
// bending check. M_Rd = 147.674, M_Ed,max = 80, chi_LT = 0.43741:
//   80 / (147.674 * 0.43741) = 80 / 64.594 = 1.2385 -> "1.239", " > 1!"
// From y0 = 0: beam line at 0, L line at 4, y 8; block B: the method's
// name at 12.5 and its line at 17 (i_f,z 3.90 cm, k_c 0.97, lambda_c0 0.40,
// lambda_f 1.279), Cm line at 21; block C: (21 + 2) + 5 + 2 = 30.
TEST_P(Statecznosc, Schemat2Belka) {
    Stanowisko s;
    Teksty(s.m);
    s.m.Zadanie = 1;
    s.m.Schemat_preta = 2;
    s.m.Kod_przekroju = "DTWA";
    s.m.M3y = 80;
    s.m.Zginanie_xz = true;
    s.m.Lycr = 5000;
    // lambda_f = 1.27936 on curve c: Phi_LT = 0.5 (1 + 0.49 x 1.07936 +
    // 1.27936^2) = 1.58282, chi_LT = 1.1 / (1.58282 + sqrt(2.50532 -
    // 1.63676)) = 0.43741; k_c = sqrt(0.95) above Table 6.6's 0.94.
    s.m.Teksty[16] = "Krzywa";
    s.m.Wyniki_el->Smuklosc_LT = 1.27936f;
    s.m.Wyniki_el->Smuklosc_f_obliczona = 1.27936f;
    s.m.Wyniki_el->Fi_LT = 1.58282f;
    s.m.Wyniki_el->Alfa_LT = 0.49f;
    s.m.Wyniki_el->Krzywa_LT = 3;
    s.m.Wyniki_el->Chi_LT = 0.43741f;
    s.m.Wyniki_el->Promien_ifz = 3.904f;
    s.m.Wyniki_el->Wsp_kc = 0.9747f;
    s.m.Wyniki_el->Wsp_kc_Cm = 0.9747f;
    s.m.Wyniki_el->Wsp_kc_tablicy = 0.94f;
    s.m.Wyniki_el->Liczba_Cm = 1;
    s.m.Wyniki_el->Wsp_Cm = {0.95f, -1, -1};
    s.m.Wyniki_0 = {147.674f, 80.0f, 0.43741f};
    W::Pisz_statecznosc(s.k);
    EXPECT_EQ(s.zapis(), Rekordy({
        "3,3.,0.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Belka M",
        "3,,@1.,1,1.3,2.6", "3y",
        "3,,@-1.,1,1.5,3.2", " = 80~00 kNm",
        "3,29.,4.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "L",
        "3,,@1.,1,1.3,2.6", "y,c",
        "3,,@-1.,1,1.5,3.2", " = 5 000 mm",
        "3,3.,12.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "Zwichrzenie:",
        "3,29.,17.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "i",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "f,z",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 3~9040 cm     k",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "c",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~9747   max(√C",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "m,LT",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "; Tab. 6.6) = max(0~9747; 0~9400): √C",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "m,LT",
        "3,29.,21.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "f",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~2794 > ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "c0",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~40",
        "3,29.,26.0,1,1.5,3.2,1.,0.,0,0,0,400,5", "Krzywa LT: c   ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "a",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~49   ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "F",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~5828   ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1 / (",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "F",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " + √(",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "F",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "² − ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "l",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "f",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", "²)) = 0~3976",
        "3,29.,30.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "k",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "fl",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~10   ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "LT",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = k",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "fl",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 1~10 · 0~3976 = 0~4374   [p. 6.3.2.4(2)B, (3)B]",
        "3,3.,34.5,1,1.5,3.2,1.,0.,0,0,0,400,5", "Tab. B.3: ",
        "3", "C",
        "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5", "m,LT",
        "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 0~95",
        "3,3.,43.5,1,1.4,3.2,,,0,0,0,400,5", "Warunek:",
        "3,38.,,,1.5,3.2", "M",
        "3,,@1.,1,1.3,2.6", "y,Ed,max",
        "3,,@-1.,1,1.5,3.2", " / (M",
        "3,,@1.,1,1.3,2.6", "Rd",
        "3,,@-1.,1,1.5,3.2", " · ",
        "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
        "3,,@1.1,1,1.3,2.6,1.,0.,0,0,0,400,5", " LT",
        "3,,@-1.1,1,1.5,3.2", ") = 80~00 / (147~67 · 0~4374) ",
        "3", " = 1~239",
        "3", " > 1!",
        "3", "   (6.54)",
    }));
}

// A beam bent about z alone: the span moment about z, no flange length, no
// lateral-torsional slenderness, and the check of the largest moment about z
// against M_z,Rd with chi_LT 1: 20 / (29.42 * 1.00) = 0.680.
TEST_P(Statecznosc, Schemat2BelkaZginanaWzgledemZ) {
    Stanowisko s;
    Teksty(s.m);
    s.m.Zadanie = 1;
    s.m.Schemat_preta = 2;
    s.m.Kod_przekroju = "DTWA";
    s.m.M3z = 20;
    s.m.Zginanie_xy = true;
    s.m.Lycr = 5000;
    s.m.Wyniki_el->Liczba_Cm = 1;
    s.m.Wyniki_el->Wsp_Cm = {1.0f, -1, -1};
    s.m.Wyniki_0 = {29.422f, 20.0f, 1.0f};
    W::Pisz_statecznosc(s.k);
    const std::string z = "\r\n" + s.zapis();
    // A whole record line of the report.
    const auto jest = [&](std::string_view r) { return z.find("\r\n" + Rekordy({r})) != std::string::npos; };
    EXPECT_TRUE(jest("3z"));
    EXPECT_FALSE(jest("3y"));
    EXPECT_FALSE(jest("y,c"));
    EXPECT_FALSE(jest(" = 1~28"));
    EXPECT_TRUE(jest("z,Ed,max"));
    EXPECT_FALSE(jest("y,Ed,max"));
    EXPECT_TRUE(jest(") = 20~00 / (29~42 · 1~0000) "));
    EXPECT_TRUE(jest(" = 0~680"));
}

// Scheme 2 with a rectangular tube: checked through its compression flange
// as an I-section is, with the beam lines and the check of 6.54:
//   20 / (50 * 0.8) = 0.5 -> "0.500 < 1".
TEST_P(Statecznosc, Schemat2RuraProstokatna) {
    Stanowisko s;
    Teksty(s.m);
    s.m.Zadanie = 1;
    s.m.Schemat_preta = 2;
    s.m.Kod_przekroju = "RURP";
    s.m.Zginanie_xz = true;
    s.m.M3y = 20;
    s.m.Lycr = 3000;
    s.m.Wyniki_0[S2::M_Rd] = 50;
    s.m.Wyniki_0[S2::M_max] = 20;
    s.m.Wyniki_0[S2::chi_LT] = 0.8f;
    s.y = 10;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_EQ(z.find("Rury niewrazliwe"), std::string::npos) << z;
    // The beam lines, read by their symbols: M_3y = 20 kNm, L_y,c = 3000 mm.
    EXPECT_EQ(Wartosc(s, "M", "3y"), Z("20~00 kNm"));
    EXPECT_EQ(Wartosc(s, "L", "y,c"), "3 000 mm");
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 0~500"), "3", " < 1"})), std::string::npos) << z;
    const auto w = W::Werdykt_elementu(s.m);
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(w->wytezenie, 0.5f);
    EXPECT_EQ(w->warunek, "(6.54)");
    EXPECT_EQ(Ocena_zakonczenia(s.k), w->wytezenie);
}

// Scheme 2 with a circular tube: the text-75 line, then 6.61 and 6.62
// without the axial term under the heading, each with its verdict, and the
// note on the left-out axial force. chi_LT = 1, k_yy 1.0, k_zy 0.6,
// M_y,Rd = M_z,Rd = 48.41, Max_My 30:
//   u_y = 1.0 * 30 / (1 * 48.41) = 0.61971 -> "0.620"; u_z = 0.6 * 30 / 48.41 = 0.37182 -> "0.372"
TEST_P(Statecznosc, Schemat2RuraOkragla) {
    Stanowisko s;
    Teksty(s.m);
    auto& m = s.m;
    m.Zadanie = 1;
    m.Schemat_preta = 2;
    m.Kod_przekroju = "RURA";
    m.Wyniki_0[S34::M_y_Rd] = m.Wyniki_0[S34::M_z_Rd] = 48.41f;
    m.Wyniki_el->Chi_LT = 1;
    m.Wyniki_el->Kyy = 1;
    m.Wyniki_el->Kzy = 0.6f;
    m.Wyniki_el->Kzz = 1;
    m.Wyniki_el->Kyz = 0.6f;
    m.Wyniki_el->Max_My = 30;
    m.Zginanie_xz = true;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    const auto r75 = z.find("Rury niewrazliwe [p. 6.3.2.1(2)].");
    const auto naglowek = z.find("Warunek:");
    EXPECT_NE(r75, std::string::npos) << z;
    EXPECT_LT(r75, naglowek);
    EXPECT_EQ(z.find("|N"), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 0~620"), "3", " < 1"})), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 0~372"), "3", " < 1"})), std::string::npos) << z;
    EXPECT_NE(z.find("bez członu siły podłużnej (N = 0)."), std::string::npos) << z;
    const auto w = W::Werdykt_elementu(m);
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->wytezenie, 0.61971f, 1e-4f);
    EXPECT_EQ(w->warunek, "(6.61)");
    EXPECT_EQ(Ocena_zakonczenia(s.k), w->wytezenie);
}

// The member check of scheme 3 for an I-section: the two linear checks
// with the values of the hand-worked beam-column (IPE 300, N = -200 kN,
// M_y = 40 kNm): N_Rd 1264.535, chi_y 0.9675, chi_z 0.62662, chi_LT
// 0.85736, k_yy 0.61392, k_yz 0.79799, k_zy 0.36835, k_zz 1.32999, M_y,Rd
// 147.674, M_z,Rd 29.422, Max_Mz 0:
//   u_y = 0.16347 + 0.61392 * 40 / (0.85736 * 147.674) = 0.35743 -> "0.357"
//   u_z = 0.25240 + 0.36835 * 40 / (0.85736 * 147.674) = 0.36878 -> "0.369"
TEST_P(Statecznosc, Schemat3WarunkiInterakcji) {
    Stanowisko s;
    Teksty(s.m);
    auto& m = s.m;
    m.Zadanie = 1;
    m.Schemat_preta = 3;
    m.Kod_przekroju = "DTWA";
    m.Sily[0] = -200;
    m.Wyniki_0[S34::N_Rd] = 1264.535f;
    m.Wyniki_0[S34::M_y_Rd] = 147.674f;
    m.Wyniki_0[S34::M_z_Rd] = 29.422f;
    m.Wyniki_el->Chi_y = 0.9675f;
    m.Wyniki_el->Chi_z = 0.62662f;
    m.Wyniki_el->Chi_LT = 0.85736f;
    m.Wyniki_el->Kyy = 0.61392f;
    m.Wyniki_el->Kyz = 0.79799f;
    m.Wyniki_el->Kzy = 0.36835f;
    m.Wyniki_el->Kzz = 1.32999f;
    m.Wyniki_el->Max_My = 40;
    m.Zginanie_xz = true;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_NE(z.find(Z(" = 200~0 / (0~9675 · ")), std::string::npos) << z;
    EXPECT_NE(z.find(Z("1 264~5) + 0~614 · 40~0")), std::string::npos) << z;
    EXPECT_NE(z.find(Z(" / (0~8574 · 147~7) + ")), std::string::npos) << z;
    EXPECT_NE(z.find(Z("0~798 · 0~0 / 29~4")), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", " = 0~357", "3", " < 1"})), std::string::npos) << z;
    EXPECT_NE(z.find(Z(" = 200~0 / (0~6266 · ")), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", " = 0~369", "3", " < 1"})), std::string::npos) << z;
    EXPECT_EQ(z.find("Nie obliczono."), std::string::npos);
    // The check about y whole: the heading stands at 77.6 after block A
    // (its buckling block gains the buckling length of each plane, 5.8 mm
    // a plane, and the N_b,Rd line, 4.5 mm a plane), the fractions at y =
    // 77.6 + 5.2 = 82.8 (numerators 2.7 higher, 80.1), the values line 7.5
    // lower.
    EXPECT_NE(z.find(Rekordy({
        "3,42.,80.1,1,1.5,3.2", "|N",
        "3,,@1.,1,1.3,2.6", "Ed",
        "3,,@-1.,1,1.5,3.2", "| ",
        "1,39.,81.7,0,1",
        "1,52.,81.7,1,1",
        "3,39.,84.4,1,1.5,3.2,1.,0.,0,0,0,400,2", "c",
        "3,,@1.4,1,1.3,2.6,1.,0.,0,0,0,400,5", " y",
        "3,,@-0.8,1,1.5,3.2", " · N",
        "3,,@1.,1,1.3,2.6", "Rd",
        "3,54,82.8,1,1.5,3.2,1.,0.,0,0,0,400,5", " + ",
        "3,60.,80.1,1,1.5,3.2", "k",
        "3,,@1.,1,1.3,2.6", " yy",
        "3,,@-1.,1,1.5,3.2", " · |M",
        "3,,@1.,1,1.3,2.6", " max,y,Ed",
        "3,,@-1.,1,1.5,3.2", "|",
        "1,60.,81.7,0,1",
        "1,84.,81.7,1,1",
        "3,63.,84.6,1,,3.2", "M",
        "3,,@1.,1,1.3,2.6", " y,Rd",
        "3,,@-0.7,1,1.5,3.2", " · ",
        "3,,@-0.5,,1.5,3.2,,,,,,400,2", "c",
        "3,,@1.4,1,1.3,2.6,1.,0.,0,0,0,400,5", " LT",
        "3,85.,82.8,1,1.5,3.2", " + ",
        "3,91.,80.1", "k",
        "3,,@1.,1,1.3,2.6", " yz",
        "3,,@-1.,1,1.5,3.2", " · |M",
        "3,,@1.,1,1.3,2.6", " max,z,Ed",
        "3,,@-1.,1,1.5,3.2", "|",
        "1,90.,81.7,0,1",
        "1,114.,81.7,1,1",
        "3,98.,84.7,1,,3.2", "M",
        "3,,@1.1,1,1.3,2.6", "z,Rd",
        "3,114.,@-2.4,1,1.5,3.2", "  = ",
        "3,29.,90.3,1,1.5,3.2,1.,0.,0,0,0,400,5", " = 200~0 / (0~9675 · ",
        "3", "1 264~5) + 0~614 · 40~0",
        "3", " / (0~8574 · 147~7) + ",
        "3", "0~798 · 0~0 / 29~4",
        "3", " = 0~357",
        "3", " < 1",
    })), std::string::npos) << z;
    const auto w = W::Werdykt_elementu(m);
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->wytezenie, 0.36878f, 1e-4f);
    EXPECT_EQ(w->warunek, "(6.62)");
    EXPECT_EQ(Ocena_zakonczenia(s.k), w->wytezenie);
}

// Scheme 4: 6.61 and 6.62 without the axial term (a tension is left out,
// on the safe side), under the heading; the moment terms take the place of
// the axial one, 21 mm to the left. A tube reads chi_LT 1 after the section
// was written. k_yy 0.8, k_yz 0.6, k_zy 1.0, k_zz 1.0, M_y,Rd 100, M_z,Rd
// 40, Max_My 40, Max_Mz 4:
//   u_y = 0.8 * 40 / (1 * 100) + 0.6 * 4 / 40 = 0.32 + 0.06 = 0.38 -> "0.380"
//   u_z = 1.0 * 40 / (1 * 100) + 1.0 * 4 / 40 = 0.40 + 0.10 = 0.50 -> "0.500"
TEST_P(Statecznosc, Schemat4WarunkiBezSilyRuraChiLT1) {
    Stanowisko s;
    Teksty(s.m);
    auto& m = s.m;
    m.Zadanie = 1;
    m.Schemat_preta = 4;
    m.Kod_przekroju = "RURP";
    m.Sily[0] = 50;
    m.Wyniki_el->Chi_LT = 0.3f;
    m.Wyniki_0[S34::M_y_Rd] = 100;
    m.Wyniki_0[S34::M_z_Rd] = 40;
    m.Wyniki_el->Kyy = 0.8f;
    m.Wyniki_el->Kyz = 0.6f;
    m.Wyniki_el->Kzy = 1.0f;
    m.Wyniki_el->Kzz = 1.0f;
    m.Wyniki_el->Max_My = 40;
    m.Wyniki_el->Max_Mz = 4;
    const auto w = W::Werdykt_elementu(m);  // chi_LT 1 for a tube, before the report too
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->wytezenie, 0.5f, 1e-6f);
    EXPECT_EQ(w->warunek, "(6.62)");
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_NE(z.find("Warunek:"), std::string::npos);
    EXPECT_EQ(z.find("|N"), std::string::npos) << z;
    EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_LT, 1.0f);
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 0~380"), "3", " < 1"})), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3", Z(" = 0~500"), "3", " < 1"})), std::string::npos) << z;
    EXPECT_EQ(Ocena_zakonczenia(s.k), w->wytezenie);
    // The first fraction where the axial one stood: numerator at x 39, its
    // bar from 39 to 63; the values line without the axial term.
    // y: 4 (tube lines to 17), + 10 for block C: heading at 27.0, the note
    // that the axial term is left out under it at 31.5, the fractions 2 +
    // 5.2 lower at 38.7, the numerators 2.7 higher.
    EXPECT_NE(z.find(Rekordy({"3,3.,31.5,1,1.5,3.2,1.,0.,0,0,0,400,5",
                              "(6.61), (6.62) bez członu siły podłużnej: rozciąganie pominięto, po stronie "
                              "bezpiecznej."})),
              std::string::npos)
        << z;
    EXPECT_NE(z.find(Rekordy({"3,39.,36.0,1,1.5,3.2", "k", "3,,@1.,1,1.3,2.6", " yy"})), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"1,39.,37.6,0,1", "1,63.,37.6,1,1"})), std::string::npos) << z;
    EXPECT_NE(z.find(Rekordy({"3,29.,46.2,1,1.5,3.2,1.,0.,0,0,0,400,5", " = ", "3", Z("0~800 · 40~0")})),
              std::string::npos)
        << z;
    EXPECT_NE(z.find("rozciąganie pominięto"), std::string::npos) << z;
}

// A circular tube in scheme 3 bent in both planes: 6.61 and 6.62 with the
// factors of Table B.1 under the heading, chi_LT = 1 (the square-root sum
// of the moment terms is gone).
//   u_y = 100 / (0.9 * 500) + 1.1 * 20 / (1 * 50) + 0.72 * 10 / 50 = 0.22222 + 0.44 + 0.144 = 0.80622 -> "0.806"
//   u_z = 100 / (0.8 * 500) + 0.66 * 20 / (1 * 50) + 1.2 * 10 / 50 = 0.25 + 0.264 + 0.24 = 0.754 -> "0.754"
TEST_P(Statecznosc, Schemat3RuraOkragla) {
    Stanowisko s;
    Teksty(s.m);
    auto& m = s.m;
    m.Zadanie = 1;
    m.Schemat_preta = 3;
    m.Kod_przekroju = "RURA";
    m.Sily[0] = -100;
    m.Wyniki_0[S34::N_Rd] = 500;
    m.Wyniki_0[S34::M_y_Rd] = 50;
    m.Wyniki_0[S34::M_z_Rd] = 50;
    m.Wyniki_el->Chi_y = 0.9f;
    m.Wyniki_el->Chi_z = 0.8f;
    m.Wyniki_el->Chi_LT = 0.5f;  // replaced by 1.0 for the tube
    m.Wyniki_el->Kyy = 1.1f;
    m.Wyniki_el->Kzz = 1.2f;
    m.Wyniki_el->Kyz = 0.72f;
    m.Wyniki_el->Kzy = 0.66f;
    m.Wyniki_el->Wsp_Cm = {-1, 0.9f, 1.0f};
    m.Wyniki_el->Max_My = 20;
    m.Wyniki_el->Max_Mz = 10;
    m.Zginanie_xz = m.Zginanie_xy = true;
    W::Pisz_statecznosc(s.k);
    const std::string z = s.zapis();
    EXPECT_NE(z.find("Warunek:"), std::string::npos);
    const auto p1 = z.find(Z(" = 0~806\r\n3\r\n < 1"));
    const auto p2 = z.find(Z(" = 0~754\r\n3\r\n < 1"));
    EXPECT_NE(p1, std::string::npos) << z;
    EXPECT_NE(p2, std::string::npos) << z;
    EXPECT_LT(p1, p2);
    EXPECT_EQ(z.find("[("), std::string::npos);
}

// The verdict of the member for the closing line: the larger of a
// scheme's member checks and its name; none for a cross-section check or
// scheme 0. Scheme 1: 300 / (0.9 * 1000) = 0.33333, 300 / (0.5 * 1000) = 0.6.
TEST(Werdykt_elementu, SchematyIZadanie) {
    core::Model m;
    m.Zadanie = 1;
    m.Schemat_preta = 1;
    m.Sily[0] = -300;
    m.Wyniki_0[S1::N_Rd] = 1000;
    m.Wyniki_el->Chi_y = 0.9f;
    m.Wyniki_el->Chi_z = 0.5f;
    auto w = W::Werdykt_elementu(m);
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->wytezenie, 0.6f, 1e-6f);
    EXPECT_EQ(w->warunek, "(6.46) z");
    m.Wyniki_el->Chi_z = 0;  // a ratio that cannot be formed
    EXPECT_FALSE(W::Werdykt_elementu(m));
    m.Schemat_preta = 0;
    EXPECT_FALSE(W::Werdykt_elementu(m));
    m.Schemat_preta = 1;
    m.Zadanie = 0;
    EXPECT_FALSE(W::Werdykt_elementu(m));
}

// A cross-section check writes nothing here.
TEST_P(Statecznosc, ZadanieZeroNicNiePisze) {
    Stanowisko s;
    Teksty(s.m);
    s.m.Zadanie = 0;
    s.m.Schemat_preta = 3;
    s.m.Wyniki_el->Smuklosc_LT = 0.8f;
    s.m.Wyniki_el->Liczba_Cm = 3;
    W::Pisz_statecznosc(s.k);
    EXPECT_EQ(s.zapis(), "");
}

INSTANTIATE_TEST_SUITE_P(Separatory, Statecznosc, ::testing::Values('.', ','));

}  // namespace
// clang-format on
