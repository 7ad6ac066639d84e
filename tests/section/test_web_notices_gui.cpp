// The two notice windows that end a run, offscreen. With QUORZEL_GRAB_DIR
// set, each window is also saved there as a PNG to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>

#include <cstdlib>

#include "app/section/lumex_pytan.h"
#include "app/section/vq_622.h"
#include "core/model.h"
#include "core/numbers.h"

namespace {

// One application for the whole test program, created before the tests and
// destroyed after them while main is still running (not among the static
// objects at exit, where Qt's own globals are already gone).
class Srodowisko_Qt : public ::testing::Environment {
public:
    // QApplication keeps a reference to argc and the argv pointer, so both live in this
    // environment object, which outlives the application. Creating it in SetUp means it exists
    // before the first test builds a widget.
    void SetUp() override { app_ = new QApplication(argc_, argv_); }
    void TearDown() override {
        // Deleting the application here, and not through a static destructor, runs Qt's teardown
        // while its globals still exist. The pointer is reset so nothing later reaches a deleted
        // application.
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    // Writable storage, because argv is handed over as char*. The 17 characters of the name plus
    // the terminating zero fill all 18 bytes.
    char nazwa_[18] = "section_gui_tests";
    // Null-terminated like a real main's argv; argc_ of 1 counts only this program name.
    char* argv_[2] = {nazwa_, nullptr};
    QApplication* app_ = nullptr;
};
// Registering during static initialisation puts the environment in place before RUN_ALL_TESTS
// starts. The constant exists only so that the call runs.
[[maybe_unused]] ::testing::Environment* const srodowisko = ::testing::AddGlobalTestEnvironment(new Srodowisko_Qt);

// Saves only when the variable is set, so ordinary runs write no files. The PNG format follows
// from the file name's suffix, and a failed save is not checked.
void Zapisz_obraz(QWidget& w, const char* plik) {
    if (const char* dir = std::getenv("QUORZEL_GRAB_DIR")) w.grab().save(QString(dir) + "/" + plik);
}

// Escape and the close button leave a notice open: only OK closes it.
void Sprawdz_ze_tylko_OK_zamyka(QDialog& okno) {
    // sendEvent delivers the key at once, so visibility can be checked on the next line without an
    // event loop.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&okno, &esc);
    EXPECT_TRUE(okno.isVisible());
    // close() still sends a close event that the notice is expected to refuse, leaving it on
    // screen.
    okno.close();
    EXPECT_TRUE(okno.isVisible());
}

TEST(Lumex_Pytan, OkAnswers0AndStopsTheRun) {
    // Language codes 0 and 1; the branch below picks the Polish or English wording expected for
    // each.
    for (core::int16 jezyk : {0, 1}) {
        core::Model m;
        m.jezyk = jezyk;
        // Both flags start at -1, so seeing 0 after OK proves that OK wrote them.
        m.Klasa4_odp = -1;
        m.Kontynuacja = -1;
        Lumex_Pytan okno(m);
        EXPECT_EQ(okno.objectName(), "Lumex_Pytan");
        // Children report isVisible() only once the window is shown, so the checks below need
        // show() first.
        okno.show();
        auto* tekst = okno.findChild<QLabel*>("Label1");
        ASSERT_NE(tekst, nullptr);
        if (jezyk == 0) {
            EXPECT_EQ(okno.windowTitle(), "Przekrój klasy 4");
            EXPECT_EQ(tekst->text(), "Poza zakresem tej wersji programu");
        } else {
            EXPECT_EQ(okno.windowTitle(), "Cross-section class 4");
            EXPECT_EQ(tekst->text(), "Out of scope of this program version");
        }
        // Both widgets exist in the window but stay hidden for this notice.
        EXPECT_FALSE(okno.findChild<QWidget*>("Picture1")->isVisible());
        EXPECT_FALSE(okno.findChild<QWidget*>("Text1")->isVisible());
        // the message fits the window without being cut
        EXPECT_LE(tekst->heightForWidth(tekst->width()), tekst->height());
        Zapisz_obraz(okno, jezyk == 0 ? "Lumex_Pytan_pl.png" : "Lumex_Pytan_gb.png");
        Sprawdz_ze_tylko_OK_zamyka(okno);
        // Neither Escape nor close() touched the continue flag.
        EXPECT_EQ(m.Kontynuacja, -1);
        okno.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Klasa4_odp, 0);
        EXPECT_EQ(m.Kontynuacja, 0);
    }
}

TEST(Vq_622, ShowsTheWebAndClosesOnOk) {
    // The expected lengths below use sep as their decimal mark, so each pass checks one separator.
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        core::Model m;
        // Text 10 becomes the window title and text 19 the message.
        m.Teksty[10] = "Quorzel - środnik";
        m.Teksty[19] =
            "Smukłość środnika przy ścinaniu przekracza 72 ε: sprawdzenie wymaga uwzględnienia "
            "niestateczności środnika (PN-EN 1993-1-5), poza zakresem programu.";
        m.Kod_przekroju = "DTSS";
        m.Wlasciwosci.Hw = 880;
        m.Wymiary.Wym_tw = 6;
        Vq_622 okno(m);
        EXPECT_EQ(okno.objectName(), "Vq_622");
        okno.show();
        EXPECT_EQ(okno.windowTitle(), "Quorzel - środnik");
        // Any non-breaking spaces in the label are turned back into spaces so that its text
        // compares equal to the model's.
        EXPECT_EQ(okno.findChild<QLabel*>("Label1")->text().replace(QChar(0x00A0), ' ').toStdString(), m.Teksty[19]);
        // 880 is shown with one decimal after the separator, e.g. "880,0" in the comma pass.
        EXPECT_EQ(okno.findChild<QLabel*>("Label2(0)")->text(), QString("h    = 880") + sep + "0 mm");
        EXPECT_EQ(okno.findChild<QLabel*>("Label2(1)")->text(), QString("t    = 6") + sep + "0 mm");
        EXPECT_EQ(okno.findChild<QLabel*>("Label3(0)")->text(), "w");
        EXPECT_EQ(okno.findChild<QLabel*>("Label3(1)")->text(), "w");
        // The window may grow with its text but must not be smaller than 430 x 185.
        EXPECT_GE(okno.width(), 430);
        EXPECT_GE(okno.height(), 185);
        // Only the comma pass is saved, giving one picture for the notice.
        if (sep == ',') Zapisz_obraz(okno, "Vq_622.png");
        Sprawdz_ze_tylko_OK_zamyka(okno);
        okno.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_FALSE(okno.isVisible());
    }
}

