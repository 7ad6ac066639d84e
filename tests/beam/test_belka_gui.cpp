// The beam report pair and the beam windows, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include "../report/folder_testowy.h"
#include "app/beam/belka_dodaj.h"
#include "app/beam/belka_edytuj.h"
#include "app/beam/belka_okna.h"
#include "app/beam/belka_wync.h"
#include "app/beam/belkac_dane.h"
#include "app/beam/belkappc.h"
#include "app/report/vq_wyniki.h"
#include "belka_testowa.h"
#include "core/numbers.h"
#include "drawing/beam_diagrams.h"
#include "report/belka_raport.h"
#include "scripted_port.h"

using namespace testy_belki;
using testing_support::ScriptedPort;

namespace {

// The test program's one application (made before the first test).
QApplication& aplikacja() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

const report::Chwila CHWILA{15, 12, 2026, 9, 5, '/', ':'};

core::Model model() {
    core::Model m;
    m.Tytul_1 = "Belka B-1";
    m.Tytul_2 = "Strop";
    m.Numer_strony_do_druku = 7;
    m.Teksty[54] = "Strona ";
    m.Teksty[68] = "Quorzel – obliczenia wg ";
    m.Teksty[69] = "PN-EN 1993-1-1: 2006/AC 2009";
    return m;
}

// Two spans of 4 under q = 10 with the factor 1.35 and a force of 20 at 2
// (factor 1.5): solved as the analysis run solves it.
std::unique_ptr<beam::Belka> policzona(beam::Wynik_analizy* wynik = nullptr) {
    auto b = belka(8, beam::KONIEC_UTWIERDZ, beam::KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8, 1.35f);
    sila(*b, 20, 2, 1.5f);
    ScriptedPort port;
    beam::Wynik_analizy w;
    EXPECT_TRUE(beam::Analiza_belki(*b, 8, 1000, port, w));
    if (wynik) *wynik = w;
    return b;
}

// The report of a computed beam, with the scales of its picture.
bool raport(const core::Model& m, beam::Belka& b, const beam::Wynik_analizy& w, core::Port& port,
            const std::filesystem::path& d) {
    const auto sk = beam::Skale(b, w, report::Belka_mod::WYKRESY_WYSOKOSC);
    return report::Belka_mod::Pisz_raport_belki(m, b, w, sk, port, d, CHWILA);
}

// The text line after the command line that starts with `start` and holds
// `x` (the text of a record found by its place).
bool zaczyna(const std::vector<std::string>& w, const std::string& s) {
    return std::any_of(w.begin(), w.end(), [&](const std::string& x) { return x.rfind(s, 0) == 0; });
}

std::vector<std::string> wiersze(const std::string& t) { return core::podziel_wiersze(t); }

bool zawiera(const std::vector<std::string>& w, const std::string& s) {
    return std::find(w.begin(), w.end(), s) != w.end();
}

}  // namespace

