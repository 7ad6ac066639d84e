// The shape primitives on the recorder, in a 1:1 mm frame. Values worked
// out by hand from the dimensions.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/model.h"
#include "drawing/recorder.h"
#include "drawing/shapes.h"
#include "elementy.h"

using drawing::Element;
using drawing::Punkt;
using drawing::Rejestrator;

namespace {

using elementy::luk;
using elementy::odcinek;
using elementy::TOL;

// A surface with the mm frame -500..500 both ways, y upward, and the
// outline state of the section drawing.
struct Rysunek : Rejestrator {
    Rysunek() : Rejestrator(1000, 1000) {
        ustaw_uklad(-500, 500, 500, -500);
        elementy.clear();
        ustaw_szerokosc_linii(2);
        ustaw_kolor(0);
        ustaw_styl_linii(drawing::LINIA_CIAGLA);
        ustaw_styl_wypelnienia(drawing::WYPELNIENIE_PRZEZROCZYSTE);
    }
};

// The two end points of an arc, in drawing order.
std::pair<Punkt, Punkt> konce(const Element& e) {
    double koniec = e.a1 + drawing::kat_luku(e.a1, e.a2);
    return {{e.p.x + e.r * std::cos(e.a1), e.p.y + e.r * std::sin(e.a1)},
            {e.p.x + e.r * std::cos(koniec), e.p.y + e.r * std::sin(koniec)}};
}

bool blisko(Punkt a, Punkt b, double tol = 1e-5) { return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol; }

}  // namespace

TEST(Dwuteownik_walcowany, InnaRodzinaRysujeTylkoZewnetrznePowierzchniePolek) {
    for (core::int16 rodzina : {0, 18, -1}) {
        Rysunek r;
        drawing::Rysuj_dwuteownik_walcowany(r, {200, 100, 8.5f, 6, 6}, 10, 20, rodzina);
        ASSERT_EQ(r.elementy.size(), 2u) << rodzina;
        odcinek(r.elementy[0], -40, 120, 60, 120, "top face");
        odcinek(r.elementy[1], -40, -80, 60, -80, "bottom face");
    }
}

TEST(Dwuteownik_walcowany, LiczbaElementowWgRodziny) {
    const core::Wymiary_przekroju w{300, 150, 10.7f, 7.1f, 15};
    Rysunek wzor;
    drawing::Rysuj_dwuteownik_walcowany(wzor, w, 5, -5, 3);
    for (core::int16 rodzina = 1; rodzina <= 17; ++rodzina) {
        Rysunek r;
        drawing::Rysuj_dwuteownik_walcowany(r, w, 5, -5, rodzina);
        EXPECT_EQ(r.elementy.size(), rodzina <= 2 ? 20u : 16u) << rodzina;
        if (rodzina < 3) continue;
        // Every parallel-flange family draws the same figure.
        for (std::size_t i = 0; i < r.elementy.size(); ++i) {
            EXPECT_EQ(r.elementy[i].rodzaj, wzor.elementy[i].rodzaj);
            EXPECT_EQ(r.elementy[i].p.x, wzor.elementy[i].p.x);
            EXPECT_EQ(r.elementy[i].q.y, wzor.elementy[i].q.y);
            EXPECT_EQ(r.elementy[i].r, wzor.elementy[i].r);
        }
    }
}

