#include "solver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace beam {

double dziesietnie(float v) {
    if (!std::isfinite(v)) return v;
    char t[32];
    const auto k = std::to_chars(t, t + sizeof t, v);
    double d = v;
    std::from_chars(t, k.ptr, d);
    return d;
}

namespace {

constexpr int MAX_DOF = 2 * MAX_WEZLOW;

// The fixed-end quantities of one span: left-end shear, right-end shear
// and the two end-moment terms (TA the left fixed-end moment, TB the right
// one with its sign reversed).
struct Sumy {
    double VA = 0, VB = 0, TA = 0, TB = 0;
    // Forces and moments standing exactly on the span's left or right
    // node: they act on the node, so the span's end stations show the
    // values just inside the span.
    double P_lewy = 0, P_prawy = 0, M_lewy = 0, M_prawy = 0;
};

// One load's part on a span, enough to give its simple-beam moment M0 and
// its resultant Q between the left node and any point x of the span.
struct Czesc {
    enum Typ { Ciagle, Sila, Moment } typ = Ciagle;
    double xa = 0, xb = 0, p1 = 0, D = 0, s = 0;  // distributed part
    double a = 0, P = 0, Mk = 0;                  // force or moment at a
    double RA = 0, RB = 0, W = 0;                 // simple-beam reactions, resultant
};

constexpr int MAX_CZESCI = MAX_OBC_CIAGLYCH + MAX_SIL + MAX_MOMENTOW;

// Adds the piece's M0(x) and Q(x) on a span of length L. At the point of a
// force or moment, `lewa` takes the value just left of it, else just right.
void wklad(const Czesc& k, double L, double x, bool lewa, double& M0, double& Q) {
    switch (k.typ) {
        case Czesc::Ciagle:
            if (x <= k.xa) {
                M0 += k.RA * x;
            } else if (x >= k.xb) {
                M0 += k.RB * (L - x);
                Q += k.W;
            } else {
                const double t = x - k.xa;
                const double q = k.p1 + k.D * t / k.s;
                M0 += k.RA * x - (2 * k.p1 + q) * t * t / 6;
                Q += t * (k.p1 + q) / 2;
            }
            break;
        case Czesc::Sila:
            if (lewa ? x <= k.a : x < k.a) {
                M0 += k.RA * x;
            } else {
                M0 += k.RB * (L - x);
                Q += k.P;
            }
            break;
        case Czesc::Moment:
            if (lewa ? x <= k.a : x < k.a) M0 += -k.Mk * x / L;
            else M0 += k.Mk * (L - x) / L;
            break;
    }
}

// The piece's double integral of its simple-beam moment from the left
// node, G(x) = integral over 0..x of (x - t) M0(t) dt, in closed form. The
// load is written with step functions <x - c>^n (0 left of c), so the jump
// of a point moment and the kink of a force are integrated exactly.
double calka_podwojna(const Czesc& k, double L, double x) {
    const double x3 = x * x * x;
    switch (k.typ) {
        case Czesc::Ciagle: {
            // q = p1 <x - xa>^0 + D/s <x - xa> - p1 <x - xb>^0 - D/s <x - xb>
            // - D <x - xb>^0; a load <x - c>^n gives -<x - c>^(n+4) / ((n+1)..(n+4)).
            const double ra = x > k.xa ? x - k.xa : 0, rb = x > k.xb ? x - k.xb : 0;
            const double ra4 = ra * ra * ra * ra, rb4 = rb * rb * rb * rb;
            const double g = k.p1 * (ra4 - rb4) / 24 + k.D / k.s * (ra4 * ra - rb4 * rb) / 120 - k.D * rb4 / 24;
            return k.RA * x3 / 6 - g;
        }
        case Czesc::Sila: {
            // M0 = RA x - P <x - a>
            const double r = x > k.a ? x - k.a : 0;
            return (k.RA * x3 - k.P * r * r * r) / 6;
        }
        case Czesc::Moment: {
            // M0 = -Mk x / L + Mk <x - a>^0
            const double r = x > k.a ? x - k.a : 0;
            return -k.Mk * x3 / (6 * L) + k.Mk * r * r / 2;
        }
    }
    return 0;
}

// The least value of f on [a, b] by golden-section search (f smooth and
// of one minimum there, as a deflection line between two neighbouring
// points around its sampled extreme is). 24 steps narrow [a, b] 1e5
// times; the value found then differs from the least by f'' / 2 times
// the square of what is left, far below the printed precision.
template <class Funkcja>
double najmniejsza(Funkcja f, double a, double b, double& x_min) {
    constexpr double z = 0.6180339887498949;
    double c = b - z * (b - a), d = a + z * (b - a);
    double fc = f(c), fd = f(d);
    double m = f(a);
    x_min = a;
    auto wez = [&](double x, double v) {
        if (v < m) m = v, x_min = x;
    };
    wez(b, f(b));
    wez(c, fc);
    wez(d, fd);
    for (int i = 0; i < 24; ++i) {
        if (fc <= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - z * (b - a);
            fc = f(c);
            wez(c, fc);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + z * (b - a);
            fd = f(d);
            wez(d, fd);
        }
    }
    return m;
}

// The roots t in [0, h] of a0 + a1 t + a2 t^2; returns how many (0..2).
int pierwiastki(double a0, double a1, double a2, double h, double t[2]) {
    int ile = 0;
    auto dodaj_t = [&](double v) {
        if (v >= 0 && v <= h && std::isfinite(v)) t[ile++] = v;
    };
    if (a2 == 0) {
        if (a1 != 0) dodaj_t(-a0 / a1);
        return ile;
    }
    const double delta = a1 * a1 - 4 * a2 * a0;
    if (delta < 0) return 0;
    const double q = -0.5 * (a1 + std::copysign(std::sqrt(delta), a1));
    if (q == 0) {
        dodaj_t(0);
        return ile;
    }
    dodaj_t(q / a2);
    if (delta > 0) dodaj_t(a0 / q);
    return ile;
}

void dodaj(Sumy& s, double L, double R0A, double W, double TA, double TB) {
    const double VA = R0A + (TA + TB) / L;
    s.VA += VA;
    s.VB += W - VA;
    s.TA += TA;
    s.TB += TB;
}

// A load given by position belongs to the first span (from the left) with
// xL <= pos <= xR: a load exactly over an inner node goes to the span on
// its left, once.
bool nalezy_do_przesla(double pos, double xL, double xR, int e) {
    return pos >= xL && pos <= xR && (e == 1 || pos > xL);
}

bool skonczona(double v) { return std::isfinite(v); }

// Gauss-Jordan inversion in place of the row-major n x n matrix A, without
// row exchanges (the restrained stiffness matrix of a carried beam is
// positive definite). A pivot that has lost nearly all of its row's
// diagonal marks a matrix singular in working precision.
bool odwroc(double* A, int n) {
    double przekatna[MAX_DOF];
    for (int p = 0; p < n; ++p) przekatna[p] = std::fabs(A[p * n + p]);
    for (int p = 0; p < n; ++p) {
        const double piv = A[p * n + p];
        if (!skonczona(piv) || !(std::fabs(piv) > 1e-10 * przekatna[p])) return false;
        A[p * n + p] = 1;
        for (int j = 0; j < n; ++j) A[p * n + j] /= piv;
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            const double f = A[r * n + p];
            if (f == 0) continue;
            A[r * n + p] = 0;
            for (int j = 0; j < n; ++j) A[r * n + j] -= f * A[p * n + j];
        }
    }
    for (int i = 0; i < n * n; ++i)
        if (!skonczona(A[i])) return false;
    return true;
}

}  // namespace

