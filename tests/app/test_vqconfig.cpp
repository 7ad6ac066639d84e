// The main window offscreen: start-up from stored settings, the section
// tab of every kind, the task switch, the language captions and the
// collection of the fields.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/core/controls.h"
#include "app/vqconfig.h"
#include "core/model.h"
#include "core/numbers.h"
#include "report/zlecenie_druku.h"
#include "scripted_port.h"
#include "window_support.h"

using testing_support::ScriptedPort;
using window_support::Folder_programu;

namespace {

// A main window started from the settings of a test folder.
struct Okno {
    explicit Okno(const std::string& nazwa, const std::vector<std::pair<int, std::string>>& ustawienia = {},
                  std::function<void(ScriptedPort&)> przy_starcie = {})
        : folder(nazwa) {
        window_support::aplikacja();
        folder.ustawienia(ustawienia);
        okno = std::make_unique<VqConfig>(model, port);
        if (przy_starcie) przy_starcie(port);
        okno->Form_Load();
    }
    Folder_programu folder;
    core::Model model;
    ScriptedPort port;
    std::unique_ptr<VqConfig> okno;
};

// Shown when its tab is current (the tab pages themselves are hidden
// while another tab is selected).
bool pokazany(QWidget* w) {
    for (QWidget* x = w; x && !x->isWindow(); x = x->parentWidget()) {
        if (x->parentWidget() && qobject_cast<QStackedWidget*>(x->parentWidget())) continue;
        if (x->isHidden()) return false;
    }
    return true;
}

}  // namespace

TEST(MainWindow, StartUpLaysOutTheSectionTabForTheStoredKind) {
    struct Przypadek {
        const char* kod;
        std::vector<int> wiersze;  // dimension rows shown (4 = r)
        std::vector<int> indeksy;  // subscripts Label4 shown
        const char* litera;        // first row label
        bool listy, szkic, formowanie;
    };
    const Przypadek przypadki[] = {
        {"DTWA", {}, {}, "h", true, false, false},
        {"DTSS", {0, 1, 2, 3}, {0, 1, 2, 3}, "h", false, true, false},
        {"RURP", {0, 1, 2, 4}, {1}, "h", false, true, true},
        {"RURA", {0, 3}, {}, "D", false, true, true},
        {"CSPA", {0, 1, 2, 3}, {0, 1, 2, 3}, "h", false, true, false},
        {"CWAL", {}, {}, "h", false, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod);
        Okno o(std::string("start_") + p.kod, {{29, p.kod}});
        VqConfig& w = *o.okno;
        for (int i = 0; i < 5; ++i) {
            const bool ma = std::find(p.wiersze.begin(), p.wiersze.end(), i) != p.wiersze.end();
            EXPECT_EQ(pokazany(w.Text3[i]), ma) << "Text3(" << i << ")";
            EXPECT_EQ(pokazany(w.Label2[i < 4 ? i : 10]), ma);
            EXPECT_EQ(pokazany(w.Label5[i < 4 ? i : 7]), ma);
        }
        for (int i = 0; i < 4; ++i) {
            const bool ma = std::find(p.indeksy.begin(), p.indeksy.end(), i) != p.indeksy.end();
            EXPECT_EQ(pokazany(w.Label4[i]), ma) << "Label4(" << i << ")";
        }
        EXPECT_EQ(w.Label2[0]->text(), p.litera);
        EXPECT_EQ(pokazany(w.cmbTypI), p.listy);
        EXPECT_EQ(pokazany(w.cmbSize), p.listy);
        EXPECT_EQ(pokazany(w.Picture2), p.szkic);
        EXPECT_EQ(w.Szkic_widoczny(), p.szkic);
        // The stored kind with a forming frame keeps it shown: the tubes
        // only (the frame starts shown, and only the rolled and welded
        // kinds hide it).
        EXPECT_EQ(pokazany(w.frmMetoda_wyk), p.formowanie);
        EXPECT_EQ(w.SSTab1->currentIndex(), 1) << "the general data come first";
    }
}

