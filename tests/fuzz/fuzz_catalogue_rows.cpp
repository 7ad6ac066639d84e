#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "core/model.h"
#include "section/catalogue.h"

// A family file: the first four bytes choose the block and the list item
// width, the rest is the file. The list never reaches outside the file, and
// every row that reads gives finite, positive dimensions and properties.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int skad = data[0] % 40;
    int dokad = static_cast<int>(data[1] % 60) - 10;
    const int pocz = data[2] % 20;
    const int kon = data[3] % 5;
    const bool do_konca = (data[3] & 0x80) != 0;
    std::string bytes(reinterpret_cast<const char*>(data + 4), size - 4);
    auto wiersze = core::podziel_wiersze(core::tekst_z_bajtow(bytes));
    core::Model m;
    m.Rozmiar_profilu = 7;
    auto lista = section::Wypelnij_rozmiary_z_wierszy(m, wiersze, "x.WAL", skad, dokad, pocz, kon, do_konca);
    if (!lista.blad.empty() && !lista.pozycje.empty()) std::abort();
    if (!lista.pozycje.empty() && lista.pozycje.size() + 2 > wiersze.size()) std::abort();
    if (m.Rozmiar_profilu < 0 || m.Rozmiar_profilu > 7) std::abort();
    // A file that passes the whole-file check has a true row count and
    // nothing but rows that read.
    const bool caly_dobry = section::Sprawdz_plik_dwuteownikow(wiersze, "x.WAL").empty();
    if (caly_dobry) {
        auto n = section::Liczba_wierszy(wiersze.at(0));
        if (!n || *n > static_cast<int>(wiersze.size()) - 2) std::abort();
        for (int k = 0; k < *n; ++k) {
            section::Wiersz_dwuteownika r;
            if (!section::Czytaj_wiersz_dwuteownika(wiersze[static_cast<std::size_t>(k + 2)], r)) std::abort();
        }
    }
    for (const auto& w : wiersze) {
        section::Wiersz_dwuteownika r;
        if (!section::Czytaj_wiersz_dwuteownika(w, r)) continue;
        for (double v : {r.h, r.b, r.tw, r.tf, r.A, r.Iy, r.Iz, r.It})
            if (!std::isfinite(v) || v <= 0) std::abort();
        if (r.r < 0 || !(r.h > 2 * (r.tf + r.r))) std::abort();
    }
    return 0;
}
