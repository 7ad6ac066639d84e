// The frame-column dialogs offscreen: the end conditions (Vq_GL1A), the
// girders (Vq_GL2A) and the girder section chooser (Vq_GL3), each opened
// by the one before it through the port, as the program opens them.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "../app/window_support.h"
#include "app/choosers/gz5.h"
#include "app/choosers/vq_gl3.h"
#include "app/core/controls.h"
#include "app/qt_port.h"
#include "app/registry.h"
#include "app/stability/vq_gl1a.h"
#include "app/stability/vq_gl2a.h"
#include "core/model.h"
#include "scripted_port.h"
#include "section/catalogue.h"

namespace {

using testing_support::ScriptedPort;

template <class T>
T* znajdz(QWidget& w, const char* nazwa) {
    T* c = w.findChild<T*>(nazwa);
    EXPECT_NE(c, nullptr) << nazwa;
    return c;
}

void wpisz(QWidget& w, const char* nazwa, const char* tekst) { znajdz<QLineEdit>(w, nazwa)->setText(tekst); }

// Chooses a family from the menu and the entry of the list that reads `pozycja`.
void wybierz_profil(Vq_GL3& g, const char* rodzina, const QString& pozycja) {
    g.mnuPrzekroj_Click();
    QAction* a = g.akcja(rodzina);
    ASSERT_NE(a, nullptr) << rodzina;
    a->trigger();
    auto* lista = znajdz<QComboBox>(g, "cmbProfil");
    const int i = lista->findText(pozycja);
    ASSERT_GE(i, 0) << pozycja.toStdString();
    lista->setCurrentIndex(i);
}

// The catalogue row of a family file whose list entry ends in `nazwa`.
section::Wiersz_dwuteownika wiersz(const std::string& plik, const std::string& nazwa) {
    auto w = core::czytaj_wiersze(core::plik_programu(plik)).value();
    section::Wiersz_dwuteownika d;
    for (std::size_t i = 2; i < w.size(); ++i)
        if (w[i].size() >= nazwa.size() && w[i].compare(w[i].size() - nazwa.size(), nazwa.size(), nazwa) == 0) {
            EXPECT_TRUE(section::Czytaj_wiersz_dwuteownika(w[i], d));
            return d;
        }
    ADD_FAILURE() << nazwa << " not in " << plik;
    return d;
}

// Saves a picture of the window for a person to look at, when asked to.
void zrzut(QWidget& w, const QString& nazwa) {
    const char* cel = std::getenv("QUORZEL_GRABS");
    if (!cel) return;
    w.show();
    QApplication::processEvents();
    w.grab().save(QString("%1/%2.png").arg(cel, nazwa));
    w.hide();
}

class Okna_ramy : public ::testing::Test {
protected:
    // A folder of each test's own: the tests run side by side.
    Okna_ramy() : folder_(std::string("okna_ramy_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        window_support::aplikacja();
        section::Czytaj_indeks_katalogu(m);
        m.Wlasciwosci.Jy = 2000;
        m.Wlasciwosci.Jz = 500;
    }
    window_support::Folder_programu folder_;
    core::Model m;
};

}  // namespace

TEST_F(Okna_ramy, AreRegisteredByName) {
    for (const char* n : {"Vq_GL1A", "Vq_GL2A", "Vq_GL3"}) EXPECT_NE(app::znajdz_okno(n), nullptr) << n;
}

TEST_F(Okna_ramy, TwoCatalogueGirdersAtTheTopOfAClampedColumn) {
    // Plane xz; clamped base (picture 2) and two girders at end 1, both
    // from the catalogue: HEB 200 over 6000 mm with a fixed far end, IPE
    // 400 turned a quarter (its Iz) over 4500 mm, pinned.
    // Published: HEB 200 Iy = 5696 cm4, IPE 400 Iz = 1318 cm4; the field
    // shows them as they are (5 696.2 and 1 317.8), and stores them so.
    ScriptedPort port;
    m.Plaszczyzna_wyboczenia = 0;
    m.Obrazek_konca2_plaszczyzny[0] = 2;
    m.Rygle_konca_plaszczyzny[0] = {1, 0};
    auto gl3 = [&](const char* rodzina, const char* pozycja) {
        return [&, rodzina, pozycja](core::Model& model) {
            Vq_GL3 g(model, port);
            wybierz_profil(g, rodzina, pozycja);
            g.cmdOK_Click();
            EXPECT_EQ(g.result(), QDialog::Accepted);
        };
    };
    port.oczekuj_okna("Vq_GL2A", [&](core::Model& model) {
        EXPECT_EQ(model.Rygle_do_wpisania, 1);
        EXPECT_EQ(model.Uklad_rygli, 2);
        Vq_GL2A d(model, port);
        EXPECT_EQ(znajdz<QLabel>(d, "Label1")->text(), QString::fromUtf8("Koniec 1 (górny)"));
        EXPECT_EQ(znajdz<QLabel>(d, "Label2")->text(), QString::fromUtf8("Pierwszy rygiel"));
        d.cmdObliczJ_Click();
        EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), "5 696.2");  // shown and stored as it is
        EXPECT_FALSE(znajdz<QCheckBox>(d, "chkObrot")->isHidden());
        wpisz(d, "Text1(0)", "6000");
        znajdz<QRadioButton>(d, "Option2")->setChecked(true);
        d.cmdOK_Click();
        EXPECT_EQ(znajdz<QLabel>(d, "Label2")->text(), QString::fromUtf8("Drugi rygiel"));
        d.cmdObliczJ_Click();
        auto* obrot = znajdz<QCheckBox>(d, "chkObrot");
        obrot->setChecked(true);
        d.chkObrot_Click();
        EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), "1 317.8");
        wpisz(d, "Text1(0)", "4 500");
        znajdz<QRadioButton>(d, "Option1")->setChecked(true);
        d.cmdOK_Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    port.oczekuj_okna("Vq_GL3", gl3("mnuHEB", " HEB 200"));
    port.oczekuj_okna("Vq_GL3", gl3("mnuDwutipe", "IPE400"));

    Vq_GL1A w(m, port);
    EXPECT_TRUE(znajdz<QGroupBox>(w, "fraDolr")->isHidden());
    w.cmdOK_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_RYGLE);

    const auto& b = m.Wyboczenie;
    EXPECT_EQ(b.Podparcie_konca2[0], 2);
    EXPECT_EQ(b.Rygle_konca1[0], 2);
    EXPECT_EQ(b.Rygle_konca2[0], 0);
    EXPECT_FLOAT_EQ(b.Dlugosc_rygla[0][0], 6000);
    EXPECT_FLOAT_EQ(b.J_rygla[0][0], static_cast<float>(wiersz("dheb.WAL", " 200").Iy));
    EXPECT_NEAR(b.J_rygla[0][0], 5696, 5696 * 0.001);
    EXPECT_EQ(b.Koniec_rygla[0][0], 2);
    EXPECT_FLOAT_EQ(b.Dlugosc_rygla[1][0], 4500);
    EXPECT_FLOAT_EQ(b.J_rygla[1][0], static_cast<float>(wiersz("dipe.WAL", "400").Iz));
    EXPECT_NEAR(b.J_rygla[1][0], 1318, 1318 * 0.001);
    EXPECT_EQ(b.Koniec_rygla[1][0], 1);
    // The other plane is not touched; the last girder is offered next time.
    EXPECT_EQ(b.Rygle_konca1[1], 0);
    EXPECT_FLOAT_EQ(m.Ostatni_rygiel_L, 4500);
    EXPECT_EQ(m.Ostatni_rygiel_utw, 0);
    EXPECT_EQ(m.Rygle_konca_plaszczyzny[0][0], 1);
    EXPECT_EQ(folder_.wiersze("hmsys.slu").size(), 29u);
}

