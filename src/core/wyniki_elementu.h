// The model's record of the member check's results (Model::Wyniki_el).
// Only the code that reads or writes these results includes this header.
#pragma once

#include <array>
#include <string>

#include "core/typy_modelu.h"

namespace core {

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

}  // namespace core
