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
// The temporary file (name.tmp<pid>.XXXXXX, see utworz_plik_tymczasowy)
// is flushed to disk before the rename (one fsync, the folder is not
// waited for: a crash leaves the old file or the new). A replaced file
// keeps the mode of the old one; a new file takes the mode the umask
// gives. A file that already holds `content` is not rewritten. A
// read-only file, or a path that is not a regular file, is refused and
// left as it is. The reason names the file and says what went wrong in
// the user's words, in the language `jezyk` (0 Polish, 1 English). A
// scratch file, which the program writes anew before every use (the
// report pair, the print job, the report's pictures), is renamed into
// place without waiting for the disk (`na_dysk` false): readers still see
// the old file or the new one.
bool zapisz_atomowo(const std::filesystem::path& path, const std::string& content, std::string* powod = nullptr,
                    int jezyk = 0, bool na_dysk = true);

// What a failed write's errno means, in the user's words ("the disk is
// full"), in the language `jezyk`.
std::string opis_bledu_zapisu(int blad, int jezyk);

// Creates the temporary file of a write to `cel` beside it, exclusively
// and never through a link planted under its name:
// "<cel>.tmp<pid>.XXXXXX", the last six characters chosen at random, the
// pid this process's (the clean-up below tells whose it is by it). It has
// the mode `cel` is to have: the old file's, or what the umask gives a new
// one. Returns the descriptor (write only, closed on exec) and the path in
// `tmp`; -1 with the reason (as zapisz_atomowo words it) when `cel` may
// not be replaced or the file cannot be made.
int utworz_plik_tymczasowy(const std::filesystem::path& cel, std::filesystem::path& tmp, std::string* powod = nullptr,
                           int jezyk = 0);
// A private folder (0700) of the same name pattern beside `cel`, for a
// writer that opens its output by name itself. False with errno.
bool utworz_folder_tymczasowy(const std::filesystem::path& cel, std::filesystem::path& folder);

// The temporary file beside `path` that the process `pid` writes a growing
// report to (Zapis_rosnacy); empty when there is none.
std::filesystem::path plik_rosnacy(const std::filesystem::path& path, long pid);

// A scratch file written in pieces as its content is made, so that a
// reader can follow it meanwhile: the pieces go to a temporary file
// (utworz_plik_tymczasowy), which zatwierdz() renames over the file,
// without waiting for the disk; plik_rosnacy finds it by the writer's pid.
// Checked as zapisz_atomowo checks, with its reasons; a failed piece, or a
// write not completed, removes the temporary file and leaves the old file
// as it was.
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

// Which files a set of files replaced together leaves in its folder.
enum class Stan_zestawu {
    Nowy,     // the new set, whole
    Stary,    // the old set, whole: nothing changed
    Mieszany  // some of each: an old file could not be put back
};
struct Wynik_zestawu {
    bool ok = true;
    Stan_zestawu stan = Stan_zestawu::Nowy;
    std::string powod;  // why it failed, in the user's words
};

// Puts a set of new files in place of the old ones, all in one folder:
// `pliki` pairs each temporary file, written whole and on disk, with its
// target; the files `usuwane` go with the old set. The old set is kept
// aside first (each old file linked, or moved where the disk has no links,
// under a temporary name) and the new files renamed in; when a rename
// fails, every old file is put back, so the folder holds the old set or
// the new one, whole. A record of the set lies beside it meanwhile
// ("<first file>.zestaw<pid>.XXXXXX"): a writer killed on the way is
// undone from it by the next clean-up (usun_stare_pliki_tymczasowe).
// The temporaries are gone afterwards, whatever happened.
Wynik_zestawu zatwierdz_zestaw(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& pliki,
                               const std::vector<std::filesystem::path>& usuwane = {}, int jezyk = 0);

// Writes several files of one folder as one set: each new content to a
// temporary file beside its target and to disk first (a file that cannot
// be written touches no target), then all put in place by zatwierdz_zestaw.
Wynik_zestawu zapisz_zestaw(const std::vector<std::pair<std::filesystem::path, std::string>>& pliki,
                            const std::vector<std::filesystem::path>& usuwane = {}, int jezyk = 0);
// The same, true when the new set is in place.
bool zapisz_atomowo_razem(const std::vector<std::pair<std::filesystem::path, std::string>>& pliki,
                          std::string* powod = nullptr, int jezyk = 0);

// For tests: called before each piece a write puts into a temporary file,
// with that file and the bytes written so far; a non-zero errno value
// makes the write fail with it (ENOSPC for a full disk). Empty: none.
using Awaria_zapisu = std::function<int(const std::filesystem::path& tymczasowy, std::size_t zapisane)>;
void ustaw_awarie_zapisu(Awaria_zapisu awaria);
// For tests: called before each rename or link that puts a file in place
// or keeps an old one aside; a non-zero errno value makes it fail.
using Awaria_przemianowania = std::function<int(const std::filesystem::path& z, const std::filesystem::path& na)>;
void ustaw_awarie_przemianowania(Awaria_przemianowania awaria);

// Clears what interrupted writes left in the folder: a set of files a
// writer that no longer runs left half replaced is put back as it was
// (zatwierdz_zestaw), and the temporary files and folders of such writers
// (name.tmp<pid>.XXXXXX, and the older name.tmp<pid>) are removed. Writes
// of a program that still runs are left alone. Returns how many
// temporaries went.
int usun_stare_pliki_tymczasowe(const std::filesystem::path& folder);

}  // namespace core
