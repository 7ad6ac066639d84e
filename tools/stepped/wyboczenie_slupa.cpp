/*
 * Assembles global stiffness K and geometric stiffness Kg from equal Hermite elements in each
 * segment, with two degrees of freedom per node (deflection at even indices, rotation at odd
 * ones). It adds the end rotational springs and removes the degrees of freedom that the end
 * conditions hold. It then finds the smallest lambda by inverse iteration on a Cholesky factor of
 * the reduced K. Mi_preta and Mi_dolnego turn unit-data columns into effective-length factors,
 * throwing when the multiplier is 0. Tekst_tablicy loops them over the table keys.
 */
#include "wyboczenie_slupa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace stepped {

namespace {

// Beam elements couple the degrees of freedom of neighbouring nodes only:
// every matrix here is banded with this half-bandwidth.
constexpr int PASMO = 3;

// A symmetric band matrix, kept whole (row-major) for clarity.
struct Macierz {
    // Stored as a full n by n matrix, but the routines below only read and write entries within
    // PASMO of the diagonal.
    int n = 0;
    std::vector<double> a;
    explicit Macierz(int n_) : n(n_), a(static_cast<size_t>(n_) * n_, 0.0) {}
    double& operator()(int i, int j) { return a[static_cast<size_t>(i) * n + j]; }
    double operator()(int i, int j) const { return a[static_cast<size_t>(i) * n + j]; }
};

// Product m x over the band only. This is exact here because each element spans four consecutive
// degrees of freedom, so entries farther than 3 from the diagonal stay zero.
std::vector<double> razy(const Macierz& m, const std::vector<double>& x) {
    std::vector<double> y(m.n, 0.0);
    for (int i = 0; i < m.n; ++i) {
        double s = 0;
        for (int j = std::max(0, i - PASMO); j <= std::min(m.n - 1, i + PASMO); ++j) s += m(i, j) * x[j];
        y[i] = s;
    }
    return y;
}

double iloczyn(const std::vector<double>& x, const std::vector<double>& y) {
    double s = 0;
    for (size_t i = 0; i < x.size(); ++i) s += x[i] * y[i];
    return s;
}

// Cholesky factor in place (lower triangle); false when not positive definite.
bool cholesky(Macierz& m) {
    // The factor of a band matrix keeps the same band, so only rows j+1 to j+PASMO are updated;
    // the upper triangle is left stale and is never read.
    for (int j = 0; j < m.n; ++j) {
        double d = m(j, j);
        for (int k = std::max(0, j - PASMO); k < j; ++k) d -= m(j, k) * m(j, k);
        // Written as !(d > 0) so that a NaN pivot also fails.
        if (!(d > 0)) return false;
        d = std::sqrt(d);
        m(j, j) = d;
        for (int i = j + 1; i <= std::min(m.n - 1, j + PASMO); ++i) {
            double s = m(i, j);
            for (int k = std::max(0, i - PASMO); k < j; ++k) s -= m(i, k) * m(j, k);
            m(i, j) = s / d;
        }
    }
    return true;
}

// Solves L L^T x = b with the factor from cholesky: forward substitution with L, then back
// substitution with L^T, read as l(k, i) from the lower triangle.
std::vector<double> rozwiaz(const Macierz& l, std::vector<double> b) {
    const int n = l.n;
    for (int i = 0; i < n; ++i) {
        double s = b[i];
        for (int k = std::max(0, i - PASMO); k < i; ++k) s -= l(i, k) * b[k];
        b[i] = s / l(i, i);
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int k = i + 1; k <= std::min(n - 1, i + PASMO); ++k) s -= l(k, i) * b[k];
        b[i] = s / l(i, i);
    }
    return b;
}

void ustaw(std::string* powod, const char* tekst) {
    if (powod) *powod = tekst;
}

// Which of the two degrees of freedom of an end node (deflection,
// rotation) the end condition holds.
void wiezy(Koniec k, bool& w, bool& fi) {
    // Przegub holds the deflection only, Utwierdzenie_przesuwne the rotation only, Utwierdzenie
    // both, and Wolny neither.
    w = k == Koniec::Przegub || k == Koniec::Utwierdzenie;
    fi = k == Koniec::Utwierdzenie || k == Koniec::Utwierdzenie_przesuwne;
}

}  // namespace

