// Program folder and file access shared by every reader and writer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
// Empty when the file cannot be read. Only a regular file is read: a named
// pipe, a device or a folder in its place is refused at once, never waited
// on. `powod` gets why, naming the file in the language `jezyk`, and stays
// empty when there is simply no such file.
std::optional<std::vector<std::string>> czytaj_wiersze(const std::filesystem::path& path, std::string* powod = nullptr,
                                                       int jezyk = 0);
std::optional<std::string> czytaj_bajty(const std::filesystem::path& path, std::string* powod = nullptr, int jezyk = 0);
// The same, reading no more than `najwyzej` bytes of the file: a reader
// that needs only the start of a file (or refuses a file past a size)
// never takes in more, whatever the file holds.
std::optional<std::string> czytaj_bajty(const std::filesystem::path& path, std::size_t najwyzej, std::string* powod,
                                        int jezyk);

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
bool zapisz_atomowo(const std::filesystem::path& path, const std::string& content, std::string* powod = nullptr,
                    int jezyk = 0, bool na_dysk = true);

// The temporary file beside `path` that a write by the process `pid`
// goes to before it is renamed over `path` (name.tmp<pid>).
std::filesystem::path plik_tymczasowy(const std::filesystem::path& path, long pid);

// A scratch file written in pieces as its content is made, so that a
// reader can follow it meanwhile: the pieces go to the temporary file
// (plik_tymczasowy of this process), which zatwierdz() renames over the
// file, without waiting for the disk. Checked as zapisz_atomowo checks,
// with its reasons; a failed piece, or a write not completed, removes the
// temporary file and leaves the old file as it was.
class Zapis_rosnacy {
public:
    explicit Zapis_rosnacy(std::filesystem::path path, int jezyk = 0);
    ~Zapis_rosnacy();
    Zapis_rosnacy(const Zapis_rosnacy&) = delete;
    Zapis_rosnacy& operator=(const Zapis_rosnacy&) = delete;

    bool otworz(std::string* powod = nullptr);
    bool dopisz(std::string_view kawalek, std::string* powod = nullptr);
    bool zatwierdz(std::string* powod = nullptr);

private:
    void porzuc();
    void blad_zapisu(std::string* powod) const;  // the reason of a failed write (errno)

    std::filesystem::path path_, tmp_;
    int jezyk_;
    int fd_ = -1;
    std::size_t zapisane_ = 0;
};

// Writes several files as one set, each as zapisz_atomowo does: all new
// contents go to temporary files beside their targets and to disk first,
// and only then is each renamed over its old file. When any of them cannot
// be written, no target is touched and the temporary files are removed.
// (The folder of the first file is synced after the renames.)
bool zapisz_atomowo_razem(const std::vector<std::pair<std::filesystem::path, std::string>>& pliki,
                          std::string* powod = nullptr, int jezyk = 0);

// For tests: called before each piece a write puts into a temporary file,
// with that file and the bytes written so far; a non-zero errno value
// makes the write fail with it (ENOSPC for a full disk). Empty: none.
using Awaria_zapisu = std::function<int(const std::filesystem::path& tymczasowy, std::size_t zapisane)>;
void ustaw_awarie_zapisu(Awaria_zapisu awaria);

// Removes the temporary files that interrupted writes left in the folder
// (name.tmp<pid> of a process that no longer runs). Returns how many.
int usun_stare_pliki_tymczasowe(const std::filesystem::path& folder);

}  // namespace core
