// Number helpers: the mask formatter, reading typed numbers, and the
// decimal separator of the system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

class Port;

// The decimal separator of the system. Set once at start-up from the
// user's locale; tests set it explicitly. Defaults to '.'.
char separator_dziesietny();
void ustaw_separator_dziesietny(char sep);

// Sets the separator for the lifetime of the object (tests).
class Separator_zakresowy {
public:
    explicit Separator_zakresowy(char sep) : poprzedni_(separator_dziesietny()) { ustaw_separator_dziesietny(sep); }
    ~Separator_zakresowy() { ustaw_separator_dziesietny(poprzedni_); }
    Separator_zakresowy(const Separator_zakresowy&) = delete;
    Separator_zakresowy& operator=(const Separator_zakresowy&) = delete;

private:
    char poprzedni_;
};

// The mask formatter: "#" optional digit, "0" digit always written, "."
// the place of the decimal separator, a blank a literal blank. Rounds
// halves away from zero on the number's shortest decimal form, so 12.25
// with one decimal gives 12.3. A value that rounds to zero has no sign.
// A value that is not finite is never written as a number: it gives "∞",
// "-∞" or "NaN", and is counted (Liczba_nieskonczonych).
std::string formatuj_maska(double value, std::string_view mask, char sep);
std::string formatuj_maska(float value, std::string_view mask, char sep);

// A value a field shows and may read back: the mask's digit groups and at
// least its decimals, and as many decimals more as the value's shortest
// form has, so that the text reads back as the value itself ("####0.00"
// gives 18.75 as "18.75", 20 as "20.00", 1250.125 as "1250.125" and with
// "# ##0.00" as "1 250.125").
std::string formatuj_dokladnie(float value, std::string_view mask, char sep);

// How many values that are not finite the mask formatter has met on this
// thread: a writer that sees the count grow while it writes knows that
// what it writes holds one, and refuses to pass it on as a result.
unsigned long long Liczba_nieskonczonych();
// The text the formatter gave the last of them ("∞", "-∞", "NaN").
const std::string& Ostatnia_nieskonczona();

// Shortest exact decimal form with a point ("1.15", "750.5", "0").
std::string liczba_krotka(float value);
std::string liczba_krotka(double value);

// Strict parse of a whole text as a number with a point: optional sign,
// digits with at most one point, optional exponent. No blanks, no "inf",
// "nan" or hexadecimal forms. Empty result when it is not a number.
std::optional<double> parsuj_liczbe(std::string_view text);

}  // namespace core

namespace core {

// Reads a typed number; accepts a decimal comma or point. An empty or
// unreadable text, and one that reads two ways ("4,000" where the decimal
// separator is a point), gives 0 after a warning (titled "UWAGA") through
// the port: a caller that must not compute with it refuses on the warning.
// The text is rewritten in place with its separators exchanged for the
// system's.
float Na_liczbe(std::string& text, core::Port& port);
float Na_liczbe(std::string& text, core::Port& port, char sep);

// Formats with the mask and always writes a decimal point.
std::string Formatuj_kropka(double value, std::string_view mask);
std::string Formatuj_kropka(float value, std::string_view mask);

// Formats a section property with a mask chosen by its magnitude, with the
// system's decimal separator.
std::string Formatuj_wg_wielkosci(float value);
std::string Formatuj_wg_wielkosci(float value, char sep);
std::string_view Maska_wg_wielkosci(float value);

}  // namespace core
