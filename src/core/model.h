// The shared model: every value that crosses windows and procedures.
// One instance is owned by the application and passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace core {

using int16 = std::int16_t;

// A value that carries its own type (section descriptor elements).
using Tagged = std::variant<std::monostate, int16, float, std::string>;

// Locations of a check: 0 the cross-section, 1 member end a, 2 member end b,
// 3 the span section of a member (checked when a span moment is given).
enum Lokalizacja : int { LOK_0 = 0, LOK_A = 1, LOK_B = 2, LOK_P = 3 };
inline constexpr int LICZBA_LOKALIZACJI = 4;

struct Wymiary_przekroju {
    float Wym_h = 0;   // h, or outside diameter D of a circular tube (mm)
    float Wym_b = 0;   // b
    float Wym_tf = 0;  // tf, or wall t of a rectangular tube
    float Wym_tw = 0;  // tw, or wall t of a circular tube
    float Wym_r = 0;   // root radius, or inner corner radius of a rectangular tube
};

struct Wlasciwosci_przekroju {
    float A = 0;                             // cm2
    float Jy = 0, Jz = 0;                    // cm4
    float Wy = 0, Wz = 0;                    // cm3
    float WT = 0;                            // cm3
    float Wypl = 0, Wzpl = 0;                // cm3
    float Avy = 0, Avz = 0;                  // cm2
    float Promien_iy = 0, Promien_iz = 0;    // cm
    float Tmax = 0;                          // mm
    float Hw = 0;                            // mm
    float Yc = 0;                            // mm
    float Wy_eff = 0, Wz_eff = 0;            // cm3
    float A_eff = 0;                         // cm2
    float Przesun_eNy = 0, Przesun_eNz = 0;  // mm
    int16 Przyczyna_kl4 = 0;                 // 0, 41, 42, 83

    // Shear areas of EN 1993-1-1 6.2.6(3) with eta = 1 [cm2], for Vy and Vz:
    // the areas of V_pl,Rd and of the shear reductions. Avy / Avz above stay
    // the split of the section into flange and web parts.
    float Pole_scinania_y = 0, Pole_scinania_z = 0;
};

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

// Wynik_ramy: the frame end-conditions dialog was cancelled, the girders
// were entered (the caller computes the frame factor), or the two-segment
// column dialog stored the factor.
constexpr int16 WYNIK_RAMY_ANULOWANE = 0;
constexpr int16 WYNIK_RAMY_RYGLE = 1;
constexpr int16 WYNIK_RAMY_SLUP2 = 2;

struct Dane_wyboczenia {
    std::array<int16, 2> Rama{};
    std::array<int16, 2> Podparcie_konca2{};
    std::array<int16, 2> Rygle_konca1{};
    std::array<int16, 2> Rygle_konca2{};
    std::array<std::array<float, 2>, 4> Dlugosc_rygla{};
    std::array<std::array<float, 2>, 4> J_rygla{};
    std::array<std::array<int16, 2>, 4> Koniec_rygla{};
    std::array<float, 2> Dlugosc_wybocz{};
    float Dlugosc_skretna = 0;
    std::array<float, 2> Mi{};
    float Mi_skretne = 0;
    std::array<float, 2> Kopia_dlugosci{};
    std::array<int16, 2> Przyp_mi{};
    std::array<int16, 2> Zapas_I1{}, Zapas_I2{};
    std::array<float, 2> Zapas_S1{}, Zapas_S2{}, Zapas_S3{}, Zapas_S4{};
};

// Private state of the settings module: the dimension table W (rows and
// columns 0..4, rows 1..3 and columns 1..4 stored) and the two
// pass-through texts of lines 23 and 24.
struct Stan_ustawien {
    std::array<std::array<float, 5>, 4> W{};
    std::array<std::string, 2> Teksty_przejsciowe;
    // A failed write of the settings file has been reported this session.
    bool Blad_zapisu_zgloszony = false;
};

constexpr int LICZBA_TEKSTOW = 137;

