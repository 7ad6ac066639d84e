// The stepped-column dialog offscreen: what it shows for each case, the
// compute and back buttons and the refusals. With QUORZEL_GRAB_DIR set,
// the dialog is also saved there as a PNG in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/core/controls.h"
#include "app/registry.h"
#include "app/stability/slup2odc.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "drawing/slup_dwuodcinkowy_rysunek.h"
#include "scripted_port.h"

using testing_support::ScriptedPort;

namespace {

// Block k, row i, column j (from 1) of the test table: c_k + 0.1 i + 0.01 j
// with c = 0.5, 1.5, 0.6, 1.6 (every factor within its block's range).
std::string tablica_probna() {
    static const double c[4] = {0.5, 1.5, 0.6, 1.6};
    std::string t;
    for (int l = 0; l < 36; ++l) {
        for (int j = 1; j <= 15; ++j) {
            char b[32];
            std::snprintf(b, sizeof b, "%s%.2f", j == 1 ? "" : " ", c[l / 9] + 0.1 * (l % 9 + 1) + 0.01 * j);
            t += b;
        }
        t += "\r\n";
    }
    return t;
}

class Slup2odc_okno : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorzel_slup2odc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "Tablmi121_2.txt", std::ios::binary) << tablica_probna();
        // The schemes, as the build writes them into the program folder.
        ASSERT_TRUE(drawing::Zapisz_schematy_slupa2(folder_, 150));
        core::ustaw_folder_programu(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A member lower segment (picture 8, top A) in the plane xy: length
    // 6000 mm, Jz 20000 cm4, N -500 kN.
    static core::Model dolny() {
        core::Model m;
        m.Warunki_koncow[1] = 8;
        m.Plaszczyzna_wyboczenia = 1;
        m.Wyboczenie.Dlugosc_wybocz = {4000, 6000};
        m.Wyboczenie.Mi = {0.7f, 0.0f};
        m.Wlasciwosci.Jy = 90000;
        m.Wlasciwosci.Jz = 20000;
        m.Sily[0] = -500;
        m.Slup2_powrot = 1;
        return m;
    }
    static void wpisz_gorny(Slup2odc& d, const char* L, const char* J, const char* N) {
        d.Text1[0]->setText(L);
        d.Text2[0]->setText(J);
        d.Text3[0]->setText(N);
    }
    static void zapisz_obraz(QWidget& w, const char* plik) {
        if (const char* dir = std::getenv("QUORZEL_GRAB_DIR")) w.grab().save(QString(dir) + "/" + plik);
    }

    core::Separator_zakresowy kropka_{'.'};
    std::filesystem::path folder_;
};

TEST_F(Slup2odc_okno, RejestrujeSiePodSwojaNazwa) { EXPECT_NE(app::znajdz_okno("Slup2odc"), nullptr); }

// Filled for the lower segment: its own fields fixed, the caption in
// capitals, the Polish buttons, the case's scheme and the limits.
TEST_F(Slup2odc_okno, WypelnienieDlaOdcinkaDolnego) {
    core::Model m = dolny();
    ScriptedPort port;
    Slup2odc d(m, port);
    EXPECT_EQ(d.objectName(), "Slup2odc");
    EXPECT_EQ(
        d.windowTitle(),
        QString::fromUtf8("Słup dwuodcinkowy - Smukłość odcinka DOLNEGO - płaszczyzna xy (wyboczenie względem osi z)"));
    EXPECT_EQ(m.Slup2_powrot, 0);
    EXPECT_EQ(d.Text1[1]->text(), "6 000");
    EXPECT_EQ(d.Text2[1]->text(), "20 000");
    EXPECT_EQ(d.Text3[1]->text(), "-500.0");
    for (QLineEdit* e : {d.Text1[1], d.Text2[1], d.Text3[1]}) EXPECT_TRUE(e->isReadOnly());
    for (QLineEdit* e : {d.Text1[0], d.Text2[0], d.Text3[0]}) EXPECT_FALSE(e->isReadOnly());
    EXPECT_EQ(d.Label5[1]->text(), "ODCINEK DOLNY");
    EXPECT_EQ(d.Label5[0]->text(), QString::fromUtf8("Odcinek górny"));
    auto* l8 = d.findChild<QLabel*>("Label8");
    ASSERT_NE(l8, nullptr);
    EXPECT_TRUE(l8->text().contains(QString::fromUtf8("całkowita siła osiowa dolnego odcinka")));
    EXPECT_FALSE(d.cmdOblicz_mi[0]->isHidden());
    EXPECT_TRUE(d.cmdOblicz_mi[1]->isHidden());
    EXPECT_FALSE(d.cmdWroc[0]->isHidden());
    EXPECT_TRUE(d.cmdWroc[1]->isHidden());
    auto* p1 = d.findChild<QLabel*>("Picture1");
    auto* p2 = d.findChild<QLabel*>("Picture2");
    ASSERT_TRUE(p1 && p2);
    EXPECT_FALSE(p1->pixmap().isNull());
    EXPECT_FALSE(p2->pixmap().isNull());
    ASSERT_NE(d.findChild<app::Lista_obrazow*>("imlOgran"), nullptr);
    EXPECT_EQ(d.findChild<app::Lista_obrazow*>("imlOgran")->liczba(), 2);
    wpisz_gorny(d, "3000", "5000", "-200");
    d.show();
    zapisz_obraz(d, "Slup2odc_pl.png");
}

