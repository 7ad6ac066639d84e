#include "files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {
std::filesystem::path g_folder = ".";

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Windows-1250, bytes 0x80..0xFF to Unicode; 0 where the code page has no character.
const char16_t kCp1250[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

void put_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

const std::filesystem::path& folder_programu() { return g_folder; }
void ustaw_folder_programu(const std::filesystem::path& folder) { g_folder = folder; }

std::filesystem::path znajdz_plik(const std::filesystem::path& folder, const std::string& nazwa) {
    std::filesystem::path direct = folder / nazwa;
    std::error_code ec;
    if (std::filesystem::exists(direct, ec)) return direct;
    std::string want = lower(nazwa);
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (lower(e.path().filename().string()) == want) return e.path();
    }
    return direct;
}

std::filesystem::path plik_programu(const std::string& nazwa) { return znajdz_plik(g_folder, nazwa); }

bool poprawny_utf8(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > n) return false;
        if (len == 2 && c < 0xC2) return false;
        for (int k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += len;
    }
    return true;
}

std::string cp1250_na_utf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) out += ch;
        else {
            char16_t u = kCp1250[c - 0x80];
            put_utf8(out, u ? u : 0xFFFD);
        }
    }
    return out;
}

std::string tekst_z_bajtow(const std::string& bytes) {
    std::string t = poprawny_utf8(bytes) ? bytes : cp1250_na_utf8(bytes);
    if (t.size() >= 3 && t.compare(0, 3, "\xEF\xBB\xBF") == 0) t.erase(0, 3);
    return t;
}

std::vector<std::string> podziel_wiersze(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        size_t e = end;
        if (e > start && text[e - 1] == '\r') --e;
        lines.emplace_back(text.substr(start, e - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::optional<std::string> czytaj_bajty(const std::filesystem::path& path, std::string* powod, int jezyk) {
    return czytaj_bajty(path, std::string::npos, powod, jezyk);
}

std::optional<std::string> czytaj_bajty(const std::filesystem::path& path, std::size_t najwyzej, std::string* powod,
                                        int jezyk) {
    const bool gb = jezyk == 1;
    if (powod) powod->clear();
    // Straight from the descriptor: the start-up reads a handful of small
    // files, and a stream's locale set-up costs more than the reading.
    // Opened without waiting, so a named pipe or a device in a data file's
    // place is seen for what it is instead of blocking the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (powod && (errno == EACCES || errno == EPERM))
            *powod = path.string() + (gb ? " cannot be read (there is no permission to read it)"
                                         : " nie może być odczytany (brak prawa odczytu)");
        else if (powod && errno != ENOENT && errno != ENOTDIR)
            *powod = (gb ? "cannot open the file " : "nie można otworzyć pliku ") + path.string() + ": " +
                     std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (powod)
            *powod = path.string() +
                     (S_ISDIR(st.st_mode)
                          ? (gb ? " is not a regular file (it is a folder)" : " nie jest zwykłym plikiem (to folder)")
                          : (gb ? " is not a regular file (it is a device or a pipe)"
                                : " nie jest zwykłym plikiem (to urządzenie lub potok)"));
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    if (st.st_size > 0) out.reserve(std::min(static_cast<std::size_t>(st.st_size), najwyzej));
    char buf[16384];
    while (out.size() < najwyzej) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, najwyzej - out.size()));
        if (n > 0) {
            out.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            if (powod)
                *powod = (gb ? "error reading the file " : "błąd odczytu pliku ") + path.string() + ": " +
                         std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

std::optional<std::vector<std::string>> czytaj_wiersze(const std::filesystem::path& path, std::string* powod,
                                                       int jezyk) {
    auto b = czytaj_bajty(path, powod, jezyk);
    if (!b) return std::nullopt;
    return podziel_wiersze(tekst_z_bajtow(*b));
}

namespace {
// The temporary file of a write in progress: the target's name, ".tmp" and
// the writer's process id.
constexpr std::string_view PRZYROSTEK_TMP = ".tmp";

Awaria_zapisu g_awaria;

std::filesystem::path tymczasowy(const std::filesystem::path& path) { return plik_tymczasowy(path, ::getpid()); }

// Writes all of `dane` at the file's offset `zapisane` on, in pieces, so
// that a write cut short leaves a part on disk; `zapisane` counts what
// went. False with errno when a piece could not be written.
bool pisz_kawalkami(int fd, const std::filesystem::path& tmp, std::string_view dane, std::size_t& zapisane) {
    while (!dane.empty()) {
        if (g_awaria) {
            if (const int e = g_awaria(tmp, zapisane); e != 0) {
                errno = e;
                return false;
            }
        }
        const ssize_t n = ::write(fd, dane.data(), std::min<size_t>(dane.size(), size_t{1} << 16));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        dane.remove_prefix(static_cast<size_t>(n));
        zapisane += static_cast<size_t>(n);
    }
    return true;
}

bool zapisz_i_utrwal(const std::filesystem::path& tmp, const std::string& content, std::filesystem::perms tryb,
                     std::string* powod, bool gb, bool na_dysk) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(tryb));
    if (fd < 0) {
        if (powod)
            *powod = (gb ? "cannot create the file " : "nie można utworzyć pliku ") + tmp.string() + ": " +
                     std::strerror(errno);
        return false;
    }
    // The mode asked for is cut by the umask: give the file the old one.
    ::fchmod(fd, static_cast<mode_t>(tryb));
    size_t zapisane = 0;
    bool ok = pisz_kawalkami(fd, tmp, content, zapisane);
    // On disk before the rename, so a crash leaves the old file or the new.
    if (ok && na_dysk && ::fsync(fd) != 0) ok = false;
    const int blad = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        if (powod)
            *powod =
                (gb ? "error writing the file " : "błąd zapisu pliku ") + tmp.string() + ": " + std::strerror(blad);
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
    }
    return ok;
}
}  // namespace

