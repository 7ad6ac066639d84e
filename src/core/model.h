// The shared model: every value that crosses windows and procedures.
// One instance is owned by the application and passed by reference.
// A unit that reads or writes the member check's results (Wyniki_el)
// includes core/wyniki_elementu.h as well.
#pragma once

#include "core/dane_wejsciowe.h"
#include "core/opcje_programu.h"
#include "core/przekazanie_okien.h"
#include "core/rekord.h"
#include "core/teksty_modelu.h"
#include "core/typy_modelu.h"
#include "core/wyniki_lokalizacji.h"

namespace core {

struct Wyniki_elementu;

// The shared model: its fields keep their names (scripts and the model
// dump address them as Model fields), grouped in the records above. The
// member check's results are held apart in Wyniki_el (m.Wyniki_el->Chi_z),
// so that a change to them rebuilds only the code that uses them; the
// special members are therefore defined where that record is complete.
struct Model : Dane_wejsciowe, Wyniki_lokalizacji, Przekazanie_okien, Teksty_modelu, Opcje_programu {
    Model();
    Model(const Model&);
    Model(Model&&);
    Model& operator=(const Model&);
    Model& operator=(Model&&);
    ~Model();

    Rekord<Wyniki_elementu> Wyniki_el;
};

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
