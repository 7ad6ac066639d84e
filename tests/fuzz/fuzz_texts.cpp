// The language file reader: whatever the bytes, it either refuses them
// with a reason naming the file or fills the 137 texts, each one a line no
// longer than the limit, holding no line break.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files.h"
#include "core/model.h"
#include "core/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    core::Model m;
    core::Teksty_z_wierszy(m, core::podziel_wiersze(core::tekst_z_bajtow(bytes)));
    for (int jezyk : {0, 1}) {
        core::Model t;
        const std::string blad = core::Teksty_z_bajtow(t, bytes, "HmPL.txt", jezyk);
        if (blad != core::Blad_tekstow(bytes, "HmPL.txt", jezyk)) std::abort();
        if (!blad.empty()) {
            if (blad.find("HmPL.txt") == std::string::npos) std::abort();
            for (const auto& s : t.Teksty)
                if (!s.empty()) std::abort();  // a refused file fills nothing
            continue;
        }
        for (int k = 1; k <= core::LICZBA_TEKSTOW; ++k) {
            const std::string& s = t.Teksty[static_cast<std::size_t>(k)];
            // Converted from Windows-1250 a line may grow, at most threefold.
            if (s.size() > 3 * core::NAJDLUZSZY_TEKST || s.find('\n') != std::string::npos) std::abort();
        }
    }
    return 0;
}