// The upper segment (5000 / 20000 = 0.25: rows 5 and 6, weight 0.5) of
// 3000 mm (3000 / 6000 = 0.5: column 5) with -200 kN:
// mu_a = (1.05 + 1.15) / 2 = 1.10, mu_b = 2.10; the lower segment's total
// force -500: A = -500 / -200 = 2.5;
// mu_l = sqrt((2.1^2 + 1.1^2 x 1.5) / 2.5) = sqrt(2.49) = 1.577973.
TEST_F(Slup2odc_okno, ObliczZapisujeMiIDaneOdcinkaGornego) {
    core::Model m = dolny();
    ScriptedPort port;
    Slup2odc d(m, port);
    d.show();
    wpisz_gorny(d, "3000", "5 000", "-200,0");
    d.cmdOblicz_mi[0]->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_NEAR(m.Wyboczenie.Mi[1], 1.577973, 2e-6);
    EXPECT_EQ(m.Wyboczenie.Mi[0], 0.7f);
    EXPECT_EQ(m.Slup2_przypadek[1], 1);
    EXPECT_EQ(m.Slup2_L[1], 3000);
    EXPECT_EQ(m.Slup2_J[1], 5000.0f);
    EXPECT_EQ(m.Slup2_N[1], -200.0f);
    EXPECT_EQ(m.Slup2_pamiec_L[1], 3000.0f);
    EXPECT_EQ(m.Slup2_pamiec_N[1], -200.0f);
    EXPECT_EQ(m.Slup2_powrot, 0);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "hmsys.slu"));
}

// Refusals keep the dialog open with the fields as typed and store nothing.
TEST_F(Slup2odc_okno, OdmowyZostawiajaOknoOtwarte) {
    core::Model m = dolny();
    ScriptedPort port;
    Slup2odc d(m, port);
    d.show();
    struct Przypadek {
        const char *L, *J, *N, *fragment;
    };
    const Przypadek przypadki[] = {
        {"3000", "5000", "0", "Siła osiowa odcinka górnego nie może być równa zeru!"},  // no N_l / N_u
        {"3000", "5000", "-600", "Całkowita siła osiowa dolnego odcinka nie może być mniejsza"},
        {"3000", "5000", "50", "Oba odcinki słupa muszą być ściskane!"},
        {"3000", "700", "-200", "co najmniej 0,04"},                      // 700 / 20000 = 0.035
        {"12010", "5000", "-200", "Odcinek górny może być co najwyżej"},  // 12010 / 6000 > 2
        {"3000", "30000", "-200", "Moment bezwładności przekroju górnego"},
        {"0", "5000", "-200", "Długość odcinka górnego musi być większa od zera!"},
    };
    for (const Przypadek& c : przypadki) {
        port.oczekuj_komunikatu("UWAGA", c.fragment);
        wpisz_gorny(d, c.L, c.J, c.N);
        d.cmdOblicz_mi[0]->click();
        EXPECT_TRUE(d.isVisible()) << c.fragment;
        EXPECT_EQ(d.Text1[0]->text(), c.L);
        EXPECT_EQ(d.Text3[0]->text(), c.N);
    }
    EXPECT_EQ(m.Wyboczenie.Mi[1], 0.0f);
    EXPECT_EQ(m.Slup2_przypadek[1], 0);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "hmsys.slu"));
}