TEST_F(Okna_ramy, GirdersAtBothEndsFillFourSlotsInOrder) {
    // Picture 0 with two girders at each end: Uklad_rygli 6, slots 0..3.
    ScriptedPort port;
    m.Plaszczyzna_wyboczenia = 1;
    m.Rygle_konca_plaszczyzny[1] = {1, 1};
    port.oczekuj_okna("Vq_GL2A", [&](core::Model& model) {
        EXPECT_EQ(model.Uklad_rygli, 6);
        Vq_GL2A d(model, port);
        const char* koniec[] = {"Koniec 1 (górny)", "Koniec 1 (górny)", "Koniec 2 (dolny)", "Koniec 2 (dolny)"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(d.slot(), k);
            EXPECT_EQ(znajdz<QLabel>(d, "Label1")->text(), koniec[k]);
            wpisz(d, "Text1(0)", std::to_string(1000 * (k + 1)).c_str());
            wpisz(d, "Text1(1)", std::to_string(100 * (k + 1)).c_str());
            d.cmdOK_Click();
        }
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    Vq_GL1A w(m, port);
    EXPECT_FALSE(znajdz<QGroupBox>(w, "fraDolr")->isHidden());
    EXPECT_TRUE(znajdz<QRadioButton>(w, "Option4")->isChecked());
    w.cmdOK_Click();
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_RYGLE);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[k][1], 1000.0f * (k + 1));
        EXPECT_FLOAT_EQ(m.Wyboczenie.J_rygla[k][1], 100.0f * (k + 1));
        EXPECT_EQ(m.Wyboczenie.Koniec_rygla[k][1], 1);
        EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[k][0], 0);
    }
    EXPECT_EQ(m.Wyboczenie.Rygle_konca2[1], 2);
}

