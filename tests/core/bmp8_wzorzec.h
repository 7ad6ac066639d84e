// The run-length coder of 8-bit bitmaps written the plain way, a byte at
// a time, a grey page coded pixel by pixel through it, and the plain
// reader of the codes: the reference that the program's coders must match
// byte for byte, and its reader pixel for pixel.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/bmp8.h"

namespace wzorzec {

inline void slowo(std::string& b, std::size_t at, std::uint32_t v, int ile) {
    for (int k = 0; k < ile; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// One row: runs of three or more equal bytes as (count, value), the rest
// as absolute runs (0, n, bytes, padded to a word) or, when fewer than
// three, as runs of one.
inline void koduj_wiersz(std::string& out, const std::uint8_t* r, int n) {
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

// The whole file: header, palette, rows from the bottom up.
template <class Wiersz>
std::string Zapisz_rle8(const core::Naglowek_bmp8& h, Wiersz&& wiersz) {
    const std::size_t kolory = std::min<std::size_t>(256, std::max<std::size_t>(1, h.paleta.size()));
    const std::size_t dane = 54 + 4 * kolory;
    std::string b(dane, '\0');
    b[0] = 'B', b[1] = 'M';
    slowo(b, 10, static_cast<std::uint32_t>(dane), 4);
    slowo(b, 14, 40, 4);
    slowo(b, 18, static_cast<std::uint32_t>(h.szer), 4);
    slowo(b, 22, static_cast<std::uint32_t>(h.wys), 4);
    slowo(b, 26, 1, 2);
    slowo(b, 28, 8, 2);
    slowo(b, 30, 1, 4);
    slowo(b, 38, static_cast<std::uint32_t>(h.dpm_x > 0 ? h.dpm_x : 2834), 4);
    slowo(b, 42, static_cast<std::uint32_t>(h.dpm_y > 0 ? h.dpm_y : 2834), 4);
    slowo(b, 46, static_cast<std::uint32_t>(kolory), 4);
    for (std::size_t k = 0; k < kolory; ++k) slowo(b, 54 + 4 * k, k < h.paleta.size() ? h.paleta[k] & 0xFFFFFF : 0, 4);
    for (int y = h.wys - 1; y >= 0; --y) {
        koduj_wiersz(b, wiersz(y), h.szer);
        b.push_back(0);
        b.push_back(y == 0 ? 1 : 0);
    }
    slowo(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    slowo(b, 34, static_cast<std::uint32_t>(b.size() - dane), 4);
    return b;
}

// A page of 32-bit pixels 0xAARRGGBB: each pixel to its grey level
// (11 R + 16 G + 5 B) / 32, a row at a time, then coded.
inline std::string Strona_szara(int szer, int wys, int dpm_x, int dpm_y, const std::uint32_t* piksele,
                                std::size_t krok) {
    core::Naglowek_bmp8 h;
    h.szer = szer;
    h.wys = wys;
    h.dpm_x = dpm_x;
    h.dpm_y = dpm_y;
    h.paleta = core::Paleta_szarosci();
    std::vector<std::uint8_t> szary(static_cast<std::size_t>(szer));
    return Zapisz_rle8(h, [&](int y) {
        const std::uint32_t* r = piksele + static_cast<std::size_t>(y) * krok;
        for (std::size_t x = 0; x < szary.size(); ++x) {
            const std::uint32_t c = r[x];
            szary[x] =
                static_cast<std::uint8_t>((((c >> 16) & 0xFF) * 11 + ((c >> 8) & 0xFF) * 16 + (c & 0xFF) * 5) >> 5);
        }
        return szary.data();
    });
}

// The coded pixels after the header (at `dane`) read the plain way: every
// row cleared first, each code written as it comes. False for a file cut
// short.
inline bool Czytaj_rle8(const std::string& b, std::size_t dane, int szer, int wys, std::uint8_t* piksele) {
    auto wiersz = [&](int y) { return piksele + static_cast<std::size_t>(y) * static_cast<std::size_t>(szer); };
    const auto* p = reinterpret_cast<const std::uint8_t*>(b.data()) + dane;
    const auto* koniec = reinterpret_cast<const std::uint8_t*>(b.data()) + b.size();
    for (int y = 0; y < wys; ++y) std::memset(wiersz(y), 0, static_cast<std::size_t>(szer));
    int x = 0, y = wys - 1;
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
        if (v == 0 || v == 1) {
            if (v == 1) return true;
            x = 0;
            if (--y < 0) return true;
            r = wiersz(y);
        } else if (v == 2) {
            if (p + 2 > koniec) return false;
            x += p[0];
            y -= p[1];
            p += 2;
            if (y < 0) return true;
            r = wiersz(y);
        } else {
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

}  // namespace wzorzec
