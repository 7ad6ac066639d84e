/*
 * Runs the report reader on arbitrary text and aborts when its records are out of line order, or
 * when a text record carries a non-finite, oversized or non-positive value.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "report_format/czytnik.h"

namespace {
// An empty option passes; a present one must be finite and at most a million in magnitude.
void sprawdz(const report_format::Opcja& o) {
    if (o && (!std::isfinite(*o) || std::fabs(*o) > 1e6)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string tekst = core::tekst_z_bajtow(std::string(reinterpret_cast<const char*>(data), size));
    auto w = report_format::Czytaj_raport(tekst);
    // Starting at 0 means the first record's line number must be at least 1.
    int poprzedni = 0;
    for (const auto& p : w.polecenia) {
        // Records come in file order, each on a line of its own.
        if (p.wiersz <= poprzedni) std::abort();
        poprzedni = p.wiersz;
        if (auto* t = std::get_if<report_format::Tekst>(&p.tresc)) {
            sprawdz(t->x);
            for (const auto& s : t->styl) sprawdz(s);
            if (t->styl[report_format::CH] && *t->styl[report_format::CH] <= 0) std::abort();
        }
    }
    if (w.blad && w.blad->wiersz < 0) std::abort();
    return 0;
}
