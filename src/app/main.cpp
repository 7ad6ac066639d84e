#include <QApplication>

#include "app/core/controls.h"
#include "app/qt_port.h"
#include "app/vqconfig.h"
#include "core/model.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app::Przygotuj_program(app, QCoreApplication::applicationDirPath().toStdString());

    core::Model model;
    app::QtPort port;
    VqConfig okno(model, port);
    port.ustaw_rodzica(&okno);
    okno.Trzymaj_renderer_w_gotowosci(true);
    okno.Form_Load();
    okno.show();
    return app.exec();
}
