// The beam report pair and the beam windows, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "../report/folder_testowy.h"
#include "app/beam/belka_dodaj.h"
#include "app/beam/belka_edytuj.h"
#include "app/beam/belka_okna.h"
#include "app/beam/belka_wync.h"
#include "app/beam/belkac_dane.h"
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
std::unique_ptr<beam::Belka> policzona() {
    auto b = belka(8, beam::KONIEC_UTWIERDZ, beam::KONIEC_PRZEGUB, {4});
    ciagle(*b, 10, 10, 0, 8, 1.35f);
    sila(*b, 20, 2, 1.5f);
    ScriptedPort port;
    beam::Wynik_analizy w;
    EXPECT_TRUE(beam::Analiza_belki(*b, 8, 1000, port, w));
    return b;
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
    auto b = policzona();
    ScriptedPort port;
    ASSERT_TRUE(report::Belka_mod::Pisz_raport_belki(model(), *b, port, f.d, CHWILA));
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
    EXPECT_TRUE(zawiera(raport, "L  = 8 000 mm"));
    EXPECT_TRUE(zawiera(raport, "J = 1 000,0 cm"));  // and the superscript 4
    EXPECT_TRUE(zawiera(raport, "E  = 210 GPa"));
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
    // Reactions of the design case at 214 + 4.5 k, numbered over the
    // supported nodes: three here.
    EXPECT_TRUE(zawiera(raport, "3,7.,218.5,1,,3.5,1.,0.,0,0,0,400,5"));
    EXPECT_TRUE(zawiera(raport, "3,7.,227.5,1,,3.5,1.,0.,0,0,0,400,5"));
    EXPECT_FALSE(zawiera(raport, "3,7.,232.0,1,,3.5,1.,0.,0,0,0,400,5"));
    size_t r1 = 0;
    for (const auto& w : raport)
        if (w.rfind("R1 = ", 0) == 0) r1++;
    EXPECT_EQ(r1, 1u);
}

TEST(Pisz_raport_belki, without_tlogo_cfg_the_header_has_no_logo) {
    Folder_testowy f("quorzel_belka_raport_bez_logo");
    auto b = policzona();
    ScriptedPort port;
    ASSERT_TRUE(report::Belka_mod::Pisz_raport_belki(model(), *b, port, f.d, CHWILA));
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
        {beam::Rodzaj_obciazenia::Sila, "-5", "Współczynnik obciążenia 1 poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "0", "Współczynnik obciążenia 1 poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "0.5", "Współczynnik obciążenia 1 poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "1e30", "Współczynnik obciążenia 1 poza zakresem <0.8 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Sila, "0.8", nullptr},
        {beam::Rodzaj_obciazenia::Moment, "2.01", "Współczynnik obciążenia 1 poza zakresem <0.1 .. 2.0>."},
        {beam::Rodzaj_obciazenia::Moment, "0", "Współczynnik obciążenia 1 poza zakresem <0.1 .. 2.0>."},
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
    EXPECT_EQ(okno.findChild<QLabel*>("Label5(1)")->text(), "R2 = 50.0 kN");
    EXPECT_EQ(okno.findChild<QLabel*>("Label2(1)")->text(), "Min. moment zginający = -20.00 kNm");
    EXPECT_FALSE(okno.findChild<QLabel*>("pctWyniki")->pixmap().isNull());
    // The diagrams are drawn in memory; the report's pictures wait until a
    // report is asked for.
    EXPECT_FALSE(std::filesystem::exists(f.d / "belka1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(f.d / "belka2.bmp"));
}

TEST(Belka_wync, the_deflections_shown_and_reported_are_exact) {
    // E = 21000 kN/cm2, deflections characteristic, shown in cm downward.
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
        {"moment at mid-span", 4, 10, beam::KONIEC_PRZEGUB, "Maksymalne ugięcie = 6.11 cm",
         "Minimalne  ugięcie  =  -6.11 cm", "max.: 6.11 cm     min.: -6.11 cm"},
        {"clamped beam lifted", 6, 100, beam::KONIEC_UTWIERDZ, "Maksymalne ugięcie = 0.00 cm",
         "Minimalne  ugięcie  =  -8.36 cm", "max.: 0.00 cm     min.: -8.36 cm"},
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
        EXPECT_EQ(okno.findChild<QLabel*>("Label3(0)")->text().toStdString(), p.max);
        EXPECT_EQ(okno.findChild<QLabel*>("Label3(1)")->text().toStdString(), p.min);
        ASSERT_TRUE(report::Belka_mod::Pisz_raport_belki(m, *b, port, f.d, CHWILA));
        EXPECT_TRUE(zawiera(wiersze(f.czytaj("SCRATCH.wyd")), p.raport));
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