TEST_F(Okna_ramy, EndConditionRefusalsAndCancel) {
    // Picture 1 remembered in this plane, then picture 0: the end-2 count
    // is chosen (one girder), not left empty.
    ScriptedPort port;
    m.Obrazek_konca2_plaszczyzny = {1, 1};
    Vq_GL1A w(m, port);
    // The pictures come from the program folder, one for every case.
    for (const char* n : {"Picture2(0)", "Picture2(1)", "Picture2(2)", "Picture2(6)", "Picture2(9)"})
        EXPECT_FALSE(znajdz<app::Obrazek>(w, n)->pixmap().isNull()) << n;
    EXPECT_EQ(znajdz<app::Obrazek>(w, "Picture2(1)")->frameStyle(), QFrame::Box | QFrame::Plain);
    w.Picture2_Click(9);
    w.Picture2_Click(0);
    EXPECT_FALSE(znajdz<QGroupBox>(w, "fraDolr")->isHidden());
    EXPECT_FALSE(znajdz<QGroupBox>(w, "fraGorar")->isHidden());
    EXPECT_EQ(znajdz<app::Obrazek>(w, "Picture2(9)")->frameStyle(), QFrame::NoFrame);
    EXPECT_TRUE(znajdz<QRadioButton>(w, "Option3")->isChecked());
    EXPECT_EQ(m.Obrazek_konca2_plaszczyzny[m.Plaszczyzna_wyboczenia == 1 ? 1 : 0], 0);
    // With neither end-1 count chosen, OK asks for one.
    znajdz<QRadioButton>(w, "Option1")->setAutoExclusive(false);
    znajdz<QRadioButton>(w, "Option1")->setChecked(false);
    znajdz<QRadioButton>(w, "Option2")->setChecked(false);
    port.oczekuj_komunikatu("UWAGA",
                            QString::fromUtf8("Określ liczbę rygli na końcu 1 (górnym) elementu").toStdString());
    w.cmdOK_Click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    w.reject();
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_ANULOWANE);
}

TEST_F(Okna_ramy, SteppedColumnBackKeepsTheDialogAndComputeClosesIt) {
    ScriptedPort port;
    Vq_GL1A w(m, port);
    w.Picture2_Click(7);
    EXPECT_TRUE(znajdz<QGroupBox>(w, "fraGorar")->isHidden());
    port.oczekuj_okna("Slup2odc", [](core::Model& model) {
        EXPECT_EQ(model.Slup2_powrot, 0);
        EXPECT_EQ(model.Warunki_koncow[1], 7);
        model.Slup2_powrot = 1;
    });
    w.cmdOK_Click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_ANULOWANE);
    port.oczekuj_okna("Slup2odc", [](core::Model& model) { model.Wyboczenie.Mi[0] = 1.9f; });
    w.cmdOK_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_SLUP2);
}

