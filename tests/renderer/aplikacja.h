// One Qt application for the tests that measure and draw text, closed
// when the tests end so that the font database is let go.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

class Srodowisko_qt : public ::testing::Environment {
public:
    void TearDown() override { delete QCoreApplication::instance(); }
};

inline void zapewnij_aplikacje() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nazwa[] = "qt_tests";
    static char* argv[] = {nazwa, nullptr};
    new QApplication(argc, argv);
    ::testing::AddGlobalTestEnvironment(new Srodowisko_qt);
}
