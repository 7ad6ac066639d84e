// Placeholder until the cross-section check lands.
#include "check.h"

namespace section {
// Each of these definitions has an empty body, so the model, the port and any int16 codes passed
// by reference come back unchanged.
void Sprawdz_smuklosc_srodnika(core::Model&, core::Port&) {}
void Kod_stanu_sil(core::Model&, core::int16&, core::int16&, int) {}
void Koryguj_kod_ceownika(core::Model&, core::int16&, core::int16&, int) {}
void Klasa_przekroju(core::Model&, core::Port&, core::int16, core::int16, int) {}
void Nosnosc_przekroju(core::Model&, core::Port&, int, core::int16, core::Klasa_przypadku&,
                       core::int16) {}
}  // namespace section