TEST(Pisz_raport_belki, header_body_load_lines_and_reactions) {
    Folder_testowy f("quorzel_belka_raport");
    f.zapisz("Tlogo.cfg", "Quorzel_logo.bmp\r\n19.00         Poz\r\n19.00         Pio\r\n");
    std::filesystem::copy_file(std::filesystem::path(QUORZEL_PROGRAM_DIR) / "Quorzel_logo.bmp",
                               f.d / "Quorzel_logo.bmp");
    core::Separator_zakresowy sep(',');
    beam::Wynik_analizy w;
    auto b = policzona(&w);
    ScriptedPort port;
    ASSERT_TRUE(raport(model(), *b, w, port, f.d));
    const auto naglowek = wiersze(f.czytaj("SCRATCH1.wyd"));
    const auto raport = wiersze(f.czytaj("SCRATCH.wyd"));
    ASSERT_GE(raport.size(), naglowek.size());
    EXPECT_TRUE(std::equal(naglowek.begin(), naglowek.end(), raport.begin()));
    EXPECT_EQ(naglowek[0], "14,177.,0.,0,1");
    EXPECT_TRUE(zawiera(naglowek, "3,145.,8.5,1,,3.5,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(naglowek, "15/12/26  09:05"));
    // The logo of H = V = 19 mm centred on (13, 10): 13 - 9.5, 10 - 9.5.
    EXPECT_TRUE(zawiera(naglowek, "5,3.5,0.5,19.0,19.0"));
    EXPECT_TRUE(zawiera(naglowek, "3,26.,7.3,1,,5.,1.,0.,0,0,0,700,5"));
    EXPECT_TRUE(zawiera(naglowek, "Quorzel – obliczenia wg PN-EN 1993-1-1: 2006/AC 2009"));
    EXPECT_EQ(naglowek[naglowek.size() - 3], "9,10");

    EXPECT_TRUE(zawiera(raport, "Strona 7"));
    EXPECT_TRUE(zawiera(raport, "L = 8,000 m"));
    EXPECT_TRUE(zawiera(raport, "J = 1 000,0 cm"));  // and the superscript 4
    EXPECT_TRUE(zawiera(raport, "E = 210 GPa"));
    // Under a comma separator the command lines keep their points, the
    // text lines show commas. Distributed loads first: the header at y 61.3, the two lines of the
    // load at 64.4 and 67.4, its factor tail; then the forces at 68.4 + 3.3
    // and 71.7 + 3.
    EXPECT_TRUE(zawiera(raport, "3,114.,61.3,1,,3.0,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(raport, "3,114.,64.4,1,,2.9,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(raport, "qa = 10,00 kN/m, a = 0,000 m"));
    EXPECT_TRUE(zawiera(raport, "3,114.,67.4,1,,2.9,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(raport, "qb = 10,00 kN/m, b = 8,000 m"));
    EXPECT_TRUE(zawiera(raport, "f,q1"));
    EXPECT_TRUE(zawiera(raport, " = 1,350"));
    EXPECT_TRUE(zawiera(raport, "3,114.,71.7,1,,2.9,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(raport, "Siły:"));
    EXPECT_TRUE(zawiera(raport, "3,114.,74.7,1,,2.9,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(raport, "P = 20,00 kN, a = 2,000 m"));
    EXPECT_TRUE(zawiera(raport, "f,P1"));
    EXPECT_TRUE(zawiera(raport, "5,3.0,45.0,104.0,70.0"));
    EXPECT_TRUE(zawiera(raport, (f.d / "belka1.bmp").string()));
    EXPECT_TRUE(zawiera(raport, (f.d / "belka2.bmp").string()));
    // Reactions of the design case numbered over the supported nodes,
    // three in a line; the clamp's moment apart, as a support moment, and
    // the moment over support 2 as the beam's bending moment there.
    size_t r1 = 0;
    for (const auto& x : raport)
        if (x.rfind("R1 = ", 0) == 0) r1++;
    EXPECT_EQ(r1, 1u);
    EXPECT_TRUE(zaczyna(raport, "R3 = "));
    EXPECT_FALSE(zaczyna(raport, "R4 = "));
    EXPECT_TRUE(zawiera(raport, "Momenty utwierdzenia (momenty podporowe, obliczeniowe):"));
    EXPECT_TRUE(zawiera(raport, "Momenty zginające nad podporami pośrednimi (obliczeniowe):"));
    EXPECT_TRUE(zaczyna(raport, "M1 = -"));
    EXPECT_TRUE(zaczyna(raport, "M2 = -"));
    EXPECT_FALSE(zaczyna(raport, "M3 = "));  // a pinned end carries no moment
}

// The beam report in English: its headings, load lists and result lines
// in the English words, the second moment of area written I; a beam
// clamped at its left end under a point force and a point moment.
TEST(Pisz_raport_belki, english_headings_load_lists_and_support_moments) {
    Folder_testowy f("quorzel_belka_raport_en");
    core::Separator_zakresowy sep('.');
    auto b = belka(8, beam::KONIEC_UTWIERDZ, beam::KONIEC_PRZEGUB, {4});
    sila(*b, 20, 2, 1.5f);
    moment(*b, 10, 6, 1.5f);
    ScriptedPort port;
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, 1000, port, w));
    core::Model m = model();
    m.jezyk = 1;
    ASSERT_TRUE(raport(m, *b, w, port, f.d));
    const auto r = wiersze(f.czytaj("SCRATCH.wyd"));
    EXPECT_TRUE(zawiera(r, "B E A M    S T A T I C S"));
    EXPECT_TRUE(zawiera(r, "BEAM DATA:"));
    EXPECT_TRUE(zawiera(r, "I = 1 000.0 cm"));
    EXPECT_TRUE(zawiera(r, "LOADS:"));
    EXPECT_FALSE(zawiera(r, "Distributed loads:"));
    EXPECT_TRUE(zawiera(r, "Forces:"));
    EXPECT_TRUE(zawiera(r, "Point moments:"));
    EXPECT_TRUE(zawiera(r, "Diagrams of bending moments, shear forces and deflections:"));
    EXPECT_TRUE(zaczyna(r, "M: design bending moments [kNm] (magenta line), scale 10 mm = "));
    EXPECT_TRUE(zaczyna(r, "V: design shear forces [kN] (red line), scale 10 mm = "));
    EXPECT_TRUE(zaczyna(r, "w: characteristic deflections [mm] (green line, thick), scale 10 mm = "));
    EXPECT_TRUE(zaczyna(r,
                        "M > 0 (bottom in tension) and w > 0 (downward) below the axis, V > 0 above it; "
                        "along the beam 10 mm = "));
    EXPECT_TRUE(zawiera(r, "Bending moments (design):"));
    EXPECT_TRUE(zawiera(r, "Bending moments (characteristic):"));
    EXPECT_TRUE(zawiera(r, "Shear forces (design):"));
    EXPECT_TRUE(zawiera(r, "Deflections (characteristic, downward):"));
    EXPECT_TRUE(zawiera(r, "Support reactions (design, positive upward):"));
    EXPECT_TRUE(zawiera(r, "Bending moments over the intermediate supports (design):"));
    EXPECT_TRUE(zawiera(r, "Moments of the clamped ends (support moments, design):"));
    for (const char* polskie : {"DANE BELKI:", "Siły:", "Momenty skupione:", "J = 1 000.0 cm"})
        EXPECT_FALSE(zawiera(r, polskie)) << polskie;
}

TEST(Pisz_raport_belki, two_equal_spans_print_equal_values_where_they_lie) {
    // Spans 6 + 6 m, q_k = 20 kN/m, factor 1.35 (q_d = 27 kN/m), I = 8356
    // cm4, E = 21000 kN/cm2 (EI = 17 547.6 kNm2). By hand:
    //   M_B = -q L^2 / 8 = -27 * 36 / 8 = -121.5 kNm (characteristic -90);
    //   span moment 9 q L^2 / 128 at x = 3 L / 8 = 2.25 m: 68.34375 kNm
    //   design, 50.625 characteristic (prints 50.63, the half away from 0);
    //   R_A = R_C = 3 q L / 8 = 60.75 kN (two decimals, as the shear), R_B =
    //   10 q L / 8 = 202.50 kN; the shear beside B 5 q L / 8 = 101.25 kN,
    //   +101.25 just right of B and -101.25 just left of it;
    //   the deflection of a propped span 0.0054161 q_k L^4 / EI = 0.0054161
    //   * 20 * 1296 / 17 547.6 = 8.000 mm at x = 0.42154 L = 2.529 m.
    Folder_testowy f("quorzel_belka_dwa_przesla");
    core::Separator_zakresowy sep('.');
    ScriptedPort port;
    auto b = belka(12, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB, {6});
    ciagle(*b, 20, 20, 0, 12, 1.35f);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 12, 8356, port, w));
    core::Model m = model();
    ASSERT_TRUE(raport(m, *b, w, port, f.d));
    auto r = wiersze(f.czytaj("SCRATCH.wyd"));
    EXPECT_TRUE(zawiera(r, "L = 12.000 m"));
    EXPECT_TRUE(zawiera(r, "max. 68.34 kNm (x = 2.250 m),   min. -121.50 kNm (x = 6.000 m)"));
    EXPECT_TRUE(zawiera(r, "max. 50.63 kNm (x = 2.250 m),   min. -90.00 kNm (x = 6.000 m)"));
    EXPECT_TRUE(zawiera(r, "max. 101.25 kN (x = 6.000 m, z prawej strony)"));
    EXPECT_TRUE(zawiera(r, "min. -101.25 kN (x = 6.000 m, z lewej strony)"));
    EXPECT_TRUE(zaczyna(r, "max. 8.00 mm (x = 2.529 m),   min. 0.00 mm (x = "));
    EXPECT_TRUE(zawiera(r, "R1 = 60.75 kN (x = 0.000 m)"));
    EXPECT_TRUE(zawiera(r, "R2 = 202.50 kN (x = 6.000 m)"));
    EXPECT_TRUE(zawiera(r, "R3 = 60.75 kN (x = 12.000 m)"));
    EXPECT_TRUE(zawiera(r, "Momenty zginające nad podporami pośrednimi (obliczeniowe):"));
    EXPECT_TRUE(zawiera(r, "M2 = -121.50 kNm (x = 6.000 m)"));
    // The design load the statics took: 1.35 * 20 = 27.00 kN/m at both ends.
    EXPECT_TRUE(zawiera(r, "Obciążenia obliczeniowe (wartości charakterystyczne razy ich współczynniki):"));
    EXPECT_TRUE(zawiera(r, "q1:  qa,d = 1.350 · 20.00 = 27.00 kN/m,   qb,d = 1.350 · 20.00 = 27.00 kN/m"));
    EXPECT_FALSE(zaczyna(r, "M1 = "));
    EXPECT_FALSE(zawiera(r, "Momenty utwierdzenia (momenty podporowe, obliczeniowe):"));
    EXPECT_TRUE(zaczyna(r, "M: obliczeniowe momenty zginające [kNm] (linia fioletowa), skala 10 mm = "));
    EXPECT_TRUE(zaczyna(r, "V: obliczeniowe siły poprzeczne [kN] (linia czerwona), skala 10 mm = "));
    EXPECT_TRUE(zaczyna(r, "w: charakterystyczne ugięcia [mm] (linia zielona, gruba), skala 10 mm = "));

    // The scales: h = 0.9 * 3015 = 2714 twips, the axis not moved (the
    // moment's shift +380 and the deflection's -1357 have opposite signs),
    // 1357 on each side; the picture's 3015 twips fill 50 mm. M: 1357 /
    // 121.5 = 11.169 twips per kNm = 0.18522 mm, so 10 mm = 54.0 kNm. V:
    // 0.65 * 1357 / 101.25 = 8.712 twips per kN, 10 mm = 69.2 kN. w: 1357 /
    // 8.000 = 169.6 twips per mm, 10 mm = 3.56 mm.
    EXPECT_TRUE(zawiera(r, "M: obliczeniowe momenty zginające [kNm] (linia fioletowa), skala 10 mm = 54.0 kNm"));
    EXPECT_TRUE(zawiera(r, "V: obliczeniowe siły poprzeczne [kN] (linia czerwona), skala 10 mm = 69.2 kN"));
    EXPECT_TRUE(zawiera(r, "w: charakterystyczne ugięcia [mm] (linia zielona, gruba), skala 10 mm = 3.56 mm"));
    // The scale of the axis: 5760 twips of the 6495 in 104 mm hold 12 m,
    // 92.23 mm, so 10 mm stand for 12 / 9.223 = 1.30 m.
    EXPECT_TRUE(
        zaczyna(r, "M > 0 (rozciągane spody) i w > 0 (w dół) pod osią, V > 0 nad osią; wzdłuż belki 10 mm = 1.30 m"));

    m.jezyk = 1;
    b->jezyk = 1;
    ASSERT_TRUE(raport(m, *b, w, port, f.d));
    r = wiersze(f.czytaj("SCRATCH.wyd"));
    EXPECT_TRUE(zawiera(r, "Support reactions (design, positive upward):"));
    EXPECT_TRUE(zawiera(r, "Bending moments over the intermediate supports (design):"));
    EXPECT_TRUE(zawiera(r, "Shear forces (design):"));
    EXPECT_TRUE(zawiera(r, "I = 8 356.0 cm"));

    // The window shows the same rounding, in mm where positions are typed.
    aplikacja();
    const auto t = beam::Napisy(*b, w, '.');
    EXPECT_EQ(t.Reakcje[0], "R1 = 60.75 kN");
    EXPECT_EQ(t.Reakcje[2], "R3 = 60.75 kN");
    EXPECT_EQ(t.Vext, "Extreme shear force = 101.25 kN (x = 6 000 mm, on the left side)");
    EXPECT_EQ(t.Mmin, "Min. bending moment = -121.50 kNm (x = 6 000 mm)");
    EXPECT_EQ(t.Ugiecie_max, "Greatest deflection = 8.00 mm (x = 2 529 mm)");
}

TEST(Pisz_raport_belki, a_long_list_of_loads_pushes_the_diagrams_down) {
    // The loads' column stands beside the diagrams. Twenty forces: the list
    // starts at y 58 + 3.3 and takes 3 + 1 mm a force, its last line at
    // 61.3 + 20 * 4 - 1 = 140.3 mm, clear of the legend at 183.5: nothing
    // moves. Eight distributed loads more (7.1 mm each from 61.3, the last
    // factor at 118.1, the forces' heading 3.3 lower) end the forces at
    // 118.1 + 3.3 + 80 = 201.4 (their last line 200.4): the diagrams go
    // 201.4 + 4.5 - 183.5 = 22.4 mm lower, the heading to 142.4, the
    // picture to 152.4 and the legend to 205.9.
    Folder_testowy f("quorzel_belka_wiele_sil");
    core::Separator_zakresowy sep('.');
    ScriptedPort port;
    auto b = belka(10, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    for (int i = 1; i <= beam::MAX_SIL; ++i) sila(*b, 1, 0.45f * static_cast<float>(i));
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 10, 1000, port, w));
    ASSERT_TRUE(raport(model(), *b, w, port, f.d));
    auto r = wiersze(f.czytaj("SCRATCH.wyd"));
    EXPECT_TRUE(zawiera(r, "3,114.,140.3,1,,2.9,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(r, "3,3.0,120.0,1,,4.0,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(r, "3,3.0,183.5,1,,3.0,1.,0.,0,0,0,400,5"));

    for (int i = 1; i <= beam::MAX_OBC_CIAGLYCH; ++i) ciagle(*b, 1, 1, 0, 10, 1.35f);
    ASSERT_TRUE(beam::Analiza_belki(*b, 10, 1000, port, w));
    ASSERT_TRUE(raport(model(), *b, w, port, f.d));
    r = wiersze(f.czytaj("SCRATCH.wyd"));
    EXPECT_TRUE(zawiera(r, "3,114.,200.4,1,,2.9,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(r, "3,3.0,142.4,1,,4.0,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zaczyna(r, "5,3.0,152.4,104.0,50.0"));
    EXPECT_TRUE(zawiera(r, "3,3.0,205.9,1,,3.0,1.,0.,0,0,0,400,5"));
}

TEST(Pisz_raport_belki, without_tlogo_cfg_the_header_has_no_logo) {
    Folder_testowy f("quorzel_belka_raport_bez_logo");
    beam::Wynik_analizy w;
    auto b = policzona(&w);
    ScriptedPort port;
    ASSERT_TRUE(raport(model(), *b, w, port, f.d));
    for (const auto& w : wiersze(f.czytaj("SCRATCH1.wyd"))) EXPECT_NE(w.rfind("5,", 0), 0u) << w;
}

TEST(Pisz_raport_belki, the_load_factor_tail) {
    // ", g" in the symbol face, the subscript 1 mm lower, back up, y + 1.
    report_format::Pisarz p("x.wyd");
    double y = 70;
    report::Belka_mod::Pisz_wspolczynnik(p, y, 1.35f, 12, 'P');
    EXPECT_EQ(p.tresc_pliku(),
              "3,,,1,,3.0,1.,0.,0,0,0,400,2\r\n, g\r\n"
              "3,,@1,1,,2.5,1.,0.,0,0,0,400,5\r\nf,P12\r\n"
              "3,,@-1,1,,3.0,1.,0.,0,0,0,400,5\r\n = 1.350\r\n");
    EXPECT_EQ(y, 71);
}

TEST(Belka_dodaj, escape_gives_the_raised_entry_back) {
    aplikacja();
    ScriptedPort port;
    auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    ASSERT_TRUE(beam::Zrob_miejsce(*b, beam::Rodzaj_obciazenia::Sila, port));
    Belka_dodaj d(beam::Rodzaj_obciazenia::Sila, *b, port);
    d.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &esc);
    EXPECT_EQ(b->Liczba_sil, 0);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.zapisane());
}

TEST(Belka_edytuj, rows_of_value_zero_go_and_a_reversed_load_is_refused) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    ScriptedPort port;
    auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    sila(*b, 5, 1);
    sila(*b, 6, 2, 1.2f);
    sila(*b, 7, 3);
    {
        Belka_edytuj d(beam::Rodzaj_obciazenia::Sila, *b, port);
        d.findChild<QLineEdit*>("Text1(2)")->setText("0");
        d.findChild<QPushButton*>("cmdOK")->click();
    }
    ASSERT_EQ(b->Liczba_sil, 2);
    EXPECT_EQ(b->Sila_P[2], 7);
    EXPECT_EQ(b->Sila_a[2], 3);
    ciagle(*b, 1, 2, 1, 3);
    {
        Belka_edytuj d(beam::Rodzaj_obciazenia::Ciagle, *b, port);
        d.findChild<QLineEdit*>("Text2(1)")->setText("5000");  // start right of its end
        port.oczekuj_komunikatu("UWAGA:", "początek leży na prawo od końca");
        d.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(b->Obc_a[1], 1);
    }
}

// The add-force and add-moment dialogs refuse a load factor the edit
// dialog refuses, with its message (a factor of -5 turned the design force
// upward, 0 made it vanish, 1e30 made it absurd); the dialog stays open
// and stores nothing, and a factor in range is then taken.
TEST(Belka_dodaj, a_load_factor_out_of_the_edit_dialogs_range_is_refused) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    struct {
        beam::Rodzaj_obciazenia r;
        const char* wsp;
        const char* komunikat;  // nullptr: taken
    } przypadki[] = {
        {beam::Rodzaj_obciazenia::Sila, "-5", "Siła 1: współczynnik obciążenia -5 leży poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "0", "Siła 1: współczynnik obciążenia 0 leży poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "0.5", "Siła 1: współczynnik obciążenia 0.5 leży poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "1e30",
         "Siła 1: współczynnik obciążenia 1e+30 leży poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "0.8", nullptr},
        {beam::Rodzaj_obciazenia::Moment, "2.01",
         "Moment 1: współczynnik obciążenia 2.01 leży poza zakresem <0.1 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Moment, "0", "Moment 1: współczynnik obciążenia 0 leży poza zakresem <0.1 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Moment, "0.1", nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wsp);
        ScriptedPort port;
        auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
        ASSERT_TRUE(beam::Zrob_miejsce(*b, p.r, port));
        Belka_dodaj d(p.r, *b, port);
        d.show();
        d.findChild<QLineEdit*>("Text1")->setText("20");
        d.findChild<QLineEdit*>("Text3")->setText(p.wsp);
        d.findChild<QLineEdit*>("Text2")->setText("2000");
        if (p.komunikat) port.oczekuj_komunikatu("UWAGA:", p.komunikat);
        d.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(d.zapisane(), p.komunikat == nullptr);
        EXPECT_EQ(d.isVisible(), p.komunikat != nullptr);
        if (!p.komunikat) {
            const float wsp = std::stof(p.wsp);
            if (p.r == beam::Rodzaj_obciazenia::Sila) EXPECT_FLOAT_EQ(b->Sila_P_obl[1], 20 * wsp);
            else EXPECT_FLOAT_EQ(b->Mom_M_obl[1], 20 * wsp);
        }
    }
}

// The edit dialog refuses a distributed load whose start and end coincide
// (it would drop out of the design and still be printed), as the add
// dialog does; deleting such a load (qa = qb = 0) is still possible.
TEST(Belka_edytuj, a_distributed_load_of_no_length_is_refused_unless_deleted) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    ScriptedPort port;
    auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    ciagle(*b, 5, 5, 1, 3);
    ciagle(*b, 2, 4, 4, 6);
    {
        Belka_edytuj d(beam::Rodzaj_obciazenia::Ciagle, *b, port);
        d.findChild<QLineEdit*>("Text4(2)")->setText("4000");  // end on its start
        port.oczekuj_komunikatu("UWAGA:", "Obciążenie ciągłe 2: początek i koniec leżą w tym samym miejscu.");
        d.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(b->Obc_b[2], 6);
        EXPECT_EQ(b->Liczba_obc_ciaglych, 2);
        d.findChild<QLineEdit*>("Text1(2)")->setText("0");
        d.findChild<QLineEdit*>("Text3(2)")->setText("0");
        d.findChild<QPushButton*>("cmdOK")->click();
    }
    EXPECT_EQ(b->Liczba_obc_ciaglych, 1);
    EXPECT_EQ(b->Obc_a[1], 1);
}

TEST(Belkac_dane, the_sketch_follows_each_change_of_the_beam) {
    // Each change draws the sketch over on the window's one image; what the
    // window shows once the events are processed is the sketch of the beam
    // as it stands, drawn on a fresh surface (10 twips to the pixel).
    aplikacja();
    Folder_testowy f("quorzel_belkac_szkic");
    f.zapisz("Belkac.cfg",
             " 1            0.000\r\n 4            4.000\r\n-1            0.000\r\n-1            0.000\r\n"
             "-1            0.000\r\n 2            8.000\r\n");
    f.zapisz("Vq_bel1.cfg", "0\r\n8356.      604.\r\n");
    core::Model m = model();
    ScriptedPort port;
    Belkac_dane okno(m, port);
    auto* szkic = okno.findChild<QLabel*>("Picture1");
    auto swiezy = [] {
        drawing::Powierzchnia_obrazu s(drawing::SZKIC_SZEROKOSC, drawing::SZKIC_WYSOKOSC, 10);
        drawing::Rysuj_szkic_belki(s, app::belka::Belka_programu(), false);
        return s.obraz();
    };
    EXPECT_EQ(szkic->pixmap().toImage(), swiezy());
    for (const char* przycisk : {"cmdPrawaP", "cmdLewaP", "cmdLewaP"}) {
        SCOPED_TRACE(przycisk);
        const QImage przed = szkic->pixmap().toImage();
        okno.findChild<QPushButton*>(przycisk)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(szkic->pixmap().toImage(), swiezy());
        EXPECT_NE(szkic->pixmap().toImage(), przed) << "the end drawn anew";
    }
}

TEST(Belka_wync, captions_reactions_and_the_diagram_picture) {
    aplikacja();
    Folder_testowy f("quorzel_belka_wync");
    core::Separator_zakresowy sep('.');
    core::Model m = model();
    ScriptedPort port;
    auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, 1000, port, w));
    Belka_wync okno(m, port, *b, w);
    EXPECT_EQ(okno.findChild<QLabel*>("Label5(1)")->text(), "R2 = 50.00 kN");
    // The moment over B, -qL^2/8 = -20 kNm at x = 4 m.
    EXPECT_EQ(okno.findChild<QLabel*>("Label2(1)")->text(), "Min. moment zginający = -20.00 kNm (x = 4 000 mm)");
    EXPECT_FALSE(okno.findChild<QLabel*>("pctWyniki")->pixmap().isNull());
    // The diagrams are drawn in memory; the report's pictures wait until a
    // report is asked for.
    EXPECT_FALSE(std::filesystem::exists(f.d / "belka1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(f.d / "belka2.bmp"));
}

TEST(Belka_wync, the_deflections_shown_and_reported_are_exact) {
    // E = 21000 kN/cm2, deflections characteristic, shown in mm downward.
    // 1. Simply supported, L = 4 m, J = 10 cm4 (EI = 21 kNm2), Mk = 10 kNm
    //    at mid-span: the line is antisymmetric, +/- Mk L^2 / (72 sqrt(3)
    //    EI) = 160 / (72 sqrt(3) 21) = 61.10 mm either way.
    // 2. Clamped at both ends, L = 6 m, J = 100 cm4 (EI = 210 kNm2), lifted
    //    by P = -20 kN at 3 m, Mk = 10 kNm at 1 m: both end moments are
    //    sagging and the beam only rises, so the greatest downward
    //    deflection is 0 at the clamps; it rises most by 17.560 / EI m =
    //    83.62 mm (the closed form of the deflection tests).
    struct {
        const char* nazwa;
        float L, J;
        beam::int16 konce;
        const char *max, *min, *raport;
    } przypadki[] = {
        {"moment at mid-span", 4, 10, beam::KONIEC_PRZEGUB, "Maksymalne ugięcie = 61.10 mm (x = 2 845 mm)",
         "Minimalne ugięcie = -61.10 mm (x = 1 155 mm)", "max. 61.10 mm (x = 2.845 m),   min. -61.10 mm (x = 1.155 m)"},
        {"clamped beam lifted", 6, 100, beam::KONIEC_UTWIERDZ, "Maksymalne ugięcie = 0.00 mm (x = 0 mm)",
         "Minimalne ugięcie = -83.62 mm (x = ", "max. 0.00 mm (x = 0.000 m),   min. -83.62 mm (x = "},
    };
    aplikacja();
    core::Separator_zakresowy sep('.');
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Folder_testowy f("quorzel_belka_ugiecia");
        core::Model m = model();
        ScriptedPort port;
        auto b = belka(p.L, p.konce, p.konce);
        if (p.konce == beam::KONIEC_PRZEGUB) {
            moment(*b, 10, 2);
        } else {
            sila(*b, -20, 3);
            moment(*b, 10, 1);
        }
        beam::Wynik_analizy w;
        ASSERT_TRUE(beam::Analiza_belki(*b, p.L, p.J, port, w));
        Belka_wync okno(m, port, *b, w);
        // Where the line is flat over a length the leftmost point counts.
        EXPECT_EQ(okno.findChild<QLabel*>("Label3(0)")->text().toStdString().rfind(p.max, 0), 0u);
        EXPECT_EQ(okno.findChild<QLabel*>("Label3(1)")->text().toStdString().rfind(p.min, 0), 0u);
        ASSERT_TRUE(raport(m, *b, w, port, f.d));
        EXPECT_TRUE(zaczyna(wiersze(f.czytaj("SCRATCH.wyd")), p.raport));
    }
}

TEST(Belka_wync, the_report_is_saved_as_pdf_and_svg_where_the_user_says) {
    // A three-span beam with every load kind, computed, its report
    // rendered by Ostrik into PDF and SVG and copied where asked.
    aplikacja();
    Folder_testowy f("quorzel_belka_zapis");
    for (const char* plik : {"Ostrik", "Ostrik_druk.so", "Tlogo.cfg", "Quorzel_logo.bmp"})
        std::filesystem::copy_file(std::filesystem::path(QUORZEL_PROGRAM_DIR) / plik, f.d / plik);
    core::Model m = model();
    ScriptedPort port;
    auto b = belka(15, beam::KONIEC_UTWIERDZ, beam::KONIEC_WOLNY, {5, 11});
    ciagle(*b, 12, 12, 0, 15, 1.35f);
    ciagle(*b, 0, 18, 5, 11, 1.5f);
    sila(*b, 40, 2.5f, 1.35f);
    sila(*b, -15, 15, 1.5f);
    moment(*b, 25, 8, 1.5f);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 15, 8356, port, w));
    const auto cel = f.d / "wyniki" / "belka_B1.pdf";
    std::filesystem::create_directories(cel.parent_path());
    auto poprzedni = Vq_Wyniki::pytaj_o_plik;
    Vq_Wyniki::pytaj_o_plik = [&](QWidget*, const QString&) { return QString::fromStdString(cel.string()); };
    {
        Belka_wync okno(m, port, *b, w);
        port.oczekuj_komunikatu("Quorzel ", "Raport zapisano w pliku");
        okno.Toolbar1_ButtonClick("ZapiszEMF");
    }
    Vq_Wyniki::pytaj_o_plik = poprzedni;
    EXPECT_TRUE(std::filesystem::exists(f.d / "SCRATCH.wyd"));
    EXPECT_TRUE(std::filesystem::exists(f.d / "SCRATCH1.wyd"));
    EXPECT_TRUE(std::filesystem::exists(f.d / "W_Rb.txt"));
    EXPECT_EQ(wiersze(f.czytaj("W_Rb.txt"))[0], "2, 1.0, 0.5, 0.5");
    ASSERT_TRUE(std::filesystem::exists(cel));
    EXPECT_GT(std::filesystem::file_size(cel), 1000u);
    EXPECT_TRUE(std::filesystem::exists(f.d / "wyniki" / "belka_B1_1.svg"));
}

