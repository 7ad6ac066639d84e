// The built-up chooser's catalogue rows and the list fillers, on whatever
// catalogue file: the first bytes choose the family, its row and the index
// offsets, the rest is the file. A row that reads gives finite, positive
// second moments; a list holds only entries of rows the file has, each the
// prefix and at most N characters of its row.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "choosers/built_up.h"
#include "choosers/listy.h"
#include "core/model.h"
#include "program_folder.h"

namespace {
const char* const RODZINY[] = {"dipe", "dheb", "dhin", "dhec", "dwuw", "dthd", "cnor",
                               "cAST", "krow", "kroA", "kroB", "knro", "dnor"};
constexpr int ILE = sizeof RODZINY / sizeof RODZINY[0];
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const std::string kod = RODZINY[data[0] % ILE];
    const int pozycja = static_cast<int>(data[1] % 64) - 4;
    const int N = data[2] % 24;
    const std::uint8_t przes = data[3];
    const bool rygiel = data[4] & 1;
    const std::string tresc(reinterpret_cast<const char*>(data + 5), size - 5);
    const std::string plik = choosers::Plik_rodziny(kod);
    fuzz_file(plik, tresc);
    const auto wiersze = core::podziel_wiersze(core::tekst_z_bajtow(tresc));

    core::Model m;
    m.Tryb_rygla = rygiel ? -1 : 0;
    int k = 0;
    for (core::int16* g : {&m.GdzieHEC, &m.GdzieW, &m.GdzieBS, &m.GdzieJIS, &m.GdzieBSUC, &m.GdzieIPEAA, &m.GdzieHP,
                           &m.GdzieHD, &m.GdzieCAST, &m.GdzieKroA, &m.GdzieKroB})
        *g = static_cast<core::int16>(przes % 40 + 3 * k++);

    std::string blad;
    const auto mom = choosers::Momenty_rygla(m, kod == "cnor" || kod == "cAST" ? "sksc" : "krzy", kod, pozycja, &blad);
    if (mom) {
        if (!std::isfinite(mom->Jy) || !std::isfinite(mom->Jz) || !(mom->Jy > 0) || !(mom->Jz > 0)) std::abort();
        if (!blad.empty()) std::abort();
    } else if (blad.find(plik) == std::string::npos) {
        std::abort();
    }

    const std::string prefiks = "P ";
    choosers::Lista_profili l;
    if (kod == "cnor" || kod == "cAST") l = choosers::Wypelnij_ceowniki(m, kod, prefiks, N);
    else if (kod == "krow" || kod == "kroA" || kod == "kroB") l = choosers::Wypelnij_katowniki(m, kod, prefiks, N);
    else if (choosers::Plik_rodziny(kod) == "DHin.WAL") l = choosers::Wypelnij_blok_dhin(m, kod, prefiks, N);
    else l = choosers::Wypelnij_rodzine(m, kod, prefiks, N);
    const std::size_t danych = wiersze.size() >= 2 ? wiersze.size() - 2 : 0;
    if (l.pozycje.size() > danych) std::abort();
    for (const auto& p : l.pozycje) {
        if (p.compare(0, prefiks.size(), prefiks) != 0) std::abort();
        if (p.size() > prefiks.size() + static_cast<std::size_t>(N)) std::abort();
        // The entry is the end of one of the file's data rows.
        bool z_wiersza = false;
        const std::string reszta = p.substr(prefiks.size());
        for (std::size_t k = 2; k < wiersze.size() && !z_wiersza; ++k)
            z_wiersza = wiersze[k].size() >= reszta.size() &&
                        wiersze[k].compare(wiersze[k].size() - reszta.size(), reszta.size(), reszta) == 0;
        if (!z_wiersza) std::abort();
    }
    if (wiersze.size() < 2 && (l.pozycje.size() != 0 || l.blad.empty())) std::abort();
    return 0;
}
