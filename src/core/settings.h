// The settings file Vqsys.cfg: 37 lines read and written by position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {
struct Model;
class Port;
}  // namespace core

namespace core {

// A text as one line of a settings file or of a single-line field: every
// line break (CR LF, CR or LF) becomes one blank, and so does any other
// control character. A line written to a settings file never holds more
// than one line.
std::string Jeden_wiersz(std::string_view tekst);

// The first title of a report for which none was typed, in the language
// `jezyk` (1 English, else Polish), and whether a title is that
// placeholder in either language (it then follows the language chosen).
const char* Tytul_zastepczy(int jezyk);
bool Jest_tytulem_zastepczym(std::string_view tytul);

// The values a fresh installation starts with (the same as data/Vqsys.cfg).
void Ustawienia_domyslne(core::Model& m);

// Result of reading the settings text.
struct Wynik_odczytu {
    bool brak_pliku = false;
    std::vector<int> zle_wiersze;  // 1-based lines missing or unreadable
    bool ok() const { return !brak_pliku && zle_wiersze.empty(); }
};

// Parses settings lines into the model. Lines that are missing or do not
// read take the built-in defaults; every other line is kept as read.
Wynik_odczytu Czytaj_ustawienia_z_wierszy(core::Model& m, const std::vector<std::string>& lines);

// Writes the 37 lines from the model (dimensions packed first).
std::string Tekst_ustawien(core::Model& m);

// Reads Vqsys.cfg from the program folder into the model; tells the user
// once when the file is missing or incomplete. The main window then fills
// its fields from the model.
Wynik_odczytu Czytaj_ustawienia(core::Model& m, core::Port& port);

// Writes Vqsys.cfg into the program folder; a failed write keeps the old
// file and tells the user. Returns false on failure.
bool Zapisz_ustawienia(core::Model& m, core::Port& port);

}  // namespace core