// A print that fails says that the report was not printed, with the
// renderer's reason, in the language of the run. Before, it said the
// report could not be made, as if nothing had been composed.
TEST(Belka_wync, a_failed_print_says_the_report_was_not_printed) {
    aplikacja();
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    Folder_testowy f("quorzel_belka_druk");
    for (const char* plik : {"Ostrik", "Ostrik_druk.so", "Tlogo.cfg", "Quorzel_logo.bmp"})
        std::filesystem::copy_file(std::filesystem::path(QUORZEL_PROGRAM_DIR) / plik, f.d / plik);
    for (int jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m = model();
        m.jezyk = static_cast<core::int16>(jezyk);
        ScriptedPort port;
        auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB, {4});
        b->jezyk = m.jezyk;
        ciagle(*b, 10, 10, 0, 8);
        beam::Wynik_analizy w;
        ASSERT_TRUE(beam::Analiza_belki(*b, 8, 8356, port, w));
        Belka_wync okno(m, port, *b, w);
        port.oczekuj_komunikatu("Quorzel ",
                                jezyk ? "The report could not be printed.\nno default printer is set up"
                                      : "Nie udało się wydrukować raportu.\nw systemie nie ustawiono drukarki");
        okno.Toolbar1_ButtonClick("Drukuj");
        EXPECT_EQ(port.pokazane.size(), 1u);
    }
}