TEST_F(Slup2odc_okno, BrakTablicyKomunikatIOknoZostaje) {
    std::filesystem::remove(folder_ / "Tablmi121_2.txt");
    core::Model m = dolny();
    ScriptedPort port;
    Slup2odc d(m, port);
    d.show();
    port.oczekuj_komunikatu("UWAGA", "Tablmi121_2.txt");
    wpisz_gorny(d, "3000", "5000", "-200");
    d.cmdOblicz_mi[0]->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(m.Wyboczenie.Mi[1], 0.0f);
}

// Back, and Escape likewise, returns with Slup2_powrot 1 and stores no
// factor; what was typed for the other segment is kept.
TEST_F(Slup2odc_okno, PowrotIEscape) {
    for (bool escape : {false, true}) {
        core::Model m = dolny();
        m.Slup2_przypadek[1] = 18;
        ScriptedPort port;
        Slup2odc d(m, port);
        d.show();
        wpisz_gorny(d, "3000", "5000", "-200");
        if (escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &esc);
        } else {
            d.cmdWroc[0]->click();
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(m.Slup2_powrot, 1);
        EXPECT_EQ(m.Wyboczenie.Mi[1], 0.0f);
        EXPECT_EQ(m.Slup2_przypadek[1], 18);
        EXPECT_EQ(m.Slup2_L[1], 0);
        // What was typed for the other segment is offered again.
        EXPECT_EQ(m.Slup2_pamiec_L[1], 3000.0f);
        EXPECT_EQ(m.Slup2_pamiec_J[1], 5000.0f);
        EXPECT_EQ(m.Slup2_pamiec_N[1], -200.0f);
    }
}

// Each plane offers the other segment as last typed in that plane, and
// Back keeps it for that plane only: typed in plane xy (about z), the
// values are not offered in plane xz (about y), which shows its own, and
// come back when plane xy is opened again.
TEST_F(Slup2odc_okno, KazdaPlaszczyznaPamietaSwojOdcinekInny) {
    core::Model m = dolny();
    // Plane xz's own memory: each below the member's own values (4000 mm,
    // 90 000 cm4, |-500| kN above |-300|), so the filling keeps it as it is.
    m.Slup2_pamiec_L[0] = 2000;
    m.Slup2_pamiec_J[0] = 40000;
    m.Slup2_pamiec_N[0] = -300;
    ScriptedPort port;
    auto otworz = [&](core::int16 plaszczyzna) {
        m.Plaszczyzna_wyboczenia = plaszczyzna;
        return std::make_unique<Slup2odc>(m, port);
    };
    auto pola = [](const Slup2odc& d) {
        return std::vector<QString>{d.Text1[0]->text(), d.Text2[0]->text(), d.Text3[0]->text()};
    };
    {
        auto d = otworz(1);
        d->show();
        wpisz_gorny(*d, "3000", "5000", "-200");
        d->cmdWroc[0]->click();
    }
    {
        auto d = otworz(0);
        EXPECT_EQ(pola(*d), (std::vector<QString>{"2 000", "40 000", "-300.0"}));
        d->show();
        d->cmdWroc[0]->click();
    }
    {
        auto d = otworz(1);
        EXPECT_EQ(pola(*d), (std::vector<QString>{"3 000", "5 000", "-200.0"}));
    }
    EXPECT_EQ(m.Slup2_pamiec_L[0], 2000.0f);
    EXPECT_EQ(m.Slup2_pamiec_L[1], 3000.0f);
}

