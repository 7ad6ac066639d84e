#include "drawing/buckling_cases.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace drawing {

namespace {

constexpr double PI = std::numbers::pi;
constexpr int CZARNY = 0, GRANATOWY = 1, CZERWONY = 4, SZARY = 8, NIEBIESKI = 9;

// A surface of w x h screen pixels whose frame counts pixels, y upward.
struct Obraz {
    Obraz(int w, int h) : p(w * TWIPY_PIKSELA_EKRANU, h * TWIPY_PIKSELA_EKRANU, TWIPY_PIKSELA_EKRANU) {
        p.wyczysc();
        p.ustaw_uklad(0, h, w, 0);
    }
    Powierzchnia_obrazu p;
};

void pioro(Powierzchnia& p, int szerokosc, int kolor = CZARNY, int styl = LINIA_CIAGLA) {
    p.ustaw_szerokosc_linii(szerokosc);
    p.ustaw_kolor(kolor);
    p.ustaw_styl_linii(styl);
}

// A curve through n + 1 points of f(t), t from 0 to 1.
void krzywa(Powierzchnia& p, const std::function<Punkt(double)>& f, int n = 32) {
    Punkt a = f(0);
    for (int i = 1; i <= n; ++i) {
        Punkt b = f(static_cast<double>(i) / n);
        p.odcinek(a, b);
        a = b;
    }
}

// A segment from a to b with an arrowhead at b.
void strzalka(Powierzchnia& p, Punkt a, Punkt b, double grot = 5) {
    p.odcinek(a, b);
    const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    if (d <= 0) return;
    const double ux = dx / d, uy = dy / d;
    const double s = grot, w = grot * 0.45;
    p.odcinek(b, {b.x - s * ux - w * uy, b.y - s * uy + w * ux});
    p.odcinek(b, {b.x - s * ux + w * uy, b.y - s * uy - w * ux});
}

// Ground of a clamped end: a line across the member end with short hatches
// on the side away from the member (kierunek -1 below, +1 above).
void utwierdzenie(Powierzchnia& p, Punkt srodek, double szer, int kierunek) {
    pioro(p, 2);
    p.odcinek({srodek.x - szer / 2, srodek.y}, {srodek.x + szer / 2, srodek.y});
    pioro(p, 1);
    for (double x = srodek.x - szer / 2 + 1; x <= srodek.x + szer / 2 + 0.1; x += 4)
        p.odcinek({x, srodek.y}, {x - 4, srodek.y + 5 * kierunek});
}

// A pin: a small triangle whose apex holds the member end, standing on a
// hatched ground line.
void przegub(Powierzchnia& p, Punkt wierzcholek, int kierunek) {
    pioro(p, 1);
    const double h = 8 * kierunek, b = 6;
    p.odcinek(wierzcholek, {wierzcholek.x - b, wierzcholek.y + h});
    p.odcinek(wierzcholek, {wierzcholek.x + b, wierzcholek.y + h});
    p.odcinek({wierzcholek.x - b, wierzcholek.y + h}, {wierzcholek.x + b, wierzcholek.y + h});
    const double yz = wierzcholek.y + h;
    p.odcinek({wierzcholek.x - b - 3, yz}, {wierzcholek.x + b + 3, yz});
    for (double x = wierzcholek.x - b - 2; x <= wierzcholek.x + b + 3.1; x += 4)
        p.odcinek({x, yz}, {x - 3, yz + 4 * kierunek});
    p.okrag(wierzcholek, 1.5);
}

// Text centred on a point.
void tekst_srodek(Powierzchnia& p, Punkt c, const std::string& t) {
    p.ustaw_pozycje({c.x - p.szerokosc_tekstu(t) / 2, c.y + p.wysokosc_tekstu() / 2});
    p.tekst(t);
}
// Text with its top-left corner at a point.
void tekst_w(Powierzchnia& p, Punkt lg, const std::string& t) {
    p.ustaw_pozycje(lg);
    p.tekst(t);
}

QFont czcionka(double punkty, bool kursywa = false, bool pogrubiona = false) {
    QFont f = czcionka_powierzchni(punkty, pogrubiona);
    f.setItalic(kursywa);
    return f;
}

// A quantity letter with its subscript, its top-left corner at lg.
void litera_z_indeksem(Powierzchnia_obrazu& p, Punkt lg, const std::string& litera, const std::string& indeks,
                       double punkty = 9) {
    p.ustaw_czcionke(czcionka(punkty, true));
    tekst_w(p, lg, litera);
    const double w = p.szerokosc_tekstu(litera), h = p.wysokosc_tekstu();
    p.ustaw_czcionke(czcionka(punkty * 0.72, true));
    tekst_w(p, {lg.x + w + 0.5, lg.y - h * 0.45}, indeks);
    p.ustaw_czcionke(czcionka(punkty));
}

// ------------------------------------------------ buckling-length cases

constexpr double XK = 33, YD = 16, YG = 80;  // the column's axis, base and top
constexpr double A_WYB = 9;                  // amplitude of the buckled shape

void slup(Powierzchnia& p, double x, double y1, double y2) {
    pioro(p, 2);
    p.odcinek({x, y1}, {x, y2});
}

void ksztalt(Powierzchnia& p, const std::function<double(double)>& w, double x = XK, double y1 = YD, double y2 = YG) {
    pioro(p, 1, NIEBIESKI, LINIA_KRESKOWA);
    krzywa(p, [&](double t) { return Punkt{x + w(t), y1 + (y2 - y1) * t}; });
    pioro(p, 1);
}

// A portal frame: columns at x1, x2, a girder at the top; `wyrozniony`
// column drawn as the member.
void rama(Powierzchnia& p, double x1, double x2, bool przechylowa) {
    utwierdzenie(p, {x1, YD}, 14, -1);
    utwierdzenie(p, {x2, YD}, 14, -1);
    const double yg = YG - 6;
    pioro(p, 2, CZERWONY);
    p.odcinek({x1, YD}, {x1, yg});
    pioro(p, 2);
    p.odcinek({x2, YD}, {x2, yg});
    p.odcinek({x1, yg}, {x2, yg});
    if (przechylowa) {
        const double a = 7;
        auto w = [a](double t) { return a * (1 - std::cos(PI * t)) / 2; };
        ksztalt(p, w, x1, YD, yg);
        ksztalt(p, w, x2, YD, yg);
        pioro(p, 1, NIEBIESKI, LINIA_KRESKOWA);
        p.odcinek({x1 + a, yg}, {x2 + a, yg});
        pioro(p, 1);
    } else {
        pioro(p, 1, SZARY);
        p.odcinek({x1, YD}, {x2, yg});  // the brace
        auto w = [](double t) { return -5 * std::sin(PI * t); };
        ksztalt(p, w, x1, YD, yg);
        ksztalt(
            p, [](double t) { return 5 * std::sin(PI * t); }, x2, YD, yg);
    }
}

}  // namespace

