// Mask formatting and number reading, each case under a point and a comma
// separator.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "scripted_port.h"

using testing_support::ScriptedPort;

namespace {

// One row of the mask table: the value, the mask, and the text expected with '.' as the separator.
struct MaskCase {
    double value;
    const char* mask;
    const char* expected;  // written with '.', the comma case swaps it
};

// The parameter is the decimal separator; each TEST_P below runs once with '.' and once with ','.
class MaskTest : public ::testing::TestWithParam<char> {};

TEST_P(MaskTest, FormatsWithTheSystemSeparator) {
    const char sep = GetParam();
    // 0.04 under "####.0" gives ".0" because '#' writes nothing for a zero digit, and 0 under
    // "####" gives an empty text. -0.001 rounds to "0.00" with no minus. 123456789012 overflows
    // "## ### ##0", so its leading group takes the extra digits. 999.95 carries to "1000.0", wider
    // than "###0.0". 2.675 gives "2.68" though its double lies just below 2.675. 3 under "#.#"
    // keeps the point: "3.".
    const MaskCase cases[] = {
        {1.5, "####0.00", "1.50"},
        {12.25, "####.0", "12.3"},
        {0.04, "####0.00", "0.04"},
        {0.04, "####.0", ".0"},
        {-12.25, "####0.00", "-12.25"},
        {-0.001, "####0.00", "0.00"},
        {0.5, "###.00", ".50"},
        {49.99, "###.00", "49.99"},
        {235, "####", "235"},
        {0, "####", ""},
        {1234.5, "#### ##0", "1 235"},
        {5, "#### ##0", "5"},
        {1000001, "## ### ##0", "1 000 001"},
        {123456789012.0, "## ### ##0", "123456 789 012"},
        {8356.4, "#######0.", "8356."},
        {6000, "## ##0", "6 000"},
        {999.95, "###0.0", "1000.0"},
        {2.675, "##0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1.2, "#.#", "1.2"},
        {3, "#.#", "3."},
        {400, "###0.0", "400.0"},
        {6.3, "###0.0", "6.3"},
    };
    // The expected text is written with '.', so each point is swapped for the separator under test
    // before comparing.
    for (const auto& c : cases) {
        std::string want = c.expected;
        for (char& ch : want)
            if (ch == '.') ch = sep;
        EXPECT_EQ(core::formatuj_maska(c.value, c.mask, sep), want) << c.value << " with " << c.mask;
    }
}

TEST_P(MaskTest, FormatujKropkaAlwaysWritesAPoint) {
    // With the system separator set to either character for this scope, Formatuj_kropka still
    // writes a point and keeps the group blank, as in "1 234.5".
    core::Separator_zakresowy s(GetParam());
    EXPECT_EQ(core::Formatuj_kropka(1.5f, "####0.00"), "1.50");
    EXPECT_EQ(core::Formatuj_kropka(1234.5f, "#### ##0.0"), "1 234.5");
    EXPECT_EQ(core::Formatuj_kropka(12.25f, "####.0"), "12.3");  // float 12.25 is exact
}

TEST_P(MaskTest, MaskByMagnitude) {
    const char sep = GetParam();
    struct C {
        float v;
        const char* mask;
    } cases[] = {{49.99f, "###.00"},    {50, "####.0"},          {500, "####.0"}, {500.01f, "#### ##0"},
                 {1000000, "#### ##0"}, {1000001, "## ### ##0"}, {-600, "###.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(core::Maska_wg_wielkosci(c.v), c.mask) << c.v;
        // Formatuj_wg_wielkosci must give the same text as formatuj_maska with the mask
        // Maska_wg_wielkosci chose.
        EXPECT_EQ(core::Formatuj_wg_wielkosci(c.v, sep), core::formatuj_maska(c.v, c.mask, sep));
    }
    std::string want = std::string("49") + sep + "99";
    EXPECT_EQ(core::Formatuj_wg_wielkosci(49.99f, sep), want);
    EXPECT_EQ(core::Formatuj_wg_wielkosci(1000001.0f, sep), "1 000 001");
    EXPECT_EQ(core::Formatuj_wg_wielkosci(-600.0f, sep), std::string("-600") + sep + "00");
}

// A field's value reads back as itself: the mask's decimals at least, and
// more when the value has them; the digit groups stay. Each text read with
// the fields' reader gives the float back exactly.
TEST_P(MaskTest, ExactFormReadsBackAsTheValue) {
    const char sep = GetParam();
    core::Separator_zakresowy s(sep);
    const struct {
        float value;
        const char* mask;
        const char* expected;
    } cases[] = {
        {18.75f, "# ##0.00", "18.75"},
        {-6.25f, "# ##0.00", "-6.25"},
        {20, "# ##0.00", "20.00"},
        {18.8f, "# ##0.0", "18.8"},
        {18.75f, "# ##0.0", "18.75"},
        {1250.125f, "# ##0.00", "1 250.125"},
        {4000, "## ##0", "4 000"},
        {4000.5f, "## ##0", "4 000.5"},
        {12000, "## ##0", "12 000"},
        {0.1f, "0.000", "0.100"},
        {0.7f, "0.000", "0.700"},
        {8356.1f, "# ### ###", "8 356.1"},
        {-1234567, "# ### ##0", "-1 234 567"},
    };
    for (const auto& c : cases) {
        std::string want = c.expected;
        for (char& ch : want)
            if (ch == '.') ch = sep;
        // Decimals beyond the mask are added only when the value needs them, e.g. 18.75f under "#
        // ##0.0" gives "18.75", and 8356.1f under "# ### ###" gains ".1".
        const std::string t = core::formatuj_dokladnie(c.value, c.mask, sep);
        EXPECT_EQ(t, want) << c.value << " with " << c.mask;
        const auto v = core::Czytaj_pole(t, sep);
        ASSERT_TRUE(v) << t;
        // The text must carry enough digits that Czytaj_pole, narrowed to float, gives exactly the
        // value formatted.
        EXPECT_EQ(static_cast<float>(*v), c.value) << t;
    }
}

TEST_P(MaskTest, ReadsEitherSeparator) {
    const char sep = GetParam();
    ScriptedPort port;
    // Either separator is accepted whatever the parameter, along with surrounding blanks, a plus
    // sign and an exponent.
    for (const char* t : {"1,5", "1.5", " 1.5 ", "+1.5", "15e-1"}) {
        std::string s = t;
        EXPECT_FLOAT_EQ(core::Na_liczbe(s, port, sep), 1.5f) << t;
    }
    std::string s = "1.5";
    core::Na_liczbe(s, port, sep);
    // Na_liczbe rewrites its argument in place, so under ',' the text "1.5" becomes "1,5".
    EXPECT_EQ(s, std::string("1") + sep + "5");  // rewritten in place
    std::string neg = "-12,25";
    EXPECT_FLOAT_EQ(core::Na_liczbe(neg, port, sep), -12.25f);
}

TEST_P(MaskTest, UnreadableTextsGiveZeroAfterAWarning) {
    const char sep = GetParam();
    ScriptedPort port;
    // The empty text is expected to raise its own empty-field warning, not the not-a-number one.
    port.oczekuj_komunikatu("UWAGA", "Puste pole - Przyjęto wartość ZERO");
    std::string empty;
    EXPECT_EQ(core::Na_liczbe(empty, port, sep), 0.0f);
    // "1 000" is refused here, while Czytaj_pole reads "4 000" as 4000.
    const char* bad[] = {"abc", "12abc", "nan", "inf", "-inf",  "0x1A", "1.2.3", "1,2.3",
                         "   ", "1e",    "e5",  "--1", "1 000", ".",    "-"};
    for (const char* t : bad) {
        port.oczekuj_komunikatu("UWAGA", "Podany ciąg znaków nie tworzy liczby\nPrzyjęto wartość ZERO");
        std::string s = t;
        EXPECT_EQ(core::Na_liczbe(s, port, sep), 0.0f) << t;
    }
    // A number beyond the range is said to be so; the message ends with its
    // last words, no error number after them.
    for (const char* t : {"1e39", "-1e39", "1e400"}) {
        // 1e39 and -1e39 exceed what a float holds, and 1e400 exceeds even a double; all three
        // give the out-of-range warning.
        port.oczekuj_komunikatu("UWAGA", "poza zakresem liczb programu");
        std::string huge = t;
        EXPECT_EQ(core::Na_liczbe(huge, port, sep), 0.0f) << t;
        const std::string& tekst = port.pokazane.back();
        EXPECT_EQ(tekst.substr(tekst.size() - std::string("Przyjęto wartość ZERO").size()), "Przyjęto wartość ZERO");
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, MaskTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "point" : "comma"; });

// The shortest decimal that reads back as the float: 1.15f prints "1.15", and whole values drop
// the point with no exponent, e.g. "1000000".
TEST(ShortestForm, WritesShortestExactDecimal) {
    EXPECT_EQ(core::liczba_krotka(1.15f), "1.15");
    EXPECT_EQ(core::liczba_krotka(750.5f), "750.5");
    EXPECT_EQ(core::liczba_krotka(1000000.0f), "1000000");
    EXPECT_EQ(core::liczba_krotka(-3.0f), "-3");
    EXPECT_EQ(core::liczba_krotka(0.0f), "0");
}

}  // namespace

// Numbers of up to 15 digits are read without from_chars: the value is the
// same double, correctly rounded, for every form a field or a record takes.
TEST(ParsujLiczbe, TeSameWartosciCoFromChars) {
    std::uint64_t z = 12345;
    // A 64-bit linear congruential step with a fixed seed, so every run tests the same 200000
    // texts; unsigned overflow wraps by definition.
    auto los = [&z] { return z = z * 6364136223846793005ull + 1442695040888963407ull; };
    for (int n = 0; n < 200000; ++n) {
        // The top 4 bits give 0..15, so the digit count is 1..15.
        const int cyfry = 1 + static_cast<int>(los() >> 60) % 15;
        // The top 6 bits modulo cyfry + 2 give 0..cyfry + 1. Below cyfry the point goes before
        // that digit, at cyfry after the last digit, and at cyfry + 1 there is none.
        const int kropka = static_cast<int>(los() >> 58) % (cyfry + 2);  // cyfry + 1: none
        std::string s = (los() >> 63) ? "-" : "";
        for (int k = 0; k < cyfry; ++k) {
            if (k == kropka) s += '.';
            s += static_cast<char>('0' + (los() >> 59) % 10);
        }
        // E.g. cyfry 3 and kropka 3 give a text such as "123.".
        if (kropka == cyfry) s += '.';
        const auto v = core::parsuj_liczbe(s);
        double w = 0;
        std::from_chars(s.data(), s.data() + s.size(), w);
        ASSERT_TRUE(v) << s;
        ASSERT_EQ(*v, w) << s;
        // The sign is compared apart because -0.0 == 0.0, so "-0" giving +0 would pass the
        // equality.
        ASSERT_EQ(std::signbit(*v), std::signbit(w)) << s;
    }
    for (const char* s : {"0.1", ".5", "5.", "+2.5", "-0", "-0.0", "123456789012345", "0.000000000000001",
                          "9007199254740993", "1e3", "1234567890123456.5"}) {
        const auto v = core::parsuj_liczbe(s);
        ASSERT_TRUE(v) << s;
        // from_chars does not accept a leading '+', so the reference value is read without it.
        std::string_view b = s[0] == '+' ? s + 1 : s;
        double w = 0;
        std::from_chars(b.data(), b.data() + b.size(), w);
        EXPECT_EQ(*v, w) << s;
    }
}

// A value that is not finite is never written as a number (it used to be
// written 0): the formatter names it, and counts it for the writers.
TEST(FormatujMaska, NonFiniteValuesAreNamedNotWrittenAsNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    // The count of non-finite values runs across the whole process, so the test measures from the
    // count before its calls.
    const unsigned long long przed = core::Liczba_nieskonczonych();
    EXPECT_EQ(core::formatuj_maska(inf, "###0.00", '.'), "∞");
    EXPECT_EQ(core::Ostatnia_nieskonczona(), "∞");
    EXPECT_EQ(core::formatuj_maska(-std::numeric_limits<float>::infinity(), "##0.0", ','), "-∞");
    EXPECT_EQ(core::formatuj_maska(std::numeric_limits<float>::quiet_NaN(), "0.000", '.'), "NaN");
    EXPECT_EQ(core::Formatuj_kropka(std::nan(""), "####0.0"), "NaN");
    EXPECT_EQ(core::Formatuj_wg_wielkosci(std::numeric_limits<float>::infinity(), '.'), "∞");
    // Five calls named a non-finite value, the two NaN ones among them, so NaN is counted as well.
    EXPECT_EQ(core::Liczba_nieskonczonych(), przed + 5);
    EXPECT_EQ(core::Ostatnia_nieskonczona(), "∞");
    // Finite values are not counted.
    EXPECT_EQ(core::formatuj_maska(1e30, "0.00", '.').substr(0, 4), "1000");
    EXPECT_EQ(core::Liczba_nieskonczonych(), przed + 5);
}