bool Odwroc_macierz(std::vector<double>& A, int n) {
    if (n < 1 || n > MAX_DOF || A.size() != static_cast<size_t>(n * n)) return false;
    return odwroc(A.data(), n);
}

bool Belka_podparta(const Belka& b) {
    const int wezly = b.Liczba_przesel + 1;
    int podpory = 0;
    for (int i = 1; i <= wezly && i <= 6; ++i) {
        const int k = b.Kody_wezlow[i];
        if (k == WEZEL_PELNY) return true;
        if (k == WEZEL_UGIECIE) ++podpory;
    }
    return podpory >= 2;
}

namespace {

// The dimensions the solver is sized for, the node codes, the span lengths
// and the stiffness: what must hold before anything is summed.
Stan_rozwiazania sprawdz_belke(const Belka& b, double& EI) {
    const int n = b.Liczba_przesel;
    if (n < 1 || n > 5) return Stan_rozwiazania::Zle_wezly;
    const int N = b.Liczba_odcinkow;
    if (N < 2 || N > MAX_STACJI - 1 || N % 2 != 0) return Stan_rozwiazania::Zle_wezly;
    for (int i = 1; i <= n + 1; ++i) {
        const int k = b.Kody_wezlow[i];
        if (k != WEZEL_WOLNY && k != WEZEL_UGIECIE && k != WEZEL_OBROT && k != WEZEL_PELNY)
            return Stan_rozwiazania::Zle_wezly;
    }
    for (int e = 1; e <= n; ++e) {
        const double L = static_cast<double>(b.Polozenia_wezlow[e + 1]) - b.Polozenia_wezlow[e];
        if (!(L > 0) || !skonczona(L)) return Stan_rozwiazania::Zerowe_przeslo;
    }
    EI = dziesietnie(b.J_belki) * b.E_belki * 0.0001;  // kNm2
    if (!(EI > 0) || !skonczona(EI)) return Stan_rozwiazania::Zerowa_sztywnosc;
    if (!Belka_podparta(b)) return Stan_rozwiazania::Niepodparta;
    return Stan_rozwiazania::OK;
}

// One span's loads as pieces, with the fixed-end sums they give.
struct Przeslo {
    double xL = 0, xR = 0, L = 0;
    Sumy S;
    Czesc cz[MAX_CZESCI];
    int ile = 0;
};

// Distributed loads: the part on the span as a uniform load p1 plus a
// triangle rising from 0 at xa to p2 - p1 at xb.
void obciazenia_ciagle(const Belka& b, bool charakterystyczne, Przeslo& p) {
    const double xL = p.xL, xR = p.xR, L = p.L;
    for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i) {
        const double a = b.Obc_a[i], bk = b.Obc_b[i];
        const double wsp = charakterystyczne ? 1 : dziesietnie(b.Obc_wsp[i]);
        const double qa = wsp * dziesietnie(b.Obc_qa[i]);
        const double qb = wsp * dziesietnie(b.Obc_qb[i]);
        if (!(bk > a)) continue;  // of no length (or reversed): carries nothing
        double xa, p1;
        if (a < xL) {
            if (bk <= xL) continue;
            xa = 0;
            p1 = qa + (xL - a) * (qb - qa) / (bk - a);
        } else if (a == xL) {
            xa = 0;
            p1 = qa;
        } else {
            if (!(a < xR)) continue;
            xa = a - xL;
            p1 = qa;
        }
        double xb, p2;
        if (bk <= xR) {
            xb = bk - xL;
            p2 = qb;
        } else {
            xb = L;
            p2 = qa + (xR - a) * (qb - qa) / (bk - a);
        }
        const double s = xb - xa;
        if (!(s > 0)) continue;

        const double Wu = p1 * s;
        const double ac = xa + s / 2, bc = L - xb + s / 2;
        const double Nu = Wu * ac * bc / L;
        const double TAu = Nu * (bc / L - s * s * (2 / ac - 1 / bc) / (12 * L));
        const double TBu = -Nu * (ac / L - s * s * (2 / bc - 1 / ac) / (12 * L));

        const double D = p2 - p1;
        const double Wt = D * s / 2;
        const double at = xa + 2 * s / 3, bt = L - at;
        const double al = at / L, be = bt / L, ro = s / (3 * L);
        const double la = 0.2 * ro * ro * ro / (al * be);
        const double mu = 0.5 * ro * ro / (al * be);
        const double Pt = Wt * at * bt / L;
        const double TAt = Pt * (be - mu * (3 * be - 1) - la);
        const double TBt = -Pt * (al - mu * (3 * al - 1) + la);

        const double R0A = Wu * bc / L + Wt * be;
        const double W = (p1 + D / 2) * s;
        dodaj(p.S, L, R0A, W, TAu + TAt, TBu + TBt);

        // The reactions come from the two parts, so a load whose ends are
        // of opposite sign counts at the stations as in the end forces.
        Czesc& k = p.cz[p.ile++];
        k = {};
        k.typ = Czesc::Ciagle;
        k.xa = xa;
        k.xb = xb;
        k.p1 = p1;
        k.D = D;
        k.s = s;
        k.W = W;
        k.RA = R0A;
        k.RB = W - R0A;
    }
}

