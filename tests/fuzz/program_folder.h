#pragma once
// A program folder of the fuzz target's own, into which each input is
// written as the data file the reader under test opens.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"

inline const std::filesystem::path& fuzz_folder() {
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / ("quorzel_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        core::ustaw_folder_programu(p);
        return p;
    }();
    return d;
}

inline void fuzz_file(const std::string& name, const std::string& bytes) {
    std::ofstream(fuzz_folder() / name, std::ios::binary | std::ios::trunc) << bytes;
}
