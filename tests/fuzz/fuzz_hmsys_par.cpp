// hmsys.par, line 25: a centroid is taken only when the line begins with a
// finite number below ten metres, and it is that number.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "drawing/hmsys_par.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto wiersze = core::podziel_wiersze(core::tekst_z_bajtow(bytes));
    // The input as the whole file, and as line 25 after 24 lines of labels.
    for (int raz = 0; raz < 2; ++raz) {
        if (raz == 1) {
            auto w = std::vector<std::string>(24, "etykieta");
            w.push_back(wiersze.empty() ? std::string() : wiersze.front());
            wiersze = w;
        }
        const auto e = drawing::Srodek_z_parametrow(wiersze);
        if (!e) continue;
        if (wiersze.size() < 25 || !std::isfinite(*e) || !(std::fabs(*e) < drawing::SRODEK_MAKS_CM)) std::abort();
        const std::string& l = wiersze[24];
        const std::size_t i = l.find_first_not_of(" \t");
        double v = 0;
        auto [p, ec] = std::from_chars(l.data() + i, l.data() + l.size(), v);
        if (ec != std::errc() || static_cast<float>(v) != *e) std::abort();
        // Written back with a blank after it, it reads the same.
        wiersze[24] = std::to_string(static_cast<double>(*e)) + " cm";
        const auto znow = drawing::Srodek_z_parametrow(wiersze);
        if (!znow || std::fabs(*znow - *e) > 1e-6f * std::max(1.0f, std::fabs(*e))) std::abort();
    }
    return 0;
}