TEST_F(Okna_ramy, GirderChecksAndTheEnglishSecondGirderGoesToSlotTwo) {
    ScriptedPort port;
    m.jezyk = 1;
    m.Uklad_rygli = 3;
    m.Rygle_do_wpisania = 1;
    Vq_GL2A d(m, port);
    EXPECT_EQ(d.windowTitle(), "Girders of the frame member - plane xz (buckling about y)");
    EXPECT_EQ(znajdz<QLabel>(d, "Label1")->text(), "End 1 (top)");
    wpisz(d, "Text1(0)", "99");
    wpisz(d, "Text1(1)", "10");
    port.oczekuj_komunikatu("WARNING", "Wrong girder length");
    d.cmdOK_Click();
    wpisz(d, "Text1(0)", "100");
    wpisz(d, "Text1(1)", "9,99");
    port.oczekuj_komunikatu("WARNING", "Wrong second moment of area of the girder");
    d.cmdOK_Click();
    // A field that holds no number, or a number that reads two ways, is
    // refused with the field named ("12,500" cm4 was once taken as 12.5).
    wpisz(d, "Text1(1)", "1o");
    port.oczekuj_komunikatu("WARNING", "Girder second moment of area: the text typed is not a number");
    d.cmdOK_Click();
    wpisz(d, "Text1(1)", "12,500");
    port.oczekuj_komunikatu("WARNING",
                            "Girder second moment of area: \"12,500\" reads two ways: write 12500 or 12.500");
    d.cmdOK_Click();
    EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[0][0], 0);
    wpisz(d, "Text1(1)", "10");
    d.cmdOK_Click();
    EXPECT_EQ(d.slot(), 2);
    EXPECT_EQ(znajdz<QLabel>(d, "Label1")->text(), "End 2 (bottom)");
    EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(0)")->text(), "100");
    d.cmdOK_Click();
    EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[0][0], 100);
    EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[2][0], 100);
    EXPECT_FLOAT_EQ(m.Wyboczenie.J_rygla[2][0], 10);
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_RYGLE);
    // Escape leaves a girder dialog as its Cancel does: back to the end
    // conditions, the girders not entered.
    Vq_GL2A e(m, port);
    e.reject();
    EXPECT_EQ(e.result(), QDialog::Rejected);
    EXPECT_TRUE(e.isHidden());
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_ANULOWANE);
}

TEST_F(Okna_ramy, TubeGivesItsSecondMomentAndABuiltUpGirderLeavesTheFieldEmpty) {
    // After HEB 200 the chooser gives a tube 200 x 8: pi (200^4 - 184^4)
    // / 64 = 2227.4 cm4, shown as 2227; then a box of two channels whose
    // built-up chooser gives no second moment: the field is left empty for
    // typing.
    ScriptedPort port;
    m.Uklad_rygli = 1;
    Vq_GL2A d(m, port);
    port.oczekuj_okna("Vq_GL3", [&](core::Model& model) {
        Vq_GL3 g(model, port);
        wybierz_profil(g, "mnuHEB", " HEB 200");
        g.cmbProfil_LostFocus();
        EXPECT_TRUE(g.akcja("mnuRura")->isEnabled());
        g.mnuPrzekroj_Click();
        g.akcja("mnuRura")->trigger();
        EXPECT_EQ(znajdz<QLabel>(g, "Label2(0)")->text(), QString::fromUtf8("Średnica D[mm]"));
        EXPECT_FALSE(znajdz<QLabel>(g, "Picture2")->pixmap().isNull());
        // A sketch missing from the program folder shows nothing.
        std::filesystem::remove(folder_.sciezka() / "Hmdtss.bmp");
        g.mnuPrzekroj_Click();
        g.akcja("mnuSpawany")->trigger();
        g.Picture1_Click(0);
        EXPECT_TRUE(znajdz<QLabel>(g, "Picture2")->pixmap().isNull());
        g.mnuPrzekroj_Click();
        g.akcja("mnuRura")->trigger();
        g.cmdOK_Click();
        EXPECT_EQ(g.result(), QDialog::Accepted);
    });
    d.cmdObliczJ_Click();
    EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), "2 227.4446");
    EXPECT_EQ(m.Kod_rygla, "rura");

    port.oczekuj_okna("Vq_GL3", [&](core::Model& model) {
        Vq_GL3 g(model, port);
        wybierz_profil(g, "mnuHEB", " HEB 200");
        g.cmbProfil_LostFocus();
        g.mnuPrzekroj_Click();
        g.akcja("mnuSpawany")->trigger();
        EXPECT_TRUE(znajdz<QPushButton>(g, "cmdOK")->isHidden());
        port.oczekuj_komunikatu("Quorzel", QString::fromUtf8("Wybierz typ ceowników").toStdString());
        port.oczekuj_okna("GZ5C", [](core::Model& mm) {
            // The built-up chooser leaves the channel's row and the name.
            mm.WSKr[3] = core::int16{1};
            mm.WSKr[4] = core::int16{5};
            mm.Vq_GL3_Label4 = "Skrzynka z 120";
        });
        g.Picture1_Click(6);
        EXPECT_EQ(znajdz<QLabel>(g, "Label4")->text(), "Skrzynka z 120");
        EXPECT_FALSE(znajdz<QLabel>(g, "Picture1(6)")->isHidden());
        EXPECT_TRUE(znajdz<QLabel>(g, "Picture1(7)")->isHidden());
        g.cmdOK_Click();
        EXPECT_EQ(g.result(), QDialog::Accepted);
    });
    d.cmdObliczJ_Click();
    EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), "");
    EXPECT_TRUE(znajdz<QCheckBox>(d, "chkObrot")->isHidden());
    EXPECT_EQ(std::get<core::int16>(m.WSKr[2]), 28);
}