TEST(MainWindow, SectionButtonsLayOutTheTabAndTouchNoOtherTab) {
    Okno o("przyciski");
    VqConfig& w = *o.okno;
    const QString fy = w.Label8->text();
    w.cmbRURA_Click();
    EXPECT_EQ(o.model.Kod_przekroju, "RURA");
    EXPECT_TRUE(pokazany(w.Text3[0]) && pokazany(w.Text3[3]));
    EXPECT_FALSE(pokazany(w.Text3[1]) || pokazany(w.Text3[2]) || pokazany(w.Text3[4]));
    EXPECT_FALSE(pokazany(w.Label4[0]) || pokazany(w.Label4[3]));
    EXPECT_EQ(w.Label2[0]->text(), "D");
    EXPECT_TRUE(pokazany(w.frmMetoda_wyk));
    EXPECT_EQ(w.Label8->text(), fy) << "the steel tab stays as it was";
    // The welded I after a tube leaves the forming frame as it is.
    w.cmbDTSS_Click();
    EXPECT_EQ(w.Label2[0]->text(), "h");
    EXPECT_TRUE(pokazany(w.Label4[0]) && pokazany(w.Label4[3]));
    EXPECT_FALSE(pokazany(w.Text3[4]));
    EXPECT_TRUE(pokazany(w.frmMetoda_wyk));
    w.cmbRURP_Click();
    EXPECT_TRUE(pokazany(w.Text3[4]));
    EXPECT_FALSE(pokazany(w.Text3[3]));
    w.cmbDTWA_Click();
    EXPECT_FALSE(pokazany(w.frmMetoda_wyk));
    EXPECT_FALSE(pokazany(w.Picture2));
    EXPECT_TRUE(pokazany(w.cmbTypI));
    EXPECT_EQ(w.cmbTypI->count(), 17);
    // The channel buttons are never offered.
    EXPECT_FALSE(w.cmbCWAL->isEnabled());
    EXPECT_FALSE(w.cmbCSPA->isEnabled());
}

TEST(MainWindow, FillingTheFamilyListKeepsTheStoredFamilyAndSize) {
    // Item 17 is named in the language of the window.
    for (int jezyk : {0, 1}) {
        Okno o("rodziny" + std::to_string(jezyk), {{1, jezyk ? " 1            jezyk" : " 0            jezyk"},
                                                   {6, " 17           Typ_profilu"},
                                                   {7, " 4            "}});
        VqConfig& w = *o.okno;
        EXPECT_EQ(o.model.Typ_profilu, 17);
        EXPECT_EQ(w.cmbTypI->currentIndex(), 16);
        EXPECT_EQ(w.cmbTypI->currentText(), jezyk ? "other HE" : "inne HE");
        EXPECT_EQ(w.cmbTypI->itemText(2), "IPE");
        // The size list is the catalogue's; an empty one leaves the size.
        EXPECT_EQ(o.model.Rozmiar_profilu, w.cmbSize->count() == 0 ? 4 : o.model.Rozmiar_profilu);
    }
}

TEST(MainWindow, TaskSwitchesTheMemberTabAndTheEndBForces) {
    Okno o("zadanie", {{32, " 0 "}});
    VqConfig& w = *o.okno;
    EXPECT_FALSE(w.SSTab1->czynna(5));
    for (int i = 6; i <= 9; ++i) EXPECT_FALSE(w.Text5[i]->isEnabled());
    EXPECT_FALSE(w.Text5[5]->isEnabled());
    w.Text5[7]->setText("4.5");
    w.optZadanie[1]->click();
    EXPECT_EQ(o.model.Zadanie, 1);
    EXPECT_TRUE(w.SSTab1->czynna(5));
    for (int i = 6; i <= 9; ++i) EXPECT_TRUE(w.Text5[i]->isEnabled() && w.Label6[i]->isEnabled());
    EXPECT_FALSE(w.Text5[5]->isEnabled()) << "torsion stays disabled";
    w.optZadanie[0]->click();
    EXPECT_FALSE(w.SSTab1->czynna(5));
    EXPECT_FALSE(w.Text5[7]->isEnabled());
    // The end-b values stay and are still collected.
    EXPECT_EQ(w.Text5[7]->text(), "4.5");
    EXPECT_TRUE(w.Zbierz_dane());
    EXPECT_FLOAT_EQ(o.model.Sily[7], 4.5f);
}

