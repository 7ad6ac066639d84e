// The frame column's girders: the end conditions chosen in the frame
// end-conditions dialog, the order in which the girder dialog takes the
// girders, and the check and store of one girder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/typy_modelu.h"

namespace core {
struct Model;
class Port;
}  // namespace core

namespace stability {

// The end-2 pictures of the frame end-conditions dialog.
bool Obrazek_konca2(int b);     // 0, 1, 2, 6, 7, 8, 9
bool Slup_dwuodcinkowy(int b);  // 6..9

// Stores the girder arrangement of plane Plaszczyzna_wyboczenia for the
// end-2 picture b (0, 1 or 2) and the girder counts at the two ends:
// Warunki_koncow (2) and (5), Rygle_do_wpisania, Uklad_rygli and the
// frame fields of the plane.
void Ustaw_rygle(core::Model& m, int b, int rygle_konca1, int rygle_konca2);

// The girder slots in the order the girder dialog takes them, by
// Uklad_rygli = 2 x girders at end 2 + girders at end 1 (1..6): slot 0
// first and 1 second girder at end 1, 2 first and 3 second at end 2.
std::vector<int> Kolejnosc_slotow(int uklad_rygli);

// The captions of the girder dialog for a slot, in the language: the end
// ("Koniec 1", "Koniec 2") and the girder ("Pierwszy rygiel", "Drugi
// rygiel").
struct Podpisy_rygla {
    std::string koniec, rygiel;
};
Podpisy_rygla Podpisy(int slot, int jezyk);

// One girder as typed: far end chosen (0 none, 1 pinned, 2 fixed), the
// length and the second moment as their field texts. Checks in order
// (far end, length at least 100 mm, second moment at least 10 cm4, each
// a readable number: a text that is none, or reads two ways, is refused
// with the field named), showing the refusal ("UWAGA" / "WARNING") through
// the port; stores the girder in `slot` of plane Plaszczyzna_wyboczenia
// only when all hold. A field left as the dialog filled it gives the
// value it was filled with (`dana_dlugosc`, `dany_moment`), not its text
// read again.
// Returns true when stored.
bool Zapisz_rygiel(core::Model& m, core::Port& port, int slot, int koniec, const std::string& dlugosc,
                   const std::string& moment, std::optional<float> dana_dlugosc = std::nullopt,
                   std::optional<float> dany_moment = std::nullopt);

// The title of the girder dialog's refusals: the program's warning title.
std::string Tytul_rygli(int jezyk);

// The factor a girder's I/L is taken with, by the frame kind (Rama: 1
// sway, 2 non-sway) and its far end (1 pinned, 2 fixed): 1.0 for a fixed
// far end, 0.75 for a pinned one in a non-sway frame and 0.5 for a
// pinned one in a sway frame (below the girder's own 0.75, so on the
// safe side); 0 for a far end of no known kind.
double Wspolczynnik_rygla(core::int16 rama, core::int16 koniec);

// How the buckling-length factor of a frame column in plane p came about,
// for the report: the column's stiffness K_c = I/L, each girder's K =
// c I/L, the distribution factors eta1 = K_c / (K_c + sum K of end 1)
// and eta2 (of end 2: its girders, 1 for a pinned base, 0.5 for a
// clamped one), each at least 0.3, and mu from them. Stiffnesses in cm3
// (I in cm4 over L in cm). `ok` false when the data give no factor.
struct Rygiel_ramy {
    int slot = 0;                       // 0, 1 at end 1; 2, 3 at end 2
    int koniec = 0;                     // far end: 1 pinned, 2 fixed
    double I = 0, L = 0, c = 0, K = 0;  // cm4, mm, factor, cm3
};
struct Sztywnosci_ramy {
    bool ok = false;
    double Kc = 0, suma1 = 0, suma2 = 0, eta1 = 0, eta2 = 0, mi = 0;
    int podparcie_konca2 = 0;  // 0 girders, 1 pinned base, 2 clamped base
    std::vector<Rygiel_ramy> rygle;
};
Sztywnosci_ramy Sztywnosci(const core::Model& m, int p);

}  // namespace stability