TEST_F(Okna_ramy, BuiltUpGirdersGiveTheGirderDialogTheirSecondMoments) {
    // Through the real built-up chooser, from the shipped catalogue
    // (worked by hand from the rows):
    // - box of two UPN 200 (Cnor.WAL row 9: b 7.5, A 32.185, Iy 1910.9,
    //   Iz 147.76, e 2.0145): Jy = 2 x 1910.9 = 3821.8, Jz = 2 (147.76 +
    //   32.185 x (7.5 - 2.0145)^2) = 2 (147.76 + 968.47) = 2232.46 cm4;
    // - cross of two IPE 200 (dipe.WAL row 7: h 20, b 10, tw 0.56, tf 0.85,
    //   r 1.2, A 28.484, Iy 1943.2, Iz 142.37): Jy = Iy + Iz = 2085.57; the
    //   half's first moment S = 10 x 0.85 x 9.575 + 0.56 x 9.15^2 / 2 +
    //   2 (1 - pi/4) 1.44 (9.15 - 0.22337 x 1.2) = 81.3875 + 23.4423 +
    //   5.4896 = 110.319 cm3, Jz = 2085.57 + 2 x 110.319 x 0.56 + 28.484 x
    //   0.56^2 / 4 = 2085.57 + 123.557 + 2.233 = 2211.36 cm4.
    // The field shows Jy, and Jz when "Obrót o 90 stopni" is ticked.
    struct Przypadek {
        int obrazek;
        const char* komunikat;
        const char* rodzina;
        const char* pozycja;
        const char* nazwa;
        int kod;
        double Jy, Jz;
        const char *pole_y, *pole_z;
    };
    const Przypadek przypadki[] = {
        {6, "Wybierz typ ceowników", "mnucnor", " 200", "Skrzynka z 2 × UPN 200, J = 3822 cm4", 28, 3821.8, 2232.46,
         "3 821.8", "2 232.459"},
        {7, "Wybierz typ dwuteowników", "mnudipe", "IPE200", "Krzyżak z 2 × IPE200, J = 2086 cm4", 29, 2085.57, 2211.36,
         "2 085.57", "2 211.3608"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rodzina);
        ScriptedPort port;
        core::Model k = m;
        k.Uklad_rygli = 1;
        Vq_GL2A d(k, port);
        port.oczekuj_okna("Vq_GL3", [&](core::Model& model) {
            Vq_GL3 g(model, port);
            wybierz_profil(g, "mnuHEB", " HEB 200");
            g.cmbProfil_LostFocus();
            g.mnuPrzekroj_Click();
            g.akcja("mnuSpawany")->trigger();
            auto gz5c = [&](bool ok) {
                return [&, ok](core::Model& mm) {
                    Okno_gz5 w(mm, port, choosers::Gz5::C);
                    w.show();
                    w.findChild<QAction*>(p.rodzina)->trigger();
                    auto* lista = znajdz<QComboBox>(w, "cmbProfil");
                    lista->setCurrentIndex(lista->findText(QString::fromUtf8(p.pozycja)));
                    if (ok) znajdz<QPushButton>(w, "cmdOK")->click();
                    else w.close();  // the close box cancels
                };
            };
            port.oczekuj_komunikatu("Quorzel", QString::fromUtf8(p.komunikat).toStdString());
            port.oczekuj_okna("GZ5C", gz5c(true));
            g.Picture1_Click(p.obrazek);
            EXPECT_EQ(znajdz<QLabel>(g, "Label4")->text(), QString::fromUtf8(p.nazwa));
            // Opened again and cancelled: the choice made stays.
            port.oczekuj_komunikatu("Quorzel", QString::fromUtf8(p.komunikat).toStdString());
            port.oczekuj_okna("GZ5C", gz5c(false));
            g.Picture1_Click(p.obrazek);
            EXPECT_EQ(znajdz<QLabel>(g, "Label4")->text(), QString::fromUtf8(p.nazwa));
            g.cmdOK_Click();
            EXPECT_EQ(g.result(), QDialog::Accepted);
        });
        d.cmdObliczJ_Click();
        EXPECT_EQ(std::get<core::int16>(k.WSKr[2]), p.kod);
        EXPECT_NEAR(k.Jy_rygla, p.Jy, 0.01);
        EXPECT_NEAR(k.Jz_rygla, p.Jz, 0.01);
        EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), p.pole_y);
        auto* obrot = znajdz<QCheckBox>(d, "chkObrot");
        EXPECT_FALSE(obrot->isHidden());
        obrot->setChecked(true);
        d.chkObrot_Click();
        EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), p.pole_z);
        obrot->setChecked(false);
        d.chkObrot_Click();
        EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), p.pole_y);
    }
}

