// Belkac.cfg: whatever reads is a beam of valid slots in order, supports
// at least a millimetre apart and off the ends, and what is written of it
// reads back to the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "beam/belka.h"
#include "beam/podpory.h"
#include "core/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    beam::Belka b;
    const auto wiersze = core::podziel_wiersze(core::tekst_z_bajtow(bytes));
    int porzucone = -1;
    if (!beam::Podpory_z_wierszy(b, wiersze, &porzucone)) return 0;
    if (porzucone < 0 || porzucone > 4) std::abort();
    const float L = b.Polozenia_podpor[6];
    if (!std::isfinite(L) || !(L > 0) || b.Dlugosc_belki != L || b.Polozenia_podpor[1] != 0) std::abort();
    for (int s : {1, 6})
        if (b.Typy_podpor[s] < beam::KONIEC_PRZEGUB || b.Typy_podpor[s] > beam::KONIEC_WOLNY) std::abort();
    double poprzednia = 0;
    bool puste = false;
    int numerowane = b.Typy_podpor[1] < beam::KONIEC_WOLNY;
    for (int s = 2; s <= 5; ++s) {
        if (b.Typy_podpor[s] == beam::PODPORA_BRAK) {
            if (b.Polozenia_podpor[s] != 0) std::abort();
            puste = true;
            continue;
        }
        // Present supports first, in order, a millimetre from each other and the ends.
        if (b.Typy_podpor[s] != beam::PODPORA_JEST || puste) std::abort();
        const double p = b.Polozenia_podpor[s];
        if (!(p - poprzednia >= 0.000999) || !(L - p >= 0.000999)) std::abort();
        poprzednia = p;
        ++numerowane;
    }
    numerowane += b.Typy_podpor[6] < beam::KONIEC_WOLNY;
    if (b.Liczba_podpor != numerowane) std::abort();
    const std::string raz = beam::Tekst_podpor(b);
    beam::Belka c;
    int znow = -1;
    if (!beam::Podpory_z_wierszy(c, core::podziel_wiersze(raz), &znow) || znow != 0) std::abort();
    if (beam::Tekst_podpor(c) != raz) std::abort();
    return 0;
}