namespace {
// Whether `path` may be replaced, and the mode its new content gets: a file
// the user made read-only is not replaced behind his back, and a rewritten
// file keeps its mode.
bool wolno_zastapic(const std::filesystem::path& path, std::filesystem::perms& tryb, std::string* powod, bool gb) {
    tryb = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
           std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    std::error_code ec;
    const auto stan = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(stan)) return true;
    if (!std::filesystem::is_regular_file(stan)) {
        if (powod) *powod = path.string() + (gb ? " is not a regular file" : " nie jest zwykłym plikiem");
        return false;
    }
    // The owner's write bit as well, for root ignores the mode.
    if (::access(path.c_str(), W_OK) != 0 ||
        (stan.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
        if (powod)
            *powod =
                gb ? "the file " + path.string() + " is read-only" : "plik " + path.string() + " jest tylko do odczytu";
        return false;
    }
    tryb = stan.permissions() & std::filesystem::perms::mask;
    return true;
}

bool zastap(const std::filesystem::path& tmp, const std::filesystem::path& path, std::string* powod, bool gb) {
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (!ec) return true;
    if (powod)
        *powod = (gb ? "cannot replace the file " : "nie można zastąpić pliku ") + path.string() + ": " + ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
}

// Whether the regular file `path` holds exactly `content` (read only
// when its size says it may).
bool ten_sam_tekst(const std::filesystem::path& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ten_sam =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) == content.size();
    std::string bajty(ten_sam ? content.size() : 0, '\0');
    for (std::size_t w = 0; ten_sam && w < bajty.size();) {
        const ssize_t n = ::read(fd, bajty.data() + w, bajty.size() - w);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ten_sam = false;
        else w += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ten_sam && bajty == content;
}
// The renames themselves are made durable with the folder.
void utrwal_folder(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}
}  // namespace

bool zapisz_atomowo(const std::filesystem::path& path, const std::string& content, std::string* powod, int jezyk,
                    bool na_dysk) {
    const bool gb = jezyk == 1;
    const std::filesystem::path tmp = tymczasowy(path);
    std::filesystem::perms tryb;
    if (!wolno_zastapic(path, tryb, powod, gb)) return false;
    // A file that holds this content already is left as it is: no write,
    // no wait for the disk.
    if (ten_sam_tekst(path, content)) return true;
    if (!zapisz_i_utrwal(tmp, content, tryb, powod, gb, na_dysk)) return false;
    // One wait for the disk per file: its content went down before the
    // rename, so after a crash the path holds the old file or the new one.
    return zastap(tmp, path, powod, gb);
}

