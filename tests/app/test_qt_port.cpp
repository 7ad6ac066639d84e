// The interaction port on Qt widgets: a window name that no window
// registered is a fault of the program, said so, and it stops the run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "app/qt_port.h"
#include "core/model.h"
#include "window_support.h"

TEST(QtPort, AWindowNameNoWindowRegisteredIsNamedAndStopsTheRun) {
    window_support::aplikacja();
    for (core::int16 jezyk : {0, 1}) {
        app::QtPort port;
        core::Model m;
        m.jezyk = jezyk;
        m.Kontynuacja = -1;
        QString tytul, tekst;
        bool dalej = true;
        std::function<void()> krok = [&] {
            if (!dalej) return;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                tytul = box->windowTitle();
                tekst = box->text();
                box->button(QMessageBox::Ok)->click();
                return;
            }
            QTimer::singleShot(20, krok);
        };
        QTimer::singleShot(20, krok);
        port.okno_modalne("Vq_Nieznane", m);
        dalej = false;
        EXPECT_EQ(tytul, "Quorzel ");
        EXPECT_TRUE(tekst.contains("Vq_Nieznane")) << tekst.toStdString();
        EXPECT_TRUE(tekst.startsWith(jezyk == 1 ? "Program fault" : "Błąd programu")) << tekst.toStdString();
        EXPECT_EQ(m.Kontynuacja, 0);
    }
}
