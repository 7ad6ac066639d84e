// Catalogue rows for the section drawing: the first numbers of one data row
// of a catalogue file in the program folder, the row counted from line 3.
// A row that cannot be read (no file, a row number below 1 or past the
// last row, fewer numbers than asked for, a number that does not read)
// gives nothing, and the readers then change none of their targets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"

namespace drawing {

// Element k of a section descriptor as a number (an element nothing has
// written reads as 0; a text element as the number it holds, or 0).
double Element_deskryptora(const std::array<core::Tagged, 17>& d, int k);

// A descriptor element as a catalogue row number: rounded to the nearest
// whole number (halves to the even one); nothing below 1 or beyond a
// 16-bit integer.
std::optional<int> Numer_wiersza(double wartosc);

// The first `liczba` numbers of data row `n` (1 = line 3) of the file
// `nazwa` of the program folder, as written (cm).
std::optional<std::vector<double>> Czytaj_liczby_wiersza(const std::string& nazwa, int n, int liczba);
// The same on the lines of a file.
std::optional<std::vector<double>> Liczby_wiersza(const std::vector<std::string>& wiersze, int n, int liczba);

// The file of a built-up family of channels (1 "cnor", 2 "cnop", 3 "ceko",
// 4 "crow") and of I-sections (1 "dnor", 2 "dnop", 3 "dipe", 4 "dheb",
// 5 "dhea", 6 "dhaa", 7 "dhem", 8 "dhlx", 9 "dhin"); empty outside.
std::string Rodzina_ceownikow(int rodzina);
std::string Rodzina_dwuteownikow(int rodzina);

// Channel families whose shipped rows have parallel flanges (UPE "ceko",
// UAP "crow"); the others (UPN "cnor", GOST U "cnop", ASTM C "cAST") have
// sloped inner flange faces.
bool Ceownik_rownolegloscienny(const std::string& kod);

}  // namespace drawing

namespace drawing {

// Row WSKw(4) of a catalogue file, its first six numbers in mm (times 10).
// True when the row was read; false leaves every target as it was.
//   Czytaj_wiersz_rodziny: the file Kod_przekroju & ".WAL";
//   Czytaj_wiersz_dhin: DHin.WAL; Czytaj_wiersz_krow: Krow.WAL;
//   Czytaj_wiersz_knro: knro.wal, seven numbers, the seventh (the slope of
//   the principal axis) left as read.
bool Czytaj_wiersz_rodziny(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6);
bool Czytaj_wiersz_dhin(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6);
bool Czytaj_wiersz_krow(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6);
bool Czytaj_wiersz_knro(const core::Model& m, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6,
                        float& w7);

}  // namespace drawing
