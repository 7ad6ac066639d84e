// The language text table.
#pragma once

#include <string>
#include <vector>

namespace core {
struct Model;
class Port;
}  // namespace core

namespace core {

// The language file of a language: "HmPL.txt" for 0, "HmGB.txt" for 1.
std::string Plik_tekstow(int jezyk);

// Loads the 137 texts of the language `jezyk` into Teksty (1..137).
// Returns false after a message naming the file when the file is missing
// or has fewer than 137 lines; Teksty is then left as it was.
bool Wczytaj_teksty(core::Model& m, core::Port& port);

// The same from lines already read (tests, fuzzing): fills Teksty when
// there are at least 137 lines.
bool Teksty_z_wierszy(core::Model& m, const std::vector<std::string>& lines);

}  // namespace core
