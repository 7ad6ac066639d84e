// Class 4 effective section (EN 1993-1-5, 4.4): the plate reduction factor
// and the effective area and moduli as values, for the resistance check,
// which also keeps per location what it used.
#pragma once

#include <optional>

#include "core/model.h"

namespace section {

enum class Plyta {
    Wewnetrzna_sciskana,   // web or tube wall, uniform compression
    Wewnetrzna_zginana,    // internal plate in pure bending
    Wspornik_sciskany,     // flange outstand, uniform compression
    Wspornik_zginany_z,    // flange outstand, stress 0 at the web (bending about z)
    Scianka_rury_okraglej  // wall of a circular tube, uniform compression
};

// rho of a plate with width-to-thickness ratio c/t.
double Wsp_redukcji(double ct, double eps, Plyta plyta);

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
