// A cross-section check run in process as the compute command runs it:
// the installed data in a program folder of the test's own, the fields as
// the main window holds them, the compute chain with the program's steps,
// up to the results window, which composes
// the report pair. Shared by the end-to-end tests of the report blocks and
// the benchmarks.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/chain.h"
#include "core/model.h"
#include "core/port.h"
#include "report/raport.h"
#include "report_format/czytnik.h"

namespace przebieg {

// The installed data files (catalogues, language texts, logo settings) and
// the pictures the build draws, copied into `folder`, which becomes the
// program folder.
void Przygotuj_folder(const std::filesystem::path& folder, const std::filesystem::path& zrodlo_danych,
                      const std::filesystem::path& folder_programu);

// A program folder of the test's own (`nazwa` and the process id) made by
// Przygotuj_folder with every picture the build draws as well (the scheme
// pictures of the buckling block among them); at its end the folder before
// it is the program folder again and this one is removed.
struct Folder_z_obrazami {
    Folder_z_obrazami(const std::string& nazwa, const std::filesystem::path& zrodlo_danych,
                      const std::filesystem::path& folder_programu);
    ~Folder_z_obrazami();
    const std::filesystem::path d;

private:
    const std::filesystem::path poprzedni;
};

// The input of a cross-section check, as the main window collects it.
struct Wejscie {
    std::string kod;                                   // DTWA, DTSS, RURP, RURA
    core::int16 Typ_profilu = 0, Rozmiar_profilu = 0;  // rolled I-sections
    core::Wymiary_przekroju wymiary{};                 // welded sections and tubes, mm
    std::array<float, 6> sily{};                       // N, My, Mz, Vy, Vz, Ms
    core::int16 jezyk = 0;
    core::int16 goraco_zimno = 0;
    float fy = 235, fy_40 = 215, gamaM = 1.0f;
    std::string stal = "S235";
};

// What the main window's handlers leave in the model before a compute
// (language, task, steel grade S235, section kind, catalogue family and
// size) and its fields as typed.
void Ustaw_wejscie(core::Model& m, const Wejscie& w);
core::Dane_okna Pola(const Wejscie& w);

// The program's compute steps with the test's field readers in place of
// the main window's: the fields as given, the print option and the first
// page number as the model holds them, no dimension sketch.
core::Kroki_obliczen Kroki_z_polami(const core::Dane_okna& pola);

// The compute command's run: the chain of the compute button with the
// program's steps; it ends by opening the results window "Vq_Wyniki"
// through the port, which composes the report.
core::Wynik_obliczen Oblicz(core::Model& m, core::Port& port, const Wejscie& w);

// The body of a report file: its payload texts after the page header, in
// order.
std::vector<std::string> Tresci_tresci(const std::vector<report_format::Polecenie>& p);

}  // namespace przebieg
