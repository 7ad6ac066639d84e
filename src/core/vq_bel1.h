// Vq_bel1.cfg, the three lines that the section properties, the
// buckling-length dialog and the beam tool share:
//   line 1  the bending plane of the beam tool (0 plane xz, 1 plane xy)
//   line 2  Iy and Iz [cm4], mask "#######0.", six blanks between
//   line 3  Ly and Lz [mm], mask "#####0.", six blanks between
// Every writer rewrites its own line and keeps the others.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

class Port;

inline constexpr const char* PLIK_VQ_BEL1 = "Vq_bel1.cfg";

// The lines of the file with line `nr` (1 to 3) replaced by `wiersz`.
// Lines the file lacks get their defaults (line 1 "0", line 2 and line 3
// "0." twice with the separator `sep`); lines beyond the third are kept.
std::vector<std::string> Wiersze_Vq_bel1_z_wierszem(const std::optional<std::vector<std::string>>& stare, int nr,
                                                    const std::string& wiersz, char sep);

// Line 2 for the two second moments of area, line 3 for the two
// buckling lengths, with the decimal separator `sep`.
std::string Wiersz_momentow_Vq_bel1(float Jy, float Jz, char sep);
std::string Wiersz_dlugosci_Vq_bel1(float Ly, float Lz, char sep);

// Rewrites line `nr` of the file in the program folder atomically,
// creating the file with its defaults when it is missing or short.
// Returns false with the reason when the file cannot be written.
bool Zapisz_wiersz_Vq_bel1(int nr, const std::string& wiersz, std::string* powod = nullptr);

// What the beam tool takes from lines 1 and 2.
struct Dane_Vq_bel1 {
    int Plaszczyzna = 0;                // 0 or 1
    float J_plaszczyzn[2] = {0, 0};     // cm4, plane xz and plane xy
    bool plik_jest = false;             // the file could be read at all
    bool plaszczyzna_poprawna = false;  // line 1 held 0 or 1
    bool momenty_poprawne = false;      // line 2 held two finite numbers >= 0
    int zly_wiersz = 0;                 // the first damaged line (1 or 2), 0 when both read
};

// Reads lines 1 and 2. A number field ends at a blank, a comma or the line
// end, so line 2 reads the same whatever decimal separator wrote it.
// Line 1 must hold the plane 0 or 1 alone; line 2 two finite second
// moments >= 0, each closed by the decimal separator its writer puts after
// the whole number, so a line cut short is told from a whole one. When
// either line is damaged (or missing) nothing of the file is taken: the
// defaults of a missing file (plane 0, second moments 0) stand and
// `zly_wiersz` names the line.
Dane_Vq_bel1 Czytaj_Vq_bel1(const std::optional<std::vector<std::string>>& wiersze);

// The blank- or comma-separated number fields of a line; nothing for a
// field that is not a number with a decimal point.
std::vector<std::optional<double>> Pola_liczbowe(const std::string& wiersz);

}  // namespace core