double Mnoznik_krytyczny(const std::vector<Odcinek>& odcinki, Koniec dol, Koniec gora, std::string* powod) {
    return Mnoznik_krytyczny(odcinki, dol, gora, Sprezyny{}, powod);
}

double Mnoznik_krytyczny(const std::vector<Odcinek>& odcinki, Koniec dol, Koniec gora, Sprezyny sprezyny,
                         std::string* powod) {
    // The !(x >= 0) form rejects NaN, and isfinite rejects infinity.
    if (!(sprezyny.dol >= 0) || !(sprezyny.gora >= 0) || !std::isfinite(sprezyny.dol) ||
        !std::isfinite(sprezyny.gora)) {
        ustaw(powod, "a rotational restraint must be finite and not negative");
        return 0;
    }
    int elementy = 0;
    for (const Odcinek& o : odcinki) {
        if (!(o.L > 0) || !(o.EI > 0) || !(o.N >= 0) || o.elementy < 1) {
            ustaw(powod, "a segment needs L > 0, EI > 0, N >= 0 and one element or more");
            return 0;
        }
        elementy += o.elementy;
    }
    // An empty segment list passes the loop above and is caught here.
    if (elementy == 0) {
        ustaw(powod, "no segment");
        return 0;
    }
    // Example: two segments of 32 elements give 65 nodes and 130 degrees of freedom.
    const int wezly = elementy + 1;
    const int n_pelne = 2 * wezly;
    Macierz K(n_pelne), G(n_pelne);
    int e0 = 0;
    for (const Odcinek& o : odcinki) {
        const double h = o.L / o.elementy;
        const double k = o.EI / (h * h * h);
        const double g = o.N / (30 * h);
        const double ke[4][4] = {{12 * k, 6 * h * k, -12 * k, 6 * h * k},
                                 {6 * h * k, 4 * h * h * k, -6 * h * k, 2 * h * h * k},
                                 {-12 * k, -6 * h * k, 12 * k, -6 * h * k},
                                 {6 * h * k, 2 * h * h * k, -6 * h * k, 4 * h * h * k}};
        const double ge[4][4] = {{36 * g, 3 * h * g, -36 * g, 3 * h * g},
                                 {3 * h * g, 4 * h * h * g, -3 * h * g, -h * h * g},
                                 {-36 * g, -3 * h * g, 36 * g, -3 * h * g},
                                 {3 * h * g, -h * h * g, -3 * h * g, 4 * h * h * g}};
        for (int e = 0; e < o.elementy; ++e) {
            // Element e0+e joins nodes e0+e and e0+e+1. Its four degrees of freedom start at
            // 2(e0+e), so neighbouring elements add at the shared node, across segment boundaries
            // too.
            const int d = 2 * (e0 + e);
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    K(d + i, d + j) += ke[i][j];
                    G(d + i, d + j) += ge[i][j];
                }
        }
        e0 += o.elementy;
    }

    // Index 1 is the base rotation and n_pelne-1 the top rotation. A spring on a held rotation is
    // dropped with that degree of freedom.
    K(1, 1) += sprezyny.dol;
    K(n_pelne - 1, n_pelne - 1) += sprezyny.gora;

    // Drop the held degrees of freedom.
    std::vector<bool> trzymany(n_pelne, false);
    bool w, fi;
    wiezy(dol, w, fi);
    trzymany[0] = w;
    trzymany[1] = fi;
    wiezy(gora, w, fi);
    trzymany[n_pelne - 2] = w;
    trzymany[n_pelne - 1] = fi;
    std::vector<int> wolne;
    for (int i = 0; i < n_pelne; ++i)
        if (!trzymany[i]) wolne.push_back(i);
    // Example: a clamped base and a pinned top hold indices 0, 1 and n_pelne-2, leaving n =
    // n_pelne-3.
    const int n = static_cast<int>(wolne.size());
    Macierz k(n), g(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            k(i, j) = K(wolne[i], wolne[j]);
            g(i, j) = G(wolne[i], wolne[j]);
        }
    if (!cholesky(k)) {
        ustaw(powod, "the column is a mechanism: its stiffness matrix is singular");
        return 0;
    }

    // Inverse iteration: the largest eigenvalue of K^-1 Kg is 1 / lambda_min.
    std::vector<double> x(n);
    // The start vector varies with the index, so it is not uniform.
    for (int i = 0; i < n; ++i) x[i] = 1.0 + 0.37 * i / n;
    double lambda = 0;
    for (int it = 0; it < 20000; ++it) {
        std::vector<double> y = razy(g, x);
        // Kg is all zero when every N is 0, so Kg x vanishes.
        if (!(iloczyn(y, y) > 0)) {
            ustaw(powod, "no segment is compressed");
            return 0;
        }
        std::vector<double> z = rozwiaz(k, y);
        const std::vector<double> gz = razy(g, z);
        const double licznik = iloczyn(z, y);     // z' K z
        const double mianownik = iloczyn(z, gz);  // z' Kg z
        if (!(mianownik > 0)) {
            ustaw(powod, "no segment is compressed");
            return 0;
        }
        // Rayleigh quotient of z. The numerator z'y equals z'Kz because K z = y.
        const double nowa = licznik / mianownik;
        const double norma = std::sqrt(iloczyn(z, z));
        for (int i = 0; i < n; ++i) x[i] = z[i] / norma;
        // Returns after at least five iterations, once the estimate changes by no more than 1e-14
        // relative to itself.
        if (it > 3 && std::fabs(nowa - lambda) <= 1e-14 * nowa) return nowa;
        lambda = nowa;
    }
    ustaw(powod, "the inverse iteration did not converge");
    return 0;
}

