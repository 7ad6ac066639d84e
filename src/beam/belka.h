// The continuous-beam tool's own model: the beam length and supports, the
// three load lists, the bending plane with its second moments of area, the
// support prompt's answer, and the nodes and results of the last analysis.
// Nothing of it is shared with the main check; it lives as long as the
// program, so loads entered earlier are there when the tool opens again.
//
// Units: positions in metres from the left end, forces kN, moments kNm,
// distributed loads kN/m, second moments cm4. A positive force or
// distributed load acts downward; sagging moments are positive; reactions
// are positive upward; deflections inside the solver positive upward [m].
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace beam {

using int16 = std::int16_t;

// Support slot types: the end slots 1 and 6 take KONIEC_*, the intermediate
// slots 2 to 5 PODPORA_JEST or PODPORA_BRAK.
inline constexpr int16 KONIEC_PRZEGUB = 0;   // pinned
inline constexpr int16 KONIEC_UTWIERDZ = 1;  // clamped
inline constexpr int16 KONIEC_WOLNY = 2;     // free
inline constexpr int16 PODPORA_JEST = 4;
inline constexpr int16 PODPORA_BRAK = -1;

// List capacities.
inline constexpr int MAX_SIL = 20;
inline constexpr int MAX_MOMENTOW = 10;
inline constexpr int MAX_OBC_CIAGLYCH = 8;

// Restraint codes of the solver's nodes.
inline constexpr int16 WEZEL_WOLNY = 0;
inline constexpr int16 WEZEL_UGIECIE = 2;  // deflection fixed
inline constexpr int16 WEZEL_OBROT = 4;    // rotation fixed
inline constexpr int16 WEZEL_PELNY = 7;    // deflection and rotation fixed

// Array bounds of the solver (indices from 0; entries used from 1).
inline constexpr int MAX_STACJI = 201;  // N + 1 with N at most 200
inline constexpr int MAX_PRZESEL = 10;
inline constexpr int MAX_WEZLOW = 11;

template <std::size_t N>
using Lista = std::array<float, N>;

struct Belka {
    // Supports, slots 1..6 (index 0 unused). Slot 6's position is the
    // beam length L.
    std::array<int16, 7> Typy_podpor{};
    Lista<7> Polozenia_podpor{};
    int16 Typ_konca_lewego = 0;
    int16 Typ_konca_prawego = 0;
    // Support numbers of the sketch and the removal prompt, slots 1..6.
    std::array<int16, 7> Numery_podpor{};
    int16 Liczba_podpor = 0;
    // The length the data window last applied [m], the clipping bound.
    float Dlugosc_belki = 0;

    // Point forces 1..Liczba_sil.
    int16 Liczba_sil = 0;
    Lista<MAX_SIL + 1> Sila_P{}, Sila_wsp{}, Sila_P_obl{}, Sila_a{};
    // Point moments 1..Liczba_momentow.
    int16 Liczba_momentow = 0;
    Lista<MAX_MOMENTOW + 1> Mom_M{}, Mom_wsp{}, Mom_M_obl{}, Mom_a{};
    // Trapezoidal distributed loads 1..Liczba_obc_ciaglych, from Obc_a to Obc_b.
    int16 Liczba_obc_ciaglych = 0;
    Lista<MAX_OBC_CIAGLYCH + 1> Obc_qa{}, Obc_qb{}, Obc_wsp{}, Obc_qa_obl{}, Obc_qb_obl{}, Obc_a{}, Obc_b{};

    // Bending plane (0 plane xz, 1 plane xy) and its second moments [cm4].
    int16 Plaszczyzna = 0;
    Lista<2> J_plaszczyzn{};
    float J_belki = 0;

    // The support prompt's answer: mode 1 add, 2 remove, 3 cancelled.
    int16 Tryb_podpory = 0;
    float Podpora_wpis = 0;
    int16 Podpora_numer = 0;

    // Language of the tool's own messages (0 Polish, 1 English), taken
    // from the main window when the tool opens.
    int16 jezyk = 0;

    // Solver input: nodes 1..Liczba_przesel+1.
    int16 Liczba_przesel = 0;
    Lista<7> Polozenia_wezlow{};
    std::array<int16, 7> Kody_wezlow{};
    double E_belki = 0;              // kN/cm2
    int16 Liczba_odcinkow = 0;       // N, even, at most 200
    int16 Przypadek_obciazenia = 0;  // 0 characteristic, otherwise design

    // Solver output.
    std::array<double, 12> Momenty_wezlowe{};
    std::array<double, 12> Reakcje{};
    // [station c][span e]
    std::array<std::array<double, MAX_PRZESEL + 1>, MAX_STACJI + 1> Momenty_w_punktach{};
    std::array<std::array<double, MAX_PRZESEL + 1>, MAX_STACJI + 1> Tnace_w_punktach{};
    // [point j][span e], characteristic case only
    std::array<std::array<double, MAX_PRZESEL + 1>, 102> Ugiecia_w_punktach{};
    // [1 least, 2 greatest][span e]: of the whole span, between the
    // deflection points too
    std::array<std::array<double, MAX_PRZESEL + 1>, 3> Ugiecia_ekstr{};
    // Where in span e [m from its left node] each of them lies.
    std::array<std::array<double, MAX_PRZESEL + 1>, 3> Ugiecia_ekstr_x{};
    // Values of span e between its stations, so that the extremes do not
    // depend on where the stations fall: the moment and shear just left and
    // just right of every force and moment inside the span and of both ends
    // of every distributed load on it, the moment where the shear passes
    // through 0 and the shear where the load intensity does.
    struct Punkt_obciazenia {
        double x = 0;  // local position [m]
        double M_lewy = 0, M_prawy = 0, V_lewy = 0, V_prawy = 0;
    };
    static constexpr int MAX_PUNKTOW =
        MAX_SIL + MAX_MOMENTOW + 2 * MAX_OBC_CIAGLYCH + 3 * (MAX_SIL + MAX_MOMENTOW + 2 * MAX_OBC_CIAGLYCH + 1);
    std::array<std::array<Punkt_obciazenia, MAX_PUNKTOW>, MAX_PRZESEL + 1> Punkty_obciazen{};
    std::array<int16, MAX_PRZESEL + 1> Liczba_punktow_obciazen{};

    // Extremes of the last analysis, kept in double precision so that a
    // value is rounded once, when it is printed.
    double Mmax_char = 0, Mmin_char = 0;
    double Mmax_obl = 0, Mmin_obl = 0;
    double Ugiecie_max = 0;    // mm, downward positive
    double Ugiecie_min = 0;    // mm
    int Przesuniecie_osi = 0;  // twips, downward positive

    // The second moment the user typed in the data window [cm4] and the
    // plane it was typed for, when it differs from the section's value
    // of that plane; 0 when the section's value stands. Kept while the
    // program runs, so that reopening the tool does not replace it.
    float J_wpisany = 0;
    int16 J_wpisany_plaszczyzna = 0;
};

}  // namespace beam
