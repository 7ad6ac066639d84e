// Force-state code: which of N, My, Mz, Vy, Vz and Ms act at a location,
// reduced to one code that every later step branches on.
#include "force_state.h"
#include "core/sloty_sil.h"

#include <string>

#include "check.h"
#include "core/port.h"
#include "core/przeslo.h"

namespace section {

using core::int16;

Sily_lokalizacji Sily_w_lokalizacji(const core::Model& m, int lok) {
    Sily_lokalizacji s;
    s.N = m.Sily[core::sloty::sily::N];
    if (lok == core::LOK_0 || lok == core::LOK_A) {
        s.My = m.Sily[core::sloty::sily::M_y_a];
        s.Mz = m.Sily[core::sloty::sily::M_z_a];
        s.Vy = m.Sily[core::sloty::sily::V_y_a];
        s.Vz = m.Sily[core::sloty::sily::V_z_a];
        s.Ms = m.Sily[core::sloty::sily::M_s];
    } else if (lok == core::LOK_B) {
        s.My = m.Sily[core::sloty::sily::M_y_b];
        s.Mz = m.Sily[core::sloty::sily::M_z_b];
        s.Vy = m.Sily[core::sloty::sily::V_y_b];
        s.Vz = m.Sily[core::sloty::sily::V_z_b];
        s.Ms = m.Sily[core::sloty::sily::M_s];
    } else if (lok == core::LOK_P) {
        const core::Sily_przekroju p = core::Sily_przesla(m);
        s.My = p.My;
        s.Mz = p.Mz;
        s.Vy = p.Vy;
        s.Vz = p.Vz;
        s.Ms = p.Ms;
    }
    return s;
}

namespace {

// The code and sub-code without side effects. The boundaries are mixed on
// purpose: at exactly 0.01 an axial force or a moment is present, a torsional
// moment is absent, and in the branch without axial force and moment a shear
// force is absent.
bool wyznacz_kod(const Sily_lokalizacji& s, int16& kod, int16& podkod) {
    const float N = std::fabs(s.N), My = std::fabs(s.My), Mz = std::fabs(s.Mz);
    const float Vy = std::fabs(s.Vy), Vz = std::fabs(s.Vz), Ms = std::fabs(s.Ms);
    const float p = PROG_OBECNOSCI;

    if (N < p) {
        if (My >= p || Mz >= p) {
            if (Vy < p && Vz < p) {
                if (Ms > p) kod = 99;
                else kod = (My >= p && Mz >= p) ? 7 : 3;
            } else {
                const bool para = (Vy < p && Mz < p) || (Vz < p && My < p);
                kod = para ? 6 : 8;
            }
        } else if (Ms >= p) {
            kod = 5;
        } else if (Vy > p || Vz > p) {
            kod = 8;
            if ((Vy > p && Vz < p) || (Vy < p && Vz > p)) kod = 4;
        }
        // otherwise no force: the code keeps its incoming value
    } else {
        if (Vy >= p || Vz >= p) kod = 8;
        else if (My >= p || Mz >= p) kod = 7;
        else kod = s.N < 0 ? 2 : 1;
    }

    const bool z_podkodem = kod == 7 || kod == 8;
    if (z_podkodem) {
        podkod = 3;
        if (Mz < p && N > p) podkod = 1;
        if (My < p && N > p) podkod = 2;
        if (N < p && podkod == 3) podkod = 4;
    }

    if (kod != 5 && kod != 99 && Ms > p) kod = 98;
    return z_podkodem;
}

void zapisz(core::Model& m, int lok, int16 kod, int16 podkod, bool z_podkodem) {
    if (lok < core::LOK_0 || lok > core::LOK_P) return;
    core::Stan_sil(m, lok) = kod;
    if (lok == core::LOK_0 && z_podkodem) m.Podstan_sil_0 = podkod;
}

}  // namespace

void Kod_stanu_sil(core::Model& m, core::Port& port, int16& kod, int16& podkod, int lok) {
    const bool z_podkodem = wyznacz_kod(Sily_w_lokalizacji(m, lok), kod, podkod);
    if (kod == 5 || kod == 98 || kod == 99)
        port.komunikat("Skręcanie!" + std::to_string(kod), "UWAGA", core::Ikona::Brak, core::Przyciski::OK);
    zapisz(m, lok, kod, podkod, z_podkodem);
}

void Koryguj_kod_ceownika(core::Model& m, int16& kod, int16&, int lok) {
    // At the cross-section a welded channel under axial force alone is
    // checked as a bent section (code 3).
    if (kod == 1 || kod == 2) kod = 3;
    if (lok >= core::LOK_0 && lok <= core::LOK_P) core::Stan_sil(m, lok) = kod;
}

}  // namespace section
