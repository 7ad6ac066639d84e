// The section-properties window, offscreen.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/registry.h"
#include "app/section/vq_hm4.h"
#include "compute/report_pictures.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "scripted_port.h"

namespace {

// IPE 300 as the main window leaves it in the model.
core::Model ipe300() {
    core::Model m;
    m.Kod_przekroju = "DTWA";
    m.Typ_profilu = 3;
    m.Nazwa_profilu = "IPE 300";
    m.Wymiary = {300, 150, 10.7f, 7.1f, 15};
    core::Wlasciwosci_przekroju& w = m.Wlasciwosci;
    w.Tmax = 10.7f;
    w.A = 53.8f;
    w.Jy = 8356;
    w.Jz = 604;
    w.Wy = 557.1f;
    w.Wz = 80.5f;
    w.Wypl = 628.4f;
    w.Wzpl = 120.8f;
    w.WT = 18.8f;
    // Shear areas: A - 2 b tf + (tw + 2 r) tf = 53.81 - 32.1 + 3.71 x 1.07
    // = 25.68 cm2 for Vz; 2 b tf = 32.1 cm2 for Vy.
    w.Pole_scinania_z = 25.68f;
    w.Pole_scinania_y = 32.1f;
    return m;
}

// Welded I 400 x 200 x 12 x 8 with an area of 100 cm2.
core::Model spawany() {
    core::Model m;
    m.Kod_przekroju = "DTSS";
    m.Wymiary = {400, 200, 12, 8, 0};
    m.Wlasciwosci.Tmax = 12;
    m.Wlasciwosci.A = 100;
    return m;
}

QString tekst(const Vq_Hm4& w, std::size_t i) { return w.wydruk().at(i).tekst; }

}  // namespace

TEST(Vq_Hm4, JestZarejestrowaneZNazwy) { EXPECT_NE(app::znajdz_okno("Vq_Hm4"), nullptr); }

TEST(Vq_Hm4, WierszeWlasciwosciPoAngielsku) {
    // Decimals by magnitude: one from 50 to 500, none above, so 557.1
    // gives "557" and 8356 "8 356"; 18.8 is below 50: two decimals.
    // Weight 53.8 x 0.785 = 42.233 -> "42.2".
    core::Separator_zakresowy kropka('.');
    core::Model m = ipe300();
    m.jezyk = 1;
    testing_support::ScriptedPort port;
    Vq_Hm4 w(m, port);
    EXPECT_EQ(w.objectName(), "Vq_Hm4");
    EXPECT_EQ(w.windowTitle(), "Quorzel  - Section properties");
    ASSERT_EQ(w.wydruk().size(), 13u);
    EXPECT_EQ(tekst(w, 0), "IPE 300");
    EXPECT_EQ(tekst(w, 1), "Max. wall thickness t_{max} = 10.7 mm");
    EXPECT_EQ(tekst(w, 2), "Cross section area A = 53.8 cm²");
    EXPECT_EQ(tekst(w, 3), "Second moment of area I_{y} = 8 356 cm⁴");
    EXPECT_EQ(tekst(w, 4), "I_{z} = 604 cm⁴");
    EXPECT_EQ(tekst(w, 5), "Section modulus W_{y} = 557 cm³");
    EXPECT_EQ(tekst(w, 6), "W_{z} = 80.5 cm³");
    EXPECT_EQ(tekst(w, 7), "Plastic section modulus W_{pl,y} = 628 cm³");
    EXPECT_EQ(tekst(w, 8), "W_{pl,z} = 120.8 cm³");
    // The shear areas the shear resistances are formed on (below 50:
    // "###.00").
    EXPECT_EQ(tekst(w, 9), "Shear area A_{v,z} = 25.68 cm²");
    EXPECT_EQ(tekst(w, 10), "A_{v,y} = 32.10 cm²");
    EXPECT_EQ(tekst(w, 11), "Section modulus for torsion:");
    EXPECT_EQ(tekst(w, 12), "W_{T} = 18.80 cm³");
    auto* ciezar = w.findChild<QLabel*>("lblCiezar");
    ASSERT_NE(ciezar, nullptr);
    EXPECT_EQ(ciezar->text(), "Weight 42.2 kg/m");
    EXPECT_FALSE(ciezar->isHidden());
}

