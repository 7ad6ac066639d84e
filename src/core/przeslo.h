// The span section of a member: where a span moment is given, the section
// between the ends carries it together with the member's axial force, and
// is checked as a location of its own.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/sloty_sil.h"

namespace core {

// The forces of one location of the check (kN, kNm).
struct Sily_przekroju {
    float N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0, Ms = 0;
};

// A span moment counts from 0.01 kNm, as every other moment.
inline bool Przeslo_sprawdzane(const Model& m) {
    return m.Zadanie == 1 && (std::fabs(m.M3y) >= 0.01f || std::fabs(m.M3z) >= 0.01f);
}

// The forces of the span section. A plane with a span moment takes it; a
// plane without one takes the larger of its end moments, which bounds its
// linear diagram everywhere between the ends. The shear is the larger end
// shear, so that a reduction for shear is never missed; the torsional
// moment is the member's.
inline Sily_przekroju Sily_przesla(const Model& m) {
    const auto& S = m.Sily;
    auto wieksza = [](float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; };
    Sily_przekroju s;
    namespace F = sloty::sily;
    s.N = S[F::N];
    s.My = std::fabs(m.M3y) >= 0.01f ? m.M3y : wieksza(S[F::M_y_a], S[F::M_y_b]);
    s.Mz = std::fabs(m.M3z) >= 0.01f ? m.M3z : wieksza(S[F::M_z_a], S[F::M_z_b]);
    s.Vy = wieksza(S[F::V_y_a], S[F::V_y_b]);
    s.Vz = wieksza(S[F::V_z_a], S[F::V_z_b]);
    s.Ms = S[F::M_s];
    return s;
}

}  // namespace core
