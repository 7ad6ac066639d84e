#include "beam_diagrams.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace drawing {

namespace {

constexpr int CZARNY = 0, ZIELONY = 2, CZERWONY_CIEMNY = 4, MAGENTA = 5, OLIWKOWY = 6, SZARY = 8, NIEBIESKI = 9,
              CZERWONY = 12;

int najblizsza(double v) { return static_cast<int>(std::nearbyint(v)); }

// A box filled with the current colour, drawn as close strokes, so that
// its colour is its own (the surface fills boxes in black).
void pelny_prostokat(Powierzchnia& s, Punkt p, Punkt q) {
    const double x1 = std::min(p.x, q.x), x2 = std::max(p.x, q.x);
    for (double x = x1; x <= x2; x += 7.5) s.odcinek({x, p.y}, {x, q.y});
    s.odcinek({x2, p.y}, {x2, q.y});
}

// An arc drawn counter-clockwise on the screen from angle a1 to a2 around
// c, the angles measured from +x upward (the frame's y grows downward).
void luk_ekranowy(Powierzchnia& s, Punkt c, double r, double a1, double a2) {
    double kat = a2 - a1;
    while (kat <= 0) kat += 2 * std::numbers::pi;
    const int n = std::max(8, static_cast<int>(kat / 0.05));
    Punkt p{c.x + r * std::cos(a1), c.y - r * std::sin(a1)};
    for (int k = 1; k <= n; ++k) {
        const double t = a1 + kat * k / n;
        Punkt q{c.x + r * std::cos(t), c.y - r * std::sin(t)};
        s.odcinek(p, q);
        p = q;
    }
}

void trojkat(Powierzchnia& s, double x, double Y, bool druga_podstawa) {
    s.odcinek({x, Y}, {x + 150, Y + 150});
    s.odcinek({x + 150, Y + 150}, {x - 150, Y + 150});
    s.odcinek({x - 150, Y + 150}, {x, Y});
    if (druga_podstawa) s.odcinek({x - 150, Y + 200}, {x + 150, Y + 200});
}

double x_podpory(const beam::Belka& b, double p) {
    const double L = b.Polozenia_podpor[6];
    return L > 0 ? SZKIC_X1 + (SZKIC_X2 - SZKIC_X1) * p / L : SZKIC_X1;
}

double x_obciazenia(const beam::Belka& b, double p) {
    const double L = b.Polozenia_podpor[6];
    return L > 0 ? SZKIC_X1 + std::floor((SZKIC_X2 - SZKIC_X1) * p / L) : SZKIC_X1;
}

void koniec(Powierzchnia& s, int typ, bool lewy) {
    const double X = lewy ? SZKIC_X1 : SZKIC_X2, Y = SZKIC_Y;
    s.ustaw_kolor(CZARNY);
    if (typ == beam::KONIEC_PRZEGUB) {
        trojkat(s, X, Y, !lewy);
    } else if (typ == beam::KONIEC_UTWIERDZ) {
        s.ustaw_kolor(SZARY);
        if (lewy) pelny_prostokat(s, {X, Y - 200}, {X - 100, Y + 200});
        else pelny_prostokat(s, {X, Y - 200}, {X + 100, Y + 200});
        s.ustaw_kolor(CZARNY);
    }
}

struct Prostokat {
    double x1, y1, x2, y2;
    bool zachodzi(const Prostokat& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// The extremes of the three diagrams: a small cross where each lies and
// its value beside it, in the diagram's colour. A label that would cover
// one already placed moves away from the axis, then towards it.
void opisz_ekstrema(Powierzchnia_obrazu& s, const beam::Belka& b, const beam::Skale_wykresow& sk, const Os_wykresow& os,
                    const beam::Wynik_analizy& w, char sep) {
    const double L = b.Polozenia_podpor[6];
    if (!(L > 0)) return;
    const double kX = (os.X2 - os.X1) / L;
    struct Znak {
        double x, y;
        std::string t;
        int kolor;
    };
    // The diagram's symbol with the value: the lines are told apart in a
    // print without colours too.
    auto liczba = [sep](double v, const char* jedn) {
        const char* symbol = jedn[1] == 'k' ? (jedn[3] == 'm' ? "M = " : "V = ") : "w = ";
        return symbol + core::formatuj_maska(beam::Do_druku(v), "### ##0.00", sep) + jedn;
    };
    std::vector<Znak> znaki;
    auto dodaj = [&](double x, double y, const std::string& t, int kolor) {
        for (const Znak& z : znaki)
            if (z.t == t && std::fabs(z.x - x) < 1 && std::fabs(z.y - y) < 1) return;
        znaki.push_back({x, y, t, kolor});
    };
    if (sk.kM != 0) {
        dodaj(w.x_Mmax_obl, sk.kM * b.Mmax_obl, liczba(b.Mmax_obl, " kNm"), MAGENTA);
        dodaj(w.x_Mmin_obl, sk.kM * b.Mmin_obl, liczba(b.Mmin_obl, " kNm"), MAGENTA);
    }
    if (sk.kV != 0) {
        if (w.Vmax != 0) dodaj(w.x_Vmax, sk.kV * w.Vmax, liczba(w.Vmax, " kN"), CZERWONY);
        if (w.Vmin != 0) dodaj(w.x_Vmin, sk.kV * w.Vmin, liczba(w.Vmin, " kN"), CZERWONY);
    }
    if (sk.kW != 0) {
        // The solver's deflections rise positive; the extremes are downward positive in mm.
        if (b.Ugiecie_max != 0)
            dodaj(w.x_Ugiecie_max, -sk.kW * b.Ugiecie_max / 1000, liczba(b.Ugiecie_max, " mm"), ZIELONY);
        if (b.Ugiecie_min != 0)
            dodaj(w.x_Ugiecie_min, -sk.kW * b.Ugiecie_min / 1000, liczba(b.Ugiecie_min, " mm"), ZIELONY);
    }
    QFont zwykla = s.czcionka();
    s.ustaw_czcionke(czcionka_powierzchni(7.5, true));
    const double h = s.wysokosc_tekstu();
    std::vector<Prostokat> zajete;
    s.ustaw_szerokosc_linii(2);
    for (const Znak& z : znaki) {
        const double X = os.X1 + kX * z.x, Y = os.Y + z.y;
        s.ustaw_kolor(z.kolor);
        s.odcinek({X - 45, Y - 45}, {X + 45, Y + 45});
        s.odcinek({X - 45, Y + 45}, {X + 45, Y - 45});
        const double sz = s.szerokosc_tekstu(z.t);
        // Beside the mark, inside the picture, on the far side of the axis.
        double x = std::clamp(X + 60, 0.0, s.szerokosc() - sz);
        if (X + 60 + sz > s.szerokosc()) x = std::clamp(X - 60 - sz, 0.0, s.szerokosc() - sz);
        const double od_osi = z.y < 0 ? -1 : 1;
        double y0 = z.y < 0 ? Y - h : Y;
        Prostokat r{x, y0, x + sz, y0 + h};
        for (int k = 1; k < 12; ++k) {
            bool wolne = r.y1 >= 0 && r.y2 <= s.wysokosc();
            for (const Prostokat& o : zajete) wolne = wolne && !r.zachodzi(o);
            if (wolne) break;
            // Away from the axis first, then towards it.
            const double dy = (k % 2 ? od_osi : -od_osi) * ((k + 1) / 2) * h;
            r.y1 = y0 + dy;
            r.y2 = r.y1 + h;
        }
        zajete.push_back(r);
        s.ustaw_pozycje({r.x1, r.y1});
        // On a ground of its own, so that no line of the diagrams runs
        // through the figures.
        s.ustaw_tlo_tekstu(true);
        s.tekst(z.t);
        s.ustaw_tlo_tekstu(false);
    }
    s.ustaw_szerokosc_linii(1);
    s.ustaw_czcionke(zwykla);
}

}  // namespace

void Rysuj_szkic_belki(Powierzchnia_obrazu& s, const beam::Belka& b, bool pogrubiona_os) {
    s.uklad_wlasny();
    s.wyczysc();
    s.ustaw_styl_linii(LINIA_CIAGLA);
    // The beam line.
    s.ustaw_kolor(CZERWONY_CIEMNY);
    s.ustaw_szerokosc_linii(4);
    s.odcinek({SZKIC_X1, SZKIC_Y}, {SZKIC_X2, SZKIC_Y});
    s.ustaw_szerokosc_linii(1);
    koniec(s, b.Typy_podpor[1], true);
    koniec(s, b.Typy_podpor[6], false);
    for (int k = 2; k <= 5; ++k)
        if (b.Typy_podpor[k] == beam::PODPORA_JEST) trojkat(s, x_podpory(b, b.Polozenia_podpor[k]), SZKIC_Y, true);

    // Support numbers, bold, under each support.
    QFont zwykla = s.czcionka();
    s.ustaw_czcionke(czcionka_powierzchni(8.25, true));
    s.ustaw_kolor(CZARNY);
    for (int k = 1; k <= 6; ++k) {
        if (b.Numery_podpor[k] <= 0) continue;
        s.ustaw_pozycje({x_podpory(b, b.Polozenia_podpor[k]), SZKIC_Y + 300});
        s.tekst(" " + std::to_string(b.Numery_podpor[k]));
    }
    s.ustaw_czcionke(zwykla);

    const double Y = SZKIC_Y;
    for (int i = 1; i <= b.Liczba_sil; ++i) {
        const double x = x_obciazenia(b, b.Sila_a[i]);
        s.ustaw_kolor(b.Sila_P[i] >= 0 ? CZERWONY : NIEBIESKI);
        s.odcinek({x, Y}, {x, Y - 500});
        if (b.Sila_P[i] >= 0) {
            s.odcinek({x, Y - 10}, {x - 75, Y - 135});
            s.odcinek({x, Y - 10}, {x + 75, Y - 135});
        } else {
            s.odcinek({x, Y - 500}, {x - 75, Y - 375});
            s.odcinek({x, Y - 500}, {x + 75, Y - 375});
        }
    }
    for (int i = 1; i <= b.Liczba_momentow; ++i) {
        const double x = x_obciazenia(b, b.Mom_a[i]);
        const bool dodatni = b.Mom_M[i] >= 0;
        s.ustaw_kolor(dodatni ? CZERWONY : NIEBIESKI);
        if (dodatni) luk_ekranowy(s, {x, Y}, 400, 0.6, 6.2);
        else luk_ekranowy(s, {x, Y}, 400, 3.1, 2.54);
        const double h = dodatni ? 0.6 : 2.54;
        const Punkt p{x + std::trunc(400 * std::cos(h)), Y - 10 - std::trunc(400 * std::sin(h))};
        s.odcinek(p, {p.x, p.y - 125});
    }
    s.ustaw_kolor(CZARNY);

    // Distributed loads, stacked upward 350 apart; heights show the shape.
    s.ustaw_szerokosc_linii(3);
    for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i) {
        const double yi = Y - 550 - 350.0 * (i - 1);
        const double xa = x_obciazenia(b, b.Obc_a[i]), xb = x_obciazenia(b, b.Obc_b[i]);
        const double qa = b.Obc_qa[i], qb = b.Obc_qb[i];
        s.ustaw_kolor(qa + qb > 0 ? CZERWONY : NIEBIESKI);
        double ha, hb;
        if (qa == 0) ha = 0, hb = 150;
        else if (qb == 0) ha = 150, hb = 0;
        else if (std::fabs(qa) < std::fabs(qb)) ha = 100, hb = 200;
        else if (std::fabs(qa) > std::fabs(qb)) ha = 200, hb = 100;
        else ha = hb = 150;
        s.odcinek({xa, yi}, {xb, yi});
        s.odcinek({xa, yi}, {xa, yi - ha});
        s.odcinek({xb, yi}, {xb, yi - hb});
        s.odcinek({xa, yi - ha}, {xb, yi - hb});
    }
    s.ustaw_kolor(CZARNY);
    s.ustaw_szerokosc_linii(1);

