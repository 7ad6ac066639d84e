// The beam tool's report: the page header (beam variant) into SCRATCH1.wyd
// and the header with the body into SCRATCH.wyd: the beam's data, its
// loads with their factors, the sketch and the diagrams with their names
// and scales, the extreme moments, shear forces and deflections with
// where they lie, the support reactions, the bending moments over the
// intermediate supports and the moments of clamped ends.
#pragma once

#include <filesystem>
#include <string>

#include "beam/analiza.h"
#include "beam/belka.h"
#include "report/raport.h"

namespace core {
struct Model;
class Port;
}  // namespace core
namespace report_format {
class Pisarz;
}

namespace report::Belka_mod {

inline constexpr const char* PLIK_RAPORTU_BELKI = "SCRATCH.wyd";
inline constexpr const char* PLIK_NAGLOWKA_BELKI = "SCRATCH1.wyd";
inline constexpr const char* SZKIC_BELKI = "belka1.bmp";
inline constexpr const char* WYKRESY_BELKI = "belka2.bmp";

// The diagrams' picture of the report: its surface [twips], its axis and
// the box it fills on the page [mm].
inline constexpr double WYKRESY_SZEROKOSC = 6495, WYKRESY_WYSOKOSC = 3015;
inline constexpr double WYKRESY_OS_X1 = 360, WYKRESY_OS_X2 = 6120, WYKRESY_OS_Y = 1440;
inline constexpr double WYKRESY_X_MM = 3, WYKRESY_Y_MM = 130, WYKRESY_SZER_MM = 104, WYKRESY_WYS_MM = 50;

// The page header into SCRATCH1.wyd (written) and into `plik`. False after
// a message when the header file cannot be written.
bool Pisz_naglowek(const core::Model& m, core::Port& port, const std::filesystem::path& folder, const Chwila& chwila,
                   report_format::Pisarz& plik);

// The load-factor tail of a load line: a gamma, the subscript "f," with the
// kind and the number, " = " and the factor; the running y grows by 1.
void Pisz_wspolczynnik(report_format::Pisarz& plik, double& y, float wsp, int nr, char rodzaj);

// Composes the whole report pair in `folder` for the analysis `w` whose
// diagrams were drawn with the scales `sk` on the picture above. False
// after a message when a file cannot be written.
bool Pisz_raport_belki(const core::Model& m, const beam::Belka& b, const beam::Wynik_analizy& w,
                       const beam::Skale_wykresow& sk, core::Port& port, const std::filesystem::path& folder,
                       const Chwila& chwila);

}  // namespace report::Belka_mod