// The buckling dialog shows these and the report copies the one of each
// plane's case beside its buckling block.
std::string Plik_przypadku_wyboczenia(int przypadek) { return "GB2" + std::to_string(przypadek) + ".bmp"; }
std::string Plik_zwichrzenia(int przypadek) { return "Zwichrzenie_" + std::to_string(przypadek) + ".bmp"; }
std::string Plik_schematu_4(int jezyk) { return jezyk == 1 ? "Schemat_4_GB.bmp" : "Schemat_4_PL.bmp"; }

void Rysuj_przypadek_wyboczenia(Powierzchnia_obrazu& p, int k) {
    p.ustaw_czcionke(czcionka(8));
    switch (k) {
        case 0:  // clamped at both ends: a full wave
            utwierdzenie(p, {XK, YD}, 22, -1);
            utwierdzenie(p, {XK, YG}, 22, 1);
            slup(p, XK, YD, YG);
            ksztalt(p, [](double t) { return A_WYB * (1 - std::cos(2 * PI * t)) / 2; });
            break;
        case 1:  // pinned at both ends: a half sine
            przegub(p, {XK, YD}, -1);
            przegub(p, {XK, YG}, 1);
            slup(p, XK, YD, YG);
            ksztalt(p, [](double t) { return A_WYB * std::sin(PI * t); });
            break;
        case 2:  // cantilever: clamped base, free top
            utwierdzenie(p, {XK, YD}, 22, -1);
            slup(p, XK, YD, YG);
            ksztalt(p, [](double t) { return 1.4 * A_WYB * (1 - std::cos(PI * t / 2)); });
            break;
        case 3: {  // clamped base, top clamped on rollers: sways without turning
            utwierdzenie(p, {XK, YD}, 22, -1);
            slup(p, XK, YD, YG);
            // the top plate on rollers, free to slide sideways
            pioro(p, 2);
            p.odcinek({XK - 11, YG}, {XK + 11, YG});
            pioro(p, 1);
            p.okrag({XK - 6, YG + 3}, 2.5);
            p.okrag({XK + 6, YG + 3}, 2.5);
            p.odcinek({XK - 14, YG + 5.5}, {XK + 14, YG + 5.5});
            for (double x = XK - 13; x <= XK + 14.1; x += 4) p.odcinek({x, YG + 5.5}, {x - 3, YG + 9.5});
            ksztalt(p, [](double t) { return A_WYB * (1 - std::cos(PI * t)) / 2; });
            break;
        }
        case 4:  // clamped base, pinned top
            utwierdzenie(p, {XK, YD}, 22, -1);
            przegub(p, {XK, YG}, 1);
            slup(p, XK, YD, YG);
            ksztalt(p, [](double t) { return A_WYB * 27.0 / 4.0 * t * t * (1 - t); });
            break;
        case 5:  // unbraced portal frame
            rama(p, 15, 51, true);
            break;
        case 6: {  // held along its whole length between walls
            pioro(p, 1, SZARY);
            for (double x : {XK - 6.0, XK + 6.0}) {
                p.odcinek({x, YD - 4}, {x, YG + 4});
                const double s = x < XK ? -1 : 1;
                for (double y = YD - 2; y <= YG + 4; y += 5) p.odcinek({x, y}, {x + 4 * s, y + 4});
            }
            utwierdzenie(p, {XK, YD - 4}, 16, -1);
            slup(p, XK, YD - 4, YG + 4);
            break;
        }
        case 7:  // braced portal frame
            rama(p, 15, 51, false);
            break;
        default: break;
    }
}

