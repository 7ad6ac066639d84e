// The built-up profile choosers as windows, offscreen: the girder's box of
// two channels and cross of two I-sections chosen and named from the
// shipped catalogue, OK without a choice, and Escape and the close box
// leaving the model as it was. Second moments worked out by hand.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cstdlib>

#include "app/choosers/gz5.h"
#include "app/registry.h"
#include "core/model.h"
#include "folder_katalogu.h"
#include "scripted_port.h"
#include "section/catalogue.h"

using testing_support::ScriptedPort;

namespace {

double el(const std::array<core::Tagged, 17>& d, int k) {
    const core::Tagged& t = d[static_cast<std::size_t>(k)];
    if (const auto* i = std::get_if<core::int16>(&t)) return *i;
    if (const auto* f = std::get_if<float>(&t)) return *f;
    return 0;
}

struct Z_danymi {
    folder_katalogu::Folder f;
    core::Model m;
    Z_danymi() {
        for (const char* p : {"Katalog.WAL", "DHin.WAL", "Cnor.WAL", "Krow.WAL", "knro.wal", "dipe.WAL", "dheb.WAL",
                              "ceko.WAL", "crow.WAL", "cnop.WAL"})
            f.z_danych(p);
        EXPECT_TRUE(section::Czytaj_indeks_katalogu(m));
    }
};

QAction* akcja(QWidget& w, const char* nazwa) {
    QAction* a = w.findChild<QAction*>(nazwa);
    EXPECT_NE(a, nullptr) << nazwa;
    return a;
}

QAction* powod(QWidget& w, const char* menu) { return w.findChild<QAction*>(QString(menu) + "_powod"); }

// A menu that serves the window's shape: it opens on its families, with
// no reason above them.
bool menu_czynne(QWidget& w, const char* nazwa) {
    QMenu* m = w.findChild<QMenu*>(nazwa);
    QAction* p = powod(w, nazwa);
    return m && p && m->menuAction()->isEnabled() && !p->isVisible();
}

// A greyed menu: it still opens (a menu bar shows no tool tips), first
// with the greyed reason, and every family in it is greyed.
bool menu_szare(QWidget& w, const char* nazwa) {
    QMenu* m = w.findChild<QMenu*>(nazwa);
    QAction* p = powod(w, nazwa);
    if (!m || !p || !m->menuAction()->isEnabled() || !p->isVisible() || p->isEnabled() || p->text().isEmpty())
        return false;
    if (m->actions().value(0) != p) return false;
    for (QAction* a : m->actions())
        if (a->isEnabled() && !a->isSeparator()) return false;
    return true;
}

}  // namespace

TEST(Gz5_okno, ZarejestrowaneZNazwy) {
    for (const char* n : {"GZ5A", "GZ5B", "GZ5C"}) EXPECT_NE(app::znajdz_okno(n), nullptr) << n;
}

TEST(Gz5_okno, SkrzynkaZCeownikowUpn200) {
    // UPN 200, row 9 of Cnor.WAL: A 32.185, Iy 1910.9, Iz 147.76, b 7.5,
    // e 2.0145. Jy = 2 x 1910.9 = 3821.8; by the parallel-axis theorem
    // Jz = 2 (147.76 + 32.185 (7.5 - 2.0145)^2) = 2232.46 cm4.
    Z_danymi d;
    d.m.Kod_rygla = "sksc";
    d.m.Tryb_rygla = 1;
    ScriptedPort port;
    Okno_gz5 w(d.m, port, choosers::Gz5::C);
    w.show();
    EXPECT_EQ(w.objectName(), "GZ5C");
    EXPECT_EQ(w.windowTitle(), "Wybierz profil dla rygla");
    EXPECT_TRUE(menu_czynne(w, "mnuCeow"));
    EXPECT_TRUE(menu_szare(w, "mnuDwut"));
    EXPECT_TRUE(menu_szare(w, "mnuKato"));
    auto* lista = w.findChild<QComboBox*>("cmbProfil");
    auto* label1 = w.findChild<QLabel*>("Label1");
    ASSERT_TRUE(lista && label1);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_FALSE(label1->isVisible());
    akcja(w, "mnucnor")->trigger();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(label1->text(), "Wybierz:");
    EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), "Ceownik normalny");
    ASSERT_EQ(lista->count(), d.m.GdzieCAST);
    lista->setCurrentIndex(8);
    EXPECT_EQ(lista->currentText(), " 200");
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(el(d.m.WSKr, 3), 1);
    EXPECT_EQ(el(d.m.WSKr, 4), 9);
    // UPN 200: J = 3821.8 cm4, shown rounded.
    EXPECT_EQ(d.m.Vq_GL3_Label4, "Skrzynka z 2 × UPN 200, J = 3822 cm4");
    EXPECT_EQ(d.m.Tryb_rygla, 0);
    EXPECT_NEAR(d.m.Jy_rygla, 3821.8, 0.01);
    EXPECT_NEAR(d.m.Jz_rygla, 2232.46, 0.01);
}