// Point forces, and point moments (positive: the moment rises by Mk
// across its point).
void obciazenia_skupione(const Belka& b, bool charakterystyczne, int e, Przeslo& p) {
    const double xL = p.xL, xR = p.xR, L = p.L;
    for (int i = 1; i <= b.Liczba_sil; ++i) {
        const double pos = b.Sila_a[i];
        if (!nalezy_do_przesla(pos, xL, xR, e)) continue;
        const double P = (charakterystyczne ? 1 : dziesietnie(b.Sila_wsp[i])) * dziesietnie(b.Sila_P[i]);
        const double a = pos - xL, bl = L - a;
        if (pos == xL) p.S.P_lewy += P;
        if (pos == xR) p.S.P_prawy += P;
        dodaj(p.S, L, P * bl / L, P, P * a * bl * bl / (L * L), -P * a * a * bl / (L * L));
        Czesc& k = p.cz[p.ile++];
        k = {};
        k.typ = Czesc::Sila;
        k.a = a;
        k.P = P;
        k.RA = P * bl / L;
        k.RB = P * a / L;
    }
    for (int i = 1; i <= b.Liczba_momentow; ++i) {
        const double pos = b.Mom_a[i];
        if (!nalezy_do_przesla(pos, xL, xR, e)) continue;
        const double Mk = (charakterystyczne ? 1 : dziesietnie(b.Mom_wsp[i])) * dziesietnie(b.Mom_M[i]);
        const double a = pos - xL;
        const double al = a / L, be = (L - a) / L;
        if (pos == xL) p.S.M_lewy += Mk;
        if (pos == xR) p.S.M_prawy += Mk;
        dodaj(p.S, L, -Mk / L, 0, (3 * be - 2) * be * Mk, (3 * al - 2) * al * Mk);
        Czesc& k = p.cz[p.ile++];
        k = {};
        k.typ = Czesc::Moment;
        k.a = a;
        k.Mk = Mk;
    }
}

