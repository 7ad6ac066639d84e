// The model's record of the language texts and the messages.
#pragma once

#include <array>
#include <string>

namespace core {

constexpr int LICZBA_TEKSTOW = 137;

// The language texts and the messages the windows show.
struct Teksty_modelu {
    // Texts
    std::array<std::string, LICZBA_TEKSTOW + 1> Teksty;  // 1..137 used
    std::string Tekst_komentarza;
    std::string Komunikat_bledu = "Wpisana wartość nie jest liczbą - popraw pole i spróbuj ponownie";
};

}  // namespace core