TEST(Vq_Hm4, PolozeniaWierszy) {
    // Each item on a line of its own from y = 100 twips, at x 2700 or, for
    // the second value of a pair, 4600 (Jz) and 4850 (Wz, Wzpl, Av,y, WT).
    core::Model m = ipe300();
    testing_support::ScriptedPort port;
    Vq_Hm4 w(m, port);
    const int x[] = {2700, 2700, 2700, 2700, 4600, 2700, 4850, 2700, 4850, 2700, 4850, 2700, 4850};
    const auto& d = w.wydruk();
    ASSERT_EQ(d.size(), 13u);
    int krok = d[1].y - d[0].y;
    EXPECT_GT(krok, 0);
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].x, x[i]) << i;
        EXPECT_EQ(d[i].y, 100 + static_cast<int>(i) * krok) << i;
    }
}

TEST(Vq_Hm4, SpawanyPokazujeUwageOSpoinachWJezykuIZSeparatorem) {
    // A = 100 cm2 weighs 100 x 0.785 = 78.5 kg/m; the welded I-section adds
    // the weld note. A non-rolled section prints an empty first line.
    struct Przypadek {
        core::int16 jezyk;
        char sep;
        const char* ciezar;
        const char* tmax;
        const char* tytul;
    } przypadki[] = {
        {0, '.', "Ciężar 78.5 kg/m (bez uwzgl. ciężaru spoin)", "Max. grubość ścianki t_{max} = 12.0 mm",
         "Quorzel  - Właściwości przekroju"},
        {0, ',', "Ciężar 78,5 kg/m (bez uwzgl. ciężaru spoin)", "Max. grubość ścianki t_{max} = 12,0 mm",
         "Quorzel  - Właściwości przekroju"},
        {1, ',', "Weight 78,5 kg/m (weight of welds not included)", "Max. wall thickness t_{max} = 12,0 mm",
         "Quorzel  - Section properties"},
    };
    for (const Przypadek& c : przypadki) {
        core::Separator_zakresowy s(c.sep);
        core::Model m = spawany();
        m.jezyk = c.jezyk;
        testing_support::ScriptedPort port;
        Vq_Hm4 w(m, port);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.tytul));
        EXPECT_EQ(w.findChild<QLabel*>("lblCiezar")->text(), QString::fromUtf8(c.ciezar));
        EXPECT_EQ(tekst(w, 0), "");
        EXPECT_EQ(tekst(w, 1), QString::fromUtf8(c.tmax));
    }
}

TEST(Vq_Hm4, TysiaceRozdzielonePoPolsku) {
    // Thousands grouped in every line, no decimal point standing alone:
    // HEB 500 has I_y = 107 176, I_z = 12 624 cm4, W_pl,y = 4 815 cm3.
    core::Separator_zakresowy przecinek(',');
    core::Model m = ipe300();
    m.Wlasciwosci.Jy = 107176;
    m.Wlasciwosci.Jz = 12624;
    m.Wlasciwosci.Wypl = 4815;
    testing_support::ScriptedPort port;
    Vq_Hm4 w(m, port);
    EXPECT_EQ(tekst(w, 3), "Moment bezwładności J_{y} = 107 176 cm⁴");
    EXPECT_EQ(tekst(w, 4), "J_{z} = 12 624 cm⁴");
    EXPECT_EQ(tekst(w, 7), "Wskaźnik wytrzym. plast. W_{pl,y} = 4 815 cm³");
    EXPECT_EQ(tekst(w, 8), "W_{pl,z} = 120,8 cm³");
}

TEST(Vq_Hm4, RysunekPrzekrojuNaPicture3) {
    core::Model m = ipe300();
    testing_support::ScriptedPort port;
    Vq_Hm4 w(m, port);
    auto* p = w.findChild<QLabel*>("Picture3");
    ASSERT_NE(p, nullptr);
    QImage im = p->pixmap().toImage();
    ASSERT_FALSE(im.isNull());
    // 2505 twips at the offscreen screen's 96 dpi: 167 pixels.
    EXPECT_EQ(im.width(), 167);
    EXPECT_EQ(p->geometry().topLeft(), QPoint(0, 0));
    // The IPE's top face (y = 150 mm) is black: the scale is 2505 / 390
    // = 6.423 twips per mm, 2505 / 2 - 150 x 6.423 = 289 twips, pixel 19.
    EXPECT_EQ(qGray(im.pixel(70, 19)), 0);
    // The multi-branch labels stay hidden.
    EXPECT_TRUE(w.findChild<QLabel*>("WTcm3(0)")->isHidden());
    EXPECT_TRUE(w.findChild<QLabel*>("WTcm3(1)")->isHidden());
    // The window changes nothing of the section in the model.
    EXPECT_EQ(m.Wymiary.Wym_h, 300);
    EXPECT_EQ(m.Kod_przekroju, "DTWA");
}

