#include "core/bmp8.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The grey level of a pixel 0xAARRGGBB: (11 R + 16 G + 5 B) / 32.
std::uint8_t poziom_szarosci(std::uint32_t c) {
    return static_cast<std::uint8_t>((((c >> 16) & 0xFF) * 11 + ((c >> 8) & 0xFF) * 16 + (c & 0xFF) * 5) >> 5);
}

// How many bytes from r[od] on equal it, up to the row's end n; 32 at a
// time, as most of a row is long runs of white.
int seria(const std::uint8_t* r, int od, int n) {
    const std::uint8_t v = r[od];
    int k = od + 1;
#if defined(__SSE2__)
    const __m128i w = _mm_set1_epi8(static_cast<char>(v));
    for (; k + 32 <= n; k += 32) {
        const auto* q = reinterpret_cast<const __m128i*>(r + k);
        const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(q), w), b = _mm_cmpeq_epi8(_mm_loadu_si128(q + 1), w);
        const unsigned rowne = static_cast<unsigned>(_mm_movemask_epi8(a)) | static_cast<unsigned>(_mm_movemask_epi8(b))
                                                                                 << 16;
        if (rowne != 0xFFFFFFFFu) return k + std::countr_zero(~rowne) - od;
    }
#endif
    while (k < n && r[k] == v) ++k;
    return k - od;
}

// The first k from od on where three equal bytes start, or `koniec` (at
// most n) when that comes first; sixteen places at a time.
int trojka(const std::uint8_t* r, int od, int n, int koniec) {
    int k = od;
#if defined(__SSE2__)
    for (; k < koniec && k + 18 <= n; k += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k + 1));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k + 2));
        const int trzy = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, b), _mm_cmpeq_epi8(a, c)));
        if (trzy) return std::min(k + std::countr_zero(static_cast<unsigned>(trzy)), koniec);
    }
#endif
    for (; k < koniec; ++k)
        if (k + 2 < n && r[k] == r[k + 1] && r[k] == r[k + 2]) return k;
    return koniec;
}

// One row in RLE8 from `o` on, at most 2 n bytes: runs of three or more
// equal bytes as (count, value), at most 255 a pair; the rest as absolute
// runs (0, n, bytes, padded to a word) of at most 255 bytes, up to the
// next run of three, or, when fewer than three, as runs of one. The end of
// what was written.
std::uint8_t* koduj_wiersz(std::uint8_t* o, const std::uint8_t* r, int n) {
    int i = 0;
    while (i < n) {
        int dl = seria(r, i, n);
        if (dl >= 3) {
            const std::uint8_t v = r[i];
            for (; dl >= 255; dl -= 255, i += 255) *o++ = 255, *o++ = v;
            if (dl >= 3) {
                *o++ = static_cast<std::uint8_t>(dl), *o++ = v;
                i += dl;
                continue;
            }
            if (dl == 0) continue;
        }
        // Bytes as they are, up to the next run of three: none starts in the
        // run of one or two at i.
        const int k = trojka(r, i + dl, n, std::min(n, i + 255));
        const int ile = k - i;
        if (ile < 3) {
            for (int j = i; j < k; ++j) *o++ = 1, *o++ = r[j];
        } else {
            *o++ = 0, *o++ = static_cast<std::uint8_t>(ile);
            std::memcpy(o, r + i, static_cast<std::size_t>(ile));
            o += ile;
            if (ile % 2) *o++ = 0;
        }
        i = k;
    }
    return o;
}

#if defined(__SSE2__)
// The grey levels of 16 pixels: each pixel's bytes B, G, R, A weighed
// (5, 16, 11, 0) in pairs, the pairs summed, over 32.
__m128i szarosci_16(const __m128i* q) {
    const __m128i zero = _mm_setzero_si128(), wagi = _mm_setr_epi16(5, 16, 11, 0, 5, 16, 11, 0);
    const __m128i jeden = _mm_set1_epi16(1);
    __m128i sumy[4];
    for (int j = 0; j < 4; ++j) {
        const __m128i v = _mm_loadu_si128(q + j);
        const __m128i dwa_pierwsze = _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), wagi);
        const __m128i dwa_dalsze = _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), wagi);
        sumy[j] = _mm_madd_epi16(_mm_packs_epi32(dwa_pierwsze, dwa_dalsze), jeden);  // at most 8160
    }
    return _mm_packus_epi16(_mm_srli_epi16(_mm_packs_epi32(sumy[0], sumy[1]), 5),
                            _mm_srli_epi16(_mm_packs_epi32(sumy[2], sumy[3]), 5));
}
#endif

// The grey levels of n pixels; sixteen at a time, white ones at once.
void szarosci(std::uint8_t* g, const std::uint32_t* p, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i biale = _mm_set1_epi32(-1);
    for (; x + 16 <= n; x += 16) {
        const auto* q = reinterpret_cast<const __m128i*>(p + x);
        const __m128i i = _mm_and_si128(_mm_and_si128(_mm_loadu_si128(q), _mm_loadu_si128(q + 1)),
                                        _mm_and_si128(_mm_loadu_si128(q + 2), _mm_loadu_si128(q + 3)));
        const bool wszystkie_biale = _mm_movemask_epi8(_mm_cmpeq_epi32(i, biale)) == 0xFFFF;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(g + x), wszystkie_biale ? biale : szarosci_16(q));
    }
#endif
    for (; x < n; ++x) g[x] = poziom_szarosci(p[x]);
}

