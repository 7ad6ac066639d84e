// In English every window speaks English: the main window on every tab and
// for every section kind, then every window the program opens by name,
// each message box they show, the pages and family lists of the choosers'
// menus, the beam tool's dialogs (adding, editing, a support, its results),
// and the results window a compute opens with its save dialog. Each window is
// shown, drawn (as a person would see it), its texts read and then closed.
// Names that are no words of either language (section designations,
// "Quorzel") pass, as does the name of the other language on its own
// option ("Polski").
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/beam/belka_okna.h"
#include "app/core/controls.h"
#include "app/core/jezyk.h"
#include "app/qt_port.h"
#include "app/registry.h"
#include "app/vqconfig.h"
#include "beam/obciazenia.h"
#include "core/model.h"
#include "core/texts.h"
#include "window_support.h"

namespace {

class Port_spaceru : public app::QtPort {
public:
    using app::QtPort::QtPort;
    void sygnal() override {}
};

QString bez_znacznikow(QString t) {
    static const QRegularExpression znacznik("<[^>]*>");
    return t.remove(znacznik).replace("&nbsp;", " ");
}

void teksty_akcji(const QList<QAction*>& akcje, QStringList& t) {
    for (QAction* a : akcje) {
        if (!a->isVisible()) continue;
        t << a->text() << a->toolTip();
        if (a->menu()) teksty_akcji(a->menu()->actions(), t);
    }
}

// The texts a person sees in a window: its title, and the captions, lists,
// tabs, menus and tool tips of the controls shown.
QStringList teksty_okna(QWidget* okno) {
    QStringList t{okno->windowTitle()};
    QList<QWidget*> widzety = okno->findChildren<QWidget*>();
    widzety.prepend(okno);
    for (QWidget* w : widzety) {
        if (w != okno && !w->isVisibleTo(okno)) continue;
        t << w->toolTip();
        if (auto* b = qobject_cast<QMessageBox*>(w)) t << b->text() << b->informativeText();
        else if (auto* l = qobject_cast<QLabel*>(w)) t << bez_znacznikow(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        else if (auto* tb = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tb->count(); ++i) t << tb->tabText(i);
        if (auto* mb = qobject_cast<QMenuBar*>(w)) teksty_akcji(mb->actions(), t);
        else if (!qobject_cast<QMenu*>(w)) teksty_akcji(w->actions(), t);
    }
    return t;
}

struct Spacer {
    std::map<QString, QStringList> polskie;  // window -> Polish texts
    std::set<QString> obejrzane;
    int numer = 0;

    void obejrzyj(QWidget* okno, const QString& nazwa) {
        // Drawn as shown: captions set late are drawn too. With
        // QUORZEL_GRAB_DIR set, each window is kept there as a picture.
        const QPixmap obraz = okno->grab();
        if (const char* cel = std::getenv("QUORZEL_GRAB_DIR"))
            obraz.save(QString("%1/en_%2_%3.png")
                           .arg(cel)
                           .arg(QString(nazwa).replace(QRegularExpression("[^A-Za-z0-9_]"), "_"))
                           .arg(++numer));
        for (QString t : teksty_okna(okno)) {
            t.replace(QStringLiteral("Polski"), QString());
            if (app::Brzmi_po_polsku(t)) polskie[nazwa] << t;
        }
        obejrzane.insert(nazwa);
    }
};

// Closes every modal window as it opens, after reading it; a window with
// buttons to try has them pressed first, one by one.
class Zamykacz : public QObject {
public:
    Zamykacz(Spacer& s, std::map<QString, std::deque<QString>> przyciski) : s_(s), przyciski_(std::move(przyciski)) {
        connect(&t_, &QTimer::timeout, this, [this] { tik(); });
        t_.start(40);
    }

private:
    void tik() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        const QString nazwa = qobject_cast<QMessageBox*>(m) ? "QMessageBox: " + m->windowTitle() : m->objectName();
        if (m != ostatnie_) {
            s_.obejrzyj(m, nazwa);
            ostatnie_ = m;
        }
        auto& kolejka = przyciski_[m->objectName()];
        if (!kolejka.empty()) {
            const QString p = kolejka.front();
            kolejka.pop_front();
            if (auto* b = m->findChild<QAbstractButton*>(p)) {
                ostatnie_ = nullptr;
                QTimer::singleShot(0, b, [b] { b->click(); });
            } else if (auto* a = m->findChild<QAction*>(p)) {
                a->trigger();
                ostatnie_ = nullptr;  // read again with what the menu showed
            }
            return;
        }
        ostatnie_ = nullptr;
        if (auto* d = qobject_cast<QDialog*>(m)) QTimer::singleShot(0, d, [d] { d->done(0); });
        else m->close();
    }

    Spacer& s_;
    std::map<QString, std::deque<QString>> przyciski_;
    QTimer t_;
    QWidget* ostatnie_ = nullptr;
};

TEST(EnglishWalk, EveryWindowSpeaksEnglish) {
    window_support::aplikacja();
    window_support::Folder_programu folder("english_walk");
    folder.ustawienia({{1, " 1            jezyk"}, {32, " 1 "}});
    core::Model model;
    Port_spaceru port;
    VqConfig glowne(model, port);
    port.ustaw_rodzica(&glowne);
    glowne.Form_Load();
    glowne.show();
    ASSERT_EQ(model.jezyk, 1);
    Spacer s;

    // The main window, every tab, every section kind.
    for (auto* rodzaj : {glowne.cmbDTWA, glowne.cmbDTSS, glowne.cmbRURP, glowne.cmbRURA}) {
        rodzaj->click();
        for (int t = 0; t < glowne.SSTab1->count(); ++t) {
            glowne.SSTab1->setCurrentIndex(t);
            QApplication::processEvents();
            s.obejrzyj(&glowne, "VqConfig");
        }
    }

    // Every window opened by name, with what it needs to open.
    ASSERT_TRUE(core::Wczytaj_teksty(model, port));
    model.Sily[0] = -500;
    model.Wyboczenie.Dlugosc_wybocz = {4000, 6000};
    model.Wlasciwosci.Jy = 8356;
    model.Wlasciwosci.Jz = 604;
    model.Warunki_koncow[1] = 7;
    // The beam tool with a beam to compute: two spans of 4 m under 10 kN/m,
    // so that its edit dialog and its results window open too.
    std::ofstream(folder.sciezka() / "Belkac.cfg", std::ios::binary)
        << " 0            0.000\r\n 4            4.000\r\n-1            0.000\r\n-1            0.000\r\n"
           "-1            0.000\r\n 0            8.000\r\n";
    std::ofstream(folder.sciezka() / "Vq_bel1.cfg", std::ios::binary) << "0\r\n47865.      604.\r\n";
    beam::Belka& belka = app::belka::Belka_programu();
    belka = beam::Belka{};
    belka.Liczba_obc_ciaglych = 1;
    beam::Zapisz_obciazenie_ciagle(belka, 1, 10, 10, 1, 0, 8);
    Zamykacz z(s, {{"Belkac_dane",
                    {"cmdDodajP", "cmdDodajM", "cmdDodajq", "cmdDodajpp", "cmdUsun_pp", "cmdEdytq", "cmdOblicz"}},
                   // every page of the girder chooser, its family lists
                   // and the message of an OK with nothing chosen
                   {"Vq_GL3", {"mnuSpawany", "mnuWielog", "mnuRura", "mnuDwutpoc", "mnuHEin", "mnuDwutipe", "cmdOK"}},
                   {"GZ5C", {"mnudnop", "mnuHEin", "cmdOK"}},
                   {"Vq_Wyniki", {"ZapiszEMF"}}});
    for (const std::string& n : app::nazwy_okien()) {
        if (n == "Vq_Wyniki") continue;  // opened by a compute below, with its report
        const app::Otwieracz* o = app::znajdz_okno(n);
        ASSERT_NE(o, nullptr);
        model.Kontynuacja = -1;
        (*o)(model, port, &glowne);
        EXPECT_TRUE(s.obejrzane.count(QString::fromStdString(n))) << n << " was not seen";
    }

    // The results window as a compute opens it, with the renderer's page,
    // its toolbar and its save dialog.
    std::filesystem::create_symlink(std::filesystem::path(QUORZEL_PROGRAM_DIR) / "Ostrik", folder.sciezka() / "Ostrik");
    glowne.cmbDTWA->click();
    glowne.optZadanie[0]->click();
    glowne.cmdOK_Click();
    EXPECT_TRUE(s.obejrzane.count("Vq_Wyniki")) << "Vq_Wyniki was not seen";
    EXPECT_TRUE(s.obejrzane.count("QFileDialog")) << "the save dialog was not seen";

    for (const char* n : {"Belka_Pc", "Belka_Mc", "Belka_qc", "Belka_edytqc", "Belkappc", "Belka_wync"})
        EXPECT_TRUE(s.obejrzane.count(n)) << n << " was not seen";
    belka = beam::Belka{};

    for (const auto& [okno, teksty] : s.polskie)
        ADD_FAILURE() << okno.toStdString() << " shows Polish in English: \"" << teksty.join("\", \"").toStdString()
                      << "\"";
}

}  // namespace
