#include "komunikaty.h"

namespace report_format {

std::string cytat(std::string_view pole) { return "\"" + skrot(pole) + "\""; }

std::string skrot(std::string_view pole) {
    std::string out;
    std::size_t znaki = 0;
    std::size_t i = 0;
    while (i < pole.size()) {
        if (znaki == MAKS_CYTATU) {
            out += "…";
            break;
        }
        const auto c = static_cast<unsigned char>(pole[i]);
        std::size_t dl = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool dobry = dl > 0 && i + dl <= pole.size();
        for (std::size_t k = 1; dobry && k < dl; ++k) dobry = (static_cast<unsigned char>(pole[i + k]) & 0xC0) == 0x80;
        if (!dobry) {
            out += '?';
            ++i;
        } else if (dl == 1 && (c < 0x20 || c == 0x7F)) {
            out += '?';
            ++i;
        } else if (dl == 2 && c == 0xC2 && static_cast<unsigned char>(pole[i + 1]) < 0xA0) {
            out += '?';  // C1 control characters
            i += 2;
        } else {
            out.append(pole.substr(i, dl));
            i += dl;
        }
        ++znaki;
    }
    return out;
}

}  // namespace report_format
