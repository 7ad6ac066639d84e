#include "process.h"

#include <QProcess>

namespace core {

std::int32_t Czekaj_na_proces(QProcess& proces, std::int32_t limit_ms) {
    if (proces.state() == QProcess::NotRunning) {
        // Never started, or already gone: the wait fails when it never ran.
        return proces.error() == QProcess::FailedToStart ? 0 : -1;
    }
    bool ok = proces.waitForFinished(limit_ms < 0 ? -1 : limit_ms);
    if (!ok && proces.state() != QProcess::NotRunning && limit_ms >= 0) return -1;  // timed out
    return ok || proces.state() == QProcess::NotRunning ? -1 : 0;
}

}  // namespace core
