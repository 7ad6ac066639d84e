// The twelve result values of one location of the check (`Blok_wynikow`:
// Wyniki_0, Wyniki_a, Wyniki_b) by name. What a slot holds depends on the
// location's force-state code. The block is stored, dumped (Wyniki_0.1 ...)
// and printed by position, so these numbers are its layout: the
// resistance check writes the slots and the report reads them only through
// these names. Forces in kN, moments in kNm, ratios and exponents without
// unit.
#pragma once

namespace core::sloty {

// Code 1 (tension) and code 2 (compression): N_t,Rd or N_c,Rd and |N| / N_Rd.
namespace kod1_2 {
inline constexpr int N_Rd = 0;
inline constexpr int n = 1;
}  // namespace kod1_2

// Code 3 (bending about one axis): M_c,Rd and |M| / M_c,Rd.
namespace kod3 {
inline constexpr int M_c_Rd = 0;
inline constexpr int m = 1;
}  // namespace kod3

// Code 4 (shear in one direction): V_pl,Rd and |V| / V_pl,Rd.
namespace kod4 {
inline constexpr int V_pl_Rd = 0;
inline constexpr int v = 1;
}  // namespace kod4

// Code 6 (bending with shear in the same plane): V_pl,Rd, the moment
// resistance reduced for shear M_V,Rd, v = |V| / V_pl,Rd and |M| / M_V,Rd.
namespace kod6 {
inline constexpr int V_pl_Rd = 0;
inline constexpr int M_V_Rd = 1;
inline constexpr int v = 2;
inline constexpr int m = 3;
}  // namespace kod6

// Code 7 (axial force with bending, or biaxial bending): the resistances,
// for class 1 and 2 the moment resistances reduced for the axial force
// with the exponents of the biaxial criterion (variant 1); for a class 3
// or 4 circular tube the resultant moment resistance.
namespace kod7 {
inline constexpr int N_Rd = 0;
inline constexpr int M_y_Rd = 1;
inline constexpr int M_z_Rd = 2;
inline constexpr int M_N_y_Rd = 3;
inline constexpr int M_N_z_Rd = 4;
inline constexpr int alfa = 5;
inline constexpr int beta = 6;
inline constexpr int M_Rd_wypadkowy = 8;
}  // namespace kod7

// Code 8 (the combinations with shear): the resistances, the plastic shear
// resistances (written by the classification), the exponents, the axial
// resistance reduced for shear, the moment resistances reduced for the
// axial force (variant 1) and those reduced for shear (variant 2).
namespace kod8 {
inline constexpr int N_Rd = 0;
inline constexpr int M_y_Rd = 1;
inline constexpr int M_z_Rd = 2;
inline constexpr int V_pl_y_Rd = 3;
inline constexpr int V_pl_z_Rd = 4;
inline constexpr int alfa = 5;
inline constexpr int beta = 6;
inline constexpr int N_V_Rd = 7;
inline constexpr int M_N_y_Rd = 8;
inline constexpr int M_N_z_Rd = 9;
inline constexpr int M_y_V_Rd = 10;
inline constexpr int M_z_V_Rd = 11;
}  // namespace kod8

// The member check of a member (Zadanie 1) keeps its results in the block
// of location 0 (Wyniki_0), by loading scheme; the report's member checks
// are formed from them.
namespace element {
// Scheme 1 (compression): N_c,Rd and N_Ed / N_c,Rd with the sign of N_Ed.
namespace schemat_1 {
inline constexpr int N_Rd = 0;
inline constexpr int n = 1;
}  // namespace schemat_1
// Scheme 2 (bending, the equivalent compression flange): M_c,Rd about the
// axis of bending, the largest moment |M|max and chi_LT.
namespace schemat_2 {
inline constexpr int M_Rd = 0;
inline constexpr int M_max = 1;
inline constexpr int chi_LT = 2;
}  // namespace schemat_2
// Schemes 3 and 4 (axial force with bending): N_c,Rd and |N_Ed| / N_c,Rd
// (scheme 3 alone), M_y,Rd and M_z,Rd.
namespace schemat_3_4 {
inline constexpr int N_Rd = 0;
inline constexpr int n = 1;
inline constexpr int M_y_Rd = 4;
inline constexpr int M_z_Rd = 5;
}  // namespace schemat_3_4
}  // namespace element

// Slot 0 holds the first resistance of every code (N_Rd, M_c,Rd or
// V_pl,Rd). A check starts from what the block held there and in the two
// shear resistances the classification leaves for code 8 (0 for the other
// codes), which every check keeps.
inline constexpr int NOSNOSC = 0;
inline constexpr int V_pl_y_Rd = kod8::V_pl_y_Rd;
inline constexpr int V_pl_z_Rd = kod8::V_pl_z_Rd;

// Codes 7 and 8 share the slots of their resistances and exponents.
static_assert(kod7::N_Rd == kod8::N_Rd && kod7::M_y_Rd == kod8::M_y_Rd && kod7::M_z_Rd == kod8::M_z_Rd);
static_assert(kod7::alfa == kod8::alfa && kod7::beta == kod8::beta);

}  // namespace core::sloty
