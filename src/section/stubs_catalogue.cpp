// Placeholder until the catalogue readers land.
#include "catalogue.h"
#include "properties.h"

namespace section {
bool Czytaj_indeks_katalogu(core::Model&, std::string*) { return true; }
Lista_rozmiarow Ustaw_rodzine(core::Model&) { return {}; }
bool Czytaj_profil_walcowany(core::Model&, core::Port&) { return true; }
bool Charakterystyki_przekroju(core::Model&, core::Port&) { return true; }
}  // namespace section
