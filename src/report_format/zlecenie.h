// The print job file W_Rb.txt: three lines, the mode line and the full
// paths of the header-and-body file and of the header-alone file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace report_format {

inline constexpr const char* PLIK_ZLECENIA = "W_Rb.txt";

// Modes of the renderer (first number of the mode line).
enum Tryb_druku : int {
    PODGLAD_PLIK = -2,     // preview pages left as image files
    DRUKUJ = -1,           // print on the default printer
    DRUKUJ_Z_WYBOREM = 1,  // print after the print dialog
    ZAPISZ = 2,            // save the pages as PDF and SVG beside the report
    PODGLAD = 3,           // preview pages left as image files
};

// The mode lines the callers write, exactly.
namespace wiersz_trybu {
inline constexpr std::string_view PODGLAD = "3, 1.0, 0.5, 0.5";
inline constexpr std::string_view DRUKUJ = "-1, 1.0, 0.5, 0.5";
inline constexpr std::string_view DRUKUJ_Z_WYBOREM = "1, 1.0, 0.5, 0.5";
inline constexpr std::string_view ZAPISZ = "2, 1.0, 0.5, 0.5";
// The beam report is printed at the scale and margins of the member
// report, so that its frame and margins are the same.
inline constexpr std::string_view BELKA_PODGLAD = "3, 1.0, 0.5, 0.5";
inline constexpr std::string_view BELKA_DRUKUJ = "-1, 1.0, 0.5, 0.5";
inline constexpr std::string_view BELKA_DRUKUJ_Z_WYBOREM = "1, 1.0, 0.5, 0.5";
inline constexpr std::string_view BELKA_ZAPISZ = "2, 1.0, 0.5, 0.5";
}  // namespace wiersz_trybu

struct Zlecenie {
    int tryb = PODGLAD;
    double skala = 1.0;              // drawing scale: record mm to paper mm
    double margines_lewy = 0.5;      // least left margin, inches
    double margines_pionowy = 0.5;   // top and bottom margin, inches
    std::filesystem::path raport;    // header and body
    std::filesystem::path naglowek;  // header alone
};

// The preview pages the renderer leaves beside the job file: "$a1.bmp",
// "$a2.bmp" ... (grey-level bitmaps, run-length coded); the caller
// loads and deletes them.
std::string Nazwa_podgladu(int strona);

// The job's text, lines ended by CR LF.
std::string Tekst_zlecenia(std::string_view wiersz_trybu, const std::filesystem::path& raport,
                           const std::filesystem::path& naglowek);

// Writes the job file (atomically). False with a reason in the language
// `jezyk`.
bool Zapisz_zlecenie(const std::filesystem::path& plik, std::string_view wiersz_trybu,
                     const std::filesystem::path& raport, const std::filesystem::path& naglowek,
                     std::string* powod = nullptr, int jezyk = 0);

struct Wynik_zlecenia {
    std::optional<Zlecenie> zlecenie;
    std::string blad;  // why the job cannot be done
};

// Parses the job text. Relative report paths are taken from `folder`;
// stored paths are accepted with either separator. Reasons are worded in
// the language `jezyk` (0 Polish, 1 English).
Wynik_zlecenia Czytaj_zlecenie_z_tekstu(std::string_view tekst, const std::filesystem::path& folder = ".",
                                        int jezyk = 0);
// The job file itself must be a regular file of at most 64 kB.
Wynik_zlecenia Czytaj_zlecenie(const std::filesystem::path& plik, int jezyk = 0);

}  // namespace report_format
