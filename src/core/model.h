// The shared model: every value that crosses windows and procedures.
// One instance is owned by the application and passed by reference.
#pragma once

#include "core/dane_wejsciowe.h"
#include "core/opcje_programu.h"
#include "core/przekazanie_okien.h"
#include "core/teksty_modelu.h"
#include "core/typy_modelu.h"
#include "core/wyniki_elementu.h"
#include "core/wyniki_lokalizacji.h"

namespace core {

// The shared model: its fields keep their names (scripts and the model
// dump address them as Model fields), grouped in the records above.
struct Model : Dane_wejsciowe, Wyniki_lokalizacji, Wyniki_elementu, Przekazanie_okien, Teksty_modelu, Opcje_programu {};

// Per-location access to the values that come one per location.
inline int16& Stan_sil(Model& m, int lok) {
    return lok == LOK_0 ? m.Stan_sil_0 : lok == LOK_A ? m.Stan_sil_a : lok == LOK_P ? m.Stan_sil_p : m.Stan_sil_b;
}
inline Klasa_przypadku& Klasa(Model& m, int lok) {
    return lok == LOK_0 ? m.Klasa_0 : lok == LOK_A ? m.Klasa_a : lok == LOK_P ? m.Klasa_p : m.Klasa_b;
}
inline Blok_wynikow& Wyniki(Model& m, int lok) {
    return lok == LOK_0 ? m.Wyniki_0 : lok == LOK_A ? m.Wyniki_a : lok == LOK_P ? m.Wyniki_p : m.Wyniki_b;
}
inline int16& Wariant(Model& m, int lok) {
    return lok == LOK_0 ? m.Wariant_0 : lok == LOK_A ? m.Wariant_a : lok == LOK_P ? m.Wariant_p : m.Wariant_b;
}
inline const int16& Stan_sil(const Model& m, int lok) { return Stan_sil(const_cast<Model&>(m), lok); }
inline const Klasa_przypadku& Klasa(const Model& m, int lok) { return Klasa(const_cast<Model&>(m), lok); }
inline const Blok_wynikow& Wyniki(const Model& m, int lok) { return Wyniki(const_cast<Model&>(m), lok); }
inline const int16& Wariant(const Model& m, int lok) { return Wariant(const_cast<Model&>(m), lok); }

}  // namespace core
