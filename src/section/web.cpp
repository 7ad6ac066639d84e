// The two situations that end a run with a notice window: a web too slender
// for shear (EN 1993-1-5: hw / tw above 72 eps) and a class 4 section
// without an effective section.
#include <cmath>
#include <string>

#include "check.h"
#include "core/port.h"
#include "core/sloty_sil.h"
#include "resistance.h"

namespace section {

std::optional<float> Grubosc_srodnika(const core::Model& m) {
    const std::string& k = m.Kod_przekroju;
    if (k == "DTWA" || k == "DTSS" || k == "CSPA") return m.Wymiary.Wym_tw;
    if (k == "RURP") return m.Wymiary.Wym_tf;
    // A circular tube has no web; the web height left in the model belongs
    // to an earlier section.
    return std::nullopt;
}

void Sprawdz_smuklosc_srodnika(core::Model& m, core::Port& port) {
    m.Kontynuacja = -1;
    const float Vz_a = std::fabs(m.Sily[core::sloty::sily::V_z_a]), Vz_b = std::fabs(m.Sily[core::sloty::sily::V_z_b]);
    const bool scinanie = Vz_a > 0.01f || (Vz_b > 0.01f && m.Zadanie == 1);
    if (!scinanie) return;
    const std::optional<float> t = Grubosc_srodnika(m);
    if (!t) return;
    if (!dodatnia(*t)) {
        Zatrzymaj_brak_danych(m, port, "grubość środnika");
        return;
    }
    if (!dodatnia(m.Granica_plast)) {
        Zatrzymaj_brak_danych(m, port, "granica plastyczności stali");
        return;
    }
    const double smuklosc = double(m.Wlasciwosci.Hw) / *t;
    m.Eps = static_cast<float>(std::sqrt(235.0 / m.Granica_plast));
    if (smuklosc > 72 * double(m.Eps)) {
        port.okno_modalne("Vq_622", m);
        m.Kontynuacja = 0;
    }
}

}  // namespace section

namespace section {

void Pokaz_klase_4(core::Model& m, core::Port& port, int) { port.okno_modalne("Lumex_Pytan", m); }

}  // namespace section