TEST_F(Okna_ramy, EscapeInTheChooserLeavesTheGirderAsItWas) {
    ScriptedPort port;
    m.Uklad_rygli = 1;
    m.Kod_rygla = "dheb";
    m.WSKr[1] = core::int16{1};
    m.WSKr[4] = core::int16{6};
    m.Jy_rygla = 5696;
    Vq_GL2A d(m, port);
    wpisz(d, "Text1(1)", "777");
    port.oczekuj_okna("Vq_GL3", [&](core::Model& model) {
        Vq_GL3 g(model, port);
        wybierz_profil(g, "mnuDwutipe", "IPE400");
        g.reject();
    });
    d.cmdObliczJ_Click();
    EXPECT_EQ(znajdz<QLineEdit>(d, "Text1(1)")->text(), "777");
    EXPECT_EQ(m.Kod_rygla, "dheb");
    EXPECT_EQ(std::get<core::int16>(m.WSKr[4]), 6);
    EXPECT_FLOAT_EQ(m.Jy_rygla, 5696);
}

TEST_F(Okna_ramy, ChooserOkMessages) {
    ScriptedPort port;
    Vq_GL3 g(m, port);
    port.oczekuj_komunikatu("UWAGA",
                            QString::fromUtf8("Musisz wskazać typ przekroju\r\n(użyj menu Przekrój)").toStdString());
    g.cmdOK_Click();
    g.mnuPrzekroj_Click();
    g.akcja("mnuHP")->trigger();
    EXPECT_EQ(znajdz<QLabel>(g, "Label2(0)")->text(), "Dwuteownik HP");
    EXPECT_EQ(znajdz<QComboBox>(g, "cmbProfil")->count(), m.GdzieHD - m.GdzieHP);
    port.oczekuj_komunikatu("UWAGA", QString::fromUtf8("Musisz wybrać profil!").toStdString());
    g.cmdOK_Click();
    EXPECT_EQ(g.result(), QDialog::Rejected);
    // "inne HE" lists the rows before the HEC block only.
    g.mnuPrzekroj_Click();
    g.akcja("mnuHEin")->trigger();
    EXPECT_EQ(znajdz<QComboBox>(g, "cmbProfil")->count(), m.GdzieHEC);
}