// The stiffness equations K u = F of the beam's nodes (deflection 2i - 1
// and rotation 2i of node i, counted from 1).
struct Uklad {
    double K[MAX_DOF + 1][MAX_DOF + 1] = {};
    double F[MAX_DOF + 1] = {};
};

void dodaj_przeslo(Uklad& u, int e, double EI, const Przeslo& p) {
    const double L = p.L;
    const int d0 = 2 * e - 2;
    u.F[d0 + 1] -= p.S.VA;
    u.F[d0 + 2] += p.S.TA;
    u.F[d0 + 3] -= p.S.VB;
    u.F[d0 + 4] += p.S.TB;
    const double k[5][5] = {
        {0, 0, 0, 0, 0},
        {0, 12 / (L * L * L), -6 / (L * L), -12 / (L * L * L), -6 / (L * L)},
        {0, -6 / (L * L), 4 / L, 6 / (L * L), 2 / L},
        {0, -12 / (L * L * L), 6 / (L * L), 12 / (L * L * L), 6 / (L * L)},
        {0, -6 / (L * L), 2 / L, 6 / (L * L), 4 / L},
    };
    for (int r = 1; r <= 4; ++r)
        for (int s = 1; s <= 4; ++s) u.K[d0 + r][d0 + s] += EI * k[r][s];
}

