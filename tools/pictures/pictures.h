// The pictures the program loads by name, drawn by code. Each source file
// of this folder registers the pictures of its topic:
//   QUORZEL_OBRAZ(nawias) { return drawing::Zapisz_nawias(folder / "Nawias.bmp", 600, powod); }
// write_pictures then writes every registered picture into the program
// folder.
#pragma once

#include <filesystem>
#include <string>

namespace pictures {

// Writes the picture(s) into `folder`; false with a reason on failure.
using Pisarz = bool (*)(const std::filesystem::path& folder, std::string* powod);

bool zarejestruj(const char* nazwa, Pisarz pisarz);

}  // namespace pictures

#define QUORZEL_OBRAZ(NAZWA)                                                                                   \
    static bool quorzel_obraz_##NAZWA(const std::filesystem::path& folder, std::string* powod);                \
    static const bool quorzel_obraz_rejestr_##NAZWA = ::pictures::zarejestruj(#NAZWA, &quorzel_obraz_##NAZWA); \
    static bool quorzel_obraz_##NAZWA([[maybe_unused]] const std::filesystem::path& folder,                    \
                                      [[maybe_unused]] std::string* powod)
