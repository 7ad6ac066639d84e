// The small types the model's records share: the model's whole number,
// the typed value of a section descriptor and the locations of a check.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace core {

using int16 = std::int16_t;

// A value that carries its own type (section descriptor elements).
using Tagged = std::variant<std::monostate, int16, float, std::string>;

// Locations of a check: 0 the cross-section, 1 member end a, 2 member end b,
// 3 the span section of a member (checked when a span moment is given).
enum Lokalizacja : int { LOK_0 = 0, LOK_A = 1, LOK_B = 2, LOK_P = 3 };
inline constexpr int LICZBA_LOKALIZACJI = 4;

}  // namespace core