// A restrained degree of freedom keeps its row and column as 1 on the
// diagonal, with nothing on its right-hand side.
void utwierdz(Uklad& u, const Belka& b, int ndof) {
    for (int i = 1; i <= b.Liczba_przesel + 1; ++i) {
        const int kod = b.Kody_wezlow[i];
        int stopnie[2], ile = 0;
        if (kod == WEZEL_UGIECIE || kod == WEZEL_PELNY) stopnie[ile++] = 2 * i - 1;
        if (kod == WEZEL_OBROT || kod == WEZEL_PELNY) stopnie[ile++] = 2 * i;
        for (int q = 0; q < ile; ++q) {
            const int d = stopnie[q];
            for (int r = 1; r <= ndof; ++r) u.K[r][d] = u.K[d][r] = 0;
            u.K[d][d] = 1;
            u.F[d] = 0;
        }
    }
}

// u = K^-1 F; false where K is singular.
bool rozwiaz_uklad(const Uklad& uk, int ndof, double u[MAX_DOF + 1]) {
    double A[MAX_DOF * MAX_DOF];
    for (int r = 1; r <= ndof; ++r)
        for (int j = 1; j <= ndof; ++j) A[(r - 1) * ndof + (j - 1)] = uk.K[r][j];
    if (!odwroc(A, ndof)) return false;
    for (int p = 1; p <= ndof; ++p) {
        double s = 0;
        for (int j = 1; j <= ndof; ++j) s += A[(p - 1) * ndof + (j - 1)] * uk.F[j];
        u[p] = s;
    }
    return true;
}

// A span with its end moments and left-end shear known.
struct Sily_przesla {
    const Przeslo& p;
    double Ml, Mp, Vl;

    // The moment and shear at x: just left of a force or moment standing
    // there (lewa) or just right of it.
    void stan(double x, bool lewa, double& M, double& V) const {
        double M0 = 0, Q = 0;
        for (int i = 0; i < p.ile; ++i) wklad(p.cz[i], p.L, x, lewa, M0, Q);
        M = M0 + Ml * (p.L - x) / p.L + Mp * x / p.L;
        V = Vl - Q;
    }
};

// The points of the span where the diagrams break or are extreme, with the
// values either side of each.
void punkty_obciazen(Belka& b, int e, const Sily_przesla& s) {
    const Przeslo& p = s.p;
    const double L = p.L;
    int ile_punktow = 0;
    auto punkt = [&](double x) {
        auto& q = b.Punkty_obciazen[e][ile_punktow++];
        q.x = x;
        s.stan(x, true, q.M_lewy, q.V_lewy);
        s.stan(x, false, q.M_prawy, q.V_prawy);
    };
    // Breaks of the load inside the span: forces, moments and the ends of
    // the distributed parts. Between two neighbouring breaks the intensity
    // is linear, the shear at most quadratic.
    double przerwy[2 * MAX_CZESCI + 2];
    int ile_przerw = 0;
    przerwy[ile_przerw++] = 0;
    przerwy[ile_przerw++] = L;
    for (int j = 0; j < p.ile; ++j) {
        const Czesc& k = p.cz[j];
        if (k.typ == Czesc::Ciagle) {
            for (double x : {k.xa, k.xb})
                if (x > 0 && x < L) {
                    punkt(x);
                    przerwy[ile_przerw++] = x;
                }
        } else if (k.a > 0 && k.a < L) {
            punkt(k.a);
            przerwy[ile_przerw++] = k.a;
        }
    }
    std::sort(przerwy, przerwy + ile_przerw);
    ile_przerw = static_cast<int>(std::unique(przerwy, przerwy + ile_przerw) - przerwy);
    for (int i = 0; i + 1 < ile_przerw; ++i) {
        const double x0 = przerwy[i], h = przerwy[i + 1] - x0;
        if (!(h > 0)) continue;
        double q0 = 0, q1 = 0;
        for (int j = 0; j < p.ile; ++j) {
            const Czesc& k = p.cz[j];
            if (k.typ != Czesc::Ciagle || k.xa > x0 || k.xb < x0 + h) continue;
            q0 += k.p1 + k.D * (x0 - k.xa) / k.s;
            q1 += k.p1 + k.D * (x0 + h - k.xa) / k.s;
        }
        if (q0 == 0 && q1 == 0) continue;
        double M0, V0;
        s.stan(x0, false, M0, V0);
        // V(x0 + t) = V0 - q0 t - (q1 - q0) t^2 / (2h): the moment is
        // extreme where it passes through 0.
        double t[2];
        const int ile = pierwiastki(V0, -q0, -(q1 - q0) / (2 * h), h, t);
        for (int r = 0; r < ile; ++r)
            if (t[r] > 0 && t[r] < h) punkt(x0 + t[r]);
        // The shear is extreme where the intensity changes its sign.
        if ((q0 < 0 && q1 > 0) || (q0 > 0 && q1 < 0)) punkt(x0 + h * q0 / (q0 - q1));
    }
    b.Liczba_punktow_obciazen[e] = static_cast<int16>(ile_punktow);
}