TEST(Belka_wync, new_headings_render_the_report_again_and_leave_no_pages_behind) {
    aplikacja();
    Folder_testowy f("quorzel_belka_nazwa");
    for (const char* plik : {"Ostrik", "Ostrik_druk.so", "Tlogo.cfg", "Quorzel_logo.bmp"})
        std::filesystem::copy_file(std::filesystem::path(QUORZEL_PROGRAM_DIR) / plik, f.d / plik);
    core::Model m = model();
    ScriptedPort port;
    auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, 1000, port, w));
    Belka_wync okno(m, port, *b, w);
    port.oczekuj_okna("Vq_Tytul", [](core::Model& mm) { mm.Tytul_1 = "Belka B-2"; });
    okno.Toolbar1_ButtonClick("Nazwa");
    EXPECT_TRUE(zawiera(wiersze(f.czytaj("SCRATCH1.wyd")), "Belka B-2"));
    // The report's pictures, written with it: the sketch and the diagrams
    // as 8-bit bitmaps of their few colours, as the report places them.
    for (const char* p : {"belka1.bmp", "belka2.bmp"}) {
        const QImage o(QString::fromStdString((f.d / p).string()));
        ASSERT_FALSE(o.isNull()) << p;
        EXPECT_LT(std::filesystem::file_size(f.d / p), static_cast<std::uintmax_t>(o.width()) * o.height()) << p;
    }
    EXPECT_EQ(wiersze(f.czytaj("W_Rb.txt"))[0], "3, 1.0, 0.5, 0.5");
    EXPECT_FALSE(std::filesystem::exists(f.d / "$a1.png"));
}