// What the user gives: the task, the steel, the section with its
// properties, the end forces and the member data.
struct Dane_wejsciowe {
    // Identification
    std::string Tytul_1, Tytul_2;
    int16 Zadanie = 0;
    int16 Goraco_zimno = 0;

    // Steel
    int16 Nr_stali = 0;
    std::string Nazwa_stali;
    std::string Nazwa_stali_uzytkownika;  // last name typed in the user-steel dialog; not saved
    int16 Stal_uzytkownika_przyjeta = 0;  // -1 once the user-steel dialog was confirmed for the grade chosen; not saved
    float Granica_plast = 0;
    float Granica_plast_40 = 0;
    float gamaM = 0;
    float Eps = 0;

    // Section choice
    std::string Kod_przekroju;
    int16 Typ_profilu = 0;
    int16 Rozmiar_profilu = 0;
    std::string Nazwa_profilu;
    std::string Opis_przekroju;
    int16 GdzieHEC = 0, GdzieW = 0, GdzieBS = 0, GdzieJIS = 0, GdzieBSUC = 0, GdzieIPEAA = 0, GdzieHP = 0, GdzieHD = 0;
    int16 GdzieCAST = 0, GdzieKroA = 0, GdzieKroB = 0;
    Wymiary_przekroju Wymiary;
    Wlasciwosci_przekroju Wlasciwosci;
    std::array<Tagged, 17> WSKw{};  // elements 1..16 used
    std::array<Tagged, 17> WSKr{};
    std::string Kod_rygla;
    int16 Tryb_rygla = 0;
    std::string Prefiks_nazwy;
    // The built-up girder's name that the built-up chooser GZ5C leaves for
    // the girder chooser's name label Vq_GL3.Label4 (empty: not written);
    // the girder chooser clears it before it opens GZ5C and shows it after.
    std::string Vq_GL3_Label4;

    // End forces N, Mya, Mza, Vya, Vza, Ms, Myb, Mzb, Vyb, Vzb (kN, kNm)
    std::array<float, 12> Sily{};

    // Member input
    float Lycr = 0, Lzcr = 0;
    int16 Charobcy = 0, Charobcz = 0;
    float M3y = 0, M3z = 0;
    float Lscr = 0;
    int16 Sa_stezenia_1_nie_ma_0 = 0;
    int16 Charobcs = 0;
    float Moment_A = 0, Moment_przesla = 0, Moment_B = 0;
    // The end moments Mya, Myb that the segment dialog last took from the
    // main window (it takes them again once they have changed).
    float Segment_Mya = 0, Segment_Myb = 0;
    float Msy = 0;
    int16 Schemat_preta = 0;
    bool Zginanie_xz = false, Zginanie_xy = false;

