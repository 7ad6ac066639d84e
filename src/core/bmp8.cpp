#include "core/bmp8.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1;

void slowo(std::string& b, std::size_t at, std::uint32_t v, int ile) {
    for (int k = 0; k < ile; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

std::int64_t liczba(std::string_view b, std::size_t at, int ile) {
    std::uint32_t v = 0;
    for (int k = ile - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
    return ile == 4 ? static_cast<std::int32_t>(v) : static_cast<std::int64_t>(v);
}

// One row in RLE8: runs of three or more equal bytes as (count, value),
// the rest as absolute runs (0, n, bytes, padded to a word) or, when fewer
// than three, as runs of one.
void koduj_wiersz(std::string& out, const std::uint8_t* r, int n) {
    int i = 0;
    auto dlugosc_serii = [&](int od) {
        int k = od + 1;
        while (k < n && k - od < 255 && r[k] == r[od]) ++k;
        return k - od;
    };
    while (i < n) {
        const int seria = dlugosc_serii(i);
        if (seria >= 3) {
            out.push_back(static_cast<char>(seria));
            out.push_back(static_cast<char>(r[i]));
            i += seria;
            continue;
        }
        // Bytes as they are, up to the next run of three.
        int k = i;
        while (k < n && k - i < 255) {
            if (k + 2 < n && r[k] == r[k + 1] && r[k] == r[k + 2]) break;
            ++k;
        }
        const int ile = k - i;
        if (ile < 3) {
            for (int j = i; j < k; ++j) {
                out.push_back(1);
                out.push_back(static_cast<char>(r[j]));
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<char>(ile));
            out.append(reinterpret_cast<const char*>(r + i), static_cast<std::size_t>(ile));
            if (ile % 2) out.push_back(0);
        }
        i = k;
    }
}

}  // namespace

std::vector<std::uint32_t> Paleta_szarosci() {
    std::vector<std::uint32_t> p(256);
    for (std::uint32_t k = 0; k < 256; ++k) p[k] = k << 16 | k << 8 | k;
    return p;
}

std::string Zapisz_bmp_rle8(const Naglowek_bmp8& h, const std::function<const std::uint8_t*(int y)>& wiersz) {
    const std::size_t kolory = std::min<std::size_t>(256, std::max<std::size_t>(1, h.paleta.size()));
    const std::size_t dane = 54 + 4 * kolory;
    std::string b(dane, '\0');
    b.reserve(dane + static_cast<std::size_t>(h.wys) * 16);
    b[0] = 'B', b[1] = 'M';
    slowo(b, 10, static_cast<std::uint32_t>(dane), 4);
    slowo(b, 14, 40, 4);  // BITMAPINFOHEADER
    slowo(b, 18, static_cast<std::uint32_t>(h.szer), 4);
    slowo(b, 22, static_cast<std::uint32_t>(h.wys), 4);  // rows from the bottom up
    slowo(b, 26, 1, 2);
    slowo(b, 28, 8, 2);
    slowo(b, 30, BI_RLE8, 4);
    slowo(b, 38, static_cast<std::uint32_t>(h.dpm_x > 0 ? h.dpm_x : 2834), 4);
    slowo(b, 42, static_cast<std::uint32_t>(h.dpm_y > 0 ? h.dpm_y : 2834), 4);
    slowo(b, 46, static_cast<std::uint32_t>(kolory), 4);
    for (std::size_t k = 0; k < kolory; ++k)
        slowo(b, 54 + 4 * k, k < h.paleta.size() ? h.paleta[k] & 0xFFFFFF : 0, 4);  // B, G, R, 0
    for (int y = h.wys - 1; y >= 0; --y) {
        koduj_wiersz(b, wiersz(y), h.szer);
        b.push_back(0);
        b.push_back(y == 0 ? 1 : 0);  // end of the row; after the last, of the bitmap
    }
    slowo(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    slowo(b, 34, static_cast<std::uint32_t>(b.size() - dane), 4);
    return b;
}

std::optional<Naglowek_bmp8> Naglowek_bmp8_z(std::string_view b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const std::int64_t naglowek = liczba(b, 14, 4), szer = liczba(b, 18, 4), wys = liczba(b, 22, 4);
    const std::int64_t kompresja = liczba(b, 30, 4);
    if (naglowek < 40 || naglowek > 1024 || liczba(b, 26, 2) != 1 || liczba(b, 28, 2) != 8) return std::nullopt;
    if (kompresja != BI_RGB && kompresja != BI_RLE8) return std::nullopt;
    if (szer <= 0 || szer > 30000 || wys == 0 || wys > 30000 || wys < -30000) return std::nullopt;
    if (kompresja == BI_RLE8 && wys < 0) return std::nullopt;
    std::int64_t kolory = liczba(b, 46, 4);
    if (kolory <= 0 || kolory > 256) kolory = 256;
    const std::size_t paleta = 14 + static_cast<std::size_t>(naglowek);
    if (b.size() < paleta + 4 * static_cast<std::size_t>(kolory)) return std::nullopt;
    Naglowek_bmp8 h;
    h.szer = static_cast<int>(szer);
    h.wys = static_cast<int>(wys < 0 ? -wys : wys);
    h.dpm_x = static_cast<int>(std::max<std::int64_t>(0, liczba(b, 38, 4)));
    h.dpm_y = static_cast<int>(std::max<std::int64_t>(0, liczba(b, 42, 4)));
    h.paleta.resize(static_cast<std::size_t>(kolory));
    for (std::size_t k = 0; k < h.paleta.size(); ++k)
        h.paleta[k] = static_cast<std::uint32_t>(liczba(b, paleta + 4 * k, 4)) & 0xFFFFFF;
    return h;
}

bool Czytaj_bmp8(std::string_view b, const std::function<bool(const Naglowek_bmp8&)>& przygotuj,
                 const std::function<std::uint8_t*(int y)>& wiersz) {
    auto h = Naglowek_bmp8_z(b);
    if (!h || !przygotuj(*h)) return false;
    const std::int64_t dane = liczba(b, 10, 4);
    if (dane < 54 || static_cast<std::size_t>(dane) > b.size()) return false;
    const int szer = h->szer, wys = h->wys;
    const bool odwrocone = liczba(b, 22, 4) < 0;  // rows from the top down
    if (liczba(b, 30, 4) == BI_RGB) {
        const std::size_t dlugosc = (static_cast<std::size_t>(szer) + 3) / 4 * 4;
        if (static_cast<std::size_t>(dane) + dlugosc * static_cast<std::size_t>(wys) > b.size()) return false;
        for (int y = 0; y < wys; ++y) {
            const std::size_t w = static_cast<std::size_t>(odwrocone ? y : wys - 1 - y);
            std::memcpy(wiersz(y), b.data() + dane + w * dlugosc, static_cast<std::size_t>(szer));
        }
        return true;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(b.data()) + dane;
    const auto* koniec = reinterpret_cast<const std::uint8_t*>(b.data()) + b.size();
    for (int y = 0; y < wys; ++y) std::memset(wiersz(y), 0, static_cast<std::size_t>(szer));
    int x = 0, y = wys - 1;  // the file's first row is the image's last
    std::uint8_t* r = wiersz(y);
    while (p + 2 <= koniec) {
        const std::uint8_t n = p[0], v = p[1];
        p += 2;
        if (n > 0) {
            if (y < 0) return false;
            const int ile = std::min<int>(n, szer - x);
            if (ile > 0) std::memset(r + x, v, static_cast<std::size_t>(ile));
            x += n;
            continue;
        }
        if (v == 0 || v == 1) {  // end of the row, of the bitmap
            if (v == 1) return true;
            x = 0;
            if (--y < 0) return true;
            r = wiersz(y);
        } else if (v == 2) {  // a move right and up
            if (p + 2 > koniec) return false;
            x += p[0];
            y -= p[1];
            p += 2;
            if (y < 0) return true;
            r = wiersz(y);
        } else {  // absolute: v bytes, padded to a word
            const std::size_t z = v + (v % 2);
            if (p + z > koniec || y < 0) return false;
            const int ile = std::min<int>(v, szer - x);
            if (ile > 0) std::memcpy(r + x, p, static_cast<std::size_t>(ile));
            x += v;
            p += z;
        }
    }
    return y < 0;
}

}  // namespace core
