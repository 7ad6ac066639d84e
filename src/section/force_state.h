// Forces of one location of the check and the presence threshold.
#pragma once

#include <cmath>

namespace core {
struct Model;
}

namespace section {

// N, My, Mz, Vy, Vz, Ms of a location (kN, kNm). Locations 0 and 1 take
// the moments and shears of end a, location 2 those of end b; any other
// location has the axial force alone.
struct Sily_lokalizacji {
    float N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0, Ms = 0;
};

Sily_lokalizacji Sily_w_lokalizacji(const core::Model& m, int lok);

// A component counts as present from 0.01 kN or kNm, compared in single
// precision so that a typed 0.01 is present.
constexpr float PROG_OBECNOSCI = 0.01f;
inline bool obecna(float x) { return std::fabs(x) >= PROG_OBECNOSCI; }

}  // namespace section
