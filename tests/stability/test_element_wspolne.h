// Sections and dialog answers shared by the member-check tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/model.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "scripted_port.h"
#include "stability/element.h"

namespace element_testy {

// The member results of the loading schemes (Wyniki_0).
namespace S1 = core::sloty::element::schemat_1;
namespace S2 = core::sloty::element::schemat_2;
namespace S34 = core::sloty::element::schemat_3_4;

constexpr const char* TEKST_KRZYWEJ = "Krzywa wyboczeniowa";

// Rolled IPE 300 of S235, gamma_M 1.0 (published section table values):
// h 300, b 150, tw 7.1, tf 10.7, r 15 mm; A 53.81 cm2, Jy 8356, Jz 603.8
// cm4, Wy 557.1, Wz 80.5, Wypl 628.4, Wzpl 125.2 cm3, iy 12.46, iz 3.35 cm,
// Avz 25.68 cm2. eps = 1. Web c/t = (300 - 2 (15 + 10.7)) / 7.1 = 35.01
// (class 2 in compression: 33 < 35.01 <= 38; class 1 in bending),
// flange c/t = (150 - 7.1 - 30) / 21.4 = 5.28 (class 1).
inline core::Model IPE300() {
    core::Model m;
    m.Zadanie = 1;
    m.Kod_przekroju = "DTWA";
    m.Wymiary = {300, 150, 10.7f, 7.1f, 15};
    auto& w = m.Wlasciwosci;
    w.A = 53.81f;
    w.Jy = 8356;
    w.Jz = 603.8f;
    w.Wy = 557.1f;
    w.Wz = 80.5f;
    w.Wypl = 628.4f;
    w.Wzpl = 125.2f;
    w.Avz = 25.68f;
    w.Avy = 32.1f;
    w.Promien_iy = 12.46f;
    w.Promien_iz = 3.35f;
    w.Tmax = 10.7f;
    m.Nr_stali = 0;
    m.Granica_plast = 235;
    m.gamaM = 1.0f;
    m.Eps = 1;
    m.Teksty[16] = TEKST_KRZYWEJ;
    m.Kontynuacja = -1;
    return m;
}

// The two interaction ratios of 6.61 (about y) and 6.62 (about z) formed
// from the member results of the model, for the axial force |N_Ed| [kN];
// without compression (N 0) they have no axial term.
struct Interakcja {
    double uy, uz;
};
inline Interakcja Wspolczynniki_interakcji(const core::Model& m, double N) {
    const auto& W = m.Wyniki_0;
    const double ny = N > 0 ? N / (W[S34::N_Rd] * m.Wyniki_el->Chi_y) : 0,
                 nz = N > 0 ? N / (W[S34::N_Rd] * m.Wyniki_el->Chi_z) : 0;
    return {ny + m.Wyniki_el->Kyy * m.Wyniki_el->Max_My / (W[S34::M_y_Rd] * m.Wyniki_el->Chi_LT) +
                m.Wyniki_el->Kyz * m.Wyniki_el->Max_Mz / W[S34::M_z_Rd],
            nz + m.Wyniki_el->Kzy * m.Wyniki_el->Max_My / (W[S34::M_y_Rd] * m.Wyniki_el->Chi_LT) +
                m.Wyniki_el->Kzz * m.Wyniki_el->Max_Mz / W[S34::M_z_Rd]};
}

// What the OK of the buckling-length dialog leaves: member lengths and
// effective-length factors of both planes.
inline auto Dlugosci(float Ly, float Lz, float mi_y = 1, float mi_z = 1) {
    return [=](core::Model& m) {
        m.Wyboczenie.Dlugosc_wybocz = {Ly, Lz};
        m.Wyboczenie.Mi = {mi_y, mi_z};
        m.Kontynuacja = -1;
    };
}

// The OK of the lateral-restraint dialog: restrained (-1) or not (0), and
// the spacing or lateral-torsional buckling length.
inline auto Stezenia(core::int16 sa, float Lscr) {
    return [=](core::Model& m) {
        m.Sa_stezenia_1_nie_ma_0 = sa;
        m.Lscr = Lscr;
        m.Kontynuacja = -1;
    };
}

// The OK of the segment-moment dialog (Kontynuacja left as it was).
inline auto Segment(core::int16 rodzaj, float MA, float MB, float Ms) {
    return [=](core::Model& m) {
        if (std::fabs(m.Msy) < 0.01f) m.Msy = (MA + MB) / 2;
        m.Charobcs = rodzaj;
        m.Moment_A = MA;
        m.Moment_B = MB;
        m.Moment_przesla = rodzaj > 0 ? Ms : 0.0f;
    };
}

// A Cancel or Back button.
inline void Anuluj(core::Model& m) { m.Kontynuacja = 0; }

// The member steps of a compute on the model: the scheme decision, which
// must give `schemat`, then the member check with the dialogs it opens
// answered in order by `okna` (name and what its OK leaves). A failure
// when the scheme differs or the check did not run to its end.
using Okno = std::pair<const char*, std::function<void(core::Model&)>>;
inline ::testing::AssertionResult Sprawdz(core::Model& m, testing_support::ScriptedPort& port, int schemat,
                                          std::initializer_list<Okno> okna) {
    stability::Schemat_elementu(m, port);
    if (m.Schemat_preta != schemat)
        return ::testing::AssertionFailure() << "scheme " << m.Schemat_preta << ", expected " << schemat;
    for (const Okno& o : okna) port.oczekuj_okna(o.first, o.second);
    stability::Sprawdz_element(m, port);
    if (m.Kontynuacja != -1) return ::testing::AssertionFailure() << "the member check stopped";
    return ::testing::AssertionSuccess();
}

}  // namespace element_testy
