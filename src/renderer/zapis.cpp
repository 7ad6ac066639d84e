#include "zapis.h"

#include <fcntl.h>
#include <unistd.h>

#include <set>
#include <system_error>

namespace ostrik {

namespace fs = std::filesystem;

namespace {

bool na_dysk(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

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

fs::path Nazwa_tymczasowa(const fs::path& cel) {
    fs::path t = cel;
    t += ".tmp" + std::to_string(::getpid());
    return t;
}

Zapis_przez_tymczasowy::Zapis_przez_tymczasowy(fs::path cel)
    : cel_(std::move(cel)), tymczasowa_(Nazwa_tymczasowa(cel_)) {}

Zapis_przez_tymczasowy::~Zapis_przez_tymczasowy() {
    if (plik_.isOpen()) plik_.close();
    if (!zatwierdzony_) {
        std::error_code ec;
        fs::remove(tymczasowa_, ec);
    }
}

bool Zapis_przez_tymczasowy::otworz() {
    plik_.setFileName(QString::fromStdString(tymczasowa_.string()));
    return plik_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool Zapis_przez_tymczasowy::zatwierdz(bool na_dysk) {
    if (!plik_.isOpen()) return false;
    bool ok = plik_.flush() && plik_.error() == QFileDevice::NoError;
    ok = ok && (!na_dysk || ::fsync(plik_.handle()) == 0);
    plik_.close();
    if (!ok) return false;
    zatwierdzony_ = przemianuj(tymczasowa_, cel_, na_dysk);
    return zatwierdzony_;
}

bool Zapis_przez_tymczasowy::odloz() {
    if (!plik_.isOpen()) return false;
    const bool ok = plik_.flush() && plik_.error() == QFileDevice::NoError && ::fsync(plik_.handle()) == 0;
    plik_.close();
    odlozony_ = ok;
    return ok;
}

bool Zatwierdz_razem(std::vector<std::unique_ptr<Zapis_przez_tymczasowy>>& zapisy) {
    for (auto& z : zapisy)
        if (!z->odlozony_) return false;
    std::set<fs::path> foldery;
    for (auto& z : zapisy) {
        z->zatwierdzony_ = przemianuj(z->tymczasowa_, z->cel_, false);
        if (!z->zatwierdzony_) return false;
        foldery.insert(z->cel_.parent_path());
    }
    for (const fs::path& folder : foldery) {
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return true;
}

bool Zapis_przez_tymczasowy::zatwierdz_zapisany() {
    std::error_code ec;
    if (!fs::is_regular_file(tymczasowa_, ec) || !na_dysk(tymczasowa_)) return false;
    zatwierdzony_ = przemianuj(tymczasowa_, cel_);
    return zatwierdzony_;
}

}  // namespace ostrik