TEST(Vq_Hm4, OkSygnalizujeIZamyka) {
    core::Model m = ipe300();
    testing_support::ScriptedPort port;
    Vq_Hm4 w(m, port);
    w.show();
    auto* ok = w.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "O&K");
    EXPECT_EQ(ok->toolTip(), "Kontynuacja...");
    ok->click();
    EXPECT_EQ(port.sygnaly, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST(Vq_Hm4, EscapeIZamkniecieDzialajakOk) {
    {
        core::Model m = ipe300();
        testing_support::ScriptedPort port;
        Vq_Hm4 w(m, port);
        w.show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &escape);
        EXPECT_EQ(port.sygnaly, 1);
        EXPECT_FALSE(w.isVisible());
    }
    {
        core::Model m = ipe300();
        testing_support::ScriptedPort port;
        Vq_Hm4 w(m, port);
        w.show();
        w.close();
        EXPECT_EQ(port.sygnaly, 1);
        EXPECT_FALSE(w.isVisible());
    }
}

// Pictures of the window for a look by eye: run with
// --gtest_also_run_disabled_tests and QUORZEL_ZRZUTY=<folder>.
TEST(Vq_Hm4, DISABLED_Zrzuty) {
    const char* folder = std::getenv("QUORZEL_ZRZUTY");
    ASSERT_NE(folder, nullptr);
    struct Przekroj {
        const char* nazwa;
        core::Model m;
    };
    core::Model inorm = ipe300();
    inorm.Typ_profilu = 1;
    inorm.Nazwa_profilu = "I 300";
    inorm.Wymiary = {300, 125, 16.2f, 10.8f, 10.8f};
    core::Model rura;
    rura.Kod_przekroju = "RURA";
    rura.Wymiary = {168.3f, 0, 0, 8, 0};
    rura.Wlasciwosci = {40.29f, 1297, 1297, 154.2f, 154.2f, 308.4f, 205.4f, 205.4f};
    rura.Wlasciwosci.Tmax = 8;
    core::Model rurp;
    rurp.Kod_przekroju = "RURP";
    rurp.Wymiary = {200, 100, 6, 0, 6};
    rurp.Wlasciwosci = {33.6f, 1703, 577, 170.3f, 115.4f, 139.0f, 209.0f, 131.0f};
    rurp.Wlasciwosci.Tmax = 6;
    core::Model dtss = spawany();
    dtss.Wlasciwosci = {78.08f, 21615, 1601.6f, 1080.7f, 160.2f, 80.1f, 1213.9f, 240.2f};
    dtss.Wlasciwosci.Tmax = 12;
    core::Model cspa;
    cspa.Kod_przekroju = "CSPA";
    cspa.Wymiary = {300, 100, 10, 8, 0};
    cspa.Wlasciwosci.Yc = 25;
    core::Model brak;
    brak.Kod_przekroju = "CWAL";
    const Przekroj przekroje[] = {{"dtwa_ipe300", ipe300()},
                                  {"dtwa_inorm300", inorm},
                                  {"dtss", dtss},
                                  {"rura", rura},
                                  {"rurp", rurp},
                                  {"cspa", cspa},
                                  {"brak", brak}};
    for (const Przekroj& p : przekroje)
        for (core::int16 jezyk : {0, 1}) {
            core::Model m = p.m;
            m.jezyk = jezyk;
            testing_support::ScriptedPort port;
            Vq_Hm4 w(m, port);
            w.show();
            std::filesystem::path plik =
                std::filesystem::path(folder) / (std::string(p.nazwa) + (jezyk ? "_en" : "_pl") + ".png");
            EXPECT_TRUE(w.grab().save(QString::fromStdString(plik.string())));
            w.hide();
            if (jezyk) continue;
            // The report picture of the same section, as a PNG beside it.
            std::filesystem::path poprzedni = core::folder_programu();
            core::ustaw_folder_programu(folder);
            EXPECT_TRUE(compute::Zapisz_rysunek_przekroju(m, port));
            QImage bmp(QString::fromStdString((std::filesystem::path(folder) / "Vqrys1.bmp").string()));
            EXPECT_TRUE(bmp.save(QString::fromStdString(
                (std::filesystem::path(folder) / (std::string(p.nazwa) + "_Vqrys1.png")).string())));
            core::ustaw_folder_programu(poprzedni);
        }
}
