// Vq_bel1.cfg: the beam tool takes a plane of 0 or 1 and two finite,
// non-negative second moments, or nothing of a damaged file; the lines the
// writers put there read back as what they wrote, whatever the separator,
// and a writer keeps the lines it does not own.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/files.h"
#include "core/numbers.h"
#include "core/vq_bel1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto wiersze = core::podziel_wiersze(core::tekst_z_bajtow(bytes));
    const auto d = core::Czytaj_Vq_bel1(wiersze);
    if (!d.plik_jest || (d.Plaszczyzna != 0 && d.Plaszczyzna != 1)) std::abort();
    for (float J : d.J_plaszczyzn)
        if (!std::isfinite(J) || J < 0) std::abort();
    if (d.zly_wiersz < 0 || d.zly_wiersz > 2) std::abort();
    if (d.zly_wiersz != 0 && (d.Plaszczyzna != 0 || d.J_plaszczyzn[0] != 0 || d.J_plaszczyzn[1] != 0)) std::abort();

    // The writers: line 2 from the second moments read (or from the input's
    // first bytes), with either separator.
    float J[2] = {d.J_plaszczyzn[0], d.J_plaszczyzn[1]};
    if (size >= 8) {
        std::memcpy(&J[0], data, 4);
        std::memcpy(&J[1], data + 4, 4);
        for (float& j : J)
            if (!std::isfinite(j) || j < 0 || j > 1e12f) j = 0;
    }
    for (char sep : {'.', ','}) {
        const std::string w2 = core::Wiersz_momentow_Vq_bel1(J[0], J[1], sep);
        auto nowe = core::Wiersze_Vq_bel1_z_wierszem(wiersze, 2, w2, sep);
        if (nowe.size() < 3 || nowe[1] != w2) std::abort();
        for (std::size_t k = 0; k < wiersze.size(); ++k)
            if (k != 1 && nowe[k] != wiersze[k]) std::abort();
        // A plane line the file had, or the default one, and line 2 as written.
        nowe[0] = d.Plaszczyzna ? "1" : "0";
        const auto r = core::Czytaj_Vq_bel1(nowe);
        if (r.zly_wiersz != 0 || r.Plaszczyzna != d.Plaszczyzna) std::abort();
        // The mask writes whole numbers: each reads back as its rounding.
        for (int k = 0; k < 2; ++k)
            if (std::fabs(r.J_plaszczyzn[k] - std::round(static_cast<double>(J[k]))) >
                1e-6 * std::max(1.0, static_cast<double>(J[k])))
                std::abort();
    }
    return 0;
}
