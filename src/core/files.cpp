#include "files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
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
// A temporary file of a write in progress: the target's name, ".tmp", the
// writer's process id, a dot and six characters chosen at random; a set
// of files being replaced together keeps its record of what goes where in
// "<first file>.zestaw<pid>.XXXXXX" beside them.
constexpr std::string_view PRZYROSTEK_TMP = ".tmp";
constexpr std::string_view PRZYROSTEK_ZESTAWU = ".zestaw";
constexpr std::size_t LOSOWYCH = 6;
constexpr std::string_view NAGLOWEK_ZESTAWU = "Quorzel: zestaw plikow 1";

Awaria_zapisu g_awaria;
Awaria_przemianowania g_awaria_przemianowania;

std::string losowe_znaki() {
    static constexpr char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char b[LOSOWYCH];
    if (::getrandom(b, sizeof b, 0) != static_cast<ssize_t>(sizeof b)) {
        std::random_device rd;
        for (unsigned char& c : b) c = static_cast<unsigned char>(rd());
    }
    std::string s;
    for (unsigned char c : b) s += znaki[c % (sizeof znaki - 1)];
    return s;
}

std::string przedrostek_tymczasowego(const std::filesystem::path& cel, long pid, std::string_view rodzaj) {
    return cel.string() + std::string(rodzaj) + std::to_string(pid) + ".";
}

// A name of a plain file in one folder: no separator, not "." or "..".
bool sama_nazwa(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos && n.find('\0') == std::string::npos;
}

// The process id a temporary name of the kind `rodzaj` was made by, or 0
// when `nazwa` is none: "<x><rodzaj><pid>.XXXXXX", and, of the kind ".tmp",
// also the older "<x>.tmp<pid>".
long pid_tymczasowego(const std::string& nazwa, std::string_view rodzaj) {
    auto cyfry = [](std::string_view s) {
        return !s.empty() && s.size() <= 9 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view n = nazwa;
    if (n.size() > LOSOWYCH + 1 && n[n.size() - LOSOWYCH - 1] == '.') {
        const std::string_view losowe = n.substr(n.size() - LOSOWYCH);
        const std::string_view przed = n.substr(0, n.size() - LOSOWYCH - 1);
        const size_t k = przed.rfind(rodzaj);
        if (k != std::string_view::npos && k > 0 && std::all_of(losowe.begin(), losowe.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c));
            })) {
            const std::string_view pid = przed.substr(k + rodzaj.size());
            if (cyfry(pid)) return std::stol(std::string(pid));
        }
    }
    if (rodzaj == PRZYROSTEK_TMP) {
        const size_t k = n.rfind(rodzaj);
        if (k != std::string_view::npos && k > 0 && cyfry(n.substr(k + rodzaj.size())))
            return std::stol(std::string(n.substr(k + rodzaj.size())));
    }
    return 0;
}