// The deflections at every second station and the span's extremes.
// w(x) = chord through w1 and w2 + the deflection of a simple beam of the
// span under M(x) / EI: G(x) - x / L G(L), with G the double integral of
// M from the left node.
bool ugiecia_przesla(Belka& b, int e, const Sily_przesla& s, double EI, double w1, double w2) {
    const Przeslo& p = s.p;
    const double L = p.L, Ml = s.Ml, Mp = s.Mp;
    const int N = b.Liczba_odcinkow;
    const double dx = L / N;
    auto G = [&](double x) {
        double g = Ml * x * x / 2 + (Mp - Ml) * x * x * x / (6 * L);
        for (int i = 0; i < p.ile; ++i) g += calka_podwojna(p.cz[i], L, x);
        return g;
    };
    const double GL = G(L);
    auto ugiecie = [&](double x) { return w1 + (w2 - w1) * x / L + (G(x) - x / L * GL) / EI; };
    const int P = N / 2 + 1;
    auto& wp = b.Ugiecia_w_punktach;
    wp[1][e] = w1;
    for (int j = 2; j < P; ++j) wp[j][e] = ugiecie((2 * j - 2) * dx);
    wp[P][e] = w2;
    // The extremes lie between the neighbours of the sampled ones.
    int jmin = 1, jmax = 1;
    for (int j = 2; j <= P; ++j) {
        if (wp[j][e] < wp[jmin][e]) jmin = j;
        if (wp[j][e] > wp[jmax][e]) jmax = j;
    }
    auto przedzial = [&](int j, double& xa, double& xb) {
        xa = (2 * std::max(j - 1, 1) - 2) * dx;
        xb = j + 1 >= P ? L : (2 * (j + 1) - 2) * dx;
    };
    double xa, xb, x_min, x_max;
    auto x_punktu = [&](int j) { return j >= P ? L : (2 * j - 2) * dx; };
    przedzial(jmin, xa, xb);
    double wmin = najmniejsza(ugiecie, xa, xb, x_min);
    if (!(wmin < wp[jmin][e])) wmin = wp[jmin][e], x_min = x_punktu(jmin);
    przedzial(jmax, xa, xb);
    double wmax = -najmniejsza([&](double x) { return -ugiecie(x); }, xa, xb, x_max);
    if (!(wmax > wp[jmax][e])) wmax = wp[jmax][e], x_max = x_punktu(jmax);
    b.Ugiecia_ekstr[1][e] = wmin;
    b.Ugiecia_ekstr[2][e] = wmax;
    b.Ugiecia_ekstr_x[1][e] = x_min;
    b.Ugiecia_ekstr_x[2][e] = x_max;
    return skonczona(wmin) && skonczona(wmax);
}

}  // namespace

