// The member check: the loading scheme of the member, flexural buckling,
// lateral-torsional buckling by the equivalent compression flange, the
// equivalent uniform moment factors and the interaction factors of
// EN 1993-1-1 Annex B (method 2). Everything the user must see or answer
// goes through the port; the dialogs (Vq_PrzypB4, Vq_Hm8A, Vq_Lambda3,
// Vq_Hm9, Vq_B3stez) are opened by name and write the model themselves.
#pragma once

#include <string>

#include "core/granice_wyboczenia.h"  // LAMBDA_C0
#include "core/model.h"

namespace core {
class Port;
}

namespace stability {

using core::int16;

// The factor k_fl that raises chi_LT of the equivalent compression flange
// (6.3.2.4(3)B).
inline constexpr double K_FL = 1.1;

// The member loading scheme Schemat_preta (0 none, 1 compression, 2 bending,
// 3 compression with bending, 4 tension or no axial force with bending)
// with the flags of bending in the planes xz and xy. Scheme 4 asks
// Vq_PrzypB4 whether to go on; its Cancel clears Kontynuacja.
void Schemat_elementu(core::Model& m, core::Port& port);

// The member check of the scheme's road. Leaves the member results in the
// model; clears Kontynuacja when a dialog, a notice or the slenderness
// limit ends the run.
void Sprawdz_element(core::Model& m, core::Port& port);

// A value the member check divides by is zero or undefined: the message
// naming it (pl, en) with what to check (hint_pl, hint_en), and the run
// ends. Always false.
bool Zatrzymaj_sprawdzenie(core::Model& m, core::Port& port, const std::string& pl, const std::string& en,
                           const std::string& wskazowka_pl, const std::string& wskazowka_en);

// Buckling curves: 0 "ao", 1 "a", 2 "b", 3 "c", 4 "d"; -1 none.
double Alfa_krzywej(int krzywa);
// The curve of buckling about y (os 0) or z (os 1) for the section, its
// thickest wall, h/b, the grade and the forming; -1 when the section kind
// has no curve.
int Krzywa_wyboczenia(const core::Model& m, int os);

struct Redukcja {
    float Fi = 0;
    float Chi = 0;
};
// Phi and chi of a curve with imperfection factor alfa at relative
// slenderness lambda; chi at most 1.0.
Redukcja Wsp_wyboczeniowy(float lambda, double alfa);

// Tekst_krzywej(os) := text 16 & " y: " / " z: " & the curve's letters.
void Krzywatxt(core::Model& m, int os, int krzywa);

// Table B.3: the equivalent uniform moment factor of a member with end
// moments M1, M2 and span moment Ms under the load kind (0 linear diagram,
// 1 uniform load, 2 concentrated load; any other kind counts as 0).
// Counts it in Liczba_Cm and stores it in Wsp_Cm(indeks).
float Wspolczynnik_Cm(core::Model& m, int16 rodzaj, float M1, float M2, float Ms, int indeks);

// The correction factor k_c of Table 6.6 for the moment diagram of a
// segment: 1 / (1.33 - 0.33 psi) for a linear diagram (kind 0); under a
// uniform load (kind 1) 0.94 on a simple span, 0.90 with equal end moments
// hogging against the span moment, 0.91 with one such end moment; under a
// point load (kind 2) 0.86, 0.77 and 0.82. A diagram the table does not
// list takes the largest value of its load kind.
double Wspolczynnik_kc(int16 rodzaj, float M1, float M2, float Ms);

// The largest magnitude of the design moment: the larger end moment, or the
// span moment when a span load is given (kind 1 or 2) and it is larger.
float Najwiekszy_moment(int16 rodzaj, float M1, float M2, float Ms);

}  // namespace stability