TEST(Gz5_okno, KrzyzakZDwuteownikowIpe200) {
    // IPE 200, row 7 of dipe.WAL: h 20, b 10, tw 0.56, tf 0.85, r 1.2,
    // A 28.484, Iy 1943.2, Iz 142.37. Jy = Iy + Iz = 2085.57; about z the
    // halves, moved out by tw/2, add 2 S tw + A tw^2 / 4 with the half's
    // first moment S = 110.319 (Wpl,y / 2): Jz = 2211.36 cm4.
    Z_danymi d;
    d.m.Kod_rygla = "krtw";
    ScriptedPort port;
    Okno_gz5 w(d.m, port, choosers::Gz5::C);
    w.show();
    EXPECT_TRUE(menu_czynne(w, "mnuDwut"));
    EXPECT_TRUE(menu_szare(w, "mnuCeow"));
    EXPECT_FALSE(akcja(w, "mnuHP")->isEnabled());
    EXPECT_FALSE(akcja(w, "mnuHD")->isEnabled());
    // The greyed families say why, and their menu shows tool tips.
    const QString powod = QString::fromUtf8("Niedostępne dla rygla wielogałęziowego: wybierz inną rodzinę.");
    EXPECT_EQ(Okno_gz5::Powod_nieczynnej(0), powod);
    EXPECT_EQ(Okno_gz5::Powod_nieczynnej(1), "Not offered for a built-up girder: choose another family.");
    EXPECT_EQ(akcja(w, "mnuHP")->toolTip(), powod);
    EXPECT_EQ(akcja(w, "mnuHD")->toolTip(), powod);
    EXPECT_NE(akcja(w, "mnudipe")->toolTip(), powod);
    EXPECT_TRUE(w.findChild<QMenu*>("mnuDwut")->toolTipsVisible());
    akcja(w, "mnudipe")->trigger();
    auto* lista = w.findChild<QComboBox*>("cmbProfil");
    lista->setCurrentIndex(6);
    EXPECT_EQ(lista->currentText(), "IPE200");
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(d.m.Kod_rygla, "krtw");
    EXPECT_EQ(el(d.m.WSKr, 3), 3);
    EXPECT_EQ(el(d.m.WSKr, 4), 7);
    EXPECT_EQ(d.m.Vq_GL3_Label4, "Krzyżak z 2 × IPE200, J = 2086 cm4");
    EXPECT_NEAR(d.m.Jy_rygla, 2085.57, 0.01);
    EXPECT_NEAR(d.m.Jz_rygla, 2211.36, 0.01);
}

