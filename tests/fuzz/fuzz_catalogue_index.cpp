/*
 * Turns raw bytes into text lines, runs the catalogue index reader on them into a fresh model, and
 * aborts the process when the offsets or the error text break the rule stated below.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "core/model.h"
#include "section/catalogue.h"

// Katalog.WAL: whatever the bytes, the offsets are either all left at 0 or
// a non-negative, non-decreasing set.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    core::Model m;
    std::string blad;
    bool ok =
        section::Czytaj_indeks_z_wierszy(m, core::podziel_wiersze(core::tekst_z_bajtow(bytes)), "Katalog.WAL", &blad);
    // Offsets are listed in the order checked for non-decreasing values; the KroA, KroB and CAST
    // offsets stay outside this chain and get their own checks.
    const int o[] = {m.GdzieHEC, m.GdzieW, m.GdzieBS, m.GdzieJIS, m.GdzieBSUC, m.GdzieIPEAA, m.GdzieHP, m.GdzieHD};
    if (!ok) {
        if (blad.empty()) std::abort();
        for (int v : o)
            if (v != 0) std::abort();
        return 0;
    }
    for (int i = 0; i < 8; ++i)
        if (o[i] < 0 || (i > 0 && o[i] < o[i - 1])) std::abort();
    if (m.GdzieKroB < m.GdzieKroA || m.GdzieCAST < 0) std::abort();
    return 0;
}