TEST(Dwuteownik_walcowany, PochylePolki) {
    // h = 200, b = 100, tf = 8.5, tw = 6, r = 6 at the origin.
    // r1 = 0.59 r = 3.54; toe centres at x = +-(50 - 3.54) = +-46.46,
    // Yt = 100 - 8.5 + 0.035 * 100 + 3.54 * cos 8deg (0.990268) = 98.505549.
    // Sloped faces from x = 50 - 0.5078879 * 6 = 46.952673 at Ys = 95 with
    // run L = 50 - 3 - 1.3687148 * 6 = 38.787711 and fall 0.14 L = 5.430280,
    // ending at x = 8.164961 (= tw/2 + k8 r) and y = 89.569720.
    // Root centres at x = +-(3 + 6) = +-9, Yr = 91.5 - 0.14 * (25 - 3 -
    // 0.8608269 * 6) - 0.990268 * 6 = 83.201486; web faces down by 2 Yr.
    Rysunek r;
    drawing::Rysuj_dwuteownik_walcowany(r, {200, 100, 8.5f, 6, 6}, 0, 0, 1);
    const auto& k = r.elementy;
    ASSERT_EQ(k.size(), 20u);
    const double Yt = 98.505549, Yr = 83.201486, xs = 46.952673, xk = 8.164961, yk = 89.569720;
    constexpr double PI = 3.14159265359;
    odcinek(k[0], -50, 100, 50, 100, "top face");
    odcinek(k[1], -50, -100, 50, -100, "bottom face");
    luk(k[2], 46.46, Yt, 3.54, 4.8520155, 0, "toe top right");
    luk(k[3], -46.46, Yt, 3.54, PI, 4.5727625, "toe top left");
    luk(k[4], 46.46, -Yt, 3.54, 0, 1.4311700, "toe bottom right");
    luk(k[5], -46.46, -Yt, 3.54, 1.7104226, PI, "toe bottom left");
    odcinek(k[6], -50, 100, -50, Yt, "flange end top left");
    odcinek(k[7], 50, 100, 50, Yt, "flange end top right");
    odcinek(k[8], -50, -100, -50, -Yt, "flange end bottom left");
    odcinek(k[9], 50, -100, 50, -Yt, "flange end bottom right");
    odcinek(k[10], xs, 95, xk, yk, "slope top right");
    odcinek(k[11], -xs, 95, -xk, yk, "slope top left");
    odcinek(k[12], xs, -95, xk, -yk, "slope bottom right");
    odcinek(k[13], -xs, -95, -xk, -yk, "slope bottom left");
    luk(k[14], 9, Yr, 6, 1.7104226, PI, "root top right");
    luk(k[15], -9, Yr, 6, 0, 1.4311700, "root top left");
    luk(k[16], 9, -Yr, 6, PI, 4.5727625, "root bottom right");
    luk(k[17], -9, -Yr, 6, 4.8520155, 0, "root bottom left");
    odcinek(k[18], 3, Yr, 3, -Yr, "web right");
    odcinek(k[19], -3, Yr, -3, -Yr, "web left");
    // The current position is where the last element ends.
    EXPECT_NEAR(r.pozycja().x, -3, TOL);
    EXPECT_NEAR(r.pozycja().y, -Yr, TOL);
}

TEST(Dwuteownik_walcowany, NieZmieniaStanuPowierzchni) {
    Rysunek r;
    drawing::Rysuj_dwuteownik_walcowany(r, {200, 100, 8.5f, 6, 6}, 0, 0, 2);
    EXPECT_EQ(r.szerokosc_linii(), 2);
    EXPECT_EQ(r.styl_linii(), drawing::LINIA_CIAGLA);
    EXPECT_EQ(r.kolor(), 0);
    EXPECT_EQ(r.styl_wypelnienia(), drawing::WYPELNIENIE_PRZEZROCZYSTE);
    for (const Element& e : r.elementy) EXPECT_EQ(e.szerokosc, 2);
}

TEST(Dwuteownik_spawany, TrzyBlachy) {
    // h = 400, b = 200, tf = 12, tw = 8 centred at (10, -20): web from
    // (6, -20 - 200 + 13 = -207) by (8, 374); flanges from (-90, 180) by
    // (200, -12) and from (-90, -220) by (200, 12).
    Rysunek r;
    drawing::Rysuj_dwuteownik_spawany(r, {400, 200, 12, 8, 0}, 10, -20);
    ASSERT_EQ(r.elementy.size(), 3u);
    const auto& k = r.elementy;
    EXPECT_EQ(k[0].rodzaj, Element::Prostokat);
    EXPECT_NEAR(k[0].p.x, 6, TOL);
    EXPECT_NEAR(k[0].p.y, -207, TOL);
    EXPECT_NEAR(k[0].q.x, 14, TOL);
    EXPECT_NEAR(k[0].q.y, 167, TOL);
    EXPECT_NEAR(k[1].p.y, 180, TOL);
    EXPECT_NEAR(k[1].q.y, 168, TOL);
    EXPECT_NEAR(k[2].p.y, -220, TOL);
    EXPECT_NEAR(k[2].q.x, 110, TOL);
    EXPECT_NEAR(k[2].q.y, -208, TOL);
    EXPECT_NEAR(r.pozycja().y, -208, TOL);
}