TEST(Gz5_okno, SzareMenuMowiDlaczego) {
    // The greyed menus name the menus that serve the shape, in the chosen
    // language; the reason cannot be chosen.
    using choosers::Gz5;
    using choosers::Menu_czynne;
    EXPECT_EQ(Okno_gz5::Powod_nieczynnego_menu(0, Gz5::C, Menu_czynne{false, true, false}),
              QString::fromUtf8("Nie dla tego rygla: wybierz rodzinę z menu Ceownik."));
    EXPECT_EQ(Okno_gz5::Powod_nieczynnego_menu(1, Gz5::C, Menu_czynne{true, false, false}),
              "Not for this girder: choose the family from the I-section menu.");
    EXPECT_EQ(Okno_gz5::Powod_nieczynnego_menu(1, Gz5::B, Menu_czynne{false, false, true}),
              "Not for this section: choose the family from the Angle menu.");
    EXPECT_EQ(Okno_gz5::Powod_nieczynnego_menu(0, Gz5::C, Menu_czynne{true, true, true}),
              QString::fromUtf8("Nie dla tego rygla: wybierz rodzinę z menu Dwuteownik lub Ceownik."));
    for (int jezyk : {0, 1}) {
        Z_danymi d;
        d.m.jezyk = static_cast<core::int16>(jezyk);
        d.m.Kod_rygla = "sksc";
        ScriptedPort port;
        Okno_gz5 w(d.m, port, Gz5::C);
        w.show();
        EXPECT_TRUE(menu_szare(w, "mnuDwut"));
        EXPECT_TRUE(menu_szare(w, "mnuKato"));
        const QString p = Okno_gz5::Powod_nieczynnego_menu(jezyk, Gz5::C, Menu_czynne{false, true, false});
        EXPECT_EQ(powod(w, "mnuDwut")->text(), p);
        EXPECT_EQ(powod(w, "mnuKato")->text(), p);
        EXPECT_TRUE(menu_czynne(w, "mnuCeow"));
        EXPECT_TRUE(akcja(w, "mnucnor")->isEnabled());
    }
}

TEST(Gz5_okno, OkBezWyboruAlboZWpisanymTekstem) {
    Z_danymi d;
    d.m.Kod_rygla = "sksc";
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Musisz wybrać profil!");
    port.oczekuj_komunikatu("UWAGA", "Musisz wybrać profil!");
    Okno_gz5 w(d.m, port, choosers::Gz5::C);
    w.show();
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(w.isVisible());
    akcja(w, "mnucnor")->trigger();
    auto* lista = w.findChild<QComboBox*>("cmbProfil");
    lista->setEditText(" 200");  // typed, not picked
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(el(d.m.WSKr, 4), 0);
}

TEST(Gz5_okno, EscapeIZamkniecieZostawiajaModelJakByl) {
    // A family command writes the girder's code and class at once; Escape
    // or the close box puts back what the model held before the opening.
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        Z_danymi d;
        d.m.Kod_rygla = "sksc";
        d.m.Tryb_rygla = 1;
        d.m.WSKr[1] = core::int16{2};
        d.m.WSKr[3] = core::int16{7};
        d.m.Jy_rygla = 123;
        ScriptedPort port;
        Okno_gz5 w(d.m, port, choosers::Gz5::C);
        w.show();
        akcja(w, "mnuceko")->trigger();
        EXPECT_EQ(el(d.m.WSKr, 3), 3);
        w.findChild<QComboBox*>("cmbProfil")->setCurrentIndex(0);
        if (escape) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &k);
        } else {
            w.close();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(d.m.Kod_rygla, "sksc");
        EXPECT_EQ(el(d.m.WSKr, 1), 2);
        EXPECT_EQ(el(d.m.WSKr, 3), 7);
        EXPECT_EQ(el(d.m.WSKr, 4), 0);
        EXPECT_EQ(d.m.Tryb_rygla, 1);
        EXPECT_EQ(d.m.Jy_rygla, 123);
        EXPECT_TRUE(d.m.Vq_GL3_Label4.empty());
    }
}

