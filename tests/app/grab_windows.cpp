// Grabs the main window offscreen, every tab in both languages and every
// section kind, into PNG files of a folder given as the argument.
#include <QDir>
#include <QTabWidget>

#include "app/core/controls.h"
#include "app/core/gm8instal.h"
#include "app/core/pictures.h"
#include "app/qt_port.h"
#include "app/vqconfig.h"
#include "core/model.h"
#include "window_support.h"

int main(int argc, char** argv) {
    auto& app = window_support::aplikacja();
    (void)app;
    // With no argument, the pictures go to "grabs" under the working directory.
    const QString cel = argc > 1 ? argv[1] : "grabs";
    QDir().mkpath(cel);
    window_support::Folder_programu folder("grab");
    const char* kody[] = {"DTWA", "DTSS", "RURP", "RURA"};
    for (int jezyk = 0; jezyk < 2; ++jezyk) {
        for (const char* kod : kody) {
            // Before each window loads, the entries numbered 1 and 29 are set to the language flag
            // and the section code.
            folder.ustawienia({{1, jezyk ? " 1            jezyk" : " 0            jezyk"},
                               {29, kod},
                               {32, " 1 "},
                               {26, "0.00          0.00          M3y_M3z"},
                               {25, " 1             0            0.00          0.00          Charobcy_z_Msy_z"}});
            // A new model, port and window each round, so that Form_Load reads the entries just
            // written.
            core::Model model;
            app::QtPort port;
            VqConfig okno(model, port);
            port.ustaw_rodzica(&okno);
            okno.Form_Load();
            okno.show();
            // Lets the window lay out and paint before it is grabbed; the same is done after each
            // tab change.
            QApplication::processEvents();
            for (int t = 0; t < 6; ++t) {
                // Every tab is grabbed for DTWA only; the other kinds grab tab 3 alone.
                if (t != 3 && std::string(kod) != "DTWA") continue;
                okno.SSTab1->setCurrentIndex(t);
                QApplication::processEvents();
                okno.grab().save(QString("%1/main_%2_%3_tab%4.png").arg(cel).arg(jezyk ? "en" : "pl").arg(kod).arg(t));
            }
        }
    }
    core::Model model;
    // The steel dialog is shown for a user steel named St3S with a yield strength of 300.
    model.Granica_plast = 300;
    model.Nazwa_stali_uzytkownika = "St3S";
    app::QtPort port;
    GM8InStal d(model, port);
    d.show();
    QApplication::processEvents();
    d.grab().save(cel + "/gm8instal.png");
    // The sign pictures and the dimension sketches are saved straight from their drawing
    // functions, with no window.
    for (int k = 1; k <= 3; ++k) app::obrazy::Znaki(k).save(QString("%1/znaki%2.png").arg(cel).arg(k));
    for (int k = 1; k <= 4; ++k) app::obrazy::Szkic_wymiarow(k, 3).save(QString("%1/szkic%2.png").arg(cel).arg(k));
    // Returns 0 even when a save fails.
    return 0;
}
