// Waiting for a started program.
#pragma once

#include <cstdint>

class QProcess;

namespace core {

// Blocks until the process ends or the time-out (ms; -1 waits without
// limit) passes. Returns -1 unless the wait itself failed, then 0.
std::int32_t Czekaj_na_proces(QProcess& proces, std::int32_t limit_ms);

}  // namespace core