std::filesystem::path plik_tymczasowy(const std::filesystem::path& path, long pid) {
    std::filesystem::path tmp = path;
    tmp += std::string(PRZYROSTEK_TMP) + std::to_string(pid);
    return tmp;
}

Zapis_rosnacy::Zapis_rosnacy(std::filesystem::path path, int jezyk)
    : path_(std::move(path)), tmp_(tymczasowy(path_)), jezyk_(jezyk) {}

Zapis_rosnacy::~Zapis_rosnacy() { porzuc(); }

void Zapis_rosnacy::porzuc() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    std::filesystem::remove(tmp_, ec);
}

bool Zapis_rosnacy::otworz(std::string* powod) {
    const bool gb = jezyk_ == 1;
    std::filesystem::perms tryb;
    if (!wolno_zastapic(path_, tryb, powod, gb)) return false;
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(tryb));
    if (fd_ < 0) {
        if (powod)
            *powod = (gb ? "cannot create the file " : "nie można utworzyć pliku ") + tmp_.string() + ": " +
                     std::strerror(errno);
        return false;
    }
    ::fchmod(fd_, static_cast<mode_t>(tryb));
    zapisane_ = 0;
    return true;
}

void Zapis_rosnacy::blad_zapisu(std::string* powod) const {
    if (powod)
        *powod = (jezyk_ == 1 ? "error writing the file " : "błąd zapisu pliku ") + tmp_.string() + ": " +
                 std::strerror(errno);
}

bool Zapis_rosnacy::dopisz(std::string_view kawalek, std::string* powod) {
    if (fd_ < 0) return false;
    if (pisz_kawalkami(fd_, tmp_, kawalek, zapisane_)) return true;
    blad_zapisu(powod);
    porzuc();
    return false;
}

bool Zapis_rosnacy::zatwierdz(std::string* powod) {
    if (fd_ < 0) return false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        blad_zapisu(powod);
        std::error_code ec;
        std::filesystem::remove(tmp_, ec);
        return false;
    }
    return zastap(tmp_, path_, powod, jezyk_ == 1);
}

bool zapisz_atomowo_razem(const std::vector<std::pair<std::filesystem::path, std::string>>& pliki, std::string* powod,
                          int jezyk) {
    const bool gb = jezyk == 1;
    std::vector<std::filesystem::path> gotowe;
    auto porzuc = [&] {
        std::error_code ec;
        for (const auto& t : gotowe) std::filesystem::remove(t, ec);
    };
    // Every new file whole on disk beside its old one first ...
    for (const auto& [path, content] : pliki) {
        std::filesystem::perms tryb;
        const std::filesystem::path tmp = tymczasowy(path);
        if (!wolno_zastapic(path, tryb, powod, gb) || !zapisz_i_utrwal(tmp, content, tryb, powod, gb, true)) {
            porzuc();
            return false;
        }
        gotowe.push_back(tmp);
    }
    // ... then each renamed over its old one.
    for (size_t i = 0; i < pliki.size(); ++i) {
        if (!zastap(gotowe[i], pliki[i].first, powod, gb)) {
            gotowe.erase(gotowe.begin(), gotowe.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            porzuc();
            return false;
        }
    }
    if (!pliki.empty()) utrwal_folder(pliki.front().first);
    return true;
}

void ustaw_awarie_zapisu(Awaria_zapisu awaria) { g_awaria = std::move(awaria); }

int usun_stare_pliki_tymczasowe(const std::filesystem::path& folder) {
    int usuniete = 0;
    std::error_code ec;
    for (const auto& wpis : std::filesystem::directory_iterator(folder, ec)) {
        if (!wpis.is_regular_file(ec)) continue;
        const std::string nazwa = wpis.path().filename().string();
        const size_t k = nazwa.rfind(PRZYROSTEK_TMP);
        if (k == std::string::npos || k == 0) continue;
        const std::string pid = nazwa.substr(k + PRZYROSTEK_TMP.size());
        if (pid.empty() || pid.size() > 9 ||
            !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // A write of a program that still runs is left alone.
        const pid_t p = static_cast<pid_t>(std::stol(pid));
        if (p > 0 && (::kill(p, 0) == 0 || errno == EPERM)) continue;
        if (std::filesystem::remove(wpis.path(), ec)) ++usuniete;
    }
    return usuniete;
}

}  // namespace core
