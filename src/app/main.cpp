#include <QApplication>
#include <QLocale>

#include "app/core/controls.h"
#include "app/qt_port.h"
#include "app/vqconfig.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app::Ustaw_styl_programu(app);
    core::ustaw_folder_programu(QCoreApplication::applicationDirPath().toStdString());
    core::usun_stare_pliki_tymczasowe(core::folder_programu());
    const QString dp = QLocale().decimalPoint();
    core::ustaw_separator_dziesietny(dp == "," ? ',' : '.');

    core::Model model;
    app::QtPort port;
    VqConfig okno(model, port);
    port.ustaw_rodzica(&okno);
    okno.Trzymaj_renderer_w_gotowosci(true);
    okno.Form_Load();
    okno.show();
    return app.exec();
}