// A letter typed among the digits ("2o0") is never dropped: the field
// keeps it, the design value shows "?" without a word while typing, and
// OK refuses once, naming the field, storing nothing; a number is then
// taken. Before, an empty moment warned at every key and again at OK.
TEST(Belka_dodaj, a_field_holding_no_number_is_refused_once_by_name) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    struct {
        beam::Rodzaj_obciazenia r;
        const char* pole;
        const char* tekst;
        const char* nazwa;
    } przypadki[] = {
        {beam::Rodzaj_obciazenia::Sila, "Text1", "2o0", "Siła charakterystyczna P: wpisany tekst nie jest liczbą."},
        {beam::Rodzaj_obciazenia::Sila, "Text2", "", "Położenie a: pole jest puste"},
        {beam::Rodzaj_obciazenia::Moment, "Text1", "", "Char. moment M: pole jest puste"},
        {beam::Rodzaj_obciazenia::Moment, "Text3", "1,3x", "Współczynnik obciążenia: wpisany tekst nie jest liczbą."},
        {beam::Rodzaj_obciazenia::Ciagle, "Text2(1)", "4ooo", "Odległość b: wpisany tekst nie jest liczbą."},
        // A comma before exactly three digits, the decimal separator a
        // point: once read as 4 mm and 1.5.
        {beam::Rodzaj_obciazenia::Sila, "Text2", "4,000",
         "Położenie a: \"4,000\" można odczytać dwojako: wpisz 4000 albo 4.000"},
        {beam::Rodzaj_obciazenia::Moment, "Text3", "1,500",
         "Współczynnik obciążenia: \"1,500\" można odczytać dwojako"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        ScriptedPort port;
        auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
        ASSERT_TRUE(beam::Zrob_miejsce(*b, p.r, port));
        Belka_dodaj d(p.r, *b, port);
        d.show();
        if (p.r == beam::Rodzaj_obciazenia::Ciagle) d.findChild<QLineEdit*>("Text2(1)")->setText("4000");
        // Typing key by key warns of nothing.
        auto* pole = d.findChild<QLineEdit*>(p.pole);
        pole->clear();
        for (QChar c : QString(p.tekst)) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(pole, &k);
        }
        EXPECT_EQ(pole->text(), p.tekst);
        port.oczekuj_komunikatu("UWAGA:", p.nazwa);
        d.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_FALSE(d.zapisane());
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(pole->hasFocus() || !d.isActiveWindow());
        pole->setText(QString(p.pole).startsWith("Text2") ? "2000" : "2");
        d.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_TRUE(d.zapisane());
    }
}

