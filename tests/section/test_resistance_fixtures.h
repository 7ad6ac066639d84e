// Hand-worked sections for the cross-section check tests. The properties
// are set directly (round values that keep the hand computations short),
// not computed from the dimensions; the dimensions give the c/t ratios.
#pragma once

#include <string>

#include "core/model.h"

namespace przekroje {

struct Dane {
    std::string kod;
    float h = 0, b = 0, tf = 0, tw = 0, r = 0;  // mm
    float A = 0, Avy = 0, Avz = 0;              // cm2
    // Shear areas of V_pl,Rd; below 0: the same as Avy / Avz.
    float Av_y = -1, Av_z = -1;                // cm2
    float Wy = 0, Wz = 0, Wypl = 0, Wzpl = 0;  // cm3
    float Jy = 0, Jz = 0;                      // cm4
    float Hw = 0;                              // mm
    float fy = 235, gamaM = 1;
};

inline core::Model Model_z(const Dane& d) {
    core::Model m;
    m.Kod_przekroju = d.kod;
    m.Wymiary = {d.h, d.b, d.tf, d.tw, d.r};
    auto& w = m.Wlasciwosci;
    w.A = d.A;
    w.Avy = d.Avy;
    w.Avz = d.Avz;
    w.Pole_scinania_y = d.Av_y >= 0 ? d.Av_y : d.Avy;
    w.Pole_scinania_z = d.Av_z >= 0 ? d.Av_z : d.Avz;
    w.Wy = d.Wy;
    w.Wz = d.Wz;
    w.Wypl = d.Wypl;
    w.Wzpl = d.Wzpl;
    w.Jy = d.Jy;
    w.Jz = d.Jz;
    w.Hw = d.Hw;
    m.Granica_plast = d.fy;
    m.gamaM = d.gamaM;
    m.Kontynuacja = -1;
    m.Dopisek_scin_1 = m.Dopisek_scin_2 = "/-";
    return m;
}

// Welded I 300 x 150 x 10 x 6: web c/t = (300 - 2 (3 + 10)) / 6 = 45.667,
// flange outstand c/t = (150 - 12) / 20 = 6.9. N_pl = 50 x 23.5 = 1175 kN,
// M_el,y = 117.5, M_el,z = 18.8, M_pl,y = 131.6, M_pl,z = 28.2 kNm (fy 235,
// gamma 1).
inline Dane I300() {
    Dane d;
    d.kod = "DTSS";
    d.h = 300, d.b = 150, d.tf = 10, d.tw = 6;
    d.A = 50, d.Avy = 30, d.Avz = 20;
    d.Wy = 500, d.Wz = 80, d.Wypl = 560, d.Wzpl = 120;
    d.Hw = 274;
    return d;
}

// Rectangular tube 200 x 100 x 4 (r = 0): h-walls c/t = (200 - 8) / 4 = 48,
// b-walls (100 - 8) / 4 = 23. N_pl = 24 x 23.5 = 564 kN, M_el,z = 18.8,
// M_pl,z = 22.56 kNm.
inline Dane RURP200x100x4() {
    Dane d;
    d.kod = "RURP";
    d.h = 200, d.b = 100, d.tf = 4, d.tw = 4;
    d.A = 24, d.Avy = 8, d.Avz = 16;
    d.Wy = 120, d.Wz = 80, d.Wypl = 150, d.Wzpl = 96;
    d.Hw = 184;
    return d;
}

// Circular tube 200 x 5: D/t = 40 (class 1). N_pl = 30 x 23.5 = 705 kN,
// V_pl = 20 x 23.5 / sqrt(3) = 271.355 kN, M_pl = 200 x 0.235 = 47 kNm.
inline Dane RURA200x5() {
    Dane d;
    d.kod = "RURA";
    d.h = 200, d.tw = 5;
    d.A = 30, d.Avy = 20, d.Avz = 20;
    d.Wy = 150, d.Wz = 150, d.Wypl = 200, d.Wzpl = 200;
    return d;
}

inline void Ustaw_sily(core::Model& m, float N, float My, float Mz, float Vy, float Vz, float Ms = 0) {
    m.Sily = {};
    m.Sily[0] = N;
    m.Sily[1] = My;
    m.Sily[2] = Mz;
    m.Sily[3] = Vy;
    m.Sily[4] = Vz;
    m.Sily[5] = Ms;
}

}  // namespace przekroje
