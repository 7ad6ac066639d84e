// The one reader of a number field, and the older reader that warns and
// takes zero, on the texts users type.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "scripted_port.h"

using core::Stan_pola;
using testing_support::ScriptedPort;

namespace {

struct Przypadek {
    const char* tekst;
    char separator;
    Stan_pola stan;
    double wartosc;  // when a number
};

// The texts users type into a number field, and what the reader makes of
// each: blanks of digit groups and tabs dropped, a comma or a point as the
// decimal separator, a comma followed by exactly three digits refused
// where the decimal separator is a point, nothing beyond what a float
// holds.
const Przypadek PRZYPADKI[] = {
    {"1,5", '.', Stan_pola::Liczba, 1.5},
    {"1.5", '.', Stan_pola::Liczba, 1.5},
    {"1.5", ',', Stan_pola::Liczba, 1.5},
    {"4 000", '.', Stan_pola::Liczba, 4000},
    {"1 234 567,5", ',', Stan_pola::Liczba, 1234567.5},
    {"\t-250 ", '.', Stan_pola::Liczba, -250},
    {"+2e3", '.', Stan_pola::Liczba, 2000},
    {"4,00", '.', Stan_pola::Liczba, 4},    // two digits: a decimal comma
    {"4,0000", '.', Stan_pola::Liczba, 4},  // four digits: the same
    {"4,000", ',', Stan_pola::Liczba, 4},   // the comma is the separator
    {"4.000", '.', Stan_pola::Liczba, 4},   // a point reads one way
    {"3.4e38", '.', Stan_pola::Liczba, 3.4e38},
    {"4,000", '.', Stan_pola::Dwuznaczny, 0},
    {"-12,500", '.', Stan_pola::Dwuznaczny, 0},
    {"1 234,567", '.', Stan_pola::Dwuznaczny, 0},
    {"", '.', Stan_pola::Pusty, 0},
    {" \t ", ',', Stan_pola::Pusty, 0},
    {"abc", '.', Stan_pola::Nie_liczba, 0},
    {"2o0", '.', Stan_pola::Nie_liczba, 0},
    {"1.2.3", '.', Stan_pola::Nie_liczba, 0},
    {"-", '.', Stan_pola::Nie_liczba, 0},
    {"nan", '.', Stan_pola::Nie_liczba, 0},
    {"inf", '.', Stan_pola::Nie_liczba, 0},
    {"1e40", '.', Stan_pola::Poza_zakresem, 0},
    {"-3.5e38", ',', Stan_pola::Poza_zakresem, 0},
    {"1e400", '.', Stan_pola::Poza_zakresem, 0},
};

TEST(Czytaj_pole, reads_every_text_as_both_readers_did_and_refuses_the_two_way_comma) {
    for (const auto& p : PRZYPADKI) {
        SCOPED_TRACE(std::string("\"") + p.tekst + "\" separator " + p.separator);
        const core::Pole_liczby v = core::Czytaj_pole(p.tekst, p.separator);
        EXPECT_EQ(v.stan(), p.stan);
        EXPECT_EQ(bool(v), p.stan == Stan_pola::Liczba);
        if (v) {
            EXPECT_DOUBLE_EQ(*v, p.wartosc);
        }
        EXPECT_EQ(v.powod(0).empty(), p.stan == Stan_pola::Liczba);
    }
    // Without a separator given, the system's.
    core::Separator_zakresowy kropka('.');
    EXPECT_EQ(core::Czytaj_pole("4,000").stan(), Stan_pola::Dwuznaczny);
    core::Separator_zakresowy przecinek(',');
    EXPECT_DOUBLE_EQ(*core::Czytaj_pole("4,000"), 4);
}

TEST(Czytaj_pole, says_why_a_field_is_refused_in_either_language) {
    EXPECT_EQ(core::Czytaj_pole("4,000", '.').powod(1),
              "\"4,000\" reads two ways: write 4000 or 4.000 (the decimal separator is a point)");
    EXPECT_EQ(core::Czytaj_pole("4,000", '.').powod(0),
              "\"4,000\" można odczytać dwojako: wpisz 4000 albo 4.000 (separatorem dziesiętnym jest kropka)");
    EXPECT_EQ(core::Czytaj_pole("x", '.').powod(1), "the text typed is not a number");
    EXPECT_EQ(core::Czytaj_pole("x", '.').powod(0), "wpisany tekst nie jest liczbą");
    EXPECT_EQ(core::Czytaj_pole("", '.').powod(1), "the field is empty");
    EXPECT_NE(core::Czytaj_pole("1e39", '.').powod(1).find("beyond the program's range"), std::string::npos);
}

// The reader that warns and takes zero never takes "4,000" for 4 where the
// decimal separator is a point: a caller that refuses on its warning
// refuses the text.
TEST(Na_liczbe, a_comma_before_three_digits_is_no_number_where_the_separator_is_a_point) {
    ScriptedPort port;
    for (const char* t : {"4,000", "12,500", "-1,250"}) {
        port.oczekuj_komunikatu("UWAGA", "można odczytać dwojako");
        std::string s = t;
        EXPECT_EQ(core::Na_liczbe(s, port, '.'), 0.0f) << t;
    }
    std::string s = "4,000";
    EXPECT_EQ(core::Na_liczbe(s, port, ','), 4.0f);
    EXPECT_EQ(port.pokazane.size(), 3u);
}

}  // namespace