// Return confirms an add dialog and an edit dialog.
TEST(Belka_dodaj, return_confirms) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    ScriptedPort port;
    auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    ASSERT_TRUE(beam::Zrob_miejsce(*b, beam::Rodzaj_obciazenia::Sila, port));
    Belka_dodaj d(beam::Rodzaj_obciazenia::Sila, *b, port);
    d.show();
    d.findChild<QLineEdit*>("Text1")->setText("12");
    d.findChild<QLineEdit*>("Text2")->setText("3000");
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&d, &ret);
    EXPECT_TRUE(d.zapisane());
    EXPECT_EQ(b->Sila_P[1], 12);
    EXPECT_EQ(b->Sila_a[1], 3);

    Belka_edytuj e(beam::Rodzaj_obciazenia::Sila, *b, port);
    e.show();
    e.findChild<QLineEdit*>("Text1(1)")->setText("15");
    QApplication::sendEvent(&e, &ret);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(b->Sila_P[1], 15);
}

// An edit dialog holding a bad value is left by Back, Escape or the close
// box after one question, the list as it was; "No" keeps it open at the
// field. Before, each of them repeated the refusal and the dialog could
// not be left without fixing the value.
TEST(Belka_edytuj, back_escape_and_the_close_box_leave_a_bad_value_after_one_question) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    enum Sposob { Wroc, Escape, Zamkniecie };
    for (Sposob s : {Wroc, Escape, Zamkniecie}) {
        SCOPED_TRACE(s);
        ScriptedPort port;
        auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
        ciagle(*b, 5, 5, 1, 3);
        Belka_edytuj d(beam::Rodzaj_obciazenia::Ciagle, *b, port);
        d.show();
        d.findChild<QLineEdit*>("Text1(1)")->setText("7");
        d.findChild<QLineEdit*>("Text2(1)")->setText("9000");  // beyond the beam's 8 m
        auto wyjdz = [&] {
            if (s == Wroc) {
                d.tlbToolbar1_ButtonClick("Wroc");
            } else if (s == Escape) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&d, &esc);
            } else {
                d.close();
            }
        };
        port.oczekuj_komunikatu("UWAGA:", "Początek obciążenienia 1 jest poza belką.", core::Odpowiedz::Nie);
        wyjdz();
        EXPECT_TRUE(d.isVisible());
        port.oczekuj_komunikatu("UWAGA:", "Wyjść bez zachowania zmian", core::Odpowiedz::Tak);
        wyjdz();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(b->Obc_qa[1], 5);  // nothing of the window kept
        EXPECT_EQ(b->Obc_a[1], 1);
    }
}

