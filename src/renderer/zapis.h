// Files the renderer leaves (preview pages, PDF, SVG, a print into a
// file) are written to a temporary file in the same folder, flushed to
// disk and renamed over the old file, so an interrupted job never leaves a
// half page. The temporary file is the program's own
// (core::utworz_plik_tymczasowy: made exclusively, under a name no one
// can foresee, never through a link), which the program clears away once
// its writer is gone.
#pragma once

#include <QByteArray>
#include <QFile>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/files.h"

namespace ostrik {

class Zapis_przez_tymczasowy {
public:
    explicit Zapis_przez_tymczasowy(std::filesystem::path cel, int jezyk = 0);
    ~Zapis_przez_tymczasowy();  // a write not committed leaves no temporary file
    Zapis_przez_tymczasowy(const Zapis_przez_tymczasowy&) = delete;
    Zapis_przez_tymczasowy& operator=(const Zapis_przez_tymczasowy&) = delete;

    // Opens the temporary file for writing; false when it cannot be made
    // (powod() says why).
    bool otworz();
    QFile& plik() { return plik_; }
    const std::filesystem::path& sciezka_tymczasowa() const { return tymczasowa_; }
    const std::filesystem::path& cel() const { return cel_; }
    const std::string& powod() const { return powod_; }

    // For a writer that opens its file by name (QPrinter): the path, in a
    // private folder made beside the target, that it is to write; empty
    // when the folder cannot be made. zatwierdz_zapisany() then commits it.
    std::filesystem::path sciezka_dla_pisarza();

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
    // Commits the file that another writer filled by its name
    // (sciezka_dla_pisarza).
    bool zatwierdz_zapisany();

private:
    friend class Zapisy_w_tle;
    friend core::Wynik_zestawu Zatwierdz_razem(std::vector<std::unique_ptr<Zapis_przez_tymczasowy>>& zapisy,
                                               const std::vector<std::filesystem::path>& usuwane, int jezyk);
    std::filesystem::path cel_, tymczasowa_, folder_pisarza_;
    int jezyk_;
    std::string powod_;
    QFile plik_;
    bool zatwierdzony_ = false;
    bool odlozony_ = false;
};

// Commits many files of one folder, each put aside (`odloz`), as the
// pages of a saved report, together with the files `usuwane` that go
// (core::zatwierdz_zestaw): every one is on the disk before any is put in
// place, and the folder then holds the old set or the new one, whole,
// which the result says.
core::Wynik_zestawu Zatwierdz_razem(std::vector<std::unique_ptr<Zapis_przez_tymczasowy>>& zapisy,
                                    const std::vector<std::filesystem::path>& usuwane = {}, int jezyk = 0);

// Files of one set written, flushed to disk and put aside (`odloz`) on
// threads of their own: the threads that draw the pages hand each page's
// bytes over and go on drawing, and never wait for the disk, whose wait
// for a file (a few milliseconds on a busy machine) would otherwise stop a
// core for every page. At most `najwiecej` files wait at once, so the
// pages drawn ahead of the disk hold no more than that in memory.
class Zapisy_w_tle {
public:
    explicit Zapisy_w_tle(unsigned watkow = 16, std::size_t najwiecej = 64);
    ~Zapisy_w_tle();  // the files handed over are done first
    Zapisy_w_tle(const Zapisy_w_tle&) = delete;
    Zapisy_w_tle& operator=(const Zapisy_w_tle&) = delete;
    // `z` opened, filled with `tresc` and put aside on a thread of the
    // writer's. False, and nothing handed over, once a file has failed.
    bool zlec(Zapis_przez_tymczasowy& z, QByteArray tresc);
    // Waits until every file handed over is done; the first that could not
    // be written (its powod() says why), or null.
    Zapis_przez_tymczasowy* zakoncz();
    // A cancelled save: the files not yet begun are never begun (and leave
    // nothing behind); those under way are finished.
    void porzuc();

private:
    void pracuj();
    std::mutex m_;
    std::condition_variable praca_, miejsce_;
    std::deque<std::pair<Zapis_przez_tymczasowy*, QByteArray>> kolejka_;
    std::size_t w_toku_ = 0;  // taken from the queue, not yet done
    std::size_t najwiecej_;
    Zapis_przez_tymczasowy* nieudany_ = nullptr;
    bool koniec_ = false;
    std::vector<std::thread> watki_;
};

}  // namespace ostrik
