// One Qt application object for the whole test program: a QApplication
// for the window tests, a QGuiApplication (fonts and painting) otherwise.
#include <gtest/gtest.h>

#ifdef QUORZEL_OKNA
#include <QApplication>
using Aplikacja = QApplication;
#else
#include <QGuiApplication>
using Aplikacja = QGuiApplication;
#endif

namespace {
class Srodowisko_qt : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char nazwa[] = "quorzel_tests";
        static char* argv[] = {nazwa, nullptr};
        app_ = new Aplikacja(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    Aplikacja* app_ = nullptr;
};
[[maybe_unused]] ::testing::Environment* const srodowisko = ::testing::AddGlobalTestEnvironment(new Srodowisko_qt);
}  // namespace
