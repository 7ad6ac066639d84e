// The surface's frame, its current position and the arc convention, on the
// recorder.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "drawing/canvas.h"
#include "drawing/recorder.h"

using drawing::Element;
using drawing::Rejestrator;

namespace {
constexpr double EPS = 1e-9;
}

TEST(Powierzchnia, UkladWmmZOsiaYwGoreMapujeNaTwipy) {
    // A 2800 x 3500 surface framed -156..156 by 195..-195 (y upward):
    // 2800 / 312 = 3500 / 390 = 8.974 twips per mm; (0, 0) is the middle,
    // (-156, 195) the top-left corner, (156, -195) the bottom-right one.
    Rejestrator p(2800, 3500);
    p.ustaw_uklad(-156, 195, 156, -195);
    EXPECT_NEAR(p.skala_x(), 3500.0 / 390, EPS);
    EXPECT_NEAR(p.skala_y(), -3500.0 / 390, EPS);
    drawing::Punkt srodek = p.na_powierzchnie({0, 0});
    EXPECT_NEAR(srodek.x, 1400, EPS);
    EXPECT_NEAR(srodek.y, 1750, EPS);
    drawing::Punkt rog = p.na_powierzchnie({156, -195});
    EXPECT_NEAR(rog.x, 2800, EPS);
    EXPECT_NEAR(rog.y, 3500, EPS);
    drawing::Punkt z = p.z_powierzchni({0, 0});
    EXPECT_NEAR(z.x, -156, EPS);
    EXPECT_NEAR(z.y, 195, EPS);
}

TEST(Powierzchnia, PozycjaBiezacaPoKazdymElemencie) {
    Rejestrator p(1000, 1000, 100);
    p.ustaw_uklad(-50, 50, 50, -50);  // 10 units per mm, y upward

    p.odcinek({1, 2}, {3, 4});
    EXPECT_NEAR(p.pozycja().x, 3, EPS);
    EXPECT_NEAR(p.pozycja().y, 4, EPS);
    p.odcinek_krok({1, 1}, {2, -5});
    EXPECT_NEAR(p.pozycja().x, 3, EPS);
    EXPECT_NEAR(p.pozycja().y, -4, EPS);
    p.krok({-1, 1});  // from (3, -4)
    EXPECT_NEAR(p.pozycja().x, 2, EPS);
    EXPECT_NEAR(p.pozycja().y, -3, EPS);
    EXPECT_NEAR(p.elementy.back().p.x, 3, EPS);
    EXPECT_NEAR(p.elementy.back().p.y, -4, EPS);
    p.prostokat({-10, -10}, {5, 7});
    EXPECT_NEAR(p.pozycja().x, -5, EPS);
    EXPECT_NEAR(p.pozycja().y, -3, EPS);
    p.okrag({7, 8}, 2);
    EXPECT_NEAR(p.pozycja().x, 7, EPS);
    EXPECT_NEAR(p.pozycja().y, 8, EPS);
    p.luk({-7, -8}, 2, 0, 1);
    EXPECT_NEAR(p.pozycja().x, -7, EPS);
    EXPECT_NEAR(p.pozycja().y, -8, EPS);

    // A text line of 100 twips is 10 mm: after the text the position is
    // the left edge, 10 mm lower (y decreases upward frame).
    p.ustaw_pozycje({12, 30});
    p.tekst("abc");
    EXPECT_NEAR(p.elementy.back().p.x, 12, EPS);
    EXPECT_NEAR(p.elementy.back().p.y, 30, EPS);
    EXPECT_NEAR(p.pozycja().x, -50, EPS);
    EXPECT_NEAR(p.pozycja().y, 20, EPS);
    EXPECT_NEAR(p.wysokosc_tekstu(), 10, EPS);
}

TEST(Powierzchnia, CzyszczenieStawiaPozycjeWLewymGornymRogu) {
    Rejestrator p(2800, 3500);
    p.ustaw_pozycje({500, 600});
    p.wyczysc();
    EXPECT_EQ(p.pozycja().x, 0);
    EXPECT_EQ(p.pozycja().y, 0);
    ASSERT_EQ(p.elementy.size(), 1u);
    EXPECT_EQ(p.elementy[0].rodzaj, Element::Czyszczenie);
}

TEST(Powierzchnia, NowyUkladZostawiaPozycjeNaTymSamymMiejscu) {
    // The point (1400, 1750) twips is the origin of the mm frame.
    Rejestrator p(2800, 3500);
    p.ustaw_pozycje({1400, 1750});
    p.ustaw_uklad(-156, 195, 156, -195);
    EXPECT_NEAR(p.pozycja().x, 0, 1e-9);
    EXPECT_NEAR(p.pozycja().y, 0, 1e-9);
}

TEST(Powierzchnia, UkladBezRozpietosciJestPomijany) {
    Rejestrator p(100, 100);
    p.ustaw_uklad(5, 0, 5, 10);
    p.ustaw_uklad(0, 0, 10, NAN);
    EXPECT_EQ(p.uklad().prawa, 100);
    EXPECT_EQ(p.uklad().dolna, 100);
    EXPECT_TRUE(p.elementy.empty());
}

TEST(Powierzchnia, ElementNiesieStanZJakimZostalNarysowany) {
    Rejestrator p(100, 100);
    p.ustaw_szerokosc_linii(2);
    p.ustaw_styl_linii(drawing::LINIA_KRESKA_KROPKA);
    p.ustaw_kolor(3);
    p.ustaw_styl_wypelnienia(drawing::WYPELNIENIE_PELNE);
    p.okrag({1, 1}, 1);
    const Element& e = p.elementy.back();
    EXPECT_EQ(e.szerokosc, 2);
    EXPECT_EQ(e.styl, 3);
    EXPECT_EQ(e.kolor, 3);
    EXPECT_EQ(e.wypelnienie, 0);
}

TEST(Luk, KatZakresu) {
    constexpr double pelny = 2 * std::numbers::pi;
    struct Przypadek {
        double a1, a2, kat;
    } przypadki[] = {
        {0, 1.57, 1.57},          // a quarter from +x
        {4.71, 0, pelny - 4.71},  // an end of 0 is a full turn
        {0, 0, pelny},            // the whole circle
        {3.14, 4.71, 1.57},
        {3, 1, pelny - 2},  // through the +x axis
        {4.712389, 6.2831855, 6.2831855 - 4.712389},
    };
    for (const Przypadek& c : przypadki)
        EXPECT_NEAR(drawing::kat_luku(c.a1, c.a2), c.kat, 1e-12) << c.a1 << " -> " << c.a2;
}

TEST(Paleta, SzesnascieKolorow) {
    struct Przypadek {
        int numer;
        drawing::Kolor k;
    } przypadki[] = {
        {0, {0, 0, 0}},    {3, {0, 128, 128}},  {7, {192, 192, 192}},  {8, {128, 128, 128}},
        {12, {255, 0, 0}}, {14, {255, 255, 0}}, {15, {255, 255, 255}}, {19, {0, 128, 128}},  // taken modulo 16
    };
    for (const Przypadek& c : przypadki) EXPECT_EQ(drawing::kolor_palety(c.numer), c.k) << c.numer;
}
