#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stability/slup_dwuodcinkowy.h"

// The stepped column's table Tablmi121_2.txt: the first eight bytes choose
// a point of the table's domain (I_u / I_l 0.04 .. 1, L_u / L_l 0.01 .. 2,
// N_l / N_u 1 .. 20), the rest is the file. A table that reads holds only
// factors within their block's range, written out again it reads back the
// same, and every factor interpolated from it, and the stepped column's
// lower-segment factor, stay within that range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    auto ulamek = [&](int i) { return (data[i] | (data[i + 1] << 8)) / 65535.0; };
    const float r = static_cast<float>(0.04 + 0.96 * ulamek(0));
    const double g = 0.01 + 1.99 * ulamek(2);
    const double A = 1 + 19 * ulamek(4);
    const bool glowica_B = (data[6] & 1) != 0;
    std::string tekst(reinterpret_cast<const char*>(data + 8), size - 8);
    std::string powod;
    const auto t = stability::Czytaj_tablice_slupa2(tekst, &powod);
    if (!t) {
        if (powod.empty()) std::abort();
        return 0;
    }
    std::string zapis;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 15; ++j) {
                const double v = t->v[k][i][j];
                if (!(v >= stability::MI_TABLICY_MIN && v <= stability::MI_TABLICY_MAKS[k])) std::abort();
                char b[40];
                std::snprintf(b, sizeof b, j ? " %.17g" : "%.17g", v);
                zapis += b;
            }
            zapis += "\r\n";
        }
    const auto znow = stability::Czytaj_tablice_slupa2(zapis, &powod);
    if (!znow || std::memcmp(&znow->v, &t->v, sizeof t->v) != 0) std::abort();

    const double tol = 1e-6;
    double lo = 1e9, hi = 0;
    for (int k = 0; k < 4; ++k) {
        const double mi = stability::Mi_z_tablicy(*t, k, r, g);
        if (!(mi >= stability::MI_TABLICY_MIN - tol && mi <= stability::MI_TABLICY_MAKS[k] + tol)) std::abort();
        if (k >= (glowica_B ? 2 : 0) && k < (glowica_B ? 4 : 2)) lo = std::min(lo, mi), hi = std::max(hi, mi);
    }
    // mu_l^2 = (mu_b^2 + mu_a^2 (A - 1)) / A lies between mu_a^2 and mu_b^2.
    const double N_u = -100, N_l = -100 * A;
    const auto w = stability::Licz_slup2(*t, glowica_B, 1000 * g, 1000, 1000 * r, 1000, N_u, N_l);
    if (!(w.mi_dolny >= lo - tol && w.mi_dolny <= hi + tol)) std::abort();
    if (!(w.mi_gorny > 0 && w.mi_gorny <= stability::MI_GORNY_MAKS)) std::abort();
    return 0;
}
