// The bare Qt programs the benchmarks measure the real ones against,
// started the same way (a process with an argument list):
//     goly_qt           a Qt GUI process that starts and ends (the floor of
//                       a renderer run)
//     goly_qt --czcionka  the same, measuring one text (fonts set up)
//     goly_qt --okno    a bare main window with one tab control, shown;
//                       says "gotowe" and ends as soon as its event loop
//                       is idle
//     goly_qt --okno --pamiec  the same, saying "gotowe <kB>": its private
//                       memory (USS) then, the floor of a Qt program's
//                       memory
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "pamiec_procesu.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--okno") == 0) {
        QApplication app(argc, argv);
        QMainWindow okno;
        auto* zakladki = new QTabWidget(&okno);
        zakladki->addTab(new QWidget, "1");
        okno.setCentralWidget(zakladki);
        okno.show();
        // "gotowe" on standard output once the event loop is idle, then end.
        const bool pamiec = argc > 2 && std::strcmp(argv[2], "--pamiec") == 0;
        QTimer::singleShot(0, &app, [pamiec] {
            if (pamiec) std::printf("gotowe %ld\n", pamiec::Uss_kB(::getpid()));
            else std::fputs("gotowe\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return app.exec();
    }
    QGuiApplication app(argc, argv);
    // "--czcionka": a text measured as well, the font set-up of a new process.
    if (argc > 1 && std::strcmp(argv[1], "--czcionka") == 0) {
        QFont f("Liberation Sans");
        f.setPixelSize(12);
        return QFontMetricsF(f).horizontalAdvance("N") > 0 ? 0 : 1;
    }
    return 0;
}