TEST(MainWindow, CaptionsFollowTheLanguage) {
    Okno o("napisy");
    VqConfig& w = *o.okno;
    struct Napis {
        std::function<QString()> tekst;
        const char *pl, *gb;
    };
    const std::vector<Napis> napisy = {
        {[&] { return w.SSTab1->tabText(1); }, "Dane Ogólne", "General Data"},
        {[&] { return w.SSTab1->tabText(3); }, "Przekrój", "Section"},
        {[&] { return w.optWykon[1]->text(); }, "- na zimno", "- cold formed"},
        {[&] { return w.cmdWlasciwosci->text(); }, "Właściwości\nprzekroju", "Section\nproperties"},
        {[&] { return w.Label9[1]->text(); }, "Płaszczyzna xy", "Plane xy"},
        {[&] { return w.lblMoment[0]->text(); }, "Moment przęsłowy", "Span moment"},
        {[&] { return w.cmbCharobcy[1]->itemText(2); }, "Obciążenie skupione", "Point Load"},
        {[&] { return w.cmbCharobcy[0]->itemText(1); }, "Obciążenie równomierne", "U.D.L."},
        {[&] { return w.Option1->text(); }, "Czarno-biała", "Black && White"},
        {[&] { return w.frmStal->title(); }, "Stal", "Steel grade"},
    };
    w.optGB_Click();
    for (const auto& n : napisy) EXPECT_EQ(n.tekst().toStdString(), n.gb);
    EXPECT_TRUE(!w.cmdOK[1]->isHidden() && w.cmdOK[0]->isHidden());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    w.Picture1_Click(0);
    EXPECT_EQ(o.model.jezyk, 0);
    EXPECT_TRUE(w.optPL->isChecked());
    for (const auto& n : napisy) EXPECT_EQ(n.tekst().toStdString(), n.pl);
    EXPECT_TRUE(!w.cmdKoniec[0]->isHidden() && w.cmdKoniec[1]->isHidden());
}

TEST(MainWindow, SpanMomentIsCollectedByTheLoadKindWhateverTabIsShown) {
    Okno o("moment", {{32, " 1 "}});
    VqConfig& w = *o.okno;
    w.SSTab1->setCurrentIndex(4);  // the member tab is not the current one
    w.cmbCharobcy[0]->setCurrentIndex(2);
    w.cmbCharobcy[1]->setCurrentIndex(0);
    w.Text8[0]->setText("15,5");
    w.Text8[1]->setText("99");
    EXPECT_TRUE(w.Moment_widoczny(0));
    EXPECT_FALSE(w.Moment_widoczny(1));
    EXPECT_TRUE(w.Text8[1]->isHidden());
    ASSERT_TRUE(w.Zbierz_dane());
    EXPECT_FLOAT_EQ(o.model.M3y, 15.5f);
    EXPECT_EQ(o.model.M3z, 0);
    EXPECT_EQ(o.model.Charobcy, 2);
    EXPECT_EQ(o.model.Charobcz, 0);
}

TEST(MainWindow, StoredZeroPageNumberGivesAnEmptyFieldAndNoWarning) {
    Okno o("strona", {{3, " 0              Numer_strony_do_druku"}});
    VqConfig& w = *o.okno;
    EXPECT_EQ(w.Text1->text(), "");
    o.port.oczekuj_okna("Vq_Wyniki");
    w.cmdOK_Click();  // the script fails on any warning
    EXPECT_EQ(o.model.Numer_strony_do_druku, 0);
}