bool proces_zyje(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// The mode a new file of `cel` gets: the old file's when there is one
// (nullopt: a new file, which takes what the umask gives).
int nowy_tymczasowy(const std::filesystem::path& cel, std::filesystem::path& tmp,
                    std::optional<std::filesystem::perms> tryb) {
    const std::string przedrostek = przedrostek_tymczasowego(cel, ::getpid(), PRZYROSTEK_TMP);
    for (int proba = 0; proba < 100; ++proba) {
        tmp = przedrostek + losowe_znaki();
        // Made here and now, never an existing file or a link planted under
        // the name.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, tryb ? 0600 : 0666);
        if (fd >= 0) {
            if (tryb) ::fchmod(fd, static_cast<mode_t>(*tryb));
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

std::string folder_pliku(const std::filesystem::path& p) {
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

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
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        dane.remove_prefix(static_cast<size_t>(n));
        zapisane += static_cast<size_t>(n);
    }
    return true;
}

std::string powod_utworzenia(const std::filesystem::path& cel, int e, bool gb) {
    return (gb ? "cannot create the file " : "nie można utworzyć pliku ") + cel.string() + ": " +
           opis_bledu_zapisu(e, gb ? 1 : 0);
}
std::string powod_zapisu(const std::filesystem::path& cel, int e, bool gb) {
    return (gb ? "error writing the file " : "błąd zapisu pliku ") + cel.string() + ": " +
           opis_bledu_zapisu(e, gb ? 1 : 0);
}

// The new content of `cel` whole in a temporary file beside it (`tmp`).
bool zapisz_i_utrwal(const std::filesystem::path& cel, std::filesystem::path& tmp, const std::string& content,
                     std::optional<std::filesystem::perms> tryb, std::string* powod, bool gb, bool na_dysk) {
    const int fd = nowy_tymczasowy(cel, tmp, tryb);
    if (fd < 0) {
        if (powod) *powod = powod_utworzenia(cel, errno, gb);
        return false;
    }
    size_t zapisane = 0;
    bool ok = pisz_kawalkami(fd, tmp, content, zapisane);
    // On disk before the rename, so a crash leaves the old file or the new.
    if (ok && na_dysk && ::fsync(fd) != 0) ok = false;
    int blad = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        blad = errno;
    }
    if (!ok) {
        if (powod) *powod = powod_zapisu(cel, blad, gb);
        ::unlink(tmp.c_str());
    }
    return ok;
}

// Whether `path` may be replaced, and the mode its new content gets: a file
// the user made read-only is not replaced behind his back, and a rewritten
// file keeps its mode; a new one (nullopt) takes what the umask gives.
bool wolno_zastapic(const std::filesystem::path& path, std::optional<std::filesystem::perms>& tryb, std::string* powod,
                    bool gb) {
    tryb.reset();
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

int przemianuj(const std::filesystem::path& z, const std::filesystem::path& na) {
    if (g_awaria_przemianowania)
        if (const int e = g_awaria_przemianowania(z, na); e != 0) return e;
    return ::rename(z.c_str(), na.c_str()) == 0 ? 0 : errno;
}

bool zastap(const std::filesystem::path& tmp, const std::filesystem::path& path, std::string* powod, bool gb) {
    if (const int e = przemianuj(tmp, path); e != 0) {
        if (powod)
            *powod = (gb ? "cannot replace the file " : "nie można zastąpić pliku ") + path.string() + ": " +
                     opis_bledu_zapisu(e, gb ? 1 : 0);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// Whether the regular file `path` holds exactly `content` (read only
// when its size says it may).
bool ten_sam_tekst(const std::filesystem::path& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
void utrwal_folder(const std::string& folder) {
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool istnieje(const std::filesystem::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// The record of a set in its file: one line a file, its kind (N a new
// file, U one that goes), its name, the name of its new content and the
// name its old file is kept under meanwhile (either may be empty); names
// with their tabs, line ends and back-slashes written as \xHH.
std::string zakoduj(const std::string& n) {
    std::string w;
    for (unsigned char c : n) {
        if (c < 0x20 || c == '\\' || c == 0x7f) {
            char h[5];
            std::snprintf(h, sizeof h, "\\x%02x", c);
            w += h;
        } else {
            w += static_cast<char>(c);
        }
    }
    return w;
}
std::optional<std::string> odkoduj(std::string_view w) {
    std::string n;
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i] != '\\') {
            n += w[i];
            continue;
        }
        if (i + 3 >= w.size()) return std::nullopt;
        if (w[i + 1] != 'x' || !std::isxdigit(static_cast<unsigned char>(w[i + 2])) ||
            !std::isxdigit(static_cast<unsigned char>(w[i + 3])))
            return std::nullopt;
        n += static_cast<char>(std::stoi(std::string(w.substr(i + 2, 2)), nullptr, 16));
        i += 3;
    }
    return n;
}

struct Wpis_zestawu {
    char rodzaj = 'N';             // N a new file, U one that goes
    std::string cel, nowy, stary;  // names in the set's folder; empty: none
};

std::string tekst_zestawu(const std::vector<Wpis_zestawu>& wpisy) {
    std::string t(NAGLOWEK_ZESTAWU);
    t += '\n';
    for (const Wpis_zestawu& w : wpisy)
        t += std::string(1, w.rodzaj) + '\t' + zakoduj(w.cel) + '\t' + zakoduj(w.nowy) + '\t' + zakoduj(w.stary) + '\n';
    return t;
}

// The record read back; empty when it is not one of this program's, or
// names anything but the temporaries of the process `pid` beside their
// files.
std::optional<std::vector<Wpis_zestawu>> czytaj_zestaw(const std::string& tekst, long pid) {
    const auto wiersze = podziel_wiersze(tekst);
    if (wiersze.empty() || wiersze[0] != NAGLOWEK_ZESTAWU) return std::nullopt;
    std::vector<Wpis_zestawu> wpisy;
    for (size_t k = 1; k < wiersze.size(); ++k) {
        std::vector<std::string> pola;
        std::string_view w = wiersze[k];
        for (size_t t; (t = w.find('\t')) != std::string_view::npos; w.remove_prefix(t + 1)) {
            auto p = odkoduj(w.substr(0, t));
            if (!p) return std::nullopt;
            pola.push_back(*p);
        }
        auto p = odkoduj(w);
        if (!p) return std::nullopt;
        pola.push_back(*p);
        if (pola.size() != 4 || pola[0].size() != 1 || (pola[0][0] != 'N' && pola[0][0] != 'U')) return std::nullopt;
        Wpis_zestawu e{pola[0][0], pola[1], pola[2], pola[3]};
        const std::string swoj = przedrostek_tymczasowego(e.cel, pid, PRZYROSTEK_TMP);
        auto tymczasowy = [&](const std::string& n) {
            return n.empty() || (sama_nazwa(n) && n.size() == swoj.size() + LOSOWYCH && n.rfind(swoj, 0) == 0);
        };
        if (!sama_nazwa(e.cel) || !tymczasowy(e.nowy) || !tymczasowy(e.stary)) return std::nullopt;
        wpisy.push_back(std::move(e));
    }
    return wpisy;
}

// What a set's replacement has done to one file so far.
struct Krok_zestawu {
    bool odlozony = false;      // the old file kept under its temporary name
    bool przeniesiony = false;  // ... by a rename (the file's name is free), not a second link
    bool nowy_na_miejscu = false;
};

// Undoes a set's replacement as far as it went: each old file back under
// its name, each new file of no old one gone, the temporaries removed.
// False when any old file could not be put back.
bool cofnij_zestaw(const std::string& folder, const std::vector<Wpis_zestawu>& wpisy,
                   const std::vector<Krok_zestawu>& kroki) {
    bool caly = true;
    for (size_t i = wpisy.size(); i-- > 0;) {
        const Wpis_zestawu& w = wpisy[i];
        const Krok_zestawu& k = kroki[i];
        const std::filesystem::path cel = std::filesystem::path(folder) / w.cel;
        if (k.odlozony && (k.przeniesiony || k.nowy_na_miejscu)) {
            if (::rename((std::filesystem::path(folder) / w.stary).c_str(), cel.c_str()) != 0) caly = false;
        } else if (k.odlozony) {
            ::unlink((std::filesystem::path(folder) / w.stary).c_str());
        } else if (k.nowy_na_miejscu) {
            if (::unlink(cel.c_str()) != 0) caly = false;
        }
        if (!w.nowy.empty() && !k.nowy_na_miejscu) ::unlink((std::filesystem::path(folder) / w.nowy).c_str());
    }
    return caly;
}

// Puts a dead writer's set back as it was, from its record; false when
// it could not (its temporaries then stay, for they may hold old files).
bool odtworz_zestaw(const std::filesystem::path& folder, const std::filesystem::path& zapis, long pid, int& usuniete) {
    struct stat st {};
    if (::lstat(zapis.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size > (1 << 24))
        return false;
    auto tekst = czytaj_bajty(zapis);
    if (!tekst) return false;
    auto wpisy = czytaj_zestaw(*tekst, pid);
    if (!wpisy) return false;
    std::vector<Krok_zestawu> kroki(wpisy->size());
    for (size_t i = 0; i < wpisy->size(); ++i) {
        const Wpis_zestawu& w = (*wpisy)[i];
        Krok_zestawu& k = kroki[i];
        k.odlozony = !w.stary.empty() && istnieje(folder / w.stary);
        // The old file under its own name too, or the new one there, or neither.
        k.nowy_na_miejscu = !w.nowy.empty() && !istnieje(folder / w.nowy) && istnieje(folder / w.cel);
        k.przeniesiony = k.odlozony && (w.rodzaj == 'U' || !istnieje(folder / w.cel) || k.nowy_na_miejscu);
    }
    if (!cofnij_zestaw(folder.string(), *wpisy, kroki)) return false;
    for (size_t i = 0; i < wpisy->size(); ++i)
        usuniete += ((*wpisy)[i].nowy.empty() || kroki[i].nowy_na_miejscu ? 0 : 1) + (kroki[i].odlozony ? 1 : 0);
    utrwal_folder(folder.string());
    ::unlink(zapis.c_str());
    return true;
}
}  // namespace

std::string opis_bledu_zapisu(int e, int jezyk) {
    const bool gb = jezyk == 1;
    switch (e) {
        case ENOSPC: return gb ? "the disk is full" : "dysk jest pełny";
        case EDQUOT:
            return gb ? "the disk space allowed to you is used up" : "wyczerpano przydzielone miejsce na dysku";
        case EACCES:
        case EPERM: return gb ? "there is no permission to write there" : "brak uprawnień do zapisu w tym miejscu";
        case EROFS: return gb ? "the disk is read-only" : "dysk jest tylko do odczytu";
        case ENOENT:
        case ENOTDIR: return gb ? "the folder does not exist" : "taki folder nie istnieje";
        case EIO: return gb ? "the disk reported an error" : "dysk zgłosił błąd";
        case ENAMETOOLONG: return gb ? "the name is too long" : "nazwa jest za długa";
        case EFBIG: return gb ? "the file is too large for this disk" : "plik jest za duży dla tego dysku";
        case EEXIST:
        case ELOOP: return gb ? "another file is in the way" : "na drodze stoi inny plik";
        default: return std::strerror(e);
    }
}

bool zapisz_atomowo(const std::filesystem::path& path, const std::string& content, std::string* powod, int jezyk,
                    bool na_dysk) {
    const bool gb = jezyk == 1;
    std::optional<std::filesystem::perms> tryb;
    if (!wolno_zastapic(path, tryb, powod, gb)) return false;
    // A file that holds this content already is left as it is: no write,
    // no wait for the disk.
    if (ten_sam_tekst(path, content)) return true;
    std::filesystem::path tmp;
    if (!zapisz_i_utrwal(path, tmp, content, tryb, powod, gb, na_dysk)) return false;
    // One wait for the disk per file: its content went down before the
    // rename, so after a crash the path holds the old file or the new one.
    return zastap(tmp, path, powod, gb);
}

int utworz_plik_tymczasowy(const std::filesystem::path& cel, std::filesystem::path& tmp, std::string* powod,
                           int jezyk) {
    std::optional<std::filesystem::perms> tryb;
    if (!wolno_zastapic(cel, tryb, powod, jezyk == 1)) {
        errno = EPERM;
        return -1;
    }
    const int fd = nowy_tymczasowy(cel, tmp, tryb);
    if (fd < 0 && powod) *powod = powod_utworzenia(cel, errno, jezyk == 1);
    return fd;
}

bool utworz_folder_tymczasowy(const std::filesystem::path& cel, std::filesystem::path& folder) {
    const std::string przedrostek = przedrostek_tymczasowego(cel, ::getpid(), PRZYROSTEK_TMP);
    for (int proba = 0; proba < 100; ++proba) {
        folder = przedrostek + losowe_znaki();
        if (::mkdir(folder.c_str(), 0700) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

std::filesystem::path plik_rosnacy(const std::filesystem::path& path, long pid) {
    // The one this process made; of several (none should be), the latest.
    const std::string przedrostek = przedrostek_tymczasowego(path.filename(), pid, PRZYROSTEK_TMP);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path znaleziony;
    std::int64_t najnowszy = -1;
    std::error_code ec;
    for (const auto& wpis : std::filesystem::directory_iterator(folder, ec)) {
        const std::string n = wpis.path().filename().string();
        if (n.size() != przedrostek.size() + LOSOWYCH || n.rfind(przedrostek, 0) != 0) continue;
        struct stat st {};
        if (::lstat(wpis.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const std::int64_t t = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        if (t > najnowszy) najnowszy = t, znaleziony = wpis.path();
    }
    return znaleziony;
}

Zapis_rosnacy::Zapis_rosnacy(std::filesystem::path path, int jezyk) : path_(std::move(path)), jezyk_(jezyk) {}

Zapis_rosnacy::~Zapis_rosnacy() { porzuc(); }

void Zapis_rosnacy::porzuc() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(tmp_.c_str());
}

bool Zapis_rosnacy::otworz(std::string* powod) {
    const bool gb = jezyk_ == 1;
    std::optional<std::filesystem::perms> tryb;
    if (!wolno_zastapic(path_, tryb, powod, gb)) return false;
    fd_ = nowy_tymczasowy(path_, tmp_, tryb);
    if (fd_ < 0) {
        if (powod) *powod = powod_utworzenia(path_, errno, gb);
        return false;
    }
    zapisane_ = 0;
    return true;
}

void Zapis_rosnacy::blad_zapisu(std::string* powod) const {
    if (powod) *powod = powod_zapisu(path_, errno, jezyk_ == 1);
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
        ::unlink(tmp_.c_str());
        return false;
    }
    return zastap(tmp_, path_, powod, jezyk_ == 1);
}

namespace {
// Files that no name of the user's needs any more, removed side by side:
// the disk frees a removed file's blocks one file after another, some
// milliseconds for each page of a long report on a busy machine, while
// several removals at once overlap those waits.
void usun_razem(const std::vector<std::filesystem::path>& pliki) {
    constexpr std::size_t WATKOW = 4, NAJMNIEJ_NA_WATEK = 16;
    const std::size_t watkow = std::min(WATKOW, pliki.size() / NAJMNIEJ_NA_WATEK);
    auto usun_co = [&](std::size_t od, std::size_t co) {
        for (std::size_t i = od; i < pliki.size(); i += co) ::unlink(pliki[i].c_str());
    };
    if (watkow < 2) return usun_co(0, 1);
    std::vector<std::thread> w;
    for (std::size_t k = 1; k < watkow; ++k) w.emplace_back(usun_co, k, watkow);
    usun_co(0, watkow);
    for (std::thread& t : w) t.join();
}
}  // namespace

Wynik_zestawu zatwierdz_zestaw(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& pliki,
                               const std::vector<std::filesystem::path>& usuwane, int jezyk) {
    const bool gb = jezyk == 1;
    Wynik_zestawu wynik;
    auto porzuc_nowe = [&] {
        for (const auto& [tmp, cel] : pliki) ::unlink(tmp.c_str());
    };
    if (pliki.empty()) return wynik;
    const std::string folder = folder_pliku(pliki.front().second);
    // The set's files all lie in one folder, with their temporaries.
    std::vector<Wpis_zestawu> wpisy;
    for (const auto& [tmp, cel] : pliki) {
        if (folder_pliku(cel) != folder || folder_pliku(tmp) != folder) {
            porzuc_nowe();
            return {false, Stan_zestawu::Stary, "zatwierdz_zestaw: " + cel.string()};
        }
        wpisy.push_back({'N', cel.filename().string(), tmp.filename().string(), {}});
    }
    for (const auto& u : usuwane) {
        if (folder_pliku(u) != folder) continue;
        if (istnieje(u)) wpisy.push_back({'U', u.filename().string(), {}, {}});
    }
    // The name each old file is kept under while the new ones go in.
    for (Wpis_zestawu& w : wpisy) {
        const std::filesystem::path cel = std::filesystem::path(folder) / w.cel;
        if (!istnieje(cel)) continue;
        const std::string przedrostek = przedrostek_tymczasowego(cel, ::getpid(), PRZYROSTEK_TMP);
        do w.stary = std::filesystem::path(przedrostek + losowe_znaki()).filename().string();
        while (istnieje(std::filesystem::path(folder) / w.stary));
    }
    auto nie_udalo = [&](const std::filesystem::path& plik, int e, std::string_view czynnosc_pl,
                         std::string_view czynnosc_gb) {
        wynik.ok = false;
        wynik.powod = std::string(gb ? czynnosc_gb : czynnosc_pl) + plik.string() + ": " + opis_bledu_zapisu(e, jezyk);
    };
    // The record of what goes where, on disk before any file is touched: a
    // writer killed on the way is undone from it by the next clean-up.
    std::filesystem::path zapis;
    {
        const std::filesystem::path pierwszy = pliki.front().second;
        const std::string przedrostek = przedrostek_tymczasowego(pierwszy, ::getpid(), PRZYROSTEK_ZESTAWU);
        int fd = -1;
        for (int proba = 0; proba < 100 && fd < 0; ++proba) {
            zapis = przedrostek + losowe_znaki();
            fd = ::open(zapis.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST) break;
        }
        const std::string t = tekst_zestawu(wpisy);
        std::size_t zapisane = 0;
        const bool ok = fd >= 0 && pisz_kawalkami(fd, zapis, t, zapisane) && ::fsync(fd) == 0;
        const int e = errno;
        if (fd >= 0) ::close(fd);
        if (!ok) {
            if (fd >= 0) ::unlink(zapis.c_str());
            porzuc_nowe();
            nie_udalo(pierwszy, e, "nie można zapisać pliku ", "cannot write the file ");
            return wynik;
        }
        utrwal_folder(folder);
    }
    std::vector<Krok_zestawu> kroki(wpisy.size());
    auto cofnij = [&] {
        if (cofnij_zestaw(folder, wpisy, kroki)) {
            ::unlink(zapis.c_str());
            wynik.stan = Stan_zestawu::Stary;
        } else {
            // The record stays: the clean-up after this process tries again.
            wynik.stan = Stan_zestawu::Mieszany;
        }
        utrwal_folder(folder);
        return wynik;
    };
    // Each old file kept under its temporary name: a second link, so that
    // its own name never stands empty; where the disk has no links, moved.
    for (size_t i = 0; i < wpisy.size(); ++i) {
        const Wpis_zestawu& w = wpisy[i];
        if (w.stary.empty()) continue;
        const std::filesystem::path cel = std::filesystem::path(folder) / w.cel;
        const std::filesystem::path stary = std::filesystem::path(folder) / w.stary;
        int e = g_awaria_przemianowania ? g_awaria_przemianowania(cel, stary) : 0;
        if (e == 0 && w.rodzaj == 'N' && ::link(cel.c_str(), stary.c_str()) == 0) {
            kroki[i].odlozony = true;
            continue;
        }
        if (e == 0 && ::rename(cel.c_str(), stary.c_str()) == 0) {
            kroki[i].odlozony = kroki[i].przeniesiony = true;
            continue;
        }
        if (e == 0) e = errno;
        nie_udalo(cel, e, "nie można zastąpić pliku ", "cannot replace the file ");
        return cofnij();
    }
    // The new files in their places.
    for (size_t i = 0; i < wpisy.size(); ++i) {
        const Wpis_zestawu& w = wpisy[i];
        if (w.rodzaj != 'N') continue;
        const std::filesystem::path cel = std::filesystem::path(folder) / w.cel;
        if (const int e = przemianuj(std::filesystem::path(folder) / w.nowy, cel); e != 0) {
            nie_udalo(cel, e, "nie można zastąpić pliku ", "cannot replace the file ");
            return cofnij();
        }
        kroki[i].nowy_na_miejscu = true;
    }
    // The new set is whole: the record goes first, then the old files.
    utrwal_folder(folder);
    ::unlink(zapis.c_str());
    utrwal_folder(folder);
    std::vector<std::filesystem::path> stare;
    for (const Wpis_zestawu& w : wpisy)
        if (!w.stary.empty()) stare.push_back(std::filesystem::path(folder) / w.stary);
    usun_razem(stare);
    return wynik;
}

Wynik_zestawu zapisz_zestaw(const std::vector<std::pair<std::filesystem::path, std::string>>& pliki,
                            const std::vector<std::filesystem::path>& usuwane, int jezyk) {
    const bool gb = jezyk == 1;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> gotowe;
    auto porzuc = [&] {
        for (const auto& t : gotowe) ::unlink(t.first.c_str());
    };
    // Every new file whole on disk beside its old one first ...
    for (const auto& [path, content] : pliki) {
        std::optional<std::filesystem::perms> tryb;
        std::filesystem::path tmp;
        std::string powod;
        if (!wolno_zastapic(path, tryb, &powod, gb) || !zapisz_i_utrwal(path, tmp, content, tryb, &powod, gb, true)) {
            porzuc();
            return {false, Stan_zestawu::Stary, powod};
        }
        gotowe.emplace_back(tmp, path);
    }
    // ... then all put in place together.
    return zatwierdz_zestaw(gotowe, usuwane, jezyk);
}

bool zapisz_atomowo_razem(const std::vector<std::pair<std::filesystem::path, std::string>>& pliki, std::string* powod,
                          int jezyk) {
    Wynik_zestawu w = zapisz_zestaw(pliki, {}, jezyk);
    if (!w.ok && powod) *powod = w.powod;
    return w.ok;
}

void ustaw_awarie_zapisu(Awaria_zapisu awaria) { g_awaria = std::move(awaria); }
void ustaw_awarie_przemianowania(Awaria_przemianowania awaria) { g_awaria_przemianowania = std::move(awaria); }

int usun_stare_pliki_tymczasowe(const std::filesystem::path& folder) {
    std::error_code ec;
    // Sets a writer left half replaced are put back first, while their
    // temporaries are still there.
    int usuniete = 0;
    std::vector<long> nieodtworzone;
    for (const auto& wpis : std::filesystem::directory_iterator(folder, ec)) {
        const long pid = pid_tymczasowego(wpis.path().filename().string(), PRZYROSTEK_ZESTAWU);
        if (pid > 0 && !proces_zyje(pid) && !odtworz_zestaw(folder, wpis.path(), pid, usuniete))
            nieodtworzone.push_back(pid);
    }
    std::vector<std::filesystem::path> martwe;
    for (const auto& wpis : std::filesystem::directory_iterator(folder, ec)) {
        const std::string nazwa = wpis.path().filename().string();
        const long pid = pid_tymczasowego(nazwa, PRZYROSTEK_TMP);
        // A write of a program that still runs is left alone.
        if (pid <= 0 || proces_zyje(pid) ||
            std::find(nieodtworzone.begin(), nieodtworzone.end(), pid) != nieodtworzone.end())
            continue;
        struct stat st {};
        if (::lstat(wpis.path().c_str(), &st) != 0) continue;
        // A folder of a print into a file, made as a temporary is.
        const bool folder_wydruku = S_ISDIR(st.st_mode) && nazwa.size() > LOSOWYCH + 1 &&
                                    nazwa[nazwa.size() - LOSOWYCH - 1] == '.' && st.st_uid == ::geteuid();
        if (S_ISREG(st.st_mode) || folder_wydruku) martwe.push_back(wpis.path());
    }
    for (const auto& p : martwe)
        if (std::filesystem::remove_all(p, ec) > 0 && !ec) ++usuniete;
    return usuniete;
}

}  // namespace core
