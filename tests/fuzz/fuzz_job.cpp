/*
 * Runs the job reader on arbitrary text and aborts unless it yields exactly one of a job or an
 * error, with an accepted job's scale, margins, report and header within bounds.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "report_format/zlecenie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string tekst = core::tekst_z_bajtow(std::string(reinterpret_cast<const char*>(data), size));
    auto w = report_format::Czytaj_zlecenie_z_tekstu(tekst, "/nonexistent");
    if (w.zlecenie.has_value() == !w.blad.empty()) std::abort();  // one or the other
    if (w.zlecenie) {
        const auto& z = *w.zlecenie;
        if (z.skala < 0.1 || z.skala > 10 || z.margines_lewy < 0 || z.margines_pionowy > 3) std::abort();
        if (z.raport.empty() || z.naglowek.empty()) std::abort();
    }
    return 0;
}
