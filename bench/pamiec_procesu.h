// The private memory of processes, as the system counts it: the unique
// set (Private_Clean + Private_Dirty of /proc/<pid>/smaps_rollup), pages
// that no other process shares.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pamiec {

// In kB; 0 once the process is gone.
inline long Uss_kB(long pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string w;
    long kB = 0;
    while (std::getline(f, w))
        if (w.rfind("Private_Clean:", 0) == 0 || w.rfind("Private_Dirty:", 0) == 0)
            kB += std::stol(w.substr(w.find(':') + 1));
    return kB;
}

// The processes whose parent is `rodzic`.
inline std::vector<long> Dzieci(long rodzic) {
    std::vector<long> d;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string n = e.path().filename().string();
        if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream st(e.path() / "stat");
        std::string linia;
        std::getline(st, linia);
        const std::size_t k = linia.rfind(')');
        if (k == std::string::npos || k + 2 > linia.size()) continue;
        std::istringstream r(linia.substr(k + 2));
        char stan = 0;
        long ppid = 0;
        r >> stan >> ppid;
        if (ppid == rodzic) d.push_back(std::stol(n));
    }
    return d;
}

// The children of `rodzic` together.
inline long Uss_dzieci_kB(long rodzic) {
    long kB = 0;
    for (long p : Dzieci(rodzic)) kB += Uss_kB(p);
    return kB;
}

}  // namespace pamiec
