/*
 * Writes a file through a temporary beside it and commits it by rename. A Zapis_przez_tymczasowy
 * commits alone (zatwierdz: flush, optional fsync, rename). It can also be put aside, flushed and
 * fsynced, by odloz and committed as a set by Zatwierdz_razem. A file that a writer opening by
 * name filled in a private folder is committed by zatwierdz_zapisany. Whatever is not committed is
 * removed by the destructor. Zapisy_w_tle runs the odloz path on worker threads fed from a bounded
 * queue under one mutex, and remembers the first file that failed; callers hand files over with
 * zlec, wait with zakoncz, then commit the set.
 */
#include "zapis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace ostrik {

namespace fs = std::filesystem;

namespace {

// Opens by path, without following a final link, only to fsync a file whose handle another writer
// held; false when either the open or the fsync fails.
bool na_dysk(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The directory fsync makes the new name itself durable; an empty parent path (a bare file name)
// means the current folder. Only the rename decides the result: a folder that cannot be opened
// still returns true.
bool przemianuj(const fs::path& z, const fs::path& na, bool na_dysk = true) {
    std::error_code ec;
    fs::rename(z, na, ec);
    if (ec) return false;
    if (!na_dysk) return true;
    // The rename itself reaches the disk with its folder.
    const int fd =
        ::open(na.parent_path().empty() ? "." : na.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

}  // namespace

Zapis_przez_tymczasowy::Zapis_przez_tymczasowy(fs::path cel, int jezyk) : cel_(std::move(cel)), jezyk_(jezyk) {}

// Closing first leaves the temporary free to remove. A committed file has already been renamed, so
// only an uncommitted one is deleted; the writer's folder goes in every case.
Zapis_przez_tymczasowy::~Zapis_przez_tymczasowy() {
    if (plik_.isOpen()) plik_.close();
    std::error_code ec;
    if (!zatwierdzony_ && !tymczasowa_.empty()) fs::remove(tymczasowa_, ec);
    if (!folder_pisarza_.empty()) fs::remove_all(folder_pisarza_, ec);
}

// QFile takes over the descriptor (AutoCloseHandle); only when it refuses is the descriptor closed
// here, so it is never closed twice.
bool Zapis_przez_tymczasowy::otworz() {
    const int fd = core::utworz_plik_tymczasowy(cel_, tymczasowa_, &powod_, jezyk_);
    if (fd < 0) return false;
    if (!plik_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// The folder is made once and reused by later calls; the path inside keeps the target's file name.
fs::path Zapis_przez_tymczasowy::sciezka_dla_pisarza() {
    if (folder_pisarza_.empty() && !core::utworz_folder_tymczasowy(cel_, folder_pisarza_)) {
        folder_pisarza_.clear();
        return {};
    }
    tymczasowa_ = folder_pisarza_ / cel_.filename();
    return tymczasowa_;
}

// The file is closed whether or not the flush and fsync succeeded. On failure the target is
// untouched and the destructor removes the temporary.
bool Zapis_przez_tymczasowy::zatwierdz(bool na_dysk) {
    if (!plik_.isOpen()) return false;
    bool ok = plik_.flush() && plik_.error() == QFileDevice::NoError;
    ok = ok && (!na_dysk || ::fsync(plik_.handle()) == 0);
    plik_.close();
    if (!ok) return false;
    zatwierdzony_ = przemianuj(tymczasowa_, cel_, na_dysk);
    return zatwierdzony_;
}

// Unlike zatwierdz, this always fsyncs; odlozony_ records the outcome for Zatwierdz_razem.
bool Zapis_przez_tymczasowy::odloz() {
    if (!plik_.isOpen()) return false;
    const bool ok = plik_.flush() && plik_.error() == QFileDevice::NoError && ::fsync(plik_.handle()) == 0;
    plik_.close();
    odlozony_ = ok;
    return ok;
}

core::Wynik_zestawu Zatwierdz_razem(std::vector<std::unique_ptr<Zapis_przez_tymczasowy>>& zapisy,
                                    const std::vector<fs::path>& usuwane, int jezyk) {
    std::vector<std::pair<fs::path, fs::path>> pliki;
    for (auto& z : zapisy) {
        // A single file not put aside refuses the whole set before anything is touched; the
        // temporaries are then left for their destructors.
        if (!z->odlozony_) return {false, core::Stan_zestawu::Stary, {}};
        pliki.emplace_back(z->tymczasowa_, z->cel_);
    }
    core::Wynik_zestawu w = core::zatwierdz_zestaw(pliki, usuwane, jezyk);
    // Put in place or removed, the temporaries are gone either way.
    for (auto& z : zapisy) z->zatwierdzony_ = true;
    return w;
}

bool Zapis_przez_tymczasowy::zatwierdz_zapisany() {
    std::error_code ec;
    // symlink_status does not follow a link, so a link planted at the temporary's name is refused,
    // as is a file that cannot be opened and synced.
    if (folder_pisarza_.empty() || !fs::is_regular_file(fs::symlink_status(tymczasowa_, ec)) || !na_dysk(tymczasowa_))
        return false;
    // A replaced file keeps its mode; a new one has what the umask gave it.
    struct stat st {};
    // Only the permission bits of an existing regular target are copied.
    if (::stat(cel_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::chmod(tymczasowa_.c_str(), st.st_mode & 07777);
    zatwierdzony_ = przemianuj(tymczasowa_, cel_);
    fs::remove_all(folder_pisarza_, ec);
    folder_pisarza_.clear();
    return zatwierdzony_;
}

// With najwiecej 0, zlec's condition (queue plus work under way < 0) could never hold, so it is
// raised to 1; at least one worker is started.
Zapisy_w_tle::Zapisy_w_tle(unsigned watkow, std::size_t najwiecej) : najwiecej_(std::max<std::size_t>(1, najwiecej)) {
    for (unsigned k = 0; k < std::max(1u, watkow); ++k) watki_.emplace_back([this] { pracuj(); });
}

Zapisy_w_tle::~Zapisy_w_tle() {
    // Waits out every file first; koniec_ then lets each worker return, since the queue is empty.
    zakoncz();
    {
        std::lock_guard<std::mutex> b(m_);
        koniec_ = true;
    }
    praca_.notify_all();
    for (std::thread& t : watki_) t.join();
}

bool Zapisy_w_tle::zlec(Zapis_przez_tymczasowy& z, QByteArray tresc) {
    std::unique_lock<std::mutex> b(m_);
    // Blocks while the queue and the files under way reach the limit: with 64, a 65th hand-over
    // waits until a worker finishes one. A failure also wakes it, to return false.
    miejsce_.wait(b, [&] { return nieudany_ || kolejka_.size() + w_toku_ < najwiecej_; });
    if (nieudany_) return false;
    kolejka_.emplace_back(&z, std::move(tresc));
    b.unlock();
    praca_.notify_one();
    return true;
}

Zapis_przez_tymczasowy* Zapisy_w_tle::zakoncz() {
    std::unique_lock<std::mutex> b(m_);
    // Both the queue and the files taken but unfinished must be done before the first failure, or
    // null, is returned.
    miejsce_.wait(b, [&] { return kolejka_.empty() && w_toku_ == 0; });
    return nieudany_;
}

void Zapisy_w_tle::porzuc() {
    std::lock_guard<std::mutex> b(m_);
    // Dropped items were never opened, so they left no temporary; the notify lets zakoncz and
    // blocked zlec calls re-check.
    kolejka_.clear();
    miejsce_.notify_all();
}

void Zapisy_w_tle::pracuj() {
    std::unique_lock<std::mutex> b(m_);
    while (true) {
        praca_.wait(b, [&] { return koniec_ || !kolejka_.empty(); });
        // A worker leaves only when koniec_ is set and nothing is queued, so queued files are
        // finished before the destructor joins.
        if (kolejka_.empty()) return;
        auto [z, tresc] = std::move(kolejka_.front());
        kolejka_.pop_front();
        ++w_toku_;
        // Once a file has failed, later ones count as done without writing, so nieudany_ keeps
        // pointing at the first failure.
        const bool pomin = nieudany_ != nullptr;  // the set fails anyway
        b.unlock();
        const bool ok = pomin || (z->otworz() && z->plik().write(tresc) == tresc.size() && z->odloz());
        // The page's bytes are released before the lock is taken again, so the memory goes as soon
        // as the file is written.
        tresc = QByteArray();
        b.lock();
        --w_toku_;
        if (!ok && !nieudany_) nieudany_ = z;
        miejsce_.notify_all();
    }
}

}  // namespace ostrik
