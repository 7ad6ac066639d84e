// Files the renderer leaves (preview pages, PDF, SVG, a print into a
// file) are written to a temporary file in the same folder, flushed to
// disk and renamed over the old file, so an interrupted job never leaves a
// half page. The temporary name is the program's own pattern,
// "<name>.tmp<pid>", which the program clears at start.
#pragma once

#include <QFile>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ostrik {

class Zapis_przez_tymczasowy {
public:
    explicit Zapis_przez_tymczasowy(std::filesystem::path cel);
    ~Zapis_przez_tymczasowy();  // a write not committed leaves no temporary file
    Zapis_przez_tymczasowy(const Zapis_przez_tymczasowy&) = delete;
    Zapis_przez_tymczasowy& operator=(const Zapis_przez_tymczasowy&) = delete;

    // Opens the temporary file for writing; false when it cannot be made.
    bool otworz();
    QFile& plik() { return plik_; }
    const std::filesystem::path& sciezka_tymczasowa() const { return tymczasowa_; }

    // Flushes the temporary file to disk and renames it over the target.
    // False when any step fails; the old target then stays as it was.
    // `na_dysk` false leaves out the wait for the disk (a preview page,
    // which its reader deletes at once, needs only the rename: a reader
    // never sees half a page).
    bool zatwierdz(bool na_dysk = true);
    // Ends the writing of a file to be committed with others
    // (Zatwierdz_razem): the file is flushed to disk and closed. Files put
    // aside by several threads at once wait for the disk together.
    bool odloz();
    // Commits a temporary file that another writer filled by its name
    // (QPrinter), without opening it here.
    bool zatwierdz_zapisany();

private:
    friend bool Zatwierdz_razem(std::vector<std::unique_ptr<Zapis_przez_tymczasowy>>& zapisy);
    std::filesystem::path cel_, tymczasowa_;
    QFile plik_;
    bool zatwierdzony_ = false;
    bool odlozony_ = false;
};

// Commits many files each put aside (`odloz`), as the pages of a saved
// report: every one is on the disk before any is renamed over its
// target, and each folder is flushed once after the renames. False when
// any step fails; the targets renamed before it are new, the rest are as
// they were.
bool Zatwierdz_razem(std::vector<std::unique_ptr<Zapis_przez_tymczasowy>>& zapisy);

// The temporary name beside `cel`.
std::filesystem::path Nazwa_tymczasowa(const std::filesystem::path& cel);

}  // namespace ostrik
