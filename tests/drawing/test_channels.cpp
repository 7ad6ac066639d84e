// The two rolled channel outlines on the recorder, in a 1:1 mm frame.
// Values worked out by hand for h = 200, b = 75, tf = 11.5, tw = 8.5,
// r = 11.5 (a UPN 200 sized channel).
#include <cmath>
#include <functional>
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

struct Rysunek : Rejestrator {
    Rysunek() : Rejestrator(1000, 1000) {
        ustaw_uklad(-500, 500, 500, -500);
        elementy.clear();
    }
};

const core::Wymiary_przekroju UPN200{200, 75, 11.5f, 8.5f, 11.5f};

using Rysuj = void (*)(drawing::Powierzchnia&, const core::Wymiary_przekroju&, float, float, core::int16, float);

std::vector<Element> rysuj(Rysuj f, core::int16 K, float X = 0, float Y = 0) {
    Rysunek r;
    f(r, UPN200, X, Y, K, 200);
    return r.elementy;
}

// The end points of every element: a segment's ends, an arc's two ends.
std::vector<Punkt> konce(const std::vector<Element>& e) {
    std::vector<Punkt> p;
    for (const Element& x : e) {
        if (x.rodzaj == Element::Odcinek) {
            p.push_back(x.p);
            p.push_back(x.q);
        } else if (x.rodzaj == Element::Luk) {
            p.push_back({x.p.x + x.r * std::cos(x.a1), x.p.y + x.r * std::sin(x.a1)});
            p.push_back({x.p.x + x.r * std::cos(x.a2), x.p.y + x.r * std::sin(x.a2)});
        }
    }
    return p;
}

bool zawiera(const std::vector<Punkt>& zbior, Punkt p, double tol = 1e-3) {
    for (Punkt q : zbior)
        if (std::hypot(q.x - p.x, q.y - p.y) < tol) return true;
    return false;
}

// Each orientation is orientation 2 laid another way: K = 1 swaps x and y
// (reflection in the 45 degree line), K = 3 is K = 1 mirrored in y, K = 4
// is K = 2 mirrored in x.
Punkt z_orientacji_2(Punkt p, int K) {
    switch (K) {
        case 1: return {p.y, p.x};
        case 3: return {p.y, -p.x};
        case 4: return {-p.x, p.y};
        default: return p;
    }
}

}  // namespace

TEST(Ceownik_rownolegly, OrientacjaDruga) {
    // Web on the left: back face x = 0 from y = -100 to 100; flanges 75
    // long; the inner flange faces at y = +-(100 - 11.5) = +-88.5 run from
    // the toe to v = tw + r = 20; the web's inner face x = 8.5 between the
    // fillet centres y = +-(100 - 11.5 - 11.5) = +-77.
    std::vector<Element> e = rysuj(drawing::Rysuj_ceownik_rownolegly, 2);
    ASSERT_EQ(e.size(), 10u);
    odcinek(e[0], 0, -100, 0, 100, "back of the web");
    odcinek(e[1], 0, -100, 75, -100, "outer face, flange 1");
    odcinek(e[2], 0, 100, 75, 100, "outer face, flange 2");
    odcinek(e[3], 75, -100, 75, -88.5, "toe, flange 1");
    odcinek(e[4], 75, -88.5, 20, -88.5, "inner face, flange 1");
    odcinek(e[5], 75, 100, 75, 88.5, "toe, flange 2");
    odcinek(e[6], 75, 88.5, 20, 88.5, "inner face, flange 2");
    odcinek(e[7], 8.5, -77, 8.5, 77, "inner face of the web");
    // With K = 2 the fillet of flange 2 comes first.
    luk(e[8], 20, 77, 11.5, 1.5707964, 3.14159265359, "fillet, flange 2");
    luk(e[9], 20, -77, 11.5, 3.14159265359, 4.712389, "fillet, flange 1");
}

TEST(Ceownik_pochyly, OrientacjaDruga) {
    // r2 = 5.75; a = 11.5 - (37.5 - 5.75) 0.125 - 5.75 x 0.9922671 = 1.825714;
    // c = 11.5 + (37.5 - 8.5 - 11.5 + 11.5 x 0.124121) 0.125 + 11.5 x 0.9922671
    //   = 25.276996, so h/2 - c = 74.723004.
    // Root arc end: (tw + r - r st, h/2 - c + r ct) = (18.572609, 86.134076);
    // toe arc end: (b - r2 + r2 st, h/2 - tf + (b/2 - r2) s) = (69.963696, 92.46875).
    std::vector<Element> e = rysuj(drawing::Rysuj_ceownik_pochyly, 2);
    ASSERT_EQ(e.size(), 12u);
    const double TH = 0.12444197;
    odcinek(e[0], 0, -100, 0, 100, "back of the web");
    odcinek(e[1], 0, -100, 75, -100, "outer face, flange 1");
    odcinek(e[2], 0, 100, 75, 100, "outer face, flange 2");
    odcinek(e[3], 75, -100, 75, -98.174286, "toe face, flange 1");
    odcinek(e[4], 75, 100, 75, 98.174286, "toe face, flange 2");
    odcinek(e[5], 8.5, -74.723004, 8.5, 74.723004, "inner face of the web");
    luk(e[6], 69.25, -98.174286, 5.75, 0, 1.5707964 - TH, "toe arc, flange 1");
    luk(e[7], 69.25, 98.174286, 5.75, 4.712389 + TH, 0, "toe arc, flange 2");
    luk(e[8], 20, -74.723004, 11.5, 3.14159265359, 4.712389 - TH, "root arc, flange 1");
    luk(e[9], 20, 74.723004, 11.5, 1.5707964 + TH, 3.14159265359, "root arc, flange 2");
    odcinek(e[10], 18.572609, -86.134076, 69.963696, -92.46875, "sloped face, flange 1");
    odcinek(e[11], 18.572609, 86.134076, 69.963696, 92.46875, "sloped face, flange 2");
}

