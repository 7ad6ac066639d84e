// A program folder of its own for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files.h"
#include "core/model.h"

struct Folder_testowy {
    std::filesystem::path d;
    std::filesystem::path poprzedni = core::folder_programu();
    explicit Folder_testowy(const std::string& nazwa) {
        d = std::filesystem::temp_directory_path() / (nazwa + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        core::ustaw_folder_programu(d);
    }
    ~Folder_testowy() {
        core::ustaw_folder_programu(poprzedni);
        std::filesystem::remove_all(d);
    }
    void zapisz(const std::string& nazwa, const std::string& tresc) const {
        std::ofstream(d / nazwa, std::ios::binary) << tresc;
    }
    std::string czytaj(const std::string& nazwa) const {
        std::ifstream f(d / nazwa, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), {});
    }
};

// A model with the titles and the texts the page header and the comment use.
inline core::Model model_z_naglowkiem() {
    core::Model m;
    m.Tytul_1 = "Hala magazynowa H-2";
    m.Tytul_2 = "Słup ramy, oś B/4";
    m.Teksty[46] = "Komentarz";
    m.Teksty[68] = "Obliczenia wg PN-EN 1993-1-1: 2006";
    m.Teksty[69] = "/AC 2009";
    return m;
}