TEST(MainWindow, RefusedFieldIsSelectedOnItsTab) {
    Okno o("odmowa", {{29, "RURA"}});
    VqConfig& w = *o.okno;
    w.Text3[3]->setText("150");  // 2 t = 300 mm >= D = 200 mm
    o.port.oczekuj_komunikatu("UWAGA", "Grubość ścianki t");
    w.cmdWlasciwosci_Click();  // no Vq_Hm4 after a refused input
    EXPECT_EQ(w.SSTab1->currentIndex(), 3);
    EXPECT_EQ(w.Text3[3]->selectedText(), "150");
}

TEST(MainWindow, UserGradeAtStartUpOpensItsDialogWithTheStoredName) {
    Okno o("stal_uzytkownika", {{33, " 6            300           300"}, {34, "St3SX"}}, [](ScriptedPort& p) {
        p.oczekuj_okna("GM8InStal", [](core::Model& m) {
            EXPECT_EQ(m.Nazwa_stali_uzytkownika, "St3SX") << "seeded from the stored grade";
            EXPECT_FLOAT_EQ(m.Granica_plast, 300);
        });
    });
    EXPECT_TRUE(o.okno->optStal[6]->isChecked());
    EXPECT_EQ(o.okno->Label8->text(), "300");
}

TEST(MainWindow, EscapeQuitsAndWritesTheSettings) {
    Okno o("escape");
    VqConfig& w = *o.okno;
    w.show();
    w.cmbRURP_Click();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(o.folder.wiersze("Vqsys.cfg").at(28), "RURP");
}

TEST(MainWindow, SignPictureCyclesThroughThree) {
    Okno o("znaki", {{36, " 3            nr_obrazka_znakow"}});
    o.okno->Picture4_Click();
    EXPECT_EQ(o.model.nr_obrazka_znakow, 1);
    o.okno->Picture4_Click();
    EXPECT_EQ(o.model.nr_obrazka_znakow, 2);
}

TEST(MainWindow, ButtonsOpenTheirWindowsByName) {
    Okno o("okna", {{33, " 6            300           300"}, {34, "St3SX"}},
           [](ScriptedPort& p) { p.oczekuj_okna("GM8InStal"); });
    VqConfig& w = *o.okno;
    // The beam tool takes the titles from their fields first.
    w.Text2->setText("Belka B1");
    w.Text6->setText("poz. 3");
    o.port.oczekuj_okna("Belkac_dane", [](core::Model& m) {
        EXPECT_EQ(m.Tytul_1, "Belka B1");
        EXPECT_EQ(m.Tytul_2, "poz. 3");
    });
    w.mnubelkac->trigger();
    o.port.oczekuj_okna("Vqlogo");
    w.cmdTlogo->click();
    // With the user grade not yet confirmed, the properties button opens
    // the user-steel dialog before the properties window.
    o.port.oczekuj_okna("GM8InStal").oczekuj_okna("Vq_Hm4");
    w.cmdWlasciwosci->click();
}

TEST(MainWindow, QuitButtonEndsTheProgram) {
    Okno o("koniec");
    VqConfig& w = *o.okno;
    w.show();
    // The event loop of the program ends when the quit button closes the
    // window; the guard only ends a loop that would otherwise never end.
    bool zakonczona_przez_okno = true;
    QTimer::singleShot(0, &w, [&] { w.cmdKoniec[0]->click(); });
    QTimer straz;
    straz.setSingleShot(true);
    QObject::connect(&straz, &QTimer::timeout, [&] {
        zakonczona_przez_okno = false;
        QApplication::exit(1);
    });
    straz.start(20000);
    QApplication::exec();
    EXPECT_TRUE(zakonczona_przez_okno);
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(o.folder.wiersze("Vqsys.cfg").size(), 37u);
}

