// hmsys.par, the parameter file two built-up drawings read: line 25 begins
// with the centroid position e [cm] of a welded I with unequal flanges or
// of a welded tee.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drawing {

inline constexpr const char* PLIK_PARAMETROW = "hmsys.par";
inline constexpr double SRODEK_MAKS_CM = 1000;

// The number line 25 begins with (after blanks, ended by a blank, a tab,
// a comma or the line end); nothing when the file is shorter, the line
// does not begin with a number, or |e| is not below SRODEK_MAKS_CM.
std::optional<float> Srodek_z_parametrow(const std::vector<std::string>& wiersze);

}  // namespace drawing
