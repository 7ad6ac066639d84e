// One location of the check through force state, class and resistance, in
// the order and with the continue-flag protocol of the compute chain.
#include "check.h"

namespace section {

bool Sprawdz_lokalizacje(core::Model& m, core::Port& port, int lok, core::int16& podkod) {
    if (lok < core::LOK_0 || lok > core::LOK_B) return true;
    core::int16& kod = core::Stan_sil(m, lok);
    Kod_stanu_sil(m, port, kod, podkod, lok);
    if (lok == core::LOK_0 && m.Kod_przekroju == "CSPA") Koryguj_kod_ceownika(m, kod, podkod, lok);
    if (lok == core::LOK_B) m.Koniec_b_pusty = 0;

    m.Kontynuacja = -1;
    Klasa_przekroju(m, port, kod, podkod, lok);
    if (m.Kontynuacja == 0) return false;

    m.Kontynuacja = -1;
    Nosnosc_przekroju(m, port, lok, kod, core::Klasa(m, lok), podkod);
    return m.Kontynuacja != 0;
}

}  // namespace section
