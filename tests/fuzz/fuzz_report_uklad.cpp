// Layout of whatever the reader accepts: the first part of the input up to
// a NUL is the header-alone file, the rest the header-and-body file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "report_format/czytnik.h"
#include "uklad.h"

namespace {
// Fixed text metrics keep the layout dependent on the input alone: width is half the character
// height per character, so 4 characters at ch 10 measure 20, and capital height is 0.7 of ch.
class Miernik_staly : public ostrik::Miernik {
public:
    double szerokosc(const std::string& t, const ostrik::Styl& s) override { return 0.5 * s.ch * double(t.size()); }
    double wysokosc_wersalikow(const ostrik::Styl& s) override { return 0.7 * s.ch; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string s(reinterpret_cast<const char*>(data), size);
    std::size_t k = s.find('\0');
    std::string naglowek = k == std::string::npos ? s : s.substr(0, k);
    // Without a NUL both files get the whole input; with one, the NUL itself belongs to neither.
    std::string raport = k == std::string::npos ? s : s.substr(k + 1);
    auto n = report_format::Czytaj_raport(naglowek);
    auto r = report_format::Czytaj_raport(raport);
    // Inputs that either reader rejects, or that the layout refuses, are skipped rather than
    // treated as failures.
    if (!n.ok() || !r.ok()) return 0;
    Miernik_staly m;
    auto u = ostrik::Rozloz(n.polecenia, r.polecenia, ostrik::Parametry{}, m);
    if (!u.ok()) return 0;
    // An accepted layout must hold at least one page and no more than the page limit.
    if (u.uklad.strony.empty() || u.uklad.strony.size() > static_cast<std::size_t>(ostrik::MAKS_STRON)) std::abort();
    for (const auto& strona : u.uklad.strony)
        for (const auto& e : strona.elementy)
            if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.x2) || !std::isfinite(e.y2) ||
                !std::isfinite(e.szerokosc))
                std::abort();
    return 0;
}
