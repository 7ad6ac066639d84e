// The model's record of the cross-section checks per location, and the
// types of what each location's check left.
#pragma once

#include <array>
#include <string>

#include "core/typy_modelu.h"

namespace core {

struct Klasa_przypadku {
    int16 Klasa = 0;
    int16 Klasa_scinania = 0;
    std::string Tekst;
};

using Blok_wynikow = std::array<float, 12>;

// Values one location's check actually used. The shared single values
// (A_eff, Wy_eff, ...) are overwritten by every location; these are not.
struct Wartosci_lokalizacji {
    float A_eff = 0, Wy_eff = 0, Wz_eff = 0;
    float Przesun_eNy = 0, Przesun_eNz = 0;
    float Granica_plast_zred = 0;
    // Ratio V / V_pl,Rd of the resultant shear of a circular tube in force
    // state 8 (the tube is checked for the resultant); 0 otherwise.
    float Scinanie_wypadkowe = 0;
    // Member check: the axis of the one-axis action (Os_zginania) that the
    // classification of this location decided; the shared value is the
    // last location's.
    int16 Os_zginania = 0;
};

// One part of a section as its classification saw it (EN 1993-1-1
// Table 5.2): its ratio against the limits of classes 1, 2 and 3 as they
// were formed for the stress the force state gives the part.
enum Czesc_przekroju : int16 {
    CZESC_SRODNIK = 1,  // web; the walls parallel to h of a rectangular tube
    CZESC_POLKA = 2,    // flange outstand; the walls parallel to b
    CZESC_RURA = 3,     // the wall of a circular tube (D/t)
};
enum Rodzaj_granic : int16 {
    GRANICE_SCISKANIE = 1,  // internal part in compression: 33, 38, 42 eps
    GRANICE_ZGINANIE = 2,   // internal part in bending: 72, 83, 124 eps
    GRANICE_NM_SCISK = 3,   // bending with axial compression, by alpha and psi
    GRANICE_NM_ROZC = 4,    // bending with axial tension, by alpha and psi
    GRANICE_WSPORNIK = 5,   // outstand in compression: 9, 10, 14 eps
    GRANICE_RURA = 6,       // circular tube: 50, 70, 90 eps^2
};
struct Czesc_klasy {
    int16 Czesc = 0;                                    // Czesc_przekroju
    int16 Granice = 0;                                  // Rodzaj_granic
    float c = 0, t = 0, ct = 0;                         // mm, mm, and the ratio classified (D, t and D/t for a tube)
    float Granica_1 = 0, Granica_2 = 0, Granica_3 = 0;  // the limits as compared
    // Alpha of the limits of classes 1 and 2 and psi of class 3's, as used
    // (clamped), where bending with axial force sets them.
    float Alfa_1 = 0, Alfa_2 = 0, Psi = 0;
    // The class 3 limit formed with eps' = eps / sqrt(1 - r), r the axial
    // ratio n (1) or the moment ratio m_z (2); 0 when not raised. With
    // r >= 1 the raised limit has no end and the part stays class 3
    // (Bez_granicy_3 = 1, Granica_3 then 0).
    int16 Podniesienie = 0, Bez_granicy_3 = 0;
    float r = 0, Eps_podniesione = 0;
    int16 Klasa = 0;  // the class of the part
};
struct Szczegoly_klasy {
    int16 Kod = 0, Podkod = 0, Os = 0;  // force state classified, axis of a one-axis bending
    float Eps = 0;
    int16 Klasa = 0;  // the class that followed for the section
    int16 Liczba_czesci = 0;
    std::array<Czesc_klasy, 2> Czesci{};
};

// A location whose resistance check ended on a ratio above 1.0.
struct Przerwanie_sprawdzenia {
    int16 Przerwane = 0;     // -1 when the check of the location ended
    std::string Etykieta;    // label of the ratio that exceeded 1.0
    float Wspolczynnik = 0;  // that ratio
};

// The cross-section checks: force state, class and results per location
// (0 the section, a and b the member ends, p the span section).
struct Wyniki_lokalizacji {
    // Force state and class per location
    int16 Stan_sil_0 = 0, Stan_sil_a = 0, Stan_sil_b = 0, Stan_sil_p = 0;
    int16 Podstan_sil_0 = 0;
    Klasa_przypadku Klasa_0, Klasa_a, Klasa_b, Klasa_p;
    std::string Dopisek_scin_1, Dopisek_scin_2;
    int16 Os_zginania = 0;
    int16 Klasa4_odp = 0;
    float Redukcja_scin_y = 0, Redukcja_scin_z = 0;
    // Width-to-thickness ratios c/t of the web side and the flange side that
    // the last classification left (for a circular tube D/t in the first).
    float Smukl_srodnika = 0, Smukl_polki = 0;
    float M_N_Rd_z = 0, M_V_Rd_z = 0;

    // Results of the cross-section checks
    Blok_wynikow Wyniki_0{}, Wyniki_a{}, Wyniki_b{}, Wyniki_p{};
    std::array<float, LICZBA_LOKALIZACJI> M_N_Rd{}, N_V_Rd{}, M_V_Rd{};
    float Granica_plast_zred = 0;
    int16 Wariant_0 = 0, Wariant_a = 0, Wariant_b = 0, Wariant_p = 0;
    std::array<Wartosci_lokalizacji, LICZBA_LOKALIZACJI> Wartosci_lok{};
    std::array<Przerwanie_sprawdzenia, LICZBA_LOKALIZACJI> Przerwanie{};
    // What decided the class of each location, for the report to show:
    // the parts classified, each with its c/t and the limits it was held
    // against (written by the last classification of the location).
    std::array<Szczegoly_klasy, LICZBA_LOKALIZACJI> Szczegoly_klas{};
};

}  // namespace core
