// Numbers typed into the fields: the one reader every field's check uses
// (either decimal form, the digit groups the fields show, "3 000"), the one
// text that reads two ways, and why a field is refused.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace core {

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

// What the text of a number field holds.
enum class Stan_pola {
    Liczba,         // a number
    Pusty,          // nothing but blanks
    Nie_liczba,     // a text that is no number
    Dwuznaczny,     // "4,000" where the decimal separator is a point
    Poza_zakresem,  // a number no single-precision value holds
};

// A field read: its state, and its number when it holds one. Used as an
// optional: `if (v) use(*v);`.
class Pole_liczby {
public:
    Pole_liczby(Stan_pola stan, double wartosc, std::string tekst)
        : stan_(stan), wartosc_(wartosc), tekst_(std::move(tekst)) {}
    Stan_pola stan() const { return stan_; }
    explicit operator bool() const { return stan_ == Stan_pola::Liczba; }
    bool has_value() const { return stan_ == Stan_pola::Liczba; }
    double operator*() const { return wartosc_; }
    double value_or(double inna) const { return has_value() ? wartosc_ : inna; }
    // Why the field is refused, in the language `jezyk` (0 Polish, 1
    // English), to follow the field's name and a colon; empty for a number.
    std::string powod(int jezyk) const {
        const bool en = jezyk == 1;
        switch (stan_) {
            case Stan_pola::Liczba: return {};
            case Stan_pola::Pusty: return en ? "the field is empty" : "pole jest puste";
            case Stan_pola::Nie_liczba: return en ? "the text typed is not a number" : "wpisany tekst nie jest liczbą";
            case Stan_pola::Dwuznaczny: return Tekst_przecinka(tekst_, jezyk);
            case Stan_pola::Poza_zakresem:
                return en ? "the number is beyond the program's range (from -3.4E+38 to 3.4E+38)"
                          : "liczba jest poza zakresem programu (od -3.4E+38 do 3.4E+38)";
        }
        return {};
    }

private:
    Stan_pola stan_;
    double wartosc_;
    std::string tekst_;
};

// The one reader of a number field: blanks (the digit groups the masks
// write, "3 000") dropped wherever they stand, a comma or a point as the
// decimal separator. A comma followed by exactly three digits where the
// decimal separator `separator` is a point reads two ways and is refused,
// as is a number beyond the single-precision range.
inline Pole_liczby Czytaj_pole(const std::string& tekst, char separator) {
    std::string t;
    for (char c : tekst) {
        if (c == ' ' || c == '\t') continue;
        t += c == ',' ? '.' : c;
    }
    if (t.empty()) return {Stan_pola::Pusty, 0, tekst};
    if (Przecinek_dwuznaczny(tekst, separator)) return {Stan_pola::Dwuznaczny, 0, tekst};
    const auto v = parsuj_liczbe(t);
    if (!v) return {Stan_pola::Nie_liczba, 0, tekst};
    if (!std::isfinite(*v) || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
        return {Stan_pola::Poza_zakresem, 0, tekst};
    return {Stan_pola::Liczba, *v, tekst};
}
// The same with the system's decimal separator.
inline Pole_liczby Czytaj_pole(const std::string& tekst) { return Czytaj_pole(tekst, separator_dziesietny()); }

}  // namespace core
