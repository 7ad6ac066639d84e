#include "app/registry.h"

#include <map>

namespace app {

namespace {
std::map<std::string, Otwieracz>& okna() {
    static std::map<std::string, Otwieracz> m;
    return m;
}
}  // namespace

bool zarejestruj_okno(const std::string& nazwa, Otwieracz otwieracz) {
    okna()[nazwa] = std::move(otwieracz);
    return true;
}

const Otwieracz* znajdz_okno(const std::string& nazwa) {
    auto it = okna().find(nazwa);
    return it == okna().end() ? nullptr : &it->second;
}

std::vector<std::string> nazwy_okien() {
    std::vector<std::string> n;
    for (const auto& [nazwa, o] : okna()) n.push_back(nazwa);
    return n;
}

}  // namespace app
