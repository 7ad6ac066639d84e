#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>

#include "core/model.h"
#include "report/slowa.h"

using report::Slowo;
using report::W_jezyku;

namespace {

// A word is looked up by the report's language: English for 1, Polish for
// every other value; the words below are the report's own, as it prints
// them (blanks at their ends included).
TEST(Slowa_raportu, SlowoWJezykuRaportu) {
    core::Model m;
    m.jezyk = 0;
    EXPECT_EQ(W_jezyku(m, Slowo::Przeslo), "Przęsło");
    EXPECT_EQ(W_jezyku(m, Slowo::Moment_bezwladnosci), "J");
    EXPECT_EQ(W_jezyku(m, Slowo::Nie_spelniony), " – NIE SPEŁNIONY");
    EXPECT_EQ(W_jezyku(m, Slowo::Wzor), "wzór ");
    m.jezyk = 1;
    EXPECT_EQ(W_jezyku(m, Slowo::Przeslo), "Span");
    EXPECT_EQ(W_jezyku(m, Slowo::Moment_bezwladnosci), "I");
    EXPECT_EQ(W_jezyku(m, Slowo::Nie_spelniony), " – NOT SATISFIED");
    EXPECT_EQ(W_jezyku(m, Slowo::Wzor), "formula ");
    EXPECT_EQ(W_jezyku(2, Slowo::Przeslo), "Przęsło");
    EXPECT_EQ(W_jezyku(-1, Slowo::Rygiel), "rygiel ");
}

// The table holds only words that differ between the languages, each
// once: no two entries say the same in one language, and no entry is the
// same in both (that would stay in the code).
TEST(Slowa_raportu, KazdeSlowoRozneWObuJezykachIJedno) {
    std::set<std::string> pl, en;
    const auto n = static_cast<std::size_t>(Slowo::Liczba_slow);
    for (std::size_t i = 0; i < n; ++i) {
        const auto s = static_cast<Slowo>(i);
        SCOPED_TRACE(i);
        EXPECT_FALSE(W_jezyku(0, s).empty());
        EXPECT_NE(W_jezyku(0, s), W_jezyku(1, s));
        EXPECT_TRUE(pl.insert(W_jezyku(0, s)).second);
        EXPECT_TRUE(en.insert(W_jezyku(1, s)).second);
    }
    EXPECT_THROW(W_jezyku(0, Slowo::Liczba_slow), std::out_of_range);
}

}  // namespace