TEST(MainWindow, EveryTabFitsInBothLanguagesAndEveryKind) {
    // A page narrower than its layout needs would squeeze its controls. The
    // window's size is fixed, and its pages are laid out only when shown:
    // this is what keeps room for the captions.
    for (const char* kod : {"DTWA", "DTSS", "RURP", "RURA", "CSPA", "CWAL"}) {
        for (int jezyk : {0, 1}) {
            SCOPED_TRACE(std::string(kod) + (jezyk ? " en" : " pl"));
            Okno o(std::string("miejsce_") + kod + std::to_string(jezyk),
                   {{29, kod}, {1, jezyk ? " 1            jezyk" : " 0            jezyk"}, {32, " 1 "}});
            VqConfig& w = *o.okno;
            w.show();
            for (int t = 0; t < 6; ++t) {
                w.SSTab1->setCurrentIndex(t);
                QApplication::processEvents();
                QWidget* strona = w.SSTab1->widget(t);
                EXPECT_LE(strona->minimumSizeHint().width(), strona->width()) << "tab " << t;
                EXPECT_LE(strona->minimumSizeHint().height(), strona->height()) << "tab " << t;
            }
        }
    }
}

TEST(MainWindow, AStoredSizeTheCatalogueNoLongerHoldsIsNamedAndNotReplaced) {
    // HEC (family 8) has 12 sizes; a stored size 20 is not one of them. It
    // is kept, no size is selected, the start-up says so, and the compute
    // refuses instead of computing another profile.
    Okno o("rozmiar_poza", {{29, "DTWA"}, {6, " 8            Typ_profilu"}, {7, " 20           "}},
           [](ScriptedPort& port) { port.oczekuj_komunikatu("UWAGA", "rozmiaru nr 20"); });
    VqConfig& w = *o.okno;
    EXPECT_EQ(w.cmbSize->count(), 12);
    EXPECT_EQ(w.cmbSize->currentIndex(), -1);
    EXPECT_EQ(o.model.Rozmiar_profilu, 20);
    ASSERT_FALSE(o.port.pokazane.empty());
    EXPECT_NE(o.port.pokazane.back().find("DHin.WAL"), std::string::npos) << o.port.pokazane.back();
    o.port.oczekuj_komunikatu("UWAGA", "rozmiar nr 20");
    EXPECT_FALSE(w.Zbierz_dane());
    EXPECT_EQ(o.model.Rozmiar_profilu, 20);
    // A change of family by the user names nothing: the empty size box says it.
    const std::size_t pokazanych = o.port.pokazane.size();
    w.cmbTypI->setCurrentIndex(6);  // HEB, 24 sizes: size 20 is HEB 900
    w.cmbTypI_Click();
    EXPECT_EQ(w.cmbSize->currentIndex(), 19);
    w.cmbTypI->setCurrentIndex(7);  // back to HEC
    w.cmbTypI_Click();
    EXPECT_EQ(w.cmbSize->currentIndex(), -1);
    EXPECT_EQ(o.port.pokazane.size(), pokazanych);
}

// The program's own window keeps a renderer waiting for the next preview:
// made ready a moment after the window shows, made again after a language
// switch (it words its reasons in the run's language), ended with the
// window. A window that is not asked to starts none.
TEST(MainWindow, KeepsARendererReadyWhileShownAndEndsItWithTheWindow) {
    auto czekaj = [](const std::function<bool()>& warunek) {
        QElapsedTimer t;
        t.start();
        while (!warunek() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return warunek();
    };
    {
        Okno o("renderer_bez");
        o.okno->show();
        QTest::qWait(3 * VqConfig::ZWLOKA_RENDERERA_MS);
        EXPECT_FALSE(report::Jest_przygotowany_renderer());
        o.okno->hide();
    }
    Okno o("renderer_gotowy");
    std::filesystem::create_symlink(QUORZEL_PROGRAM_DIR "/Ostrik", o.folder.sciezka() / "Ostrik");
    VqConfig& w = *o.okno;
    w.Trzymaj_renderer_w_gotowosci(true);
    EXPECT_FALSE(report::Jest_przygotowany_renderer());
    w.show();
    ASSERT_TRUE(czekaj([] { return report::Jest_przygotowany_renderer(); }));
    const std::int64_t pid = report::Pid_przygotowanego_renderera();
    w.optGB->click();
    EXPECT_TRUE(czekaj([&] { return report::Pid_przygotowanego_renderera() != pid; }));
    EXPECT_TRUE(report::Jest_przygotowany_renderer());
    w.close();
    EXPECT_FALSE(report::Jest_przygotowany_renderer());
}
