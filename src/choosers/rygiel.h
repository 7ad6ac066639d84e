// The girder section chooser's logic: its family menu, its welded and
// built-up shapes with their fields and limits, the second moments of the
// dimensioned shapes, and the check and record of a choice (the OK).
//
// The chosen girder goes into the girder descriptor WSKr (1 kind, 2 shape,
// 3 family or first dimension, 4 row or second dimension, 5..8 further
// dimensions in cm), Kod_rygla, and the second moments Jy_rygla, Jz_rygla
// [cm4] with Rygiel_ma_momenty telling whether the section gave them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "choosers/listy.h"
#include "section/catalogue.h"

namespace core {
struct Model;
class Port;
}  // namespace core

namespace choosers {

// An I-section family of the menu "Dwuteownik".
struct Rodzina_rygla {
    const char* pozycja;  // menu item (control name)
    const char* napis;    // menu caption
    const char* podpis;   // caption shown above the list
    const char* kod;      // family code
    const char* prefiks;
    int N;          // characters taken from the end of each row
    int szerokosc;  // list width, twips
    int numer;      // family number, element 3 of WSKr
    bool z_dhin;    // a block of DHin.WAL, not a file of its own
};
const std::array<Rodzina_rygla, 17>& Rodziny_rygla();
const Rodzina_rygla* Rodzina_rygla_kodu(const std::string& kod);

// Fills the list of a family: Kod_rygla := its code (girder mode).
Lista_profili Wypelnij_liste_rygla(core::Model& m, const Rodzina_rygla& r);

// A dimension field of a shape.
struct Pole_wymiaru {
    const char* etykieta;
    const char* domyslna;
    double min, max;  // accepted range, mm, limits included
};

// A welded or built-up shape ("rura" from the menu, the others by picture).
struct Ksztalt_rygla {
    int obrazek;  // index of its picture, -1 for the tube of the menu
    int numer;    // shape number (element 2 of WSKr = 20 + number)
    const char* kod;
    std::vector<Pole_wymiaru> pola;  // empty: chosen in the built-up chooser
};
const std::vector<Ksztalt_rygla>& Ksztalty_rygla();
const Ksztalt_rygla* Ksztalt_kodu(const std::string& kod);
const Ksztalt_rygla* Ksztalt_obrazka(int obrazek);

// Second moments of area [cm4] about y (horizontal, bending in the plane
// of the frame) and z, through the centroid.
struct Momenty {
    double Iy = 0, Iz = 0;
};

// The second moments of a dimensioned shape, dimensions in mm in the order
// of its fields. Empty when the dimensions give no section (a wall
// thicker than half the tube, corners that do not fit).
std::optional<Momenty> Momenty_ksztaltu(const std::string& kod, const std::vector<double>& wym);

// The dimensions lie in their ranges and the shape's further test holds
// (welded box 2 tw + b < bf, welded cross bf <= h).
bool Wymiary_dozwolone(const Ksztalt_rygla& k, const std::vector<double>& wym);

// The catalogue row of the chosen list position (1-based) of a rolled
// I-section family: the family file, or the family's block of DHin.WAL
// placed by the catalogue index offsets. Empty with the reason (naming
// the file and row) when it cannot be read.
std::optional<section::Wiersz_dwuteownika> Wiersz_rygla(const core::Model& m, const std::string& kod, int pozycja,
                                                        std::string* blad);

// The OK of the chooser: checks the choice (kind, list position, every
// typed field) and, only when everything holds, records it. A box of two
// channels or a cross of two I-sections keeps the second moments the
// built-up chooser gave (Rygiel_ma_momenty -1), else it has none. Messages go
// through the port. Returns true when the choice was recorded and the
// chooser closes.
//   wybrany_wiersz: the list index of the chosen entry, -1 for none
//   pola: the texts of the shown dimension fields, in their order
bool Zatwierdz_rygiel(core::Model& m, core::Port& port, int wybrany_wiersz, const std::vector<std::string>& pola);

// How a refusal names a dimension field: its label without the unit in
// Polish ("Średnica D"), its symbol in English ("D").
std::string Nazwa_pola(const Pole_wymiaru& p, int jezyk);

// The messages of the OK, by language.
std::string Tekst_brak_typu(int jezyk);
std::string Tekst_brak_profilu(int jezyk);
inline constexpr const char* TEKST_ZAKRES = "Wymiary przekraczają dopuszczalny zakres";
// The title of a chooser's refusal, as of every refused input; a prompt
// is titled with the program's name.
inline std::string Tytul_wyboru(int jezyk) { return jezyk == 1 ? "WARNING" : "UWAGA"; }
inline constexpr const char* TYTUL_PROGRAMU = "Quorzel";

}  // namespace choosers
