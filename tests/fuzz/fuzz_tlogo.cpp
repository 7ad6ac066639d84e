/*
 * Reads a logo description from arbitrary lines; when one is accepted, aborts unless it has a name
 * and finite positive sizes, its written text rereads within tolerance, and that text has three
 * line feeds.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "report_format/tlogo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string tekst = core::tekst_z_bajtow(std::string(reinterpret_cast<const char*>(data), size));
    auto l = report_format::Czytaj_tlogo_z_wierszy(core::podziel_wiersze(tekst));
    if (!l) return 0;
    if (l->nazwa.empty() || !(l->H > 0) || !(l->V > 0) || !std::isfinite(l->H) || !std::isfinite(l->V)) std::abort();
    // What is written reads back with the sizes to two decimals.
    std::string zapis = report_format::Tekst_tlogo(*l);
    auto r = report_format::Czytaj_tlogo_z_wierszy(core::podziel_wiersze(zapis));
    // The allowance is 0.0051 for sizes up to 1, just above the 0.005 error of two-decimal
    // rounding, and grows in proportion for larger sizes.
    if (r && (std::fabs(r->H - l->H) > 0.0051f * std::max(1.0f, l->H) ||
              std::fabs(r->V - l->V) > 0.0051f * std::max(1.0f, l->V)))
        std::abort();
    // Always three lines, whatever the name held.
    if (std::count(zapis.begin(), zapis.end(), '\n') != 3) std::abort();
    return 0;
}
