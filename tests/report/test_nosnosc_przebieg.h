// A cross-section check run in process as the compute command runs it:
// the installed data in a program folder of the test's own, the input in
// the model, the section library's steps, the report pictures and the
// composition of the report pair. Shared by the end-to-end tests of the
// report blocks and the benchmarks.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// The input of a cross-section check, as the main window collects it.
struct Wejscie {
    std::string kod;                        // DTWA, DTSS, RURP, RURA
    core::int16 Typ_profilu = 0, Rozmiar_profilu = 0;  // rolled I-sections
    core::Wymiary_przekroju wymiary{};      // welded sections and tubes, mm
    std::array<float, 6> sily{};            // N, My, Mz, Vy, Vz, Ms
    core::int16 jezyk = 0;
    core::int16 goraco_zimno = 0;
    float fy = 235, fy_40 = 215, gamaM = 1.0f;
    std::string stal = "S235";
};

void Ustaw_wejscie(core::Model& m, const Wejscie& w);

// The compute chain of a cross-section check from the reset to the
// resistance check: false when a step stopped the run.
bool Sprawdz_przekroj(core::Model& m, core::Port& port);

// The section drawn to scale and saved as Vqrys1.bmp, as the compute
// command does before it opens the results window.
bool Zapisz_rysunek(core::Model& m);

// The body of a report file: its payload texts after the page header, in
// order.
std::vector<std::string> Tresci_tresci(const std::vector<report_format::Polecenie>& p);

}  // namespace przebieg