Stan_rozwiazania Rozwiaz_belke(Belka& b) {
    double EI = 0;
    if (const auto stan = sprawdz_belke(b, EI); stan != Stan_rozwiazania::OK) return stan;
    const int n = b.Liczba_przesel;
    const int N = b.Liczba_odcinkow;
    const bool charakterystyczne = b.Przypadek_obciazenia == 0;
    const int ndof = 2 * (n + 1);

    static thread_local Przeslo przesla[MAX_PRZESEL + 1];
    static thread_local Uklad uklad;
    uklad = {};
    for (int i = 1; i <= n + 1; ++i) b.Reakcje[i] = 0;

    auto& Mst = b.Momenty_w_punktach;
    auto& Tst = b.Tnace_w_punktach;  // the cumulative load Q until the end forces are known

    for (int e = 1; e <= n; ++e) {
        Przeslo& p = przesla[e];
        p.xL = b.Polozenia_wezlow[e];
        p.xR = b.Polozenia_wezlow[e + 1];
        p.L = p.xR - p.xL;
        p.S = {};
        p.ile = 0;
        obciazenia_ciagle(b, charakterystyczne, p);
        obciazenia_skupione(b, charakterystyczne, e, p);

        // Simple-beam moment and cumulative load at the stations; a
        // station exactly at a force or moment takes the value left of it.
        const double dx = p.L / N;
        for (int c = 1; c <= N + 1; ++c) Mst[c][e] = Tst[c][e] = 0;
        for (int c = 2; c <= N; ++c) {
            const double x = (c - 1) * dx;
            for (int j = 0; j < p.ile; ++j) wklad(p.cz[j], p.L, x, true, Mst[c][e], Tst[c][e]);
        }
        dodaj_przeslo(uklad, e, EI, p);
    }

    utwierdz(uklad, b, ndof);
    double u[MAX_DOF + 1] = {};
    if (!rozwiaz_uklad(uklad, ndof, u)) return Stan_rozwiazania::Osobliwa;

    for (int e = 1; e <= n; ++e) {
        const Przeslo& p = przesla[e];
        const double L = p.L;
        const double dx = L / N;
        const Sumy& S = p.S;
        const double w1 = u[2 * e - 1], t1 = u[2 * e], w2 = u[2 * e + 1], t2 = u[2 * e + 2];
        const double L2 = L * L, L3 = L2 * L;
        const double Ml = EI * (-6 * w1 / L2 + 4 * t1 / L + 6 * w2 / L2 + 2 * t2 / L) - S.TA;
        const double Mp = -EI * (-6 * w1 / L2 + 2 * t1 / L + 6 * w2 / L2 + 4 * t2 / L) + S.TB;
        const double Z = EI * (12 * w1 / L3 - 6 * t1 / L2 - 12 * w2 / L3 - 6 * t2 / L2);
        const double Vl = Z + S.VA, Vp = Z - S.VB;
        b.Momenty_wezlowe[e] = Ml;
        if (e == n) b.Momenty_wezlowe[n + 1] = Mp;
        b.Reakcje[e] += Vl;
        b.Reakcje[e + 1] -= Vp;

        const Sily_przesla sily{p, Ml, Mp, Vl};
        punkty_obciazen(b, e, sily);

        for (int c = 1; c <= N + 1; ++c) {
            double M, V;
            if (c == 1) {
                M = Ml + S.M_lewy;
                V = Vl - S.P_lewy;
            } else if (c == N + 1) {
                M = Mp - S.M_prawy;
                V = Vp + S.P_prawy;
            } else {
                const double x = (c - 1) * dx;
                M = Mst[c][e] + Ml * (L - x) / L + Mp * x / L;
                V = Vl - Tst[c][e];
            }
            Mst[c][e] = M;
            Tst[c][e] = V;
            if (!skonczona(M) || !skonczona(V)) return Stan_rozwiazania::Nieskonczony;
        }

        if (charakterystyczne && !ugiecia_przesla(b, e, sily, EI, w1, w2)) return Stan_rozwiazania::Nieskonczony;
    }
    for (int i = 1; i <= n + 1; ++i)
        if (!skonczona(b.Reakcje[i]) || !skonczona(b.Momenty_wezlowe[i])) return Stan_rozwiazania::Nieskonczony;
    return Stan_rozwiazania::OK;
}

}  // namespace beam
