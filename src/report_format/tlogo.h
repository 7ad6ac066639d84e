// Tlogo.cfg, the logo of the report header: the picture's file name in
// the program folder and its size on the page. One reader serves the
// member report's header and the beam report's header.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace report_format {

inline constexpr const char* PLIK_LOGO = "Tlogo.cfg";

struct Logo {
    std::string nazwa;  // as typed, relative to the program folder; may hold commas
    float H = 0;        // horizontal size on the page, mm
    float V = 0;        // vertical size on the page, mm
};

// Line 1 is the name, whole; lines 2 and 3 start with the sizes (a point
// or a comma as the decimal separator), the labels after them are
// skipped. Nothing when the lines are missing, the name is empty or a
// size is not a positive number.
std::optional<Logo> Czytaj_tlogo_z_wierszy(const std::vector<std::string>& wiersze);

// Reads Tlogo.cfg from the folder (name matched without regard to case).
std::optional<Logo> Czytaj_tlogo(const std::filesystem::path& folder);

// The three lines: the name, then each size with the mask "##0.00" and a
// decimal point followed, from the next 14-column print zone, by its label.
std::string Tekst_tlogo(const Logo& logo);

// The logo for a page header: the settings of the folder when they are
// readable and the picture they name exists there; otherwise nothing, and
// the header is written without a logo.
std::optional<Logo> Logo_naglowka(const std::filesystem::path& folder);

}  // namespace report_format
