// A program folder of its own for one test: catalogue files written by the
// test, or copied from the shipped data.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include "core/files.h"

namespace folder_katalogu {

class Folder {
public:
    Folder() : poprzedni_(core::folder_programu()) {
        static std::atomic<int> licznik{0};
        sciezka_ = std::filesystem::temp_directory_path() /
                   ("quorzel_katalog_" + std::to_string(::getpid()) + "_" + std::to_string(licznik++));
        std::filesystem::remove_all(sciezka_);
        std::filesystem::create_directories(sciezka_);
        core::ustaw_folder_programu(sciezka_);
    }
    ~Folder() {
        core::ustaw_folder_programu(poprzedni_);
        std::error_code ec;
        std::filesystem::remove_all(sciezka_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& sciezka() const { return sciezka_; }

    // Writes a file: two header lines, then the rows.
    void plik(const std::string& nazwa, std::initializer_list<std::string> wiersze, bool z_naglowkiem = true) const {
        std::ofstream f(sciezka_ / nazwa, std::ios::binary);
        if (z_naglowkiem) f << "  2  test\r\nnaglowek\r\n";
        for (const std::string& w : wiersze) f << w << "\r\n";
    }
    // Writes a catalogue file with its own line 1 (the count and a title)
    // and a header line 2.
    void plik(const std::string& nazwa, const std::string& linia1, std::initializer_list<std::string> wiersze) const {
        std::ofstream f(sciezka_ / nazwa, std::ios::binary);
        f << linia1 << "\r\nnaglowek\r\n";
        for (const std::string& w : wiersze) f << w << "\r\n";
    }
    // Copies a shipped data file.
    void z_danych(const std::string& nazwa) const {
        std::filesystem::copy_file(std::filesystem::path(QUORZEL_SOURCE_DIR) / "data" / nazwa, sciezka_ / nazwa,
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path poprzedni_;
    std::filesystem::path sciezka_;
};

}  // namespace folder_katalogu
