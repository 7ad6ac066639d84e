// Numbers typed into the dialogs' fields that check them before storing:
// read in either decimal form, with the digit groups the fields show
// ("3 000"), the warning for a text that is none, and the one text that
// reads two ways.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/model.h"
#include "core/numbers.h"

namespace core {

// The number of a field: blanks dropped wherever they stand, a comma or a
// point as the decimal separator. Empty when the text is not a finite
// number that a single-precision value can hold.
inline std::optional<double> Czytaj_pole(const std::string& tekst) {
    std::string t;
    for (char c : tekst) {
        if (c == ' ' || c == '\t') continue;
        t += c == ',' ? '.' : c;
    }
    auto v = parsuj_liczbe(t);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.0e38) return std::nullopt;
    return v;
}

// A comma followed by exactly three digits, where the system writes its
// decimals with a point: "4,000" may be four thousand with a digit group
// or four with a decimal comma. Such a text is refused, not guessed.
inline bool Przecinek_dwuznaczny(std::string_view tekst, char separator) {
    if (separator != '.') return false;
    std::string t;
    for (char c : tekst)
        if (c != ' ' && c != '\t') t += c;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != ',') continue;
        size_t n = 0;
        while (i + 1 + n < t.size() && t[i + 1 + n] >= '0' && t[i + 1 + n] <= '9') ++n;
        if (n == 3 && (i + 4 == t.size() || t[i + 4] == ',')) return true;
    }
    return false;
}

// What is said of such a text, in the language `jezyk`: the two numbers
// it may mean, written without doubt ("4000" or "4.000").
inline std::string Tekst_przecinka(std::string_view tekst, int jezyk) {
    std::string t, tysiace, ulamek;
    for (char c : tekst)
        if (c != ' ' && c != '\t') t += c;
    for (char c : t) {
        if (c != ',') tysiace += c;
        ulamek += c == ',' ? '.' : c;
    }
    if (jezyk == 1)
        return "\"" + t + "\" reads two ways: write " + tysiace + " or " + ulamek +
               " (the decimal separator is a point)";
    return "\"" + t + "\" można odczytać dwojako: wpisz " + tysiace + " albo " + ulamek +
           " (separatorem dziesiętnym jest kropka)";
}

// The warning for a field that does not read as a number: the model's
// Komunikat_bledu, or its English wording.
inline std::string Tekst_bledu_liczby(const Model& m) {
    if (m.jezyk == 1) return "The value typed is not a number - correct the field and try again";
    return m.Komunikat_bledu;
}

}  // namespace core