// ------------------------------------------------ lateral-torsional buckling

void Rysuj_zwichrzenie(Powierzchnia_obrazu& p, bool stezona) {
    const double x1 = 30, x2 = 200, yb = 62;
    // the beam in side view: flanges and web of an I-girder, the web
    // shaded with light grey lines (the surface fills in black only)
    pioro(p, 1, 7);
    for (double y = yb - 3; y <= yb + 3.1; y += 1) p.odcinek({x1 + 1, y}, {x2 - 1, y});
    pioro(p, 1);
    p.prostokat({x1, yb - 7}, {x2 - x1, 14});
    p.odcinek({x1, yb + 4}, {x2, yb + 4});
    p.odcinek({x1, yb - 4}, {x2, yb - 4});
    // fork supports at both ends
    przegub(p, {x1 + 4, yb - 7}, -1);
    przegub(p, {x2 - 4, yb - 7}, -1);

    // the axes at the left end: x along the beam, z down, y into the picture
    const Punkt o{x1 - 14, yb + 26};
    pioro(p, 1, GRANATOWY);
    strzalka(p, o, {o.x + 24, o.y});
    strzalka(p, o, {o.x, o.y - 22});
    strzalka(p, o, {o.x + 13, o.y + 13});
    p.ustaw_czcionke(czcionka(8, true));
    tekst_w(p, {o.x + 25, o.y + 4}, "x");
    tekst_w(p, {o.x + 3, o.y - 13}, "z");
    tekst_w(p, {o.x + 14, o.y + 22}, "y");

    pioro(p, 1);
    double a = x1 + 4, b = x2 - 4;
    if (stezona) {
        // transverse girders crossing the beam at equal spacing
        const double xs[] = {x1 + 4, x1 + 4 + 54, x1 + 4 + 108, x2 - 4};
        pioro(p, 2, SZARY);
        for (double x : xs) p.odcinek({x - 12, yb - 14}, {x + 12, yb + 14});
        a = xs[1];
        b = xs[2];
    }
    // the length L_c, dimensioned below the beam
    const double yw = 16;
    pioro(p, 1, GRANATOWY);
    p.odcinek({a, yb - 16}, {a, yw - 4});
    p.odcinek({b, yb - 16}, {b, yw - 4});
    strzalka(p, {(a + b) / 2, yw}, {a, yw}, 5);
    strzalka(p, {(a + b) / 2, yw}, {b, yw}, 5);
    p.ustaw_kolor(GRANATOWY);
    litera_z_indeksem(p, {(a + b) / 2 - 6, yw + 15}, "L", "c", 10);
}

