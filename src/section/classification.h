// Width-to-thickness limits and the two ways of evaluating a part against
// them (EN 1993-1-1 Table 5.2), shared by the classification of simple and
// combined force states.
#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "core/model.h"

namespace core {
class Port;
}

namespace section {

using core::int16;

// c/t limits of classes 1, 2 and 3; above the class 3 limit a part is class 4.
struct Granice {
    double k1, k2, k3;
};

inline Granice INT_C(double e) { return {33 * e, 38 * e, 42 * e}; }             // internal, compression
inline Granice INT_B(double e) { return {72 * e, 83 * e, 124 * e}; }            // internal, bending
inline Granice OUT(double e) { return {9 * e, 10 * e, 14 * e}; }                // flange outstand
inline Granice TUBE(double e) { return {50 * e * e, 70 * e * e, 90 * e * e}; }  // D/t

// Internal part in bending with axial force. Classes 1 and 2 by the plastic
// stress distribution: 396 eps / (13 alpha - 1) and 456 eps / (13 alpha - 1)
// for alpha > 0.5 (alpha at most 1), 36 eps / alpha and 41.5 eps / alpha
// for alpha <= 0.5 (alpha at least 0.001).
double Granica_NM_1(double e, double alfa);
double Granica_NM_2(double e, double alfa);
// Class 3 by the elastic stress ratio psi (at most 1): 42 eps / (0.67 +
// 0.33 psi) for psi > -1, 62 eps (1 - psi) sqrt(-psi) for psi <= -1.
double Granica_NM_3(double e, double psi);
inline Granice NM(double e, double alfa1, double alfa2, double psi) {
    return {Granica_NM_1(e, alfa1), Granica_NM_2(e, alfa2), Granica_NM_3(e, psi)};
}

// Standard evaluation: class 4 (cause raised) when the class 3 limit is
// below c/t, else class 3; then 2 and 1 where their limits are at least c/t.
int16 Ocena_standardowa(double ct, const Granice& g, int16 przyczyna, int16& suma_przyczyn);

// Class-3-first evaluation: class 3, then 2 and 1 where their limits are at
// least c/t; a part still class 3 becomes class 4 (cause raised) when the
// class 3 limit, formed with eps' = eps / sqrt(1 - r), is below c/t. At
// r >= 1 the raised limit is unbounded and the part stays class 3.
int16 Ocena_od_klasy_3(double ct, double k1, double k2, double eps, double r,
                       const std::function<double(double)>& granica_3, int16 przyczyna, int16& suma_przyczyn);
// The same with a class 3 limit that is not raised.
int16 Ocena_od_klasy_3_bez_podniesienia(double ct, double k1, double k2, double k3, int16 przyczyna,
                                        int16& suma_przyczyn);

// What the classification of the combined states leaves beside the class.
struct Wynik_zlozonej {
    int16 klasa = 0;
    int16 sVy = 0, sVz = 0;      // shear classes of code 8 (web side, flange side)
    float Vpl_y = 0, Vpl_z = 0;  // plastic shear resistances of code 8
};

// Codes 7 and 8. Returns false when the classification ends without storing
// anything (a pre-check ratio above 1.0, the class 4 notice, a message).
bool Klasyfikuj_stan_zlozony(core::Model& m, core::Port& port, int16 kod, int16 podkod, int lok, Wynik_zlozonej& wynik);

// The section kinds that have class rules.
bool Dwuteownik(const core::Model& m);
bool Ma_reguly_klas(const core::Model& m);

}  // namespace section
