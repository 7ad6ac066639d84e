#include <cstdint>
#include <string>

#include "core/files.h"
#include "core/model.h"
#include "core/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    core::Model m;
    core::Teksty_z_wierszy(m, core::podziel_wiersze(core::tekst_z_bajtow(bytes)));
    return 0;
}
