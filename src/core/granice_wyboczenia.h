// Two limits of the buckling check that the report quotes beside the
// check's results. They live here, below both, because the report does
// not link the stability library.
#pragma once

namespace stability {

// The slenderness limit lambda_c0 of the equivalent compression flange
// (6.3.2.4): a flange no more slender than this does not buckle laterally
// (chi_LT 1.0); the limit taken is lambda_LT,0 = 0.4, below the 0.5 that
// lambda_LT,0 + 0.1 would give.
inline constexpr float LAMBDA_C0 = 0.4f;

// The limit of the stepped column's upper-segment factor.
inline constexpr double MI_GORNY_MAKS = 3.0;

}  // namespace stability