// The file's header and palette; the sizes are set by zamknij.
std::string otworz(const Naglowek_bmp8& h, const std::vector<std::uint32_t>& paleta, std::size_t zapas) {
    const std::size_t kolory = std::min<std::size_t>(256, std::max<std::size_t>(1, paleta.size()));
    const std::size_t dane = 54 + 4 * kolory;
    std::string b(dane, '\0');
    b.reserve(dane + zapas);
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
        slowo(b, 54 + 4 * k, k < paleta.size() ? paleta[k] & 0xFFFFFF : 0, 4);  // B, G, R, 0
    return b;
}

// The end of row y (after the last, of the bitmap), and the row appended.
void dopisz_wiersz(std::string& b, std::uint8_t* od, std::uint8_t* koniec, int y) {
    *koniec++ = 0;
    *koniec++ = y == 0 ? 1 : 0;
    b.append(reinterpret_cast<const char*>(od), static_cast<std::size_t>(koniec - od));
}

void zamknij(std::string& b) {
    slowo(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    slowo(b, 34, static_cast<std::uint32_t>(b.size()) - static_cast<std::uint32_t>(liczba(b, 10, 4)), 4);
}

}  // namespace

std::vector<std::uint32_t> Paleta_szarosci() {
    std::vector<std::uint32_t> p(256);
    for (std::uint32_t k = 0; k < 256; ++k) p[k] = k << 16 | k << 8 | k;
    return p;
}

std::string Zapisz_bmp_rle8(const Naglowek_bmp8& h, const std::function<const std::uint8_t*(int y)>& wiersz) {
    std::string b = otworz(h, h.paleta, static_cast<std::size_t>(h.wys) * 16);
    std::vector<std::uint8_t> kod(2 * static_cast<std::size_t>(std::max(0, h.szer)) + 2);
    for (int y = h.wys - 1; y >= 0; --y) dopisz_wiersz(b, kod.data(), koduj_wiersz(kod.data(), wiersz(y), h.szer), y);
    zamknij(b);
    return b;
}

std::string Zapisz_bmp_rle8_szarosci(const Naglowek_bmp8& h, const std::uint32_t* piksele, std::size_t krok) {
    static const std::vector<std::uint32_t> paleta = Paleta_szarosci();
    const std::size_t szer = static_cast<std::size_t>(std::max(0, h.szer));
    // A page of text codes to about a tenth of its pixels.
    std::string b = otworz(h, paleta, static_cast<std::size_t>(h.wys) * (szer / 8 + 16));
    std::vector<std::uint8_t> kod(2 * szer + 2), szary(szer);
    for (int y = h.wys - 1; y >= 0; --y) {
        if (y > 0) {  // the row above is read next, rows being written from the bottom up
            const auto* nastepny = reinterpret_cast<const char*>(piksele + static_cast<std::size_t>(y - 1) * krok);
            for (std::size_t k = 0; k < 4 * szer; k += 64) __builtin_prefetch(nastepny + k);
        }
        szarosci(szary.data(), piksele + static_cast<std::size_t>(y) * krok, h.szer);
        dopisz_wiersz(b, kod.data(), koduj_wiersz(kod.data(), szary.data(), h.szer), y);
    }
    zamknij(b);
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
    // Row y holds its pixels up to `gotowe`; what lies beyond is written
    // or cleared later, so that a short run may be stored 16 bytes wide.
    int x = 0, y = wys - 1, gotowe = 0;  // the file's first row is the image's last
    std::uint8_t* r = wiersz(y);
    auto wyczysc_do = [&](int do_x) {
        if (do_x > gotowe) std::memset(r + gotowe, 0, static_cast<std::size_t>(do_x - gotowe));
    };
    // Leaves row y whole, and the rows down to `do_y` (above it) clear.
    auto opusc_wiersze = [&](int do_y) {
        wyczysc_do(szer);
        for (int w = y - 1; w > do_y && w >= 0; --w) std::memset(wiersz(w), 0, static_cast<std::size_t>(szer));
        y = do_y;
        gotowe = 0;
        if (y >= 0) r = wiersz(y);
    };
    while (p + 2 <= koniec) {
        const std::uint8_t n = p[0], v = p[1];
        p += 2;
        if (n > 0) {
            if (y < 0) return false;
            wyczysc_do(x);
            const int ile = std::min<int>(n, szer - x);
            if (ile <= 16 && x + 16 <= szer) std::memset(r + x, v, 16);
            else if (ile > 0) std::memset(r + x, v, static_cast<std::size_t>(ile));
            x = gotowe = x + ile;
            continue;
        }
        if (v == 0 || v == 1) {  // end of the row, of the bitmap
            opusc_wiersze(v == 1 ? -1 : y - 1);
            x = 0;
            if (y < 0) return true;
        } else if (v == 2) {  // a move right and up
            if (p + 2 > koniec) return false;
            x = std::min(x + p[0], szer);
            if (p[1] > 0) opusc_wiersze(y - p[1]);
            p += 2;
            if (y < 0) return true;
        } else {  // absolute: v bytes, padded to a word
            const std::size_t z = v + (v % 2);
            if (p + z > koniec || y < 0) return false;
            wyczysc_do(x);
            const int ile = std::min<int>(v, szer - x);
            if (ile <= 16 && x + 16 <= szer && p + 16 <= koniec) std::memcpy(r + x, p, 16);
            else if (ile > 0) std::memcpy(r + x, p, static_cast<std::size_t>(ile));
            x = gotowe = x + ile;
            p += z;
        }
    }
    return y < 0;
}

}  // namespace core