// The greyed items (rolled channels, tees, angles: no girder catalogue)
// say why when pointed at, in the window's language; their menus show tool
// tips, which Qt menus do not by default.
TEST_F(Okna_ramy, GreyedChooserItemsSayWhy) {
    for (core::int16 jezyk : {core::int16{0}, core::int16{1}}) {
        SCOPED_TRACE(jezyk);
        m.jezyk = jezyk;
        ScriptedPort port;
        Vq_GL3 g(m, port);
        const QString powod =
            jezyk == 1 ? QString(
                             "Not offered for a girder (no catalogue).\nChoose a rolled I-section, a tube, a "
                             "welded or a multi-chord section.")
                       : QString::fromUtf8(
                             "Niedostępne dla rygla (brak katalogu).\nWybierz dwuteownik, rurę, przekrój "
                             "spawany lub wielogałęziowy.");
        EXPECT_EQ(Vq_GL3::Powod_szarej_pozycji(jezyk), powod);
        for (const char* n : {"mnuCeown", "mnuCeoNorm", "mnuCeoPoc", "mnuCeoEkon", "mnuCrow", "mnuTeoInor", "mnuTeoIP",
                              "mnuTeoIPE", "mnuTeoHEB", "mnuTeowys", "mnuKatrown", "mnuKatnierow"}) {
            QAction* a = g.akcja(n);
            ASSERT_NE(a, nullptr) << n;
            EXPECT_FALSE(a->isEnabled()) << n;
            EXPECT_EQ(a->toolTip(), powod) << n;
        }
        for (const char* n : {"mnuWalcowany", "mnuTeowy", "mnuKatown"}) {
            auto* menu = g.findChild<QMenu*>(n);
            ASSERT_NE(menu, nullptr) << n;
            EXPECT_TRUE(menu->toolTipsVisible()) << n;
        }
        // An item that can be chosen carries no such text.
        EXPECT_NE(g.akcja("mnuRura")->toolTip(), powod);
    }
}

TEST_F(Okna_ramy, Grabs) {
    // Pictures for a person to look at (QUORZEL_GRABS=folder).
    for (int jezyk = 0; jezyk < 2; ++jezyk) {
        const QString j = jezyk ? "en" : "pl";
        ScriptedPort port;
        core::Model k = m;
        k.jezyk = static_cast<core::int16>(jezyk);
        Vq_GL1A w(k, port);
        zrzut(w, "vq_gl1a_" + j);
        w.Picture2_Click(8);
        zrzut(w, "vq_gl1a_slup2_" + j);
        k.Ostatni_rygiel_L = 6000;
        k.Ostatni_rygiel_J = 5696;
        k.Uklad_rygli = 1;
        Vq_GL2A d(k, port);
        zrzut(d, "vq_gl2a_" + j);
        Vq_GL3 g(k, port);
        wybierz_profil(g, "mnuHEB", " HEB 200");
        zrzut(g, "vq_gl3_lista_" + j);
        g.mnuPrzekroj_Click();
        g.mnuSpawany_Click();
        zrzut(g, "vq_gl3_spawane_" + j);
        g.Picture1_Click(1);
        zrzut(g, "vq_gl3_dtsn_" + j);
        // A box of two channels and a cross of two I-sections: the
        // built-up chooser in girder mode, then the girder chooser naming
        // the girder.
        struct Zbudowany {
            int obrazek;
            const char *komunikat, *rodzina, *pozycja, *nazwa, *name, *plik;
        };
        for (const Zbudowany& z :
             {Zbudowany{6, "Wybierz typ ceowników", "mnucnor", " 200", "Skrzynka z 2 × UPN 200, J = 3822 cm4",
                        "Box of 2 × UPN 200, J = 3822 cm4", "skrzynka"},
              Zbudowany{7, "Wybierz typ dwuteowników", "mnudipe", "IPE200", "Krzyżak z 2 × IPE200, J = 2086 cm4",
                        "Cross of 2 × IPE200, J = 2086 cm4", "krzyzak"}}) {
            Vq_GL3 b(k, port);
            wybierz_profil(b, "mnuHEB", " HEB 200");
            b.cmbProfil_LostFocus();
            b.mnuPrzekroj_Click();
            b.mnuSpawany_Click();
            port.oczekuj_komunikatu("Quorzel", QString::fromUtf8(z.komunikat).toStdString());
            port.oczekuj_okna("GZ5C", [&](core::Model& mm) {
                Okno_gz5 w(mm, port, choosers::Gz5::C);
                zrzut(w, QString("gz5c_%1_").arg(z.plik) + j);
                w.findChild<QAction*>(z.rodzina)->trigger();
                auto* lista = znajdz<QComboBox>(w, "cmbProfil");
                lista->setCurrentIndex(lista->findText(z.pozycja));
                zrzut(w, QString("gz5c_%1_lista_").arg(z.plik) + j);
                w.show();
                znajdz<QPushButton>(w, "cmdOK")->click();
            });
            b.Picture1_Click(z.obrazek);
            EXPECT_EQ(znajdz<QLabel>(b, "Label4")->text(), QString::fromUtf8(jezyk == 1 ? z.name : z.nazwa));
            zrzut(b, QString("vq_gl3_%1_").arg(z.plik) + j);
        }
    }
}

