// The buckling data of the member (Dane_wejsciowe::Wyboczenie): frames,
// girders, buckling lengths and factors mu.
#pragma once

#include <array>

#include "core/typy_modelu.h"

namespace core {

struct Dane_wyboczenia {
    std::array<int16, 2> Rama{};
    std::array<int16, 2> Podparcie_konca2{};
    std::array<int16, 2> Rygle_konca1{};
    std::array<int16, 2> Rygle_konca2{};
    std::array<std::array<float, 2>, 4> Dlugosc_rygla{};
    std::array<std::array<float, 2>, 4> J_rygla{};
    std::array<std::array<int16, 2>, 4> Koniec_rygla{};
    std::array<float, 2> Dlugosc_wybocz{};
    float Dlugosc_skretna = 0;
    std::array<float, 2> Mi{};
    float Mi_skretne = 0;
    std::array<float, 2> Kopia_dlugosci{};
    std::array<int16, 2> Przyp_mi{};
    std::array<int16, 2> Zapas_I1{}, Zapas_I2{};
    std::array<float, 2> Zapas_S1{}, Zapas_S2{}, Zapas_S3{}, Zapas_S4{};
};

}  // namespace core