TEST(Dwuteownik_spawany, SrodnikZerowejWysokosci) {
    // h = 2 tf + 2 = 22: the web box has no height and sits at the centre.
    Rysunek r;
    drawing::Rysuj_dwuteownik_spawany(r, {22, 100, 10, 6, 0}, 0, 5);
    EXPECT_NEAR(r.elementy[0].p.y, 5, TOL);
    EXPECT_NEAR(r.elementy[0].q.y, 5, TOL);
}

TEST(Katownik, OrientacjaPierwsza) {
    // Legs b = Lv = 50, t = 5, r = 7 (toe radius 3.5), heel at the origin.
    Rysunek r;
    drawing::Rysuj_katownik(r, {0, 50, 0, 5, 7}, 0, 0, 1, 50);
    const auto& k = r.elementy;
    ASSERT_EQ(k.size(), 9u);
    odcinek(k[0], 0, 0, 50, 0, "outer face horizontal");
    odcinek(k[1], 50, 0, 50, 1.5, "end horizontal");
    luk(k[2], 46.5, 1.5, 3.5, 0, 1.5707964, "toe horizontal");
    odcinek(k[3], 12, 5, 46.5, 5, "inner face horizontal");
    odcinek(k[4], 0, 0, 0, 50, "outer face vertical");
    odcinek(k[5], 0, 50, 1.5, 50, "end vertical");
    luk(k[6], 1.5, 46.5, 3.5, 0, 1.5707964, "toe vertical");
    odcinek(k[7], 5, 12, 5, 46.5, "inner face vertical");
    luk(k[8], 12, 12, 7, 3.1415927, 4.712389, "root");
    EXPECT_NEAR(r.pozycja().x, 12, TOL);
    EXPECT_NEAR(r.pozycja().y, 12, TOL);
}

