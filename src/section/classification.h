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

// c/t limits of classes 1, 2 and 3; above the class 3 limit a part is class
// 4. The kind of limits and the alpha and psi they were formed with go
// into the record of what decided the class.
struct Granice {
    double k1, k2, k3;
    core::int16 rodzaj = 0;  // core::Rodzaj_granic
    double alfa1 = 0, alfa2 = 0, psi = 0;
};

inline Granice INT_C(double e) { return {33 * e, 38 * e, 42 * e, core::GRANICE_SCISKANIE}; }
inline Granice INT_B(double e) { return {72 * e, 83 * e, 124 * e, core::GRANICE_ZGINANIE}; }
inline Granice OUT(double e) { return {9 * e, 10 * e, 14 * e, core::GRANICE_WSPORNIK}; }
inline Granice TUBE(double e) { return {50 * e * e, 70 * e * e, 90 * e * e, core::GRANICE_RURA}; }

// Internal part in bending with axial force. Classes 1 and 2 by the plastic
// stress distribution: 396 eps / (13 alpha - 1) and 456 eps / (13 alpha - 1)
// for alpha > 0.5 (alpha at most 1), 36 eps / alpha and 41.5 eps / alpha
// for alpha <= 0.5 (alpha at least 0.001).
double Granica_NM_1(double e, double alfa);
double Granica_NM_2(double e, double alfa);
// Class 3 by the elastic stress ratio psi (at most 1): 42 eps / (0.67 +
// 0.33 psi) for psi > -1, 62 eps (1 - psi) sqrt(-psi) for psi <= -1.
double Granica_NM_3(double e, double psi);
// The alpha and psi as the limits take them (clamped).
double Alfa_granicy(double alfa);
double Psi_granicy(double psi);
inline Granice NM(double e, double alfa1, double alfa2, double psi) {
    return {Granica_NM_1(e, alfa1), Granica_NM_2(e, alfa2), Granica_NM_3(e, psi), core::GRANICE_NM_SCISK,
            Alfa_granicy(alfa1),    Alfa_granicy(alfa2),    Psi_granicy(psi)};
}

// Standard evaluation: class 4 (cause raised) when the class 3 limit is
// below c/t, else class 3; then 2 and 1 where their limits are at least c/t.
int16 Ocena_standardowa(double ct, const Granice& g, int16 przyczyna, int16& suma_przyczyn);

// What raised the class 3 limit of a class-3-first evaluation.
enum Podniesienie : int16 { PODNIESIENIE_N = 1, PODNIESIENIE_MZ = 2 };

// Class-3-first evaluation: class 3, then 2 and 1 where the limits k1 and
// k2 of g are at least c/t; a part still class 3 becomes class 4 (cause
// raised) when the class 3 limit, formed with eps' = eps / sqrt(1 - r), is
// below c/t. At r >= 1 the raised limit is unbounded and the part stays
// class 3. g.k3 is not used.
int16 Ocena_od_klasy_3(double ct, const Granice& g, double eps, double r, Podniesienie co,
                       const std::function<double(double)>& granica_3, int16 przyczyna, int16& suma_przyczyn);
// The same with the class 3 limit of g, not raised.
int16 Ocena_od_klasy_3_bez_podniesienia(double ct, const Granice& g, int16 przyczyna, int16& suma_przyczyn);

// While one lives, every part evaluated above is written into `s` (the
// record of the location being classified) as well; the classification
// of one location sets it up. A circular tube's wall is its one part.
class Zapis_klasyfikacji {
public:
    Zapis_klasyfikacji(core::Szczegoly_klasy& s, bool rura_okragla);
    ~Zapis_klasyfikacji();
    Zapis_klasyfikacji(const Zapis_klasyfikacji&) = delete;
    Zapis_klasyfikacji& operator=(const Zapis_klasyfikacji&) = delete;
    // The limits of bending with axial force are those of tension.
    static void Rozciaganie(bool tak);

private:
    core::Szczegoly_klasy* poprzedni_;
    bool poprzednia_rura_, poprzednie_rozciaganie_;
};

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
