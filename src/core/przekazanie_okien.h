// The model's record of what the dialogs hand over to each other and the
// flow of the compute chain.
#pragma once

#include <array>

#include "core/typy_modelu.h"

namespace core {

// Wynik_ramy: the frame end-conditions dialog was cancelled, the girders
// were entered (the caller computes the frame factor), or the two-segment
// column dialog stored the factor.
constexpr int16 WYNIK_RAMY_ANULOWANE = 0;
constexpr int16 WYNIK_RAMY_RYGLE = 1;
constexpr int16 WYNIK_RAMY_SLUP2 = 2;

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

}  // namespace core