TEST(Katownik, OrientacjeSaLustrzanymiOdbiciami) {
    // Orientations 2 to 4 mirror orientation 1 about the heel (10, 20) in
    // x, in both, and in y: every segment end and every arc's pair of end
    // points maps onto the mirrored one.
    const core::Wymiary_przekroju w{0, 60, 0, 6, 8};
    Rysunek wzor;
    drawing::Rysuj_katownik(wzor, w, 10, 20, 1, 90);
    const double znaki[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (core::int16 o = 2; o <= 4; ++o) {
        double sx = znaki[o - 1][0], sy = znaki[o - 1][1];
        auto lustro = [&](Punkt p) { return Punkt{10 + sx * (p.x - 10), 20 + sy * (p.y - 20)}; };
        Rysunek r;
        drawing::Rysuj_katownik(r, w, 10, 20, o, 90);
        ASSERT_EQ(r.elementy.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            const Element& a = wzor.elementy[i];
            const Element& b = r.elementy[i];
            ASSERT_EQ(a.rodzaj, b.rodzaj);
            if (a.rodzaj == Element::Odcinek) {
                EXPECT_TRUE(blisko(lustro(a.p), b.p)) << o << " " << i;
                EXPECT_TRUE(blisko(lustro(a.q), b.q)) << o << " " << i;
            } else {
                EXPECT_TRUE(blisko(lustro(a.p), b.p)) << o << " " << i;
                EXPECT_EQ(a.r, b.r);
                auto [a1, a2] = konce(a);
                auto [b1, b2] = konce(b);
                bool ta_sama = (blisko(lustro(a1), b1) && blisko(lustro(a2), b2)) ||
                               (blisko(lustro(a1), b2) && blisko(lustro(a2), b1));
                EXPECT_TRUE(ta_sama) << o << " " << i;
                EXPECT_NEAR(drawing::kat_luku(a.a1, a.a2), drawing::kat_luku(b.a1, b.a2), 1e-6);
            }
        }
    }
}

TEST(Katownik, NieznanaOrientacjaNicNieRysuje) {
    for (core::int16 o : {0, 5, -1}) {
        Rysunek r;
        drawing::Rysuj_katownik(r, {0, 50, 0, 5, 7}, 0, 0, o, 50);
        EXPECT_TRUE(r.elementy.empty()) << o;
    }
}

TEST(Katownik, BezZaokraglen) {
    // r = 0: zero-radius arcs; the inner faces start at (x + sx t, y + sy t).
    Rysunek r;
    drawing::Rysuj_katownik(r, {0, 40, 0, 4, 0}, 0, 0, 3, 40);
    const auto& k = r.elementy;
    EXPECT_EQ(k[2].r, 0);
    EXPECT_EQ(k[8].r, 0);
    EXPECT_NEAR(k[3].p.x, -4, TOL);
    EXPECT_NEAR(k[3].p.y, -4, TOL);
    EXPECT_NEAR(k[7].p.x, -4, TOL);
    EXPECT_NEAR(k[7].p.y, -4, TOL);
}

TEST(Rura_kwadratowa, SzesnascieElementowWKolejnosci) {
    // Centre (10, -10), a = 100, R1 = 5, R2 = 10: corner centres at
    // (10 +- 50, -10 +- 50).
    Rysunek r;
    drawing::Rysuj_rure_kwadratowa(r, 10, -10, 5, 10, 100);
    const auto& k = r.elementy;
    ASSERT_EQ(k.size(), 16u);
    luk(k[0], -40, 40, 5, 1.57, 3.14, "top left R1");
    odcinek(k[1], -40, 45, 60, 45, "top R1");
    luk(k[2], -40, 40, 10, 1.57, 3.14, "top left R2");
    odcinek(k[3], -40, 50, 60, 50, "top R2");
    luk(k[4], 60, 40, 5, 0, 1.57, "top right R1");
    odcinek(k[5], 65, 40, 65, -60, "right R1");
    odcinek(k[7], 70, 40, 70, -60, "right R2");
    luk(k[8], 60, -60, 5, 4.71, 0, "bottom right R1");
    odcinek(k[9], 60, -65, -40, -65, "bottom R1");
    odcinek(k[11], 60, -70, -40, -70, "bottom R2");
    luk(k[12], -40, -60, 5, 3.14, 4.71, "bottom left R1");
    odcinek(k[13], -45, -60, -45, 40, "left R1");
    luk(k[14], -40, -60, 10, 3.14, 4.71, "bottom left R2");
    odcinek(k[15], -50, -60, -50, 40, "left R2");
    EXPECT_NEAR(r.pozycja().x, -50, TOL);
    EXPECT_NEAR(r.pozycja().y, 40, TOL);
}

TEST(Rura_kwadratowa, ZerowaDlugoscDajeDwaPierscienie) {
    // a = 0: eight quarter arcs about the centre and eight zero-length
    // segments.
    Rysunek r;
    drawing::Rysuj_rure_kwadratowa(r, 3, 4, 2, 6, 0);
    int luki = 0, odcinki = 0;
    for (const Element& e : r.elementy) {
        if (e.rodzaj == Element::Luk) {
            ++luki;
            EXPECT_NEAR(e.p.x, 3, TOL);
            EXPECT_NEAR(e.p.y, 4, TOL);
        } else {
            ++odcinki;
            EXPECT_TRUE(blisko(e.p, e.q));
        }
    }
    EXPECT_EQ(luki, 8);
    EXPECT_EQ(odcinki, 8);
}