// In English, for the upper segment with a clamped top (picture 7), and
// without the scheme pictures in the program folder: the box stays empty.
TEST_F(Slup2odc_okno, PoAngielskuDlaOdcinkaGornegoBezRysunku) {
    for (const char* n : {"S2odcgp.bmp", "S2odcdp.bmp", "S2odcgz.bmp", "S2odcdz.bmp"})
        std::filesystem::remove(folder_ / n);
    core::Model m;
    m.jezyk = 1;
    m.Warunki_koncow[1] = 7;
    m.Wyboczenie.Dlugosc_wybocz = {4000, 6000};
    m.Wlasciwosci.Jy = 8000;
    m.Sily[0] = -120;
    ScriptedPort port;
    Slup2odc d(m, port);
    EXPECT_EQ(d.windowTitle(),
              QString::fromUtf8("Stepped column - Slenderness of an UPPER segment - plane xz (buckling about y)"));
    EXPECT_EQ(d.Label5[0]->text(), "UPPER SEGMENT");
    EXPECT_EQ(d.Label5[1]->text(), "Bottom segment");
    EXPECT_TRUE(d.findChild<QLabel*>("Label8")->text().contains("total axial force of the lower segment"));
    EXPECT_EQ(d.Text1[0]->text(), "4 000");
    EXPECT_EQ(d.Text1[1]->text(), "6 000");  // 1.5 x 4000
    EXPECT_EQ(d.Text2[1]->text(), "12 000");
    EXPECT_TRUE(d.cmdOblicz_mi[0]->isHidden());
    EXPECT_FALSE(d.cmdOblicz_mi[1]->isHidden());
    EXPECT_TRUE(d.findChild<QLabel*>("Picture1")->pixmap().isNull());
    d.show();
    zapisz_obraz(d, "Slup2odc_en_bez_rysunku.png");
}

TEST_F(Slup2odc_okno, PoAngielskuZRysunkiem) {
    core::Model m;
    m.jezyk = 1;
    m.Warunki_koncow[1] = 7;
    m.Wyboczenie.Dlugosc_wybocz = {4000, 6000};
    m.Wlasciwosci.Jy = 8000;
    m.Sily[0] = -120;
    m.Slup2_pamiec_N[0] = -300;
    ScriptedPort port;
    Slup2odc d(m, port);
    EXPECT_FALSE(d.findChild<QLabel*>("Picture1")->pixmap().isNull());
    d.show();
    zapisz_obraz(d, "Slup2odc_en.png");
}

}  // namespace

namespace {

// Share of dark pixels in a box of the scheme's 40 x 60 frame (y upward).
double ciemne(const QImage& obraz, double x1, double y1, double x2, double y2) {
    const int W = obraz.width(), H = obraz.height();
    int n = 0, ciemnych = 0;
    for (int py = static_cast<int>((60 - y2) / 60 * H); py < (60 - y1) / 60 * H; ++py)
        for (int px = static_cast<int>(x1 / 40 * W); px < x2 / 40 * W; ++px) {
            ++n;
            ciemnych += qGray(obraz.pixel(px, py)) < 128;
        }
    return n ? static_cast<double>(ciemnych) / n : 0;
}

// The four schemes under the names the report loads; the member's own
// segment is the hatched one (inside the lower segment x 15..23,
// y 10..28; inside the upper x 17.5..20.5, y 33..47).
TEST(Schematy_slupa2, CzteryPlikiIZakreskowanyOdcinekWlasny) {
    const auto folder = std::filesystem::temp_directory_path() / "quorzel_schematy_slupa2";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(drawing::Zapisz_schematy_slupa2(folder, 150));
    struct Schemat {
        const char* nazwa;
        int przypadek;
        bool gorny;
    };
    for (const Schemat& s : {Schemat{"S2odcgp", 0, true}, Schemat{"S2odcdp", 1, false}, Schemat{"S2odcgz", 18, true},
                             Schemat{"S2odcdz", 19, false}}) {
        EXPECT_EQ(drawing::Nazwa_schematu_slupa2(s.przypadek), s.nazwa);
        QImage obraz(QString::fromStdString((folder / (std::string(s.nazwa) + ".bmp")).string()));
        ASSERT_FALSE(obraz.isNull()) << s.nazwa;
        EXPECT_NEAR(static_cast<double>(obraz.width()) / obraz.height(), 2.0 / 3.0, 0.01);
        const double dolny = ciemne(obraz, 15, 10, 23, 28), gorny = ciemne(obraz, 17.5, 33, 20.5, 47);
        EXPECT_GT(s.gorny ? gorny : dolny, 0.05) << s.nazwa;
        EXPECT_LT(s.gorny ? dolny : gorny, 0.01) << s.nazwa;
    }
    EXPECT_EQ(drawing::Nazwa_schematu_slupa2(2), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
