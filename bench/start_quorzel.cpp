// The program's start-up as main() does it, in the program folder: says
// "gotowe" as soon as the main window is shown and its event loop idle
// (what a user waits for before the first click), then ends.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "app/core/controls.h"
#include "app/qt_port.h"
#include "app/vqconfig.h"
#include "core/model.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // QUORZEL_CZASY set: the times of the steps on standard error.
    const auto t0 = std::chrono::steady_clock::now();
    auto czas = [&](const char* co) {
        if (std::getenv("QUORZEL_CZASY"))
            std::fprintf(stderr, "%s %.2f ms\n", co,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    };
    QApplication app(argc, argv);
    czas("application");
    app::Przygotuj_program(app, QUORZEL_PROGRAM_DIR);
    core::Model model;
    app::QtPort port;
    VqConfig okno(model, port);
    czas("window built");
    port.ustaw_rodzica(&okno);
    okno.Trzymaj_renderer_w_gotowosci(true);
    okno.Form_Load();
    czas("Form_Load");
    okno.show();
    czas("shown");
    // "gotowe" on standard output once the event loop is idle, then end.
    QTimer::singleShot(0, &app, [&] {
        czas("idle");
        // QUORZEL_ZRZUT=<prefix>: each tab of the window grabbed to <prefix><tab>.png.
        if (const char* z = std::getenv("QUORZEL_ZRZUT"))
            if (auto* t = okno.findChild<QTabWidget*>("SSTab1"))
                for (int k = 0; k < t->count(); ++k) {
                    t->setCurrentIndex(k);
                    okno.grab().save(QString("%1%2.png").arg(z).arg(k));
                }
        std::fputs("gotowe\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