// The support prompt refuses a text that is no number, naming it, and
// speaks English in English mode with its prompt whole.
TEST(Belkappc, a_text_that_is_no_number_is_refused_and_the_prompt_is_whole) {
    aplikacja();
    ScriptedPort port;
    beam::Belka b;
    b.jezyk = 1;
    b.Tryb_podpory = 1;
    Belkappc p(b, port);
    p.show();
    auto* l = p.findChild<QLabel*>("Label1");
    EXPECT_EQ(l->text(), "Give the support's distance from the beam's left end [mm]");
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    p.findChild<QLineEdit*>("Text1")->setText("3o00");
    port.oczekuj_komunikatu("UWAGA", "The support's distance: the text typed is not a number.");
    p.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(p.isVisible());
    p.findChild<QLineEdit*>("Text1")->setText("3 000");
    p.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(b.Podpora_wpis, 3000);
}

// The legend wraps only between its three entries, never inside one (an
// entry once broke as "positive" / "above").
TEST(Belka_wync, the_legend_wraps_between_its_entries) {
    aplikacja();
    for (int jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m = model();
        m.jezyk = static_cast<core::int16>(jezyk);
        ScriptedPort port;
        auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB, {4});
        ciagle(*b, 10, 10, 0, 8);
        beam::Wynik_analizy w;
        ASSERT_TRUE(beam::Analiza_belki(*b, 8, 8356, port, w));
        Belka_wync okno(m, port, *b, w);
        auto* l = okno.findChild<QLabel*>("Legenda");
        ASSERT_NE(l, nullptr);
        const QStringList wpisy = l->text().split("&nbsp;&nbsp; ");
        ASSERT_EQ(wpisy.size(), 3);
        for (const QString& t : wpisy) {
            const QString bez_znacznikow = QString(t).remove(QRegularExpression("<[^>]*>"));
            EXPECT_FALSE(bez_znacznikow.contains(' ')) << bez_znacznikow.toStdString();
        }
    }
}

