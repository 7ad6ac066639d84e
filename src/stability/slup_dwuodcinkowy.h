// The two-segment (stepped) column: a slender upper segment on a stiffer
// lower one, clamped at the base, its top held sideways by a pin (top
// case A) or clamped (top case B). The effective-length factors of the
// lower segment come from the table Tablmi121_2.txt of the program
// folder; the factor of the member's own segment goes into Mi(p).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/granice_wyboczenia.h"  // MI_GORNY_MAKS
#include "core/port.h"

namespace core {
struct Model;
}

namespace stability {

inline constexpr const char* PLIK_TABLICY_SLUPA2 = "Tablmi121_2.txt";

// The case of the end-conditions picture (Warunki_koncow(1)): 6 and 7 the
// member is the upper segment, 8 and 9 the lower; 6 and 8 top case A,
// 7 and 9 top case B.
struct Przypadek_slupa2 {
    bool czlon_gorny = true;  // the member is the upper segment
    bool glowica_B = false;   // top clamped (blocks 3 and 4 of the table)
};
Przypadek_slupa2 Przypadek_z_obrazka(int obrazek);

// The six fields of the dialog, element 0 the upper segment, 1 the lower:
// lengths (mm), second moments (cm4), axial forces (kN).
struct Pola_slupa2 {
    std::array<std::string, 2> L, J, N;
};

// What the end-conditions dialog puts into the dialog before it shows:
// the caption, the fields, and which segment is the member's own (its
// fields locked, its caption in capitals).
struct Wypelnienie_slupa2 {
    std::string tytul;
    Pola_slupa2 pola;
    int wlasny = 0;            // 0 upper, 1 lower
    std::string napis_wlasny;  // Label5(wlasny)
};

// Fills from the model for the plane Plaszczyzna_wyboczenia: the member's
// length Dlugosc_wybocz(p), second moment Jy (p 0) or Jz (p 1) and axial
// force N; the other segment from the plane's remembered Slup2_pamiec_*
// values, adjusted first (and kept adjusted). Sets Slup2_powrot to 0.
Wypelnienie_slupa2 Wypelnij_slup2(core::Model& m);

// The effective-length table: 4 blocks of 9 rows (I_u / I_l 0.04 .. 1.0)
// of 15 factors (L_u / L_l 0.1 .. 2.0).
struct Tablica_slupa2 {
    std::array<std::array<std::array<double, 15>, 9>, 4> v{};
};

// The range every factor of a block must lie in: from the clamped-clamped
// 0.5 up to the largest factor the table's generator writes in that block.
inline constexpr double MI_TABLICY_MIN = 0.5;
inline constexpr double MI_TABLICY_MAKS[4] = {1.9213, 7.2267, 1.8695, 5.1202};

// Reads the table from the program folder. Empty, with the reason in
// `powod` (naming the file and the line), when it is missing, short,
// unreadable or holds a factor outside its block's range.
std::optional<Tablica_slupa2> Czytaj_tablice_slupa2(std::string* powod);
std::optional<Tablica_slupa2> Czytaj_tablice_slupa2(const std::string& tekst, std::string* powod);

// The interpolated factor of one block (0..3) at r = I_u / I_l (in single
// precision) and g = L_u / L_l. r at or below 0.04 takes row 1, g at or
// below 0.1 column 1; r above 1.0 or g above 2.0 extrapolate from the last
// bracket (the compute refuses them first).
double Mi_z_tablicy(const Tablica_slupa2& t, int blok, float r, double g);

// The factors of a computed case. N_l is the lower segment's total axial
// force (the upper segment's N_u and the load added at the step), so
// A = N_l / N_u and mu_l^2 = (mu_b^2 + mu_a^2 (A - 1)) / A weighs the two
// table loads (at the top: mu_b, at the step: mu_a) by their shares of N_l.
struct Wynik_slupa2 {
    double A = 0;     // N_l / N_u
    double alfa = 0;  // (L_u / L_l) sqrt(I_l / (I_u A))
    double mi_a = 0, mi_b = 0;
    double mi_dolny = 0;
    double mi_gorny_tablicy = 0;  // mu_l / alfa
    double mi_gorny = 0;          // the same, at most MI_GORNY_MAKS
};
Wynik_slupa2 Licz_slup2(const Tablica_slupa2& t, bool glowica_B, double L_u, double L_l, double I_u, double I_l,
                        double N_u, double N_l);

// The compute button: reads the six fields (through core::Czytaj_pole),
// checks them, reads the table and stores the factor of the member's own
// segment with the other segment's data for the plane
// Plaszczyzna_wyboczenia (its Mi_reczne cleared: the factor is not typed),
// then writes hmsys.slu. A refusal shows its
// message ("UWAGA" / "WARNING") and stores nothing: false, the dialog stays open.
bool Oblicz_mi_slupa2(core::Model& m, core::Port& port, Pola_slupa2 pola);

// Back: what the user typed for the other segment is kept for the plane
// (each field that reads as a number), so that the dialog offers it again
// when it reopens for that plane.
void Zapamietaj_slup2(core::Model& m, const Pola_slupa2& pola);

}  // namespace stability
