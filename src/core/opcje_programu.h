// The model's record of the run options and the settings module's state.
#pragma once

#include <array>
#include <string>

#include "core/typy_modelu.h"

namespace core {

// Private state of the settings module: the dimension table W (rows and
// columns 0..4, rows 1..3 and columns 1..4 stored) and the two
// pass-through texts of lines 23 and 24.
struct Stan_ustawien {
    std::array<std::array<float, 5>, 4> W{};
    std::array<std::string, 2> Teksty_przejsciowe;
    // A failed write of the settings file has been reported this session.
    bool Blad_zapisu_zgloszony = false;
};

// Run options kept in the settings file, and the settings module's state.
struct Opcje_programu {
    // Run options
    int16 jezyk = 0;
    int16 BW0_Color1 = 0;
    int16 Numer_strony_do_druku = 0;
    int16 nr_obrazka_znakow = 0;

    // Settings module state
    Stan_ustawien Ustawienia;

    // The catalogue fault told last (a damaged family or index file): the
    // same fault met again by a later action is not told again. A memory
    // of what the user has been told, kept also through a const model.
    mutable std::string Zgloszony_blad_katalogu;
};

}  // namespace core