void Rysuj_segment_zwichrzenia(Powierzchnia_obrazu& p) {
    const double xa = 70, xb = 230, yb = 96;
    // the segment and its restraints A and B, drawn as forks below it
    pioro(p, 3);
    p.odcinek({xa, yb}, {xb, yb});
    przegub(p, {xa, yb - 1}, -1);
    przegub(p, {xb, yb - 1}, -1);
    p.ustaw_kolor(CZARNY);
    p.ustaw_czcionke(czcionka(10, false, true));
    tekst_srodek(p, {xa, yb + 15}, "A");
    tekst_srodek(p, {xb, yb + 15}, "B");

    // the end moments: arcs with arrowheads outside the ends
    pioro(p, 1, CZERWONY);
    const double r = 14;
    const Punkt ca{xa - 4, yb}, cb{xb + 4, yb};
    p.luk(ca, r, PI * 0.55, PI * 1.45);
    strzalka(p, {ca.x + r * std::cos(PI * 1.30), ca.y + r * std::sin(PI * 1.30)},
             {ca.x + r * std::cos(PI * 1.45), ca.y + r * std::sin(PI * 1.45)}, 5);
    p.luk(cb, r, -PI * 0.45, PI * 0.45);
    strzalka(p, {cb.x + r * std::cos(PI * 0.30), cb.y + r * std::sin(PI * 0.30)},
             {cb.x + r * std::cos(PI * 0.45), cb.y + r * std::sin(PI * 0.45)}, 5);
    p.ustaw_kolor(CZERWONY);
    litera_z_indeksem(p, {ca.x - r - 26, yb + 8}, "M", "A", 10);
    litera_z_indeksem(p, {cb.x + r + 6, yb + 8}, "M", "B", 10);

    // the linear moment diagram between M_A and M_B, hatched
    const double y0 = 52, hA = 32, hB = 14;
    pioro(p, 1, 11);
    for (double x = xa + 8; x < xb - 2; x += 8) {
        const double t = (x - xa) / (xb - xa);
        p.odcinek({x, y0 - 1}, {x, y0 - hA + (hA - hB) * t + 1});
    }
    pioro(p, 1, GRANATOWY);
    p.odcinek({xa, y0}, {xb, y0});
    p.odcinek({xa, y0}, {xa, y0 - hA});
    p.odcinek({xb, y0}, {xb, y0 - hB});
    p.odcinek({xa, y0 - hA}, {xb, y0 - hB});
    p.ustaw_kolor(GRANATOWY);
    litera_z_indeksem(p, {xa - 30, y0 - hA / 2 + 7}, "M", "A", 9);
    litera_z_indeksem(p, {xb + 8, y0 - hB / 2 + 7}, "M", "B", 9);
}

