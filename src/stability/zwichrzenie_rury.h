// Lateral-torsional buckling of a rectangular hollow section bent about its
// strong axis (EN 1993-1-1, 6.3.2.2): the elastic critical moment of a
// closed section, M_cr = C1 (pi / L) sqrt(E I_z G I_t), with warping
// neglected and the load at the shear centre, the relative slenderness
// lambda_LT = sqrt(W_y f_y / M_cr) and chi_LT on buckling curve d (Table
// 6.4, other cross-sections). Square and circular tubes do not buckle
// laterally (6.3.2.1): their chi_LT is 1.
#pragma once

#include "core/model.h"

namespace core {
class Port;
}

namespace stability {

// E and G of the steel [MPa].
inline constexpr double MODUL_E = 210000;
inline constexpr double MODUL_G = 81000;
// No reduction up to this slenderness (6.3.2.2(4)).
inline constexpr double LAMBDA_LT_0 = 0.2;
// Curve d: the imperfection factor alpha_LT of Table 6.3.
inline constexpr double ALFA_LT_RURY = 0.76;

// A rectangular tube deeper than wide (h > b) bent in the plane xz, about
// its strong axis y: the tube whose lateral-torsional buckling is checked.
inline bool Rura_zwichrzenie(const core::Model& m) {
    return m.Kod_przekroju == "RURP" && m.Wymiary.Wym_h > m.Wymiary.Wym_b && m.Zginanie_xz;
}

// The torsion constant I_t [cm4] of a rectangular tube of uniform wall by
// Bredt's thin-walled formula I_t = 4 A_m^2 t / p, with the area A_m
// enclosed by the centre line of the wall and its length p, the corners
// rounded to the centre-line radius t / 2 + r (r the inner corner radius)
// as the section properties take them. 0 for dimensions that give no wall.
double Stala_skrecania_rury(const core::Wymiary_przekroju& w);

// C1 of the moment diagram over the unrestrained length: end moments alone
// (kind 0) 1.88 - 1.40 psi + 0.52 psi^2, at most 2.7 (psi the smaller end
// moment over the larger, with its sign; 1.0 without end moments); a
// uniform load (kind 1) 1.13 and a central point load (kind 2) 1.35 on a
// span without end moments. A span load with end moments takes 1.0, the
// value of the uniform moment, which no diagram of these loads goes below.
double Wspolczynnik_C1(int16_t rodzaj, float M1, float M2, float Ms);

// M_cr [kNm] from C1, the length L [mm], I_z and I_t [cm4].
double Moment_krytyczny_rury(double C1, double L, double Jz, double It);

// Phi_LT = 0.5 (1 + alpha_LT (lambda_LT - 0.2) + lambda_LT^2) of curve d.
double Fi_LT_rury(double lambda_LT);

// chi_LT of curve d at the relative slenderness lambda_LT: 1 up to 0.2.
float Chi_LT_rury(double lambda_LT);

// The laterally unrestrained length of the tube [mm] in the loading scheme
// s: the bending length of the plane xz in bending alone (scheme 2, the
// one length the beam is given), the member length of buckling about z in
// compression with bending (3), the bending length of the plane xy
// otherwise (4).
float Dlugosc_zwichrzenia_rury(const core::Model& m, int s);

// The member check's lateral-torsional buckling of a tube in the loading
// scheme s, with M_y,Rk = W_y f_y [kNm] of the class in bending: for the
// tube of Rura_zwichrzenie, M_cr, lambda_LT and chi_LT with the length, C1
// and I_t behind them; for any other tube chi_LT 1 and no M_cr. False
// after the message when a length or property it divides by is zero or
// undefined (the run ends).
bool Zwichrzenie_rury(core::Model& m, core::Port& port, int s, double MyRk);

// No lateral-torsional buckling of a tube in this run: chi_LT 1, no M_cr.
void Bez_zwichrzenia_rury(core::Model& m);

}  // namespace stability
