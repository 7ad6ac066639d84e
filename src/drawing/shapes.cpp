#include "drawing/shapes.h"

namespace drawing {

using drawing::Punkt;

namespace {

// Angles as the shapes have always been drawn with them (single precision).
constexpr double PI = 3.14159265359;
constexpr double PI_2 = 1.5707964;
constexpr double PI_3_2 = 4.712389;

// Tapered flanges: tangent points at the 8 degree slope of the inner face.
constexpr double C8 = 0.9902680687416;  // cos 8 deg
constexpr double K8 = 0.8608268990399;  // 1 - sin 8 deg
constexpr double PI_2_PLUS_8 = 1.7104226;
constexpr double PI_2_MINUS_8 = 1.4311700;
constexpr double PI_3_2_PLUS_8 = 4.8520155;
constexpr double PI_3_2_MINUS_8 = 4.5727625;
constexpr double START_SKOSU = 0.5078878704;  // 0.59 k8: toe tangent point, per r
constexpr double SPADEK = 0.14;               // slope of the inner flange face

void dwuteownik_rownolegly(drawing::Powierzchnia& o, double x, double y, double h, double b, double tf, double tw,
                           double r) {
    double polka = b / 2 - r - tw / 2;  // inner face of a flange from its toe to the fillet
    double srodnik = h - 2 * tf - 2 * r;
    o.odcinek_krok({x - b / 2, y + h / 2}, {b, 0});
    o.odcinek_krok({x - b / 2, y - h / 2}, {b, 0});
    o.odcinek_krok({x - b / 2, y + h / 2}, {0, -tf});
    o.odcinek_krok({x + b / 2, y + h / 2}, {0, -tf});
    o.odcinek_krok({x - b / 2, y - h / 2}, {0, tf});
    o.odcinek_krok({x + b / 2, y - h / 2}, {0, tf});
    o.odcinek_krok({x + b / 2, y + h / 2 - tf}, {-polka, 0});
    o.odcinek_krok({x - b / 2, y + h / 2 - tf}, {polka, 0});
    o.odcinek_krok({x + b / 2, y - h / 2 + tf}, {-polka, 0});
    o.odcinek_krok({x - b / 2, y - h / 2 + tf}, {polka, 0});
    o.luk({x + tw / 2 + r, y + h / 2 - tf - r}, r, PI_2, PI);
    o.luk({x - tw / 2 - r, y + h / 2 - tf - r}, r, 0, PI_2);
    o.luk({x + tw / 2 + r, y - h / 2 + tf + r}, r, PI, PI_3_2);
    o.luk({x - tw / 2 - r, y - h / 2 + tf + r}, r, PI_3_2, 0);
    o.odcinek_krok({x + tw / 2, y + h / 2 - tf - r}, {0, -srodnik});
    o.odcinek_krok({x - tw / 2, y + h / 2 - tf - r}, {0, -srodnik});
}

void dwuteownik_pochyly(drawing::Powierzchnia& o, double x, double y, double h, double b, double tf, double tw,
                        double r) {
    double r1 = 0.59 * r;  // toe radius
    // Heights above the centre: toe arc centres, start of the sloped faces,
    // root arc centres; the nominal tf is reached at a quarter of b.
    double Yt = h / 2 - tf + SPADEK * b / 4 + r1 * C8;
    double Ys = h / 2 - tf + 0.035 * b;
    double Yr = h / 2 - tf - SPADEK * (b / 4 - tw / 2 - K8 * r) - C8 * r;
    double L = b / 2 - tw / 2 - (K8 + 0.59 * K8) * r;  // run of a sloped face
    double xs = b / 2 - START_SKOSU * r;

    o.odcinek_krok({x - b / 2, y + h / 2}, {b, 0});
    o.odcinek_krok({x - b / 2, y - h / 2}, {b, 0});
    o.luk({x + b / 2 - r1, y + Yt}, r1, PI_3_2_PLUS_8, 0);
    o.luk({x - b / 2 + r1, y + Yt}, r1, PI, PI_3_2_MINUS_8);
    o.luk({x + b / 2 - r1, y - Yt}, r1, 0, PI_2_MINUS_8);
    o.luk({x - b / 2 + r1, y - Yt}, r1, PI_2_PLUS_8, PI);
    o.odcinek_krok({x - b / 2, y + h / 2}, {0, -(h / 2 - Yt)});
    o.odcinek_krok({x + b / 2, y + h / 2}, {0, -(h / 2 - Yt)});
    o.odcinek_krok({x - b / 2, y - h / 2}, {0, h / 2 - Yt});
    o.odcinek_krok({x + b / 2, y - h / 2}, {0, h / 2 - Yt});
    o.odcinek_krok({x + xs, y + Ys}, {-L, -SPADEK * L});
    o.odcinek_krok({x - xs, y + Ys}, {L, -SPADEK * L});
    o.odcinek_krok({x + xs, y - Ys}, {-L, SPADEK * L});
    o.odcinek_krok({x - xs, y - Ys}, {L, SPADEK * L});
    o.luk({x + tw / 2 + r, y + Yr}, r, PI_2_PLUS_8, PI);
    o.luk({x - tw / 2 - r, y + Yr}, r, 0, PI_2_MINUS_8);
    o.luk({x + tw / 2 + r, y - Yr}, r, PI, PI_3_2_MINUS_8);
    o.luk({x - tw / 2 - r, y - Yr}, r, PI_3_2_PLUS_8, 0);
    o.odcinek_krok({x + tw / 2, y + Yr}, {0, -2 * Yr});
    o.odcinek_krok({x - tw / 2, y + Yr}, {0, -2 * Yr});
}

}  // namespace

void Rysuj_dwuteownik_walcowany(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float x, float y,
                                core::int16 rodzina) {
    double h = wym.Wym_h, b = wym.Wym_b, tf = wym.Wym_tf, tw = wym.Wym_tw, r = wym.Wym_r;
    if (rodzina == 1 || rodzina == 2) {
        dwuteownik_pochyly(okno, x, y, h, b, tf, tw, r);
    } else if (rodzina >= 3 && rodzina <= 17) {
        dwuteownik_rownolegly(okno, x, y, h, b, tf, tw, r);
    } else {
        okno.odcinek_krok({x - b / 2, y + h / 2}, {b, 0});
        okno.odcinek_krok({x - b / 2, y - h / 2}, {b, 0});
    }
}

void Rysuj_dwuteownik_spawany(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float x, float y) {
    double h = wym.Wym_h, b = wym.Wym_b, tf = wym.Wym_tf, tw = wym.Wym_tw;
    // The web box stops 1 mm short of each flange so that every plate
    // shows as a closed outline.
    okno.prostokat({x - tw / 2, y - h / 2 + tf + 1}, {tw, h - 2 * tf - 2});
    okno.prostokat({x - b / 2, y + h / 2}, {b, -tf});
    okno.prostokat({x - b / 2, y - h / 2}, {b, tf});
}

void Rysuj_katownik(drawing::Powierzchnia& okno, const core::Wymiary_przekroju& wym, float x, float y,
                    core::int16 orientacja, float Lv) {
    constexpr double K90 = 1.5707964, K180 = 3.1415927, K270 = 4.712389, K360 = 6.2831855;
    struct Uklad_katownika {
        double sx, sy, toe1, toe2, root1, root2;
    };
    static constexpr Uklad_katownika uklady[4] = {
        {+1, +1, 0, K90, K180, K270},
        {-1, +1, K90, K180, K270, K360},
        {-1, -1, K180, K270, 0, K90},
        {+1, -1, K270, K360, K90, K180},
    };
    if (orientacja < 1 || orientacja > 4) return;
    const Uklad_katownika& u = uklady[orientacja - 1];
    double b = wym.Wym_b, t = wym.Wym_tw, r = wym.Wym_r, lv = Lv;
    double sx = u.sx, sy = u.sy;

    okno.odcinek_krok({x, y}, {sx * b, 0});
    okno.krok({0, sy * (t - r / 2)});
    okno.luk({x + sx * (b - r / 2), y + sy * (t - r / 2)}, r / 2, u.toe1, u.toe2);
    okno.odcinek_krok({x + sx * (t + r), y + sy * t}, {sx * (b - 1.5 * r - t), 0});
    okno.odcinek_krok({x, y}, {0, sy * lv});
    okno.krok({sx * (t - r / 2), 0});
    okno.luk({x + sx * (t - r / 2), y + sy * (lv - r / 2)}, r / 2, u.toe1, u.toe2);
    okno.odcinek_krok({x + sx * t, y + sy * (t + r)}, {0, sy * (lv - 1.5 * r - t)});
    okno.luk({x + sx * (t + r), y + sy * (t + r)}, r, u.root1, u.root2);
}

void Rysuj_rure_kwadratowa(drawing::Powierzchnia& okno, float xc, float yc, float R1, float R2, float a) {
    // Corner angles to two decimals, as the tube has always been drawn.
    constexpr double K90 = 1.57, K180 = 3.14, K270 = 4.71;
    double p = a / 2.0;
    for (double R : {double(R1), double(R2)}) {
        okno.luk({xc - p, yc + p}, R, K90, K180);
        okno.odcinek_krok({xc - p, yc + p + R}, {a, 0});
    }
    for (double R : {double(R1), double(R2)}) {
        okno.luk({xc + p, yc + p}, R, 0, K90);
        okno.odcinek_krok({xc + p + R, yc + p}, {0, -a});
    }
    for (double R : {double(R1), double(R2)}) {
        okno.luk({xc + p, yc - p}, R, K270, 0);
        okno.odcinek_krok({xc + p, yc - p - R}, {-a, 0});
    }
    for (double R : {double(R1), double(R2)}) {
        okno.luk({xc - p, yc - p}, R, K180, K270);
        okno.odcinek_krok({xc - p - R, yc - p}, {0, a});
    }
}

}  // namespace drawing
