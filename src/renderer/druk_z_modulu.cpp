// The renderer program's printing: the module Ostrik_druk.so beside the
// program's own file (never a path from the environment or the working
// folder), loaded at the first job that prints or saves.
#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include "druk.h"
#include "report_format/komunikaty.h"

namespace ostrik {

const Tryby_druku* Tryby_druku_programu(int jezyk, std::string& blad) {
    namespace fs = std::filesystem;
    static std::mutex m;
    static const Tryby_druku* tryby = nullptr;
    static std::string modul, powod;
    std::lock_guard<std::mutex> b(m);
    if (!tryby && modul.empty()) {
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        modul = (ec ? fs::path("Ostrik_druk.so") : program.parent_path() / "Ostrik_druk.so").string();
        void* h = ec ? nullptr : ::dlopen(modul.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* e = ec ? nullptr : ::dlerror();
            powod = e ? e : ec.message();
        } else if (auto* daj = reinterpret_cast<const Tryby_druku* (*)()>(::dlsym(h, "ostrik_tryby_druku"))) {
            tryby = daj();
        } else {
            powod = "ostrik_tryby_druku";
        }
    }
    if (!tryby)
        blad = std::string(report_format::slowo(jezyk, "nie można wczytać modułu drukowania ",
                                                "cannot load the printing module ")) +
               modul + " (" + powod + ")";
    return tryby;
}

}  // namespace ostrik
