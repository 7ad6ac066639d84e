// The two rolled channel outlines of the section drawing.
#include "drawing/shapes.h"

namespace drawing {

using drawing::Punkt;

namespace {

// Local frame of a channel: u along the web (-h/2 .. h/2), v across it from
// the back of the web (0) toward the toes (b); laid on the drawing by K.
struct Uklad_ceownika {
    double X, Y;
    int K;
    Punkt operator()(double u, double v) const {
        switch (K) {
            case 1: return {X + u, Y + v};
            case 2: return {X + v, Y + u};
            case 3: return {X + u, Y - v};
            default: return {X - v, Y + u};
        }
    }
};

constexpr double PI = 3.14159265359;
constexpr double PI_2 = 1.5707964;
constexpr double PI_3_2 = 4.712389;
constexpr double PELNY = 0;  // an end angle of 0 closes the turn

}  // namespace

void Rysuj_ceownik_rownolegly(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float X, float Y,
                              core::int16 K, float h_) {
    if (K < 1 || K > 4) return;
    const Uklad_ceownika p{X, Y, K};
    double h = h_, b = wym.Wym_b, tf = wym.Wym_tf, tw = wym.Wym_tw, r = wym.Wym_r;
    double uf = h / 2 - tf - r;  // fillet centres along the web
    okno.odcinek(p(-h / 2, 0), p(h / 2, 0));
    okno.odcinek(p(-h / 2, 0), p(-h / 2, b));
    okno.odcinek(p(h / 2, 0), p(h / 2, b));
    okno.odcinek(p(-h / 2, b), p(-h / 2 + tf, b));
    okno.odcinek(p(-h / 2 + tf, b), p(-h / 2 + tf, tw + r));
    okno.odcinek(p(h / 2, b), p(h / 2 - tf, b));
    okno.odcinek(p(h / 2 - tf, b), p(h / 2 - tf, tw + r));
    okno.odcinek(p(-uf, tw), p(uf, tw));
    // Root fillets: start and end angles of flange 1 and flange 2 per K.
    struct Luki {
        double a1, a2, b1, b2;
    };
    static constexpr Luki luki[4] = {
        {PI, PI_3_2, PI_3_2, PELNY},
        {PI, PI_3_2, PI_2, PI},
        {PI_2, PI, 0, PI_2},
        {PI_3_2, PELNY, 0, PI_2},
    };
    const Luki& l = luki[K - 1];
    Punkt c1 = p(-uf, tw + r), c2 = p(uf, tw + r);
    if (K == 1 || K == 3) {
        okno.luk(c1, r, l.a1, l.a2);
        okno.luk(c2, r, l.b1, l.b2);
    } else {
        okno.luk(c2, r, l.b1, l.b2);
        okno.luk(c1, r, l.a1, l.a2);
    }
}

void Rysuj_ceownik_pochyly(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float X, float Y,
                           core::int16 K, float h_) {
    if (K < 1 || K > 4) return;
    // Slope of the inner flange faces and the angle by which every arc
    // stops short of a quarter turn (7.13 degrees).
    constexpr double S = 0.125;
    constexpr double TH = 0.12444197;
    constexpr double CT = 0.9922671, ST = 0.1241210;
    constexpr double PI_MINUS = 3.0171509, PI_PLUS = 3.2660346;
    const Uklad_ceownika p{X, Y, K};
    double h = h_, b = wym.Wym_b, tf = wym.Wym_tf, tw = wym.Wym_tw, r = wym.Wym_r;
    double r2 = 0.5 * r;
    double a = tf - (b / 2 - r2) * S - r2 * CT;              // straight part of a toe face
    double c = tf + (b / 2 - tw - r + r * ST) * S + r * CT;  // flange face to the web's inner face end
    okno.odcinek(p(-h / 2, 0), p(h / 2, 0));
    okno.odcinek(p(-h / 2, 0), p(-h / 2, b));
    okno.odcinek(p(h / 2, 0), p(h / 2, b));
    okno.odcinek(p(-h / 2, b), p(-h / 2 + a, b));
    okno.odcinek(p(h / 2, b), p(h / 2 - a, b));
    okno.odcinek(p(-(h / 2 - c), tw), p(h / 2 - c, tw));
    // Toe arcs and root arcs of flange 1 and flange 2, start and end per K.
    struct Luki {
        double t1a, t1b, t2a, t2b, r1a, r1b, r2a, r2b;
    };
    static constexpr Luki luki[4] = {
        {TH, PI_2, PI_2, PI_MINUS, PI_PLUS, PI_3_2, PI_3_2, 2 * PI - TH},
        {0, PI_2 - TH, PI_3_2 + TH, PELNY, PI, PI_3_2 - TH, PI_2 + TH, PI},
        {PI_3_2, 2 * PI - TH, PI_PLUS, PI_3_2, PI_2, PI_MINUS, TH, PI_2},
        {PI_2 + TH, PI, PI, PI_3_2 - TH, PI_3_2 + TH, PELNY, 0, PI_2 - TH},
    };
    const Luki& l = luki[K - 1];
    okno.luk(p(-h / 2 + a, b - r2), r2, l.t1a, l.t1b);
    okno.luk(p(h / 2 - a, b - r2), r2, l.t2a, l.t2b);
    okno.luk(p(-h / 2 + c, tw + r), r, l.r1a, l.r1b);
    okno.luk(p(h / 2 - c, tw + r), r, l.r2a, l.r2b);
    // Sloped inner faces, from the root arc's end to the toe arc's end.
    double ur = h / 2 - c + r * CT, vr = tw + r - r * ST;
    double ut = h / 2 - tf + (b / 2 - r2) * S, vt = b - r2 + r2 * ST;
    okno.odcinek(p(-ur, vr), p(-ut, vt));
    okno.odcinek(p(ur, vr), p(ut, vt));
}

}  // namespace drawing
