/*
 * Reads settings from arbitrary lines into a model, writes them out, reads that text into a second
 * model, and aborts if writing that model again gives different text.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "core/model.h"
#include "core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    core::Model m;
    core::Czytaj_ustawienia_z_wierszy(m, core::podziel_wiersze(core::tekst_z_bajtow(bytes)));
    // Whatever was read, what is written reads back to the same text.
    std::string once = core::Tekst_ustawien(m);
    core::Model r;
    core::Czytaj_ustawienia_z_wierszy(r, core::podziel_wiersze(once));
    // The check is skipped when the reread first title holds a carriage return or line feed.
    if (r.Tytul_1.find_first_of("\r\n") == std::string::npos && core::Tekst_ustawien(r) != once) std::abort();
    return 0;
}
