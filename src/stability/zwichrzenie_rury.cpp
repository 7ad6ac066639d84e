/*
 * Lateral-torsional buckling of a rectangular tube for the member check. Zwichrzenie_rury first
 * resets the results to no buckling, then returns at once for a tube that Rura_zwichrzenie does
 * not pick. For a picked tube it takes the unrestrained length of the loading scheme, I_t from the
 * section dimensions and C1 from the end moments and the span load. From these it derives M_cr,
 * the slenderness, Phi_LT and chi_LT, and writes them into Wyniki_el only after every check has
 * passed. Any zero or undefined input stops the run through Zatrzymaj_sprawdzenie and leaves the
 * reset values in place.
 */
#include "stability/zwichrzenie_rury.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/port.h"
#include "core/sloty_sil.h"
#include "core/wyniki_elementu.h"
#include "stability/element.h"

namespace stability {

namespace {

namespace sily = core::sloty::sily;

// Smaller moments count as absent when C1 is chosen.
constexpr float OBECNY = 0.01f;  // a moment counts from 0.01 kNm
bool obecny(float M) { return std::fabs(M) >= OBECNY; }
bool dodatnia(double v) { return std::isfinite(v) && v > 0; }

bool Zatrzymaj(core::Model& m, core::Port& port, const std::string& pl, const std::string& en) {
    return Zatrzymaj_sprawdzenie(m, port, pl, en, "długości elementu", "the member lengths");
}

}  // namespace

double Stala_skrecania_rury(const core::Wymiary_przekroju& w) {
    const double h = w.Wym_h, b = w.Wym_b, t = w.Wym_tf, r = w.Wym_r;
    const double a = t / 2 + r;  // centre-line radius of a corner
    const double Hs = h - t - 2 * a, Bs = b - t - 2 * a;
    // Written as negated comparisons so that NaN dimensions also give 0.
    if (!(t > 0) || !(r >= 0) || !(Hs >= 0) || !(Bs >= 0)) return 0;
    const double pi = std::numbers::pi;
    // The centre-line rectangle less the four corner cut-offs, a² − πa²/4 each; the perimeter is
    // the straight runs plus one full circle of radius a. For h=200, b=100, t=10, r=0: a=5,
    // A_m≈17078.5, p≈551.4, I_t≈2116 cm4 (÷1e4 turns mm4 into cm4).
    const double Am = (h - t) * (b - t) - (4 - pi) * a * a;  // mm2
    const double p = 2 * (Hs + Bs) + 2 * pi * a;             // mm
    return 4 * Am * Am * t / p / 1e4;
}

double Wspolczynnik_C1(int16_t rodzaj, float M1, float M2, float Ms) {
    const bool konce = obecny(M1) || obecny(M2);
    // With a span moment, end moments make the factor fall back to 1.0.
    if ((rodzaj == 1 || rodzaj == 2) && obecny(Ms)) {
        if (!konce) return rodzaj == 1 ? 1.13 : 1.35;
        return 1.0;
    }
    if (!konce) return 1.0;
    // The ratio is the smaller end moment over the larger, keeping its sign, and its denominator
    // is nonzero because one end is present. For M1=10, M2=−20: psi=−0.5, so 1.88+0.70+0.13=2.71,
    // capped to 2.7.
    const double psi = std::fabs(M2) >= std::fabs(M1) ? double(M1) / M2 : double(M2) / M1;
    return std::min(1.88 - 1.40 * psi + 0.52 * psi * psi, 2.7);
}

double Moment_krytyczny_rury(double C1, double L, double Jz, double It) {
    // N mm from mm and cm4 (1e4 mm4), then kNm
    const double EJz = MODUL_E * Jz * 1e4, GIt = MODUL_G * It * 1e4;
    return C1 * std::numbers::pi / L * std::sqrt(EJz * GIt) * 1e-6;
}

double Fi_LT_rury(double l) { return 0.5 * (1 + ALFA_LT_RURY * (l - LAMBDA_LT_0) + l * l); }

float Chi_LT_rury(double l) {
    if (l <= LAMBDA_LT_0) return 1.0f;
    const double fi = Fi_LT_rury(l);
    // Capped at 1 as the curve requires.
    const double chi = 1.0 / (fi + std::sqrt(fi * fi - l * l));
    return static_cast<float>(std::min(chi, 1.0));
}

float Dlugosc_zwichrzenia_rury(const core::Model& m, int s) {
    // Any scheme other than 2 and 3 takes Lzcr.
    if (s == 2) return m.Lycr;
    if (s == 3) return m.Wyboczenie.Dlugosc_wybocz[1];
    return m.Lzcr;
}

void Bez_zwichrzenia_rury(core::Model& m) {
    m.Wyniki_el->Chi_LT = 1.0f;
    m.Wyniki_el->M_cr = 0;
    m.Wyniki_el->Wsp_C1 = 0;
    m.Wyniki_el->Dlugosc_LT = 0;
    m.Wyniki_el->It_rury = 0;
    m.Wyniki_el->Smuklosc_LT_rury = 0;
    m.Wyniki_el->Fi_LT_rury = 0;
}

bool Zwichrzenie_rury(core::Model& m, core::Port& port, int s, double MyRk) {
    // Resetting first leaves no-buckling results on every early return and on every stop.
    Bez_zwichrzenia_rury(m);
    if (!Rura_zwichrzenie(m)) return true;
    const double L = Dlugosc_zwichrzenia_rury(m, s);
    if (!dodatnia(L))
        return Zatrzymaj(m, port, "długość zwichrzenia rury L", "the lateral-torsional buckling length L of the tube");
    const double It = Stala_skrecania_rury(m.Wymiary);
    const double Jz = m.Wlasciwosci.Jz;
    if (!dodatnia(It) || !dodatnia(Jz))
        return Zatrzymaj(m, port, "moment bezwładności J z lub stała skręcania I t",
                         "the second moment of area J z or the torsion constant I t");
    if (!dodatnia(MyRk)) return Zatrzymaj(m, port, "nośność charakterystyczna M y,Rk", "the resistance M y,Rk");
    const double C1 = Wspolczynnik_C1(m.Charobcy, m.Sily[sily::M_y_a], m.Sily[sily::M_y_b], m.M3y);
    const double Mcr = Moment_krytyczny_rury(C1, L, Jz, It);
    // A non-positive M_cr gives NaN, so the finiteness test below also catches it.
    const double l = dodatnia(Mcr) ? std::sqrt(MyRk / Mcr) : NAN;
    if (!std::isfinite(l)) return Zatrzymaj(m, port, "moment krytyczny M cr", "the elastic critical moment M cr");
    m.Wyniki_el->Dlugosc_LT = static_cast<float>(L);
    m.Wyniki_el->Wsp_C1 = static_cast<float>(C1);
    m.Wyniki_el->It_rury = static_cast<float>(It);
    m.Wyniki_el->M_cr = static_cast<float>(Mcr);
    m.Wyniki_el->Smuklosc_LT_rury = static_cast<float>(l);
    m.Wyniki_el->Fi_LT_rury = static_cast<float>(Fi_LT_rury(l));
    m.Wyniki_el->Chi_LT = Chi_LT_rury(l);
    return true;
}

}  // namespace stability
