// A program folder of its own for one test: a temporary folder that holds
// the files the test writes or copies from the shipped data.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/files.h"

namespace testing_support {

inline std::filesystem::path folder_danych() { return std::filesystem::path(QUORZEL_SOURCE_DIR) / "data"; }

class Folder_programu {
public:
    // An empty temporary folder as the program folder.
    Folder_programu() : poprzedni_(core::folder_programu()) {
        static std::atomic<int> licznik{0};
        sciezka_ = std::filesystem::temp_directory_path() /
                   ("quorzel_section_" + std::to_string(::getpid()) + "_" + std::to_string(licznik++));
        std::filesystem::remove_all(sciezka_);
        std::filesystem::create_directories(sciezka_);
        core::ustaw_folder_programu(sciezka_);
    }
    ~Folder_programu() {
        core::ustaw_folder_programu(poprzedni_);
        std::error_code ec;
        std::filesystem::remove_all(sciezka_, ec);
    }
    Folder_programu(const Folder_programu&) = delete;
    Folder_programu& operator=(const Folder_programu&) = delete;

    const std::filesystem::path& sciezka() const { return sciezka_; }

    void zapisz(const std::string& nazwa, const std::string& tresc) const {
        std::ofstream(sciezka_ / nazwa, std::ios::binary) << tresc;
    }
    // Copies a shipped data file into the folder.
    void kopiuj(const std::string& nazwa) const {
        std::filesystem::copy_file(folder_danych() / nazwa, sciezka_ / nazwa,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    bool istnieje(const std::string& nazwa) const { return std::filesystem::exists(sciezka_ / nazwa); }
    std::string czytaj(const std::string& nazwa) const {
        std::ifstream f(sciezka_ / nazwa, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path poprzedni_;
    std::filesystem::path sciezka_;
};

// The shipped data folder as the program folder (for tests that only read).
class Folder_danych {
public:
    Folder_danych() : poprzedni_(core::folder_programu()) { core::ustaw_folder_programu(folder_danych()); }
    ~Folder_danych() { core::ustaw_folder_programu(poprzedni_); }
    Folder_danych(const Folder_danych&) = delete;
    Folder_danych& operator=(const Folder_danych&) = delete;

private:
    std::filesystem::path poprzedni_;
};

}  // namespace testing_support
