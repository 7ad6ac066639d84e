// Program folder and file access shared by every reader and writer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The program folder (the folder of the executable); set at start-up,
// tests point it at a folder of their own.
const std::filesystem::path& folder_programu();
void ustaw_folder_programu(const std::filesystem::path& folder);

// The path of a data file in the program folder. The name is matched
// without regard to case; when no such file exists the plain path is
// returned (for writing, or for a message naming it).
std::filesystem::path plik_programu(const std::string& nazwa);
std::filesystem::path znajdz_plik(const std::filesystem::path& folder, const std::string& nazwa);

// Windows-1250 bytes to UTF-8.
std::string cp1250_na_utf8(const std::string& bytes);
bool poprawny_utf8(const std::string& bytes);

// Text content as UTF-8: taken as UTF-8 when valid, else as Windows-1250.
// A leading UTF-8 byte-order mark is dropped.
std::string tekst_z_bajtow(const std::string& bytes);

// Splits text into lines at LF, dropping one CR before each LF. A final
// line without a line end counts; a final empty line after the last line
// end does not.
std::vector<std::string> podziel_wiersze(const std::string& text);

// Reads a whole file as lines (UTF-8, with the Windows-1250 fallback).
// Empty when the file cannot be opened.
std::optional<std::vector<std::string>> czytaj_wiersze(const std::filesystem::path& path);
std::optional<std::string> czytaj_bajty(const std::filesystem::path& path);

// Writes content to a temporary file in the same folder and renames it
// over path, so a failed write never leaves a half file. Returns false
// (with a reason) on failure, leaving the old file in place.
// The temporary file is flushed to disk before the rename (one fsync, the
// folder is not waited for: a crash leaves the old file or the new), and
// the new file keeps the mode of the old one. A file that already holds
// `content` is not rewritten. A read-only file, or a path that is
// not a regular file, is refused and left as it is. The reason is worded
// in the language `jezyk` (0 Polish, 1 English). A scratch file, which the
// program writes anew before every use (the report pair, the print job,
// the report's pictures), is renamed into place without waiting for the
// disk (`na_dysk` false): readers still see the old file or the new one.
bool zapisz_atomowo(const std::filesystem::path& path, const std::string& content,
                    std::string* powod = nullptr, int jezyk = 0, bool na_dysk = true);

// Removes the temporary files that interrupted writes left in the folder
// (name.tmp<pid> of a process that no longer runs). Returns how many.
int usun_stare_pliki_tymczasowe(const std::filesystem::path& folder);

}  // namespace core