TEST_F(Okna_ramy, OpenedByNameTheDialogsNestAndCloseTogether) {
    // Through the program's own port: Vq_GL1A opens Vq_GL2A, which opens
    // Vq_GL3; the girder's OK closes the girder dialog and the end
    // conditions with it.
    app::QtPort port;
    m.Obrazek_konca2_plaszczyzny = {1, 1};
    m.Rygle_konca_plaszczyzny = {};
    std::vector<std::string> widziane;
    // Each step schedules the next before it acts, as the step may open a
    // nested modal window (a timer does not fire again inside its own slot).
    bool dalej = true;
    std::function<void()> krok = [&] {
        if (!dalej) return;
        QTimer::singleShot(20, krok);
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        const std::string n = w->objectName().toStdString();
        if (widziane.empty() || widziane.back() != n) widziane.push_back(n);
        if (auto* a = qobject_cast<Vq_GL1A*>(w)) a->cmdOK_Click();
        else if (auto* g = qobject_cast<Vq_GL3*>(w)) {
            wybierz_profil(*g, "mnuHEB", " HEB 200");
            g->cmdOK_Click();
        } else if (auto* d = qobject_cast<Vq_GL2A*>(w)) {
            if (d->findChild<QLineEdit*>("Text1(1)")->text() != "5 696.2") d->cmdObliczJ_Click();
            else {
                d->findChild<QLineEdit*>("Text1(0)")->setText("5000");
                d->cmdOK_Click();
            }
        }
    };
    QTimer::singleShot(20, krok);
    port.okno_modalne("Vq_GL1A", m);
    dalej = false;
    // Let the step still scheduled run out while its locals live.
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < 80) QApplication::processEvents();
    EXPECT_EQ(widziane, (std::vector<std::string>{"Vq_GL1A", "Vq_GL2A", "Vq_GL3", "Vq_GL2A"}));
    EXPECT_EQ(m.Wynik_ramy, core::WYNIK_RAMY_RYGLE);
    EXPECT_EQ(m.Wyboczenie.Podparcie_konca2[0], 1);
    EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[0][0], 5000);
    EXPECT_FLOAT_EQ(m.Wyboczenie.J_rygla[0][0], 5696.2f);  // HEB 200 Iy as the catalogue gives it
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Every key reaches the field; the OK refuses what is no number.
TEST_F(Okna_ramy, EveryKeyReachesAField) {
    ScriptedPort port;
    m.Uklad_rygli = 1;
    Vq_GL2A d(m, port);
    auto* pole = znajdz<QLineEdit>(d, "Text1(0)");
    pole->clear();
    for (QChar c : QString("1a2,5 x")) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pole, &k);
    }
    EXPECT_EQ(pole->text(), "1a2,5 x");
    EXPECT_EQ(port.sygnaly, 0);
}