    Dane_wyboczenia Wyboczenie;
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

// The member check's results (flexural and lateral-torsional buckling,
// interaction).
struct Wyniki_elementu {
    // Member results
    float Fi_y = 0, Fi_z = 0, Chi_y = 0, Chi_z = 0, Chi_LT = 0;
    float Smuklosc_y = 0, Smuklosc_z = 0, Smuklosc_f = 0, Smuklosc_LT = 0;
    // The equivalent compression flange behind Smuklosc_f: its radius of
    // gyration i_f,z [cm] and the slenderness correction factor k_c.
    float Promien_ifz = 0, Wsp_kc = 0;
    float Kyy = 0, Kyz = 0, Kzy = 0, Kzz = 0;
    float Max_My = 0, Max_Mz = 0;
    std::array<float, 3> Wsp_Cm{};
    int16 Liczba_Cm = 0;
    std::array<std::string, 3> Tekst_krzywej;
    int16 Przekroczenie_lambda = 0;
    // The section class the member check of schemes 3 and 4 used (the
    // highest under N + M at the checked sections), and the class in
    // compression alone, whose effective area a class 4 keeps; 0 in the
    // other schemes.
    int16 Klasa_elementu = 0, Klasa_sciskania = 0;
    // Lateral-torsional buckling of a rectangular tube bent about y: the
    // elastic critical moment M_cr [kNm] of the closed section (0 where
    // none was formed), its factor C1, the laterally unrestrained length
    // [mm], the torsion constant I_t [cm4] and the relative slenderness
    // lambda_LT (Smuklosc_LT stays that of the equivalent flange).
    float M_cr = 0, Wsp_C1 = 0, Dlugosc_LT = 0, It_rury = 0, Smuklosc_LT_rury = 0;
    // How the equivalent compression flange's chi_LT came about, for the
    // report: lambda_f as computed (Smuklosc_f holds lambda_c0 on the
    // plateau), Phi_LT and alpha_LT of its curve (0 on the plateau), the
    // curve (3 c, 4 d; -1 none), and the two values k_c is the larger of,
    // sqrt(C_mLT) and that of Table 6.6.
    float Smuklosc_f_obliczona = 0, Fi_LT = 0, Alfa_LT = 0;
    int16 Krzywa_LT = -1;
    float Wsp_kc_Cm = 0, Wsp_kc_tablicy = 0;
    // Phi_LT of the rectangular tube's curve (0 where no M_cr was formed).
    float Fi_LT_rury = 0;
    // Which expression of Annex B gave each interaction factor, in the
    // order k_yy, k_yz, k_zy, k_zz: its table (1 B.1, 2 B.2; 0 not formed)
    // and its form (Postac_k); with the ratios they rose with, n_y, n_z
    // and N_Ed / ((C_mLT - 0.25) chi_z N_Rd) of k_zy.
    std::array<int16, 4> Tablica_k{};
    std::array<int16, 4> Postac_k{};
    float Stosunek_ny = 0, Stosunek_nz = 0, Stosunek_zy = 0;
};

// The form of an interaction factor's expression (Wyniki_elementu::Postac_k).
enum Postac_k : int16 {
    K_BRAK = 0,      // not formed
    K_CM = 1,        // C_m alone: no axial compression
    K_WZOR = 2,      // the expression with the slenderness
    K_GORNA = 3,     // its upper bound governs
    K_DOLNA = 4,     // its lower bound governs
    K_KROTNOSC = 5,  // a multiple of another factor (0.6 k_zz, k_zz, 0.6 k_yy, 0.8 k_yy)
    K_ZERO = 6,      // 0: a tube without bending about z
    K_KREPY = 7,     // k_zy = 0.6 + lambda_z of a stocky member (lambda_z < 0.4)
};

// What the dialogs of the buckling lengths, the girders and the
// stepped column hand over to each other and to the member check, and
// the flow of the compute chain.
struct Przekazanie_okien {
    // Buckling-length support data
    std::array<float, 8> Mi_domyslne{};
    std::array<int16, 2> Mi_reczne{};
    int16 Uklad_rygli = 0;
    float Domysl_Ly = 0, Domysl_Lz = 0;
    // The member tab's bending lengths when the buckling-length dialog last
    // offered its lengths; not saved.
    std::array<float, 2> Dlugosci_zakladki_oferowane{};
    int16 Domysl_przyp_y = 0, Domysl_przyp_z = 0;
    float Domysl_LT = 0;
    int16 Domysl_miT_1000 = 0;
    float Ostatni_rygiel_L = 0;
    float Ostatni_rygiel_J = 0;
    int16 Ostatni_rygiel_utw = 0;
    float Jy_rygla = 0, Jz_rygla = 0;
    std::array<int16, 3> Slup2_przypadek{};
    std::array<int16, 2> Slup2_L{};
    std::array<float, 2> Slup2_J{};
    std::array<float, 2> Slup2_N{};
    // The upper segment's factor before the limit of 3 (0: not a member
    // that is the upper segment).
    std::array<float, 2> Slup2_mi_gorny{};
    int16 Plaszczyzna_wyboczenia = 0;
    std::array<int16, 6> Warunki_koncow{};  // elements 1..5 used
    int16 Rygle_do_wpisania = 0;
    int16 Ostatni_obrazek_konca2 = 0;
    std::array<int16, 2> Ostatnie_rygle_konca{};
    // The stepped column's other segment as last typed, by plane of buckling (0 y, 1 z).
    std::array<float, 2> Slup2_pamiec_L{}, Slup2_pamiec_J{}, Slup2_pamiec_N{};
    int16 Slup2_powrot = 0;
    int16 B3stez_wstecz = 0;  // -1 when the segment-moment dialog was left by Back
    // How the frame end-conditions dialog Vq_GL1A ended.
    int16 Wynik_ramy = 0;  // WYNIK_RAMY_*

