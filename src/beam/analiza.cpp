#include "analiza.h"

#include <algorithm>
#include <cmath>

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

    b.Przypadek_obciazenia = 0;
    if (!zglos(b, port, Rozwiaz_belke(b))) return false;
    double mmax = -INFINITY, mmin = INFINITY;
    for (int e = 1; e <= n; ++e)
        for (int c = 1; c <= N + 1; ++c) {
            mmax = std::max(mmax, b.Momenty_w_punktach[c][e]);
            mmin = std::min(mmin, b.Momenty_w_punktach[c][e]);
        }
    for (int e = 1; e <= n; ++e)
        for (int k = 0; k < b.Liczba_punktow_obciazen[e]; ++k) {
            const auto& p = b.Punkty_obciazen[e][k];
            mmax = std::max({mmax, p.M_lewy, p.M_prawy});
            mmin = std::min({mmin, p.M_lewy, p.M_prawy});
        }
    b.Mmax_char = static_cast<float>(mmax);
    b.Mmin_char = static_cast<float>(mmin);
    double umax = -INFINITY, umin = INFINITY;
    for (int e = 1; e <= n; ++e) {
        umax = std::max(umax, -1000 * b.Ugiecia_ekstr[1][e]);
        umin = std::min(umin, -1000 * b.Ugiecia_ekstr[2][e]);
    }
    b.Ugiecie_max = static_cast<float>(umax);
    b.Ugiecie_min = static_cast<float>(umin);

    b.Przypadek_obciazenia = 1;
    if (!zglos(b, port, Rozwiaz_belke(b))) return false;
    mmax = -INFINITY;
    mmin = INFINITY;
    for (int e = 1; e <= n; ++e)
        for (int c = 1; c <= N + 1; ++c) {
            mmax = std::max(mmax, b.Momenty_w_punktach[c][e]);
            mmin = std::min(mmin, b.Momenty_w_punktach[c][e]);
            // Every station counts, the right end of each span too.
            w.Vmin = std::min(w.Vmin, b.Tnace_w_punktach[c][e]);
            w.Vmax = std::max(w.Vmax, b.Tnace_w_punktach[c][e]);
        }
    // Beside every force and moment inside a span, wherever the stations fall.
    for (int e = 1; e <= n; ++e)
        for (int k = 0; k < b.Liczba_punktow_obciazen[e]; ++k) {
            const auto& p = b.Punkty_obciazen[e][k];
            mmax = std::max({mmax, p.M_lewy, p.M_prawy});
            mmin = std::min({mmin, p.M_lewy, p.M_prawy});
            w.Vmin = std::min({w.Vmin, p.V_lewy, p.V_prawy});
            w.Vmax = std::max({w.Vmax, p.V_lewy, p.V_prawy});
        }
    b.Mmax_obl = static_cast<float>(mmax);
    b.Mmin_obl = static_cast<float>(mmin);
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

Napisy_wynikow Napisy(const Belka& b, const Wynik_analizy& w, char sep) {
    auto f = [sep](double v, const char* maska) { return core::formatuj_maska(v, maska, sep); };
    Napisy_wynikow t;
    t.Mmax = "Max. moment zginający = " + f(b.Mmax_obl, "## ##0.00") + " kNm";
    t.Mmin = "Min. moment zginający = " + f(b.Mmin_obl, "## ##0.00") + " kNm";
    t.Ugiecie_max = "Maksymalne ugięcie = " + f(b.Ugiecie_max / 10.0, "##0.00") + " cm";
    t.Ugiecie_min = "Minimalne  ugięcie  =  " + f(b.Ugiecie_min / 10.0, "##0.00") + " cm";
    const double v = std::fabs(w.Vmin) >= std::fabs(w.Vmax) ? std::fabs(w.Vmin) : std::fabs(w.Vmax);
    t.Vext = "Extremalna siła poprzeczna =" + f(v, "## ##0.00") + " kN";
    const int n = b.Liczba_przesel;
    int k = 0;
    for (int j = 1; j <= 6; ++j) {
        const int kod = j <= n + 1 ? b.Kody_wezlow[j] : 0;
        if (kod <= 0) continue;
        ++k;
        std::string s = "R" + std::to_string(k) + " = " + f(b.Reakcje[j], "## ##0.0") + " kN";
        if (j == 1 && kod == WEZEL_PELNY) s += "     M1 = " + f(b.Momenty_wezlowe[1], "## ##0.00") + " kNm";
        if (j == n + 1 && kod == WEZEL_PELNY)
            s += "     M" + std::to_string(k) + " = " + f(b.Momenty_wezlowe[n + 1], "## ##0.00") + " kNm";
        t.Reakcje[static_cast<size_t>(j - 1)] = s;
        t.Widoczne[static_cast<size_t>(j - 1)] = true;
    }
    return t;
}

}  // namespace beam