    if (pogrubiona_os) {
        s.ustaw_kolor(OLIWKOWY);
        s.ustaw_szerokosc_linii(3);
        s.odcinek({SZKIC_X1, SZKIC_Y}, {SZKIC_X2, SZKIC_Y});
        s.ustaw_kolor(CZARNY);
        s.ustaw_szerokosc_linii(1);
    }
}

void Rysuj_wykresy(Powierzchnia_obrazu& s, const beam::Belka& b, const beam::Skale_wykresow& sk, const Os_wykresow& os,
                   int szerokosc_osi, bool przerywana, const beam::Wynik_analizy* w, char sep) {
    s.uklad_wlasny();
    s.wyczysc();
    const int n = b.Liczba_przesel, N = b.Liczba_odcinkow;
    const double X0 = najblizsza(os.X1), Y0 = najblizsza(os.Y);
    s.ustaw_kolor(CZERWONY_CIEMNY);
    s.ustaw_szerokosc_linii(szerokosc_osi);
    s.odcinek({os.X1, os.Y}, {os.X2, os.Y});
    if (n < 1 || N < 2 || N > beam::MAX_STACJI - 1) return;
    const double L = b.Polozenia_podpor[6];
    const double kX = L > 0 ? (os.X2 - os.X1) / L : 0;

    // Bending moment, design case: stations 1..N of each span, closed on
    // the axis at the right end.
    s.ustaw_kolor(MAGENTA);
    s.ustaw_szerokosc_linii(1);
    s.odcinek({X0, Y0}, {X0, Y0 + std::floor(sk.kM * b.Momenty_wezlowe[1])});
    double Xs = X0;
    for (int e = 1; e <= n; ++e) {
        const double Le = static_cast<double>(b.Polozenia_wezlow[e + 1]) - b.Polozenia_wezlow[e];
        const double d = Le * kX / N;
        for (int c = 1; c <= N; ++c)
            s.odcinek(s.pozycja(), {Xs + (c - 1) * d, Y0 + sk.kM * b.Momenty_w_punktach[c][e]});
        Xs = najblizsza(X0 + kX * b.Polozenia_wezlow[e + 1]);
    }
    s.odcinek(s.pozycja(), {os.X2, Y0});

    // Deflection, characteristic case.
    s.ustaw_kolor(ZIELONY);
    s.ustaw_szerokosc_linii(2);
    Xs = X0;
    for (int e = 1; e <= n; ++e) {
        const double Le = static_cast<double>(b.Polozenia_wezlow[e + 1]) - b.Polozenia_wezlow[e];
        const double d = 2 * Le * kX / N;
        for (int j = 1; j <= N / 2; ++j)
            s.odcinek({Xs + (j - 1) * d, Y0 + sk.kW * b.Ugiecia_w_punktach[j][e]},
                      {Xs + j * d, Y0 + sk.kW * b.Ugiecia_w_punktach[j + 1][e]});
        Xs = najblizsza(Xs + Le * kX);
    }

    // Shear force, design case, closed on the axis at both ends of a span.
    s.ustaw_kolor(CZERWONY);
    s.ustaw_szerokosc_linii(1);
    Xs = X0;
    for (int e = 1; e <= n; ++e) {
        const double Le = static_cast<double>(b.Polozenia_wezlow[e + 1]) - b.Polozenia_wezlow[e];
        const double d = Le * kX / N;
        s.odcinek_krok({Xs, Y0}, {0, sk.kV * b.Tnace_w_punktach[1][e]});
        for (int c = 1; c <= N; ++c)
            s.odcinek({Xs + (c - 1) * d, Y0 + sk.kV * b.Tnace_w_punktach[c][e]},
                      {Xs + c * d, Y0 + sk.kV * b.Tnace_w_punktach[c + 1][e]});
        s.krok({0, -sk.kV * b.Tnace_w_punktach[N + 1][e]});
        Xs = najblizsza(X0 + kX * b.Polozenia_wezlow[e + 1]);
    }

    if (w) opisz_ekstrema(s, b, sk, os, *w, sep);

    if (przerywana) {
        s.ustaw_kolor(OLIWKOWY);
        s.ustaw_styl_linii(LINIA_KRESKA_KROPKA);
        s.odcinek({os.X1, os.Y}, {os.X2, os.Y});
        s.ustaw_styl_linii(LINIA_CIAGLA);
    }
    s.ustaw_kolor(CZARNY);
}

}  // namespace drawing
