// A program folder of its own for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files.h"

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