void Rysuj_schemat_4(Powierzchnia_obrazu& p, int jezyk) {
    const double x1 = 100, x2 = 220, yb = 62;
    // the caption
    p.ustaw_kolor(CZARNY);
    p.ustaw_czcionke(czcionka(9, false, true));
    tekst_srodek(
        p, {SCHEMAT4_SZEROKOSC / 2.0, 100},
        jezyk == 1 ? "Bending with tension or without axial force" : "Zginanie z rozciąganiem lub bez siły osiowej");
    pioro(p, 3);
    p.odcinek({x1, yb}, {x2, yb});
    // end moments, arcs round the ends
    pioro(p, 1, CZERWONY);
    const double r = 13;
    p.luk({x1, yb}, r, PI * 0.60, PI * 1.40);
    strzalka(p, {x1 + r * std::cos(PI * 1.25), yb + r * std::sin(PI * 1.25)},
             {x1 + r * std::cos(PI * 1.40), yb + r * std::sin(PI * 1.40)}, 5);
    p.luk({x2, yb}, r, -PI * 0.40, PI * 0.40);
    strzalka(p, {x2 + r * std::cos(PI * 0.25), yb + r * std::sin(PI * 0.25)},
             {x2 + r * std::cos(PI * 0.40), yb + r * std::sin(PI * 0.40)}, 5);
    p.ustaw_kolor(CZERWONY);
    p.ustaw_czcionke(czcionka(9, true));
    tekst_srodek(p, {x1 - 4, yb + 22}, "M");
    tekst_srodek(p, {x2 + 4, yb + 22}, "M");
    // tension (or none) along the axis, beyond the moments
    pioro(p, 2, GRANATOWY);
    strzalka(p, {x1 - r - 4, yb}, {x1 - r - 50, yb}, 7);
    strzalka(p, {x2 + r + 4, yb}, {x2 + r + 50, yb}, 7);
    p.ustaw_kolor(GRANATOWY);
    p.ustaw_czcionke(czcionka(9, true));
    tekst_srodek(p, {x1 - r - 28, yb - 13}, "N \u2265 0");
    tekst_srodek(p, {x2 + r + 28, yb - 13}, "N \u2265 0");
    p.ustaw_kolor(CZARNY);
    p.ustaw_czcionke(czcionka(8));
    tekst_srodek(p, {SCHEMAT4_SZEROKOSC / 2.0, 22},
                 jezyk == 1 ? "no flexural buckling to check" : "brak wyboczenia giętnego do sprawdzenia");
}

void Rysuj_smuklosc_3(Powierzchnia_obrazu& p) {
    const double x = 30, y1 = 14, y2 = 112;
    przegub(p, {x, y1}, -1);
    przegub(p, {x, y2}, 1);
    pioro(p, 2);
    p.odcinek({x, y1}, {x, y2});
    pioro(p, 1, CZERWONY, LINIA_KRESKOWA);
    krzywa(p, [&](double t) { return Punkt{x + 16 * std::sin(PI * t), y1 + (y2 - y1) * t}; });
    p.ustaw_kolor(CZERWONY);
    p.ustaw_czcionke(czcionka(10, true, true));
    tekst_w(p, {x + 20, 72}, "\u03bb\u0305 > 3");
}

bool Zapisz_obrazy_statecznosci(const std::filesystem::path& folder, std::string* powod) {
    auto zapisz = [&](int w, int h, const std::function<void(Powierzchnia_obrazu&)>& rysuj, const std::string& plik) {
        Obraz o(w, h);
        rysuj(o.p);
        return zapisz_bmp(o.p.obraz(), folder / plik, powod);
    };
    for (int k = 0; k < 8; ++k)
        if (!zapisz(
                PRZYPADEK_SZEROKOSC, PRZYPADEK_WYSOKOSC,
                [k](Powierzchnia_obrazu& p) { Rysuj_przypadek_wyboczenia(p, k); }, Plik_przypadku_wyboczenia(k)))
            return false;
    for (int k : {1, 3})
        if (!zapisz(
                ZWICHRZENIE_SZEROKOSC, ZWICHRZENIE_WYSOKOSC,
                [k](Powierzchnia_obrazu& p) { Rysuj_zwichrzenie(p, k == 3); }, Plik_zwichrzenia(k)))
            return false;
    if (!zapisz(SEGMENT_SZEROKOSC, SEGMENT_WYSOKOSC, Rysuj_segment_zwichrzenia, PLIK_SEGMENTU_LT)) return false;
    for (int j : {0, 1})
        if (!zapisz(
                SCHEMAT4_SZEROKOSC, SCHEMAT4_WYSOKOSC, [j](Powierzchnia_obrazu& p) { Rysuj_schemat_4(p, j); },
                Plik_schematu_4(j)))
            return false;
    return zapisz(LAMBDA3_SZEROKOSC, LAMBDA3_WYSOKOSC, Rysuj_smuklosc_3, PLIK_SMUKLOSCI);
}

}  // namespace drawing
