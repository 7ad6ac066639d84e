// Class 4 effective section (EN 1993-1-5, 4.4): the plate reduction factor
// and the effective area and moduli as values, for the resistance check,
// which also keeps per location what it used.
#pragma once

#include <optional>
#include <vector>

#include "core/model.h"

namespace section {

enum class Plyta {
    Wewnetrzna_sciskana,   // web or tube wall, uniform compression
    Wewnetrzna_zginana,    // internal plate in pure bending
    Wspornik_sciskany,     // flange outstand, uniform compression
    Wspornik_zginany_z,    // flange outstand, stress 0 at the web (bending about z)
    Scianka_rury_okraglej  // wall of a circular tube, uniform compression
};

// The reduction of one plate (EN 1993-1-5 4.4, Tables 4.1 and 4.2): the
// stress ratio psi and buckling factor k_sigma of its kind, its
// slenderness lambda_p = (c/t) / (28.4 eps sqrt(k_sigma)), the limit up to
// which it is fully effective and the k of rho = (lambda_p - k) /
// lambda_p^2 (at most 1).
struct Redukcja_plyty {
    double psi, k_sigma, lambda_p, granica, k, rho;
};
Redukcja_plyty Redukcja(double ct, double eps, Plyta plyta);

// rho of a plate with width-to-thickness ratio c/t.
double Wsp_redukcji(double ct, double eps, Plyta plyta);

// A plate reduced for an effective value, as that value's computation takes
// it: which part (core::Czesc_przekroju), c and t [mm], its reduction and
// its effective width b_eff with the parts b_e1 (at the compressed or the
// supported edge) and b_e2 [mm]; an outstand has b_e1 = b_eff, b_e2 = 0.
struct Plyta_efektywna {
    core::int16 czesc = 0;
    Plyta plyta = Plyta::Wewnetrzna_sciskana;
    double c = 0, t = 0;
    Redukcja_plyty r{};
    double b_eff = 0, b_e1 = 0, b_e2 = 0;
};
// The plates of the effective area, and of the effective modulus about y
// (os 0) or z (os 1), for the section kind and the class 4 cause; empty
// where none is reduced for it.
std::vector<Plyta_efektywna> Plyty_pola_efektywnego(const core::Model& m);
std::vector<Plyta_efektywna> Plyty_wskaznika_efektywnego(const core::Model& m, int os);

struct Wskaznik_efektywny {
    float W = 0;                         // cm3
    float przesuniecie = 0;              // shift of the neutral axis, mm
    bool przesuniecie_zapisane = false;  // false: no zone removed, the shift is left
};

// Empty when no effective value can be formed for the section kind and the
// class 4 cause (or the section degenerates).
std::optional<float> Oblicz_pole_efektywne(const core::Model& m);
std::optional<Wskaznik_efektywny> Oblicz_wskaznik_efektywny(const core::Model& m, int os);

// The same, written into the shared Wy_eff / Wz_eff (os 0 / 1) and, where a
// zone was removed, the shift of the neutral axis.
std::optional<Wskaznik_efektywny> Zapisz_wskaznik_efektywny(core::Model& m, int os);

}  // namespace section