    // Girder section chooser Vq_GL3: -1 when its last opening ended with a
    // confirmed choice, 0 when Escape or the close box cancelled it; and -1
    // when the confirmed section gave Jy_rygla and Jz_rygla, 0 when it has
    // no second moment to give (the girder dialog leaves its field for the
    // user to type).
    int16 Rygiel_zatwierdzony = 0;
    int16 Rygiel_ma_momenty = 0;

    // Flow of the compute chain
    int16 Kontynuacja = 0;
    int16 Koniec_b_pusty = 0;

    // Added: the end-conditions dialog's last choices in each plane of
    // buckling (0 y, 1 z), so that a plane offers its own: the end-2
    // picture (-1: none chosen in that plane yet) and the girder counts at
    // ends 1 and 2 (0 one girder, 1 two).
    std::array<int16, 2> Obrazek_konca2_plaszczyzny{-1, -1};
    std::array<std::array<int16, 2>, 2> Rygle_konca_plaszczyzny{};
};

// The language texts and the messages the windows show.
struct Teksty_modelu {
    // Texts
    std::array<std::string, LICZBA_TEKSTOW + 1> Teksty;  // 1..137 used
    std::string Tekst_komentarza;
    std::string Komunikat_bledu = "Wpisana wartość nie jest liczbą - popraw pole i spróbuj ponownie";
};

// Run options kept in the settings file, and the settings module's state.
struct Opcje_programu {
    // Run options
    int16 jezyk = 0;
    int16 BW0_Color1 = 0;
    int16 Numer_strony_do_druku = 0;
    int16 nr_obrazka_znakow = 0;

    // Settings module state
    Stan_ustawien Ustawienia;

    // The catalogue fault told last (a damaged family or index file): the
    // same fault met again by a later action is not told again. A memory
    // of what the user has been told, kept also through a const model.
    mutable std::string Zgloszony_blad_katalogu;
};

// The shared model: its fields keep their names (scripts and the model
// dump address them as Model fields), grouped in the records above.
struct Model : Dane_wejsciowe, Wyniki_lokalizacji, Wyniki_elementu, Przekazanie_okien, Teksty_modelu, Opcje_programu {};

// Per-location access to the values that come one per location.
inline int16& Stan_sil(Model& m, int lok) {
    return lok == LOK_0 ? m.Stan_sil_0 : lok == LOK_A ? m.Stan_sil_a : lok == LOK_P ? m.Stan_sil_p : m.Stan_sil_b;
}
inline Klasa_przypadku& Klasa(Model& m, int lok) {
    return lok == LOK_0 ? m.Klasa_0 : lok == LOK_A ? m.Klasa_a : lok == LOK_P ? m.Klasa_p : m.Klasa_b;
}
inline Blok_wynikow& Wyniki(Model& m, int lok) {
    return lok == LOK_0 ? m.Wyniki_0 : lok == LOK_A ? m.Wyniki_a : lok == LOK_P ? m.Wyniki_p : m.Wyniki_b;
}
inline int16& Wariant(Model& m, int lok) {
    return lok == LOK_0 ? m.Wariant_0 : lok == LOK_A ? m.Wariant_a : lok == LOK_P ? m.Wariant_p : m.Wariant_b;
}
inline const int16& Stan_sil(const Model& m, int lok) { return Stan_sil(const_cast<Model&>(m), lok); }
inline const Klasa_przypadku& Klasa(const Model& m, int lok) { return Klasa(const_cast<Model&>(m), lok); }
inline const Blok_wynikow& Wyniki(const Model& m, int lok) { return Wyniki(const_cast<Model&>(m), lok); }
inline const int16& Wariant(const Model& m, int lok) { return Wariant(const_cast<Model&>(m), lok); }

}  // namespace core
