#include "analiza.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/numbers.h"
#include "core/port.h"
#include "podpory.h"
#include "solver.h"

namespace beam {

namespace {

void komunikat(const Belka& b, core::Port& port, const std::string& pl, const std::string& en) {
    port.komunikat(b.jezyk == 1 ? en : pl, TYTUL_ANALIZY, core::Ikona::Wykrzyknik);
}

bool zglos(const Belka& b, core::Port& port, Stan_rozwiazania s) {
    switch (s) {
        case Stan_rozwiazania::OK: return true;
        case Stan_rozwiazania::Zerowe_przeslo:
            port.komunikat("Wystąpiło dzielenie przez zero - sprawdź dane", TYTUL_ANALIZY, core::Ikona::Wykrzyknik);
            return false;
        case Stan_rozwiazania::Zerowa_sztywnosc:
            komunikat(b, port, "Moment bezwładności belki musi być większy od zera.",
                      "The beam's second moment of area must be greater than zero.");
            return false;
        case Stan_rozwiazania::Niepodparta:
            komunikat(b, port, "Belka nie jest podparta: potrzebny jest utwierdzony koniec albo dwie podpory.",
                      "The beam is not supported: it needs a clamped end or two supports.");
            return false;
        case Stan_rozwiazania::Osobliwa:
            komunikat(b, port, "Układ równań belki jest osobliwy - belka nie przenosi obciążeń; sprawdź podpory.",
                      "The beam's system of equations is singular - the beam carries no load; "
                      "check the supports.");
            return false;
        case Stan_rozwiazania::Zle_wezly:
        case Stan_rozwiazania::Nieskonczony:
            komunikat(b, port, "Wyników nie da się obliczyć (przepełnienie) - sprawdź dane.",
                      "The results cannot be computed (overflow) - check the data.");
            return false;
    }
    return false;
}

int najblizsza(double v) { return static_cast<int>(std::nearbyint(v)); }

double przesuniecie(double ujemne, double dodatnie, int h) {
    const double a = std::fabs(ujemne), b = std::fabs(dodatnie);
    if (!(a + b > 0)) return 0;
    return najblizsza(a / (a + b) * h - h / 2.0);
}

double skala(double licznik, double gora, double dol, double nad, double pod) {
    const double m = std::max(std::fabs(gora) / nad, std::fabs(dol) / pod);
    return m > 0 && std::isfinite(m) ? licznik / m : 0;
}

}  // namespace

void Wezly_z_podpor(Belka& b) {
    int puste = 0;
    for (int s = 2; s <= 5; ++s)
        if (b.Typy_podpor[s] == PODPORA_BRAK) ++puste;
    b.Liczba_przesel = static_cast<int16>(5 - puste);
    b.Polozenia_wezlow[0] = 0;
    for (int i = 1; i <= 6; ++i) b.Kody_wezlow[i] = 0;
    int w = 0;
    for (int s = 1; s <= 6; ++s) {
        const int typ = b.Typy_podpor[s];
        if (typ == PODPORA_BRAK) continue;
        ++w;
        b.Polozenia_wezlow[w] = b.Polozenia_podpor[s];
        b.Kody_wezlow[w] = typ == KONIEC_UTWIERDZ ? WEZEL_PELNY : typ == KONIEC_WOLNY ? WEZEL_WOLNY : WEZEL_UGIECIE;
    }
}

bool Analiza_belki(Belka& b, float L, float J, core::Port& port, Wynik_analizy& w) {
    w = {};
    if (!(L > 0) || !std::isfinite(L)) {
        komunikat(b, port, "Długość belki musi być większa od zera.", "The beam length must be greater than zero.");
        return false;
    }
    if (L != b.Polozenia_podpor[6] || L != b.Dlugosc_belki) Ustaw_dlugosc(b, L, port);
    b.J_belki = J;
    b.E_belki = E_STALI;
    Wezly_z_podpor(b);
    b.Liczba_odcinkow = ODCINKI_PRZESLA;
    const int n = b.Liczba_przesel, N = b.Liczba_odcinkow;

    // The extremes over the stations and the points beside the loads, the
    // leftmost kept where values are equal but for the last digits.
    // Where a diagram jumps (a support, a force), `strona` tells on which
    // side of x the value lies: -1 just left of it, +1 just right, 0 the
    // same on both sides or no jump there.
    struct Ekstremum {
        double v;
        double x = 0;
        bool najwieksze;
        int strona = 0;
        void wez(double w, double gdzie, int po_stronie = 0) {
            if (!std::isfinite(v)) {
                v = w, x = gdzie, strona = po_stronie;
                return;
            }
            // Relative to the values, and never below 1e-9 (kN, kNm, mm): a
            // value of round-off beside a true 0 does not move the place.
            const double tol = std::max(1e-9, 1e-9 * std::max(std::fabs(v), std::fabs(w)));
            if (najwieksze ? w > v + tol : w < v - tol) v = w, x = gdzie, strona = po_stronie;
            else if (std::fabs(w - v) > tol) return;
            // An equal value further left (the points beside the loads come
            // after the stations) moves the place there; the same value on
            // the other side of the same place leaves no side to name.
            else if (gdzie < x) x = gdzie, strona = po_stronie;
            else if (gdzie == x && po_stronie != strona) strona = 0;
        }
    };
    auto stacja = [&](int e, int c) {
        const double Le = static_cast<double>(b.Polozenia_wezlow[e + 1]) - b.Polozenia_wezlow[e];
        return b.Polozenia_wezlow[e] + (c - 1) * Le / N;
    };
    auto momenty = [&](Ekstremum& mx, Ekstremum& mn, Ekstremum* vmx, Ekstremum* vmn) {
        for (int e = 1; e <= n; ++e) {
            // Every station counts, the right end of each span too.
            for (int c = 1; c <= N + 1; ++c) {
                const double x = stacja(e, c);
                mx.wez(b.Momenty_w_punktach[c][e], x);
                mn.wez(b.Momenty_w_punktach[c][e], x);
                // A span's first station lies just right of its left node,
                // its last just left of its right node (inner nodes only).
                const int strona = c == 1 && e > 1 ? 1 : c == N + 1 && e < n ? -1 : 0;
                if (vmx) vmx->wez(b.Tnace_w_punktach[c][e], x, strona);
                if (vmn) vmn->wez(b.Tnace_w_punktach[c][e], x, strona);
            }
            // Beside every force and moment inside a span, wherever the stations fall.
            for (int k = 0; k < b.Liczba_punktow_obciazen[e]; ++k) {
                const auto& p = b.Punkty_obciazen[e][k];
                const double x = b.Polozenia_wezlow[e] + p.x;
                for (double M : {p.M_lewy, p.M_prawy}) mx.wez(M, x), mn.wez(M, x);
                for (const auto& [V, strona] : {std::pair{p.V_lewy, -1}, std::pair{p.V_prawy, 1}}) {
                    if (vmx) vmx->wez(V, x, strona);
                    if (vmn) vmn->wez(V, x, strona);
                }
            }
        }
    };

    b.Przypadek_obciazenia = 0;
    if (!zglos(b, port, Rozwiaz_belke(b))) return false;
    Ekstremum mx{-INFINITY, 0, true}, mn{INFINITY, 0, false};
    momenty(mx, mn, nullptr, nullptr);
    b.Mmax_char = mx.v;
    b.Mmin_char = mn.v;
    w.x_Mmax_char = mx.x;
    w.x_Mmin_char = mn.x;
    Ekstremum umax{-INFINITY, 0, true}, umin{INFINITY, 0, false};
    for (int e = 1; e <= n; ++e) {
        umax.wez(-1000 * b.Ugiecia_ekstr[1][e], b.Polozenia_wezlow[e] + b.Ugiecia_ekstr_x[1][e]);
        umin.wez(-1000 * b.Ugiecia_ekstr[2][e], b.Polozenia_wezlow[e] + b.Ugiecia_ekstr_x[2][e]);
    }
    b.Ugiecie_max = umax.v;
    b.Ugiecie_min = umin.v;
    w.x_Ugiecie_max = umax.x;
    w.x_Ugiecie_min = umin.x;

    b.Przypadek_obciazenia = 1;
    if (!zglos(b, port, Rozwiaz_belke(b))) return false;
    mx = {-INFINITY, 0, true};
    mn = {INFINITY, 0, false};
    // The shear extremes start from 0: Vmin is at most 0, Vmax at least 0.
    Ekstremum vmx{0, 0, true}, vmn{0, 0, false};
    momenty(mx, mn, &vmx, &vmn);
    b.Mmax_obl = mx.v;
    b.Mmin_obl = mn.v;
    w.x_Mmax_obl = mx.x;
    w.x_Mmin_obl = mn.x;
    w.Vmin = vmn.v;
    w.Vmax = vmx.v;
    w.x_Vmin = vmn.x;
    w.x_Vmax = vmx.x;
    w.strona_Vmin = vmn.strona;
    w.strona_Vmax = vmx.strona;
    return true;
}

Skale_wykresow Skale(Belka& b, const Wynik_analizy& w, double H) {
    Skale_wykresow s;
    s.h = najblizsza(0.9 * H);
    const double sM = przesuniecie(b.Mmin_obl, b.Mmax_obl, s.h);
    const double sW = przesuniecie(b.Ugiecie_min, b.Ugiecie_max, s.h);
    const bool zgodne = (sM < 0 && sW < 0) || (sM == 0 && sW == 0) || (sM > 0 && sW > 0);
    if (zgodne) {
        // The smaller of the two shifts, so that both diagrams keep room.
        const double sh = std::fabs(sM) >= std::fabs(sW) ? sW : sM;
        s.Przesuniecie_osi = najblizsza(0.35 * sh);
    }
    b.Przesuniecie_osi = s.Przesuniecie_osi;
    const double nad = s.h / 2.0 + s.Przesuniecie_osi;  // room above the axis
    const double pod = s.h / 2.0 - s.Przesuniecie_osi;  // room below
    if (!(nad > 0) || !(pod > 0)) return s;
    // Sagging moments and downward deflections go below the axis, positive
    // shears above it: each value is held against the room on its side.
    s.kM = skala(1, b.Mmin_obl, b.Mmax_obl, nad, pod);
    s.kW = skala(-1000, b.Ugiecie_min, b.Ugiecie_max, nad, pod);
    s.kV = skala(-0.65, w.Vmax, w.Vmin, nad, pod);
    return s;
}

double Skala_x(double X1, double X2, double L) { return L > 0 && std::isfinite(L) ? (X2 - X1) / L : 0; }

std::string Strona_skoku(int strona, int jezyk) {
    if (strona == 0) return {};
    if (jezyk == 1) return strona < 0 ? ", on the left side" : ", on the right side";
    return strona < 0 ? ", z lewej strony" : ", z prawej strony";
}

double Do_druku(double v) {
    if (!std::isfinite(v)) return v;
    char t[40];
    std::snprintf(t, sizeof t, "%.10g", v);
    return std::strtod(t, nullptr);
}

Napisy_wynikow Napisy(const Belka& b, const Wynik_analizy& w, char sep) {
    auto f = [sep](double v, const char* maska) { return core::formatuj_maska(Do_druku(v), maska, sep); };
    const bool en = b.jezyk == 1;
    // Where a value lies, in mm as the positions are typed in the windows.
    auto gdzie = [&](double x) { return " (x = " + f(x * 1000, "### ### ##0") + " mm)"; };
    Napisy_wynikow t;
    t.Mmax = (en ? "Max. bending moment = " : "Max. moment zginający = ") + f(b.Mmax_obl, "## ##0.00") + " kNm" +
             gdzie(w.x_Mmax_obl);
    t.Mmin = (en ? "Min. bending moment = " : "Min. moment zginający = ") + f(b.Mmin_obl, "## ##0.00") + " kNm" +
             gdzie(w.x_Mmin_obl);
    t.Ugiecie_max = (en ? "Greatest deflection = " : "Maksymalne ugięcie = ") + f(b.Ugiecie_max, "### ##0.00") + " mm" +
                    gdzie(w.x_Ugiecie_max);
    t.Ugiecie_min = (en ? "Least deflection = " : "Minimalne ugięcie = ") + f(b.Ugiecie_min, "### ##0.00") + " mm" +
                    gdzie(w.x_Ugiecie_min);
    // Of equal magnitudes but for round-off the negative one, as the sign
    // of the larger would otherwise follow the last digits.
    const bool ujemna = std::fabs(w.Vmin) >= std::fabs(w.Vmax) - std::max(1e-9, 1e-9 * std::fabs(w.Vmax));
    const double v = ujemna ? std::fabs(w.Vmin) : std::fabs(w.Vmax);
    const int strona = ujemna ? w.strona_Vmin : w.strona_Vmax;
    std::string x_v = gdzie(ujemna ? w.x_Vmin : w.x_Vmax);
    if (strona != 0) x_v.insert(x_v.size() - 1, Strona_skoku(strona, b.jezyk));
    t.Vext = (en ? "Extreme shear force = " : "Extremalna siła poprzeczna = ") + f(v, "## ##0.00") + " kN" + x_v;
    const int n = b.Liczba_przesel;
    int k = 0;
    for (int j = 1; j <= 6; ++j) {
        const int kod = j <= n + 1 ? b.Kody_wezlow[j] : 0;
        if (kod <= 0) continue;
        ++k;
        // Two decimals, as the shear beside the support shows.
        std::string s = "R" + std::to_string(k) + " = " + f(b.Reakcje[j], "## ##0.00") + " kN";
        // A clamped end's moment is the support's own, apart from its reaction.
        if ((j == 1 || j == n + 1) && kod == WEZEL_PELNY)
            s += (en ? ",   clamping moment M" : ",   moment utwierdzenia M") + std::to_string(k) + " = " +
                 f(b.Momenty_wezlowe[j], "## ##0.00") + " kNm";
        t.Reakcje[static_cast<size_t>(j - 1)] = s;
        t.Widoczne[static_cast<size_t>(j - 1)] = true;
    }
    return t;
}

}  // namespace beam
