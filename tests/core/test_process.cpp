/*
 * Checks Czekaj_na_proces on a started shell that exits with code 3 after 0.2 s, where it returns
 * -1 once the program is NotRunning, and on a program that never started, where it returns 0.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include "core/process.h"

namespace {

TEST(CzekajNaProces, WaitsUntilTheProgramHasEnded) {
    QProcess p;
    p.start("sh", {"-c", "sleep 0.2; exit 3"});
    ASSERT_TRUE(p.waitForStarted());
    EXPECT_EQ(core::Czekaj_na_proces(p, -1), -1);
    EXPECT_EQ(p.state(), QProcess::NotRunning);
    EXPECT_EQ(p.exitCode(), 3);
}

TEST(CzekajNaProces, AProgramThatNeverStartedFailsTheWait) {
    QProcess p;
    p.start("/nonexistent/Ostrik", {});
    p.waitForStarted();
    EXPECT_EQ(core::Czekaj_na_proces(p, -1), 0);
}

}  // namespace