TEST(Gz5_okno, WielogaleziowyDwaKatownikiAstm) {
    // GZ5B for "w2k3": only the angle menu; "Równoram. ASTM", first entry:
    // element 3 := GdzieKroA + 1; Opis_przekroju the entry.
    Z_danymi d;
    d.m.Kod_przekroju = "w2k3";
    d.m.WSKw[1] = core::int16{3};
    ScriptedPort port;
    Okno_gz5 w(d.m, port, choosers::Gz5::B);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Wybierz profil dla elementu wielogałęziowego");
    EXPECT_TRUE(menu_czynne(w, "mnuKato"));
    EXPECT_TRUE(menu_szare(w, "mnuDwut"));
    EXPECT_FALSE(akcja(w, "mnuKrowPN")->isEnabled());
    akcja(w, "mnuKrowASTM")->trigger();
    auto* lista = w.findChild<QComboBox*>("cmbProfil");
    ASSERT_EQ(lista->count(), d.m.GdzieKroB - d.m.GdzieKroA);
    lista->setCurrentIndex(0);
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(el(d.m.WSKw, 3), d.m.GdzieKroA + 1);
    EXPECT_EQ(d.m.Opis_przekroju, lista->itemText(0).toStdString());
    EXPECT_EQ(d.m.Kod_przekroju, "w2k3");
    EXPECT_EQ(w.wybor().nazwa_czlonu, "2-gałęziowy z " + d.m.Opis_przekroju);
}

TEST(Gz5_okno, SpawanyRuraZCeownikow) {
    // GZ5A with the pipe of two channels toes outward (element 2 = 14):
    // the channel menu; UAP chosen: "skcz", class 4, its row in element 4.
    Z_danymi d;
    d.m.WSKw[1] = core::int16{2};
    d.m.WSKw[2] = core::int16{14};
    ScriptedPort port;
    Okno_gz5 w(d.m, port, choosers::Gz5::A);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Wybierz profil dla spawanego elementu");
    EXPECT_TRUE(menu_czynne(w, "mnuCeow"));
    EXPECT_TRUE(menu_szare(w, "mnuDwut"));
    EXPECT_EQ(w.findChild<QMenu*>("mnuKato"), nullptr);
    akcja(w, "mnucrow")->trigger();
    w.findChild<QComboBox*>("cmbProfil")->setCurrentIndex(2);
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(d.m.Kod_przekroju, "skcz");
    EXPECT_EQ(el(d.m.WSKw, 3), 4);
    EXPECT_EQ(el(d.m.WSKw, 4), 3);
    EXPECT_EQ(d.m.Prefiks_nazwy, "");  // set from the code the member had at the load
}

// Pictures of the windows for a look by eye: run with
// --gtest_also_run_disabled_tests and QUORZEL_ZRZUTY=<folder>.
TEST(Gz5_okno, DISABLED_Zrzuty) {
    const char* folder = std::getenv("QUORZEL_ZRZUTY");
    ASSERT_NE(folder, nullptr);
    struct Przypadek {
        const char* nazwa;
        choosers::Gz5 okno;
        const char* kod_rygla;
        const char* polecenie;
    };
    const Przypadek przypadki[] = {{"gz5c_skrzynka", choosers::Gz5::C, "sksc", "mnucnor"},
                                   {"gz5c_krzyz", choosers::Gz5::C, "krtw", "mnuHEin"},
                                   {"gz5b", choosers::Gz5::B, "", "mnuKrowASTM"}};
    for (const Przypadek& p : przypadki) {
        Z_danymi d;
        d.m.Kod_rygla = p.kod_rygla;
        d.m.Kod_przekroju = "w2k1";
        d.m.WSKw[1] = core::int16{3};
        ScriptedPort port;
        Okno_gz5 w(d.m, port, p.okno);
        w.show();
        akcja(w, p.polecenie)->trigger();
        w.findChild<QComboBox*>("cmbProfil")->setCurrentIndex(3);
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString(folder) + "/" + p.nazwa + ".png"));
    }
    // A greyed menu opened, in both languages.
    for (int jezyk : {0, 1}) {
        Z_danymi d;
        d.m.jezyk = static_cast<core::int16>(jezyk);
        d.m.Kod_rygla = "sksc";
        ScriptedPort port;
        Okno_gz5 w(d.m, port, choosers::Gz5::C);
        w.show();
        QMenu* m = w.findChild<QMenu*>("mnuDwut");
        m->popup(w.mapToGlobal(QPoint(10, 30)));
        QApplication::processEvents();
        EXPECT_TRUE(m->grab().save(QString(folder) + "/gz5c_szare_menu_" + (jezyk ? "en" : "pl") + ".png"));
        m->hide();
    }
}
