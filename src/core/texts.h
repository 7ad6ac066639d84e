// The language text table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace core {
struct Model;
class Port;
}  // namespace core

namespace core {

// The language file of a language: "HmPL.txt" for 0, "HmGB.txt" for 1.
std::string Plik_tekstow(int jezyk);

// The longest text line a language file may hold, in bytes. The longest
// text of the program is some 150 characters: a line far longer is a
// damaged file, refused as it is read rather than taken into memory.
inline constexpr std::size_t NAJDLUZSZY_TEKST = 4096;

// Loads the 137 texts of the language `jezyk` into Teksty (1..137).
// Returns false after a message naming the file when the file is missing,
// is no readable regular file, or is damaged (see Blad_tekstow); Teksty is
// then left as it was.
bool Wczytaj_teksty(core::Model& m, core::Port& port);

// What makes the bytes of a language file unusable, worded in the language
// `jezyk` and naming the file `nazwa`; empty when they are good. Refused:
// UTF-16 or other bytes with NUL characters, fewer than 137 lines, a line
// among the first 137 longer than NAJDLUZSZY_TEKST, and lines moved from
// their place (a line that marks an unused or reserved text number,
// "(nieużywany k)", "(unused k)", "(rezerwa k)", "(reserved k)", standing
// on a line other than k). Lines after the 137th are not read.
std::string Blad_tekstow(const std::string& bytes, const std::string& nazwa, int jezyk);

// Fills Teksty from the bytes of a language file when Blad_tekstow finds
// nothing wrong with them; returns what it found.
std::string Teksty_z_bajtow(core::Model& m, const std::string& bytes, const std::string& nazwa, int jezyk);

// The same from lines already read (tests, fuzzing): fills Teksty when
// there are at least 137 lines.
bool Teksty_z_wierszy(core::Model& m, const std::vector<std::string>& lines);

}  // namespace core
