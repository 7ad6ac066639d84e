// The section the user gives: its dimensions and its properties
// (Dane_wejsciowe::Wymiary, Dane_wejsciowe::Wlasciwosci).
#pragma once

#include "core/typy_modelu.h"

namespace core {

struct Wymiary_przekroju {
    float Wym_h = 0;   // h, or outside diameter D of a circular tube (mm)
    float Wym_b = 0;   // b
    float Wym_tf = 0;  // tf, or wall t of a rectangular tube
    float Wym_tw = 0;  // tw, or wall t of a circular tube
    float Wym_r = 0;   // root radius, or inner corner radius of a rectangular tube
};

struct Wlasciwosci_przekroju {
    float A = 0;                             // cm2
    float Jy = 0, Jz = 0;                    // cm4
    float Wy = 0, Wz = 0;                    // cm3
    float WT = 0;                            // cm3
    float Wypl = 0, Wzpl = 0;                // cm3
    float Avy = 0, Avz = 0;                  // cm2
    float Promien_iy = 0, Promien_iz = 0;    // cm
    float Tmax = 0;                          // mm
    float Hw = 0;                            // mm
    float Yc = 0;                            // mm
    float Wy_eff = 0, Wz_eff = 0;            // cm3
    float A_eff = 0;                         // cm2
    float Przesun_eNy = 0, Przesun_eNz = 0;  // mm
    int16 Przyczyna_kl4 = 0;                 // 0, 41, 42, 83

    // Shear areas of EN 1993-1-1 6.2.6(3) with eta = 1 [cm2], for Vy and Vz:
    // the areas of V_pl,Rd and of the shear reductions. Avy / Avz above stay
    // the split of the section into flange and web parts.
    float Pole_scinania_y = 0, Pole_scinania_z = 0;
};

}  // namespace core