// The notice's formula stays on one line however the text wraps, in both
// languages' wording.
TEST(Vq_622, WzorWJednymWierszu) {
    // Both wordings contain "hw" before "ε", the two ends of the formula whose line is checked.
    for (const char* tekst : {"Środnik zbyt smukły przy ścinaniu: hw / tw > 72 ε (PN-EN 1993-1-5)",
                              "Web too slender for shear: hw / tw > 72 ε (EN 1993-1-5)"}) {
        core::Model m;
        m.Teksty[19] = tekst;
        m.Kod_przekroju = "DTSS";
        m.Wlasciwosci.Hw = 880;
        m.Wymiary.Wym_tw = 6;
        Vq_622 okno(m);
        okno.show();
        const QLabel* l = okno.findChild<QLabel*>("Label1");
        const QString t = l->text();
        // t is taken from the label rather than from the model text, so the layout sees whatever
        // characters the dialog placed between the formula's parts.
        const qsizetype od = t.indexOf("hw"), do_ = t.indexOf(QString::fromUtf8("ε"));
        ASSERT_GE(od, 0);
        // Both positions must exist and be in order; otherwise the line comparison below would
        // mean nothing.
        ASSERT_GT(do_, od);
        const QFontMetricsF fm(l->font());
        // Starts just wider than the formula itself (+2), so the formula can fit on one line. It
        // then widens in steps of 7 below 500: for a formula 90 wide the widths tried are 92, 99,
        // … 498.
        for (double szer = fm.horizontalAdvance("hw / tw > 72 ε") + 2; szer < 500; szer += 7) {
            // A fresh layout for each width, using the label's font and word wrapping, reproduces
            // how the label breaks its text.
            QTextLayout uklad(t, l->font());
            QTextOption o;
            o.setWrapMode(QTextOption::WordWrap);
            uklad.setTextOption(o);
            uklad.beginLayout();
            // Every line gets the same width; createLine returns an invalid line once all the text
            // is placed, which ends the loop.
            for (QTextLine w = uklad.createLine(); w.isValid(); w = uklad.createLine()) w.setLineWidth(szer);
            uklad.endLayout();
            // Equal line numbers for the positions of "hw" and "ε" mean no break falls inside the
            // formula at this width.
            EXPECT_EQ(uklad.lineForTextPosition(static_cast<int>(od)).lineNumber(),
                      uklad.lineForTextPosition(static_cast<int>(do_)).lineNumber())
                << tekst << " at " << szer;
        }
    }
}

}  // namespace