double Mi_preta(Koniec dol, Koniec gora) {
    std::string powod;
    // A single unit member (L = EI = N = 1) in 48 elements gives P = pi^2/mu^2. For example,
    // pinned at both ends, P is near pi^2 and mu near 1.
    const double P = Mnoznik_krytyczny({{1.0, 1.0, 1.0, 48}}, dol, gora, &powod);
    if (!(P > 0)) throw std::runtime_error(powod);
    return std::numbers::pi / std::sqrt(P);
}

double Mi_dolnego(Gora gora, Obciazenie obc, double g, double r) {
    const double L_l = 1.0, EI_l = 1.0;
    const Odcinek dolny{L_l, EI_l, 1.0, 32};
    // The upper segment is g times as long and r times as stiff. It is compressed only when the
    // load is at the top; with the load at the step, only the lower segment carries N = 1.
    const Odcinek gorny{g * L_l, r * EI_l, obc == Obciazenie::Na_glowicy ? 1.0 : 0.0, 32};
    std::string powod;
    const double P = Mnoznik_krytyczny({dolny, gorny}, Koniec::Utwierdzenie,
                                       gora == Gora::A ? Koniec::Przegub : Koniec::Utwierdzenie, &powod);
    if (!(P > 0)) throw std::runtime_error(powod);
    // Solves P = pi^2 EI_l / (mu L_l)^2 for mu.
    return std::numbers::pi * std::sqrt(EI_l / P) / L_l;
}

std::string Tekst_tablicy() {
    std::string t;
    // The loop order sets the blocks A mu_a, A mu_b, B mu_a, B mu_b. Each r key gives one line of
    // 15 g values.
    for (Gora gora : {Gora::A, Gora::B})
        for (Obciazenie obc : {Obciazenie::Na_uskoku, Obciazenie::Na_glowicy})
            for (double r : KLUCZE_J) {
                std::string wiersz;
                for (double g : KLUCZE_L) {
                    char bufor[32];
                    // A throw from Mi_dolnego passes straight out, so no partial text is ever
                    // returned.
                    std::snprintf(bufor, sizeof bufor, "%.4f", Mi_dolnego(gora, obc, g, r));
                    if (!wiersz.empty()) wiersz += ' ';
                    wiersz += bufor;
                }
                t += wiersz + "\r\n";
            }
    return t;
}

}  // namespace stepped