TEST(Ceownik_pochyly, KazdaOrientacjaToOrientacjaDrugaInaczejPolozona) {
    // The hand values of orientation 2 (above), laid by K, at a reference
    // point (30, -40): every end point of every element of K must be one of
    // them, and the outline must close (every arc end meets a segment end).
    const std::vector<Punkt> reczne = {
        {0, -100},
        {0, 100},
        {75, -100},
        {75, 100},
        {75, -98.174286},
        {75, 98.174286},
        {8.5, -74.723004},
        {8.5, 74.723004},
        {18.572609, -86.134076},
        {18.572609, 86.134076},
        {69.963696, -92.46875},
        {69.963696, 92.46875},
    };
    for (int K = 1; K <= 4; ++K) {
        SCOPED_TRACE(K);
        std::vector<Element> e = rysuj(drawing::Rysuj_ceownik_pochyly, static_cast<core::int16>(K), 30, -40);
        ASSERT_EQ(e.size(), 12u);
        std::vector<Punkt> oczekiwane;
        for (Punkt p : reczne) {
            Punkt q = z_orientacji_2(p, K);
            oczekiwane.push_back({q.x + 30, q.y - 40});
        }
        std::vector<Punkt> k = konce(e);
        for (Punkt p : k) EXPECT_TRUE(zawiera(oczekiwane, p)) << p.x << " " << p.y;
        for (Punkt p : oczekiwane) EXPECT_TRUE(zawiera(k, p)) << p.x << " " << p.y;
        // Each arc turns through pi/2 - theta counter-clockwise.
        for (const Element& x : e) {
            if (x.rodzaj == Element::Luk) {
                EXPECT_NEAR(drawing::kat_luku(x.a1, x.a2), 1.5707964 - 0.12444197, 1e-6);
            }
        }
    }
}

TEST(Ceownik_rownolegly, KazdaOrientacjaToOrientacjaDrugaInaczejPolozona) {
    const std::vector<Punkt> reczne = {{0, -100},  {0, 100},    {75, -100}, {75, 100},  {75, -88.5},
                                       {75, 88.5}, {20, -88.5}, {20, 88.5}, {8.5, -77}, {8.5, 77}};
    for (int K = 1; K <= 4; ++K) {
        SCOPED_TRACE(K);
        std::vector<Element> e = rysuj(drawing::Rysuj_ceownik_rownolegly, static_cast<core::int16>(K));
        ASSERT_EQ(e.size(), 10u);
        std::vector<Punkt> oczekiwane;
        for (Punkt p : reczne) oczekiwane.push_back(z_orientacji_2(p, K));
        std::vector<Punkt> k = konce(e);
        for (Punkt p : k) EXPECT_TRUE(zawiera(oczekiwane, p)) << p.x << " " << p.y;
        for (Punkt p : oczekiwane) EXPECT_TRUE(zawiera(k, p)) << p.x << " " << p.y;
        for (const Element& x : e) {
            if (x.rodzaj == Element::Luk) {
                EXPECT_NEAR(drawing::kat_luku(x.a1, x.a2), 1.5707964, 1e-6);
            }
        }
    }
}

TEST(Ceowniki, NieznanaOrientacjaNicNieRysuje) {
    for (core::int16 K : {0, 5, -1}) {
        EXPECT_TRUE(rysuj(drawing::Rysuj_ceownik_rownolegly, K).empty());
        EXPECT_TRUE(rysuj(drawing::Rysuj_ceownik_pochyly, K).empty());
    }
}

TEST(Ceownik_rownolegly, BezZaokraglenPolkiKonczaSieNaSrodniku) {
    // r = 0: the flange inner faces end on the web's inner face at
    // (tw, +-(h/2 - tf)) = (8.5, +-88.5).
    Rysunek r;
    core::Wymiary_przekroju w = UPN200;
    w.Wym_r = 0;
    drawing::Rysuj_ceownik_rownolegly(r, w, 0, 0, 2, 200);
    odcinek(r.elementy[4], 75, -88.5, 8.5, -88.5, "inner face, flange 1");
    odcinek(r.elementy[7], 8.5, -88.5, 8.5, 88.5, "inner face of the web");
    EXPECT_EQ(r.elementy[8].r, 0);
}
