// The end forces `Sily` by name. The array is stored, dumped (Sily.0 ...)
// and typed in the forces tab by position, so these numbers are its
// layout; code reads a force only through these names. End a's moments
// and shears also stand for the cross-section check; the torsional moment
// and the axial force are one for the whole member. Forces in kN, moments
// in kNm.
#pragma once

namespace core::sloty::sily {

inline constexpr int N = 0;
inline constexpr int M_y_a = 1;
inline constexpr int M_z_a = 2;
inline constexpr int V_y_a = 3;
inline constexpr int V_z_a = 4;
inline constexpr int M_s = 5;
inline constexpr int M_y_b = 6;
inline constexpr int M_z_b = 7;
inline constexpr int V_y_b = 8;
inline constexpr int V_z_b = 9;

}  // namespace core::sloty::sily
