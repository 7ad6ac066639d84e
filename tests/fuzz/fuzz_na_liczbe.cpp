#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/numbers.h"
#include "null_port.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    NullPort port;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    char sep = (data[0] & 1) ? ',' : '.';
    float v = core::Na_liczbe(text, port, sep);
    if (!std::isfinite(v)) std::abort();  // a number always comes back finite
    // Formatting any finite value with a mask never fails.
    (void)core::formatuj_maska(v, "## ### ##0.00", sep);
    (void)core::Formatuj_wg_wielkosci(v, sep);
    return 0;
}
