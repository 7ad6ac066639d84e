// The user-steel dialog: what it shows, its key filter, OK and Cancel.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>

#include "app/core/controls.h"
#include "app/core/gm8instal.h"
#include "core/model.h"
#include "core/numbers.h"
#include "scripted_port.h"
#include "window_support.h"

using testing_support::ScriptedPort;

namespace {

core::Model model_stali() {
    core::Model m;
    m.Nazwa_stali = "S275";
    m.Nazwa_stali_uzytkownika = "Moja stal";
    m.Granica_plast = 275;
    m.Granica_plast_40 = 255;
    return m;
}

void pisz(QWidget* w, const QString& t) {
    for (QChar c : t) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &e);
    }
}

}  // namespace

TEST(UserSteel, ShowsTheLastNameAndTheCurrentYieldStrength) {
    window_support::aplikacja();
    core::Model m = model_stali();
    ScriptedPort port;
    GM8InStal d(m, port);
    EXPECT_EQ(d.objectName(), "GM8InStal");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Stal użytkownika"));
    EXPECT_EQ(d.Text1->text(), "Moja stal");
    EXPECT_EQ(d.Text2[1]->text(), "275");
    EXPECT_TRUE(d.Text2[0]->isHidden() && d.Text2[2]->isHidden());
}

// Every key reaches the fy field; the OK refuses what is no number.
TEST(UserSteel, EveryKeyReachesTheField) {
    window_support::aplikacja();
    core::Model m = model_stali();
    ScriptedPort port;
    GM8InStal d(m, port);
    d.Text2[1]->clear();
    pisz(d.Text2[1], "3a5,+-.x0 ");
    EXPECT_EQ(d.Text2[1]->text(), "3a5,+-.x0 ");
    EXPECT_EQ(port.sygnaly, 0);
}

TEST(UserSteel, OkReadsEitherSeparatorAndRefusesZero) {
    window_support::aplikacja();
    struct Przypadek {
        const char* tekst;
        float fy;  // 0: refused, the dialog stays open
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"300", 300, nullptr},
        {"300,5", 300.5f, nullptr},
        {" 300.5 ", 300.5f, nullptr},
        // Structural steels lie within 100 to 1000 MPa; the limits pass.
        {"100", 100, nullptr},
        {"1000", 1000, nullptr},
        {"99.9", 0, "od 100 do 1000 MPa"},
        {"1000,5", 0, "od 100 do 1000 MPa"},
        {"0", 0, "od 100 do 1000 MPa"},
        {"-5", 0, "od 100 do 1000 MPa"},
        {"", 0, "nie jest liczbą"},
        {"3,0,0", 0, "nie jest liczbą"},
        {"+", 0, "nie jest liczbą"},
    };
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.tekst) + " sep " + sep);
            core::Model m = model_stali();
            ScriptedPort port;
            if (p.komunikat) port.oczekuj_komunikatu("Quorzel", p.komunikat);
            GM8InStal d(m, port);
            d.Text1->setText("St3S");
            d.Text2[1]->setText(p.tekst);
            d.cmdOK_Click();
            if (p.fy > 0) {
                EXPECT_EQ(d.result(), QDialog::Accepted);
                EXPECT_FLOAT_EQ(m.Granica_plast, p.fy);
                EXPECT_FLOAT_EQ(m.Granica_plast_40, p.fy);
                EXPECT_EQ(m.Nazwa_stali, "St3S");
                EXPECT_EQ(m.Nazwa_stali_uzytkownika, "St3S");
            } else {
                EXPECT_EQ(d.result(), 0) << "still open";
                EXPECT_FLOAT_EQ(m.Granica_plast, 275);
                EXPECT_EQ(m.Nazwa_stali, "S275");
            }
        }
    }
}

TEST(UserSteel, CancelAndEscapeChangeNothing) {
    window_support::aplikacja();
    for (bool escape : {false, true}) {
        core::Model m = model_stali();
        ScriptedPort port;
        GM8InStal d(m, port);
        d.show();
        d.Text1->setText("Inna");
        d.Text2[1]->setText("500");
        if (escape) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &e);
        } else {
            d.cmdCancel->click();
        }
        EXPECT_TRUE(d.isHidden());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(m.Nazwa_stali, "S275");
        EXPECT_FLOAT_EQ(m.Granica_plast, 275);
        EXPECT_EQ(m.Nazwa_stali_uzytkownika, "Moja stal");
    }
}