// The results window in English: its captions, and the deflection in mm.
TEST(Belka_wync, speaks_english_in_english_mode) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    core::Model m = model();
    m.jezyk = 1;
    ScriptedPort port;
    auto b = belka(8, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8);
    beam::Wynik_analizy w;
    ASSERT_TRUE(beam::Analiza_belki(*b, 8, 1000, port, w));
    Belka_wync okno(m, port, *b, w);
    // Two spans of 4 under 10 kN/m: the span moment 9/128 qL^2 = 11.25 at
    // 3/8 L = 1.5 m, the moment over B -qL^2/8 = -20 at 4 m, the shear
    // beside B 5/8 qL = 25 kN.
    EXPECT_EQ(okno.findChild<QLabel*>("Label2(0)")->text(), "Max. bending moment = 11.25 kNm (x = 1 500 mm)");
    EXPECT_EQ(okno.findChild<QLabel*>("Label2(1)")->text(), "Min. bending moment = -20.00 kNm (x = 4 000 mm)");
    EXPECT_EQ(okno.findChild<QLabel*>("Label6")->text(),
              "Extreme shear force = 25.00 kN (x = 4 000 mm, on the left side)");
    EXPECT_TRUE(okno.findChild<QLabel*>("Label3(0)")->text().startsWith("Greatest deflection = "));
    EXPECT_TRUE(okno.findChild<QLabel*>("Label3(0)")->text().contains(" mm (x = "));
    EXPECT_EQ(okno.findChild<QLabel*>("Label4")->text(), "Reactions (design):");
    // The detail view's notice, in English, titled as the other notices.
    port.oczekuj_komunikatu("Quorzel ", "The detail view is not available yet");
    okno.Toolbar1_ButtonClick("Podglad");
    EXPECT_EQ(port.pokazane.size(), 1u);
}

namespace {
// The data window's beam in a folder of its own: two spans of 4 m, the
// section's second moments 47 865 and 604 cm4 (plane xz), the texts.
struct Okno_danych {
    Folder_testowy f{"quorzel_belkac_dane"};
    core::Model m = model();
    Okno_danych() {
        f.zapisz("Belkac.cfg",
                 " 0            0.000\r\n 4            4.000\r\n-1            0.000\r\n-1            0.000\r\n"
                 "-1            0.000\r\n 0            8.000\r\n");
        f.zapisz("Vq_bel1.cfg", "0\r\n47865.      604.\r\n");
        for (const char* plik : {"HmPL.txt", "HmGB.txt"})
            std::filesystem::copy_file(std::filesystem::path(QUORZEL_PROGRAM_DIR) / plik, f.d / plik);
        auto& b = app::belka::Belka_programu();
        b = beam::Belka{};
    }
    ~Okno_danych() { app::belka::Belka_programu() = beam::Belka{}; }
};

// Closes the results window that the compute opens, once it is up.
void zamknij_wyniki() {
    QTimer::singleShot(0, [] {
        if (auto* w = QApplication::activeModalWidget(); w && w->objectName() == "Belka_wync")
            w->findChild<QPushButton*>("cmdOK")->click();
    });
}
}  // namespace

// The second moment typed (8356 cm4, an IPE 300) is computed with and
// comes back when the tool opens again, with the section's value named
// beside it; choosing the plane takes the section's value again. Before,
// the tool reopened with 47 865 and computed with it without a word.
TEST(Belkac_dane, the_second_moment_typed_is_kept_across_reopening) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    Okno_danych o;
    ScriptedPort port;
    {
        Belkac_dane okno(o.m, port);
        EXPECT_EQ(okno.findChild<QLineEdit*>("Text2")->text(), "47 865");
        okno.findChild<QLineEdit*>("Text2")->setText("8356");
        zamknij_wyniki();
        okno.cmdOblicz_Click();
        EXPECT_EQ(app::belka::Belka_programu().J_belki, 8356);
    }
    {
        Belkac_dane okno(o.m, port);
        EXPECT_EQ(okno.findChild<QLineEdit*>("Text2")->text(), "8 356");
        auto* uwaga = okno.findChild<QLabel*>("LabelJ");
        EXPECT_FALSE(uwaga->isHidden());
        EXPECT_EQ(uwaga->text(), "wpisany; przekroju: 47 865 cm⁴");
        okno.findChild<QRadioButton*>("optPlaszcz(0)")->click();
        EXPECT_EQ(okno.findChild<QLineEdit*>("Text2")->text(), "47 865");
        EXPECT_TRUE(uwaga->isHidden());
    }
}

// A beam length outside 1 mm .. 1000 m, or a text that is none, is refused
// where it is typed, naming the field, and the beam keeps its length; a second moment below
// 0.01 cm4 is refused at the compute, naming the field: a beam of 999 999 999
// mm draws its supports on top of one another, and a J of 1e-38 prints a
// deflection of 0.
TEST(Belkac_dane, absurd_lengths_and_second_moments_are_refused_where_typed) {
    aplikacja();
    core::Separator_zakresowy sep('.');
    Okno_danych o;
    ScriptedPort port;
    Belkac_dane okno(o.m, port);
    auto* L = okno.findChild<QLineEdit*>("Text1");
    for (const char* t : {"999999999", "0.5", "8o00"}) {
        SCOPED_TRACE(t);
        L->setText(t);
        port.oczekuj_komunikatu("UWAGA", "Długość całkowita belki: ");
        okno.Text1_LostFocus();
        EXPECT_EQ(app::belka::Belka_programu().Polozenia_podpor[6], 8);
        EXPECT_EQ(L->text(), "8 000");
    }
    L->setText("8 000");
    okno.Text1_LostFocus();
    okno.findChild<QLineEdit*>("Text2")->setText("0.001");
    port.oczekuj_komunikatu("UWAGA", "Moment bezwładności: 0.001 cm⁴ nie jest przyjmowane");
    okno.cmdOblicz_Click();
}
