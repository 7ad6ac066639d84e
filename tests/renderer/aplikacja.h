// One Qt application for the tests that measure and draw text.
#pragma once

#include <QApplication>

inline void zapewnij_aplikacje() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nazwa[] = "renderer_tests";
    static char* argv[] = {nazwa, nullptr};
    new QApplication(argc, argv);
}
