// 8-bit bitmaps with a palette, run-length coded: what is written reads
// back pixel for pixel, whatever mix of runs and single bytes a row holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bmp8_wzorzec.h"
#include "core/bmp8.h"

namespace {

using Obraz = std::vector<std::vector<std::uint8_t>>;

Obraz odczytaj(const std::string& bajty, core::Naglowek_bmp8& h, bool& ok) {
    Obraz o;
    ok = core::Czytaj_bmp8(
        bajty,
        [&](const core::Naglowek_bmp8& n) {
            h = n;
            o.assign(static_cast<std::size_t>(n.wys), std::vector<std::uint8_t>(static_cast<std::size_t>(n.szer), 99));
            return true;
        },
        [&](int y) { return o[static_cast<std::size_t>(y)].data(); });
    return o;
}

TEST(Bmp8, RunsAndSingleBytesReadBackAsWritten) {
    // Rows of every kind the coder meets: all white (runs longer than 255),
    // runs of 3, literals of 1, 2, 3 and an odd length, a run at the row's
    // end, and a width that is no multiple of 4.
    const int szer = 601;
    Obraz o(7, std::vector<std::uint8_t>(szer, 255));
    o[1][0] = 0;
    o[1][1] = 10;
    o[1][300] = 7;
    o[2] = std::vector<std::uint8_t>(szer, 3);
    for (int x = 0; x < szer; ++x) o[3][static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x * 7);
    for (int x = 100; x < 103; ++x) o[4][static_cast<std::size_t>(x)] = 1;
    o[4][104] = 2, o[4][105] = 3, o[4][106] = 4, o[4][107] = 4, o[4][108] = 4;
    o[5][szer - 1] = 0;
    o[6][szer - 2] = 0, o[6][szer - 3] = 9;
    core::Naglowek_bmp8 h;
    h.szer = szer;
    h.wys = 7;
    h.dpm_x = 3780;
    h.dpm_y = 3781;
    h.paleta = core::Paleta_szarosci();
    const std::string b = core::Zapisz_bmp_rle8(h, [&](int y) { return o[static_cast<std::size_t>(y)].data(); });
    // The header: "BM", the file's size, BI_RLE8 with 256 colours.
    ASSERT_GE(b.size(), 54u + 1024u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    const std::size_t rozmiar =
        static_cast<std::size_t>(static_cast<unsigned char>(b[2]) | static_cast<unsigned char>(b[3]) << 8 |
                                 static_cast<unsigned char>(b[4]) << 16);
    EXPECT_EQ(rozmiar, b.size());
    EXPECT_EQ(b[30], 1);  // BI_RLE8
    // Far smaller than the plain rows for such a picture (7 x 604 bytes).
    EXPECT_LT(b.size() - 54 - 1024, 7u * 604u / 2);
    core::Naglowek_bmp8 r;
    bool ok = false;
    const Obraz z = odczytaj(b, r, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(r.szer, szer);
    EXPECT_EQ(r.wys, 7);
    EXPECT_EQ(r.dpm_x, 3780);
    EXPECT_EQ(r.dpm_y, 3781);
    EXPECT_EQ(r.paleta, core::Paleta_szarosci());
    EXPECT_EQ(z, o);
}

TEST(Bmp8, PlainRowsAndDamagedFiles) {
    // A plain 8-bit bitmap (BI_RGB), rows from the bottom up padded to 4
    // bytes: 3 x 2 with a palette of two colours.
    std::string b(54 + 8 + 8, '\0');
    auto slowo = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<char>(v >> (8 * k));
    };
    b[0] = 'B', b[1] = 'M';
    slowo(2, static_cast<std::uint32_t>(b.size()));
    slowo(10, 62);
    slowo(14, 40);
    slowo(18, 3);
    slowo(22, 2);
    b[26] = 1, b[28] = 8;
    slowo(46, 2);
    slowo(54, 0x000000), slowo(58, 0xFF8000);
    const char wiersze[] = {1, 0, 1, 0, 0, 1, 1, 0};  // the bottom row first
    b.replace(62, 8, wiersze, 8);
    core::Naglowek_bmp8 h;
    bool ok = false;
    Obraz z = odczytaj(b, h, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(h.paleta, (std::vector<std::uint32_t>{0x000000, 0xFF8000}));
    EXPECT_EQ(z, (Obraz{{0, 1, 1}, {1, 0, 1}}));
    // Cut short, or of another depth: refused.
    odczytaj(b.substr(0, b.size() - 2), h, ok);
    EXPECT_FALSE(ok);
    std::string g = b;
    g[28] = 24;
    odczytaj(g, h, ok);
    EXPECT_FALSE(ok);
    // A coded file whose last absolute run is cut short.
    core::Naglowek_bmp8 n;
    n.szer = 5;
    n.wys = 1;
    n.paleta = core::Paleta_szarosci();
    const std::uint8_t r[] = {1, 2, 3, 4, 5};
    std::string rle = core::Zapisz_bmp_rle8(n, [&](int) { return r; });
    odczytaj(rle.substr(0, rle.size() - 4), h, ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(core::Naglowek_bmp8_z("BM"));
}

// A coded file that moves about: pixels it skips (a row ended early, a
// move right or up, the bitmap ended early) are index 0, and a run past
// the row's end stops at it. Rows from the bottom up, 20 pixels wide:
//   row 3: (3, 7), end of row              -> 7 7 7, then 0
//   row 2: absolute 1 2 3, move 4 right,
//          (2, 5), move 1 up               -> 1 2 3 0 0 0 0 5 5, then 0
//   row 1: from x 9, (20, 9), end of bitmap -> 0 x 9, then 9 to the end
//   row 0: nothing                          -> 0
TEST(Bmp8, SkippedPixelsAreZero) {
    core::Naglowek_bmp8 h;
    h.szer = 20;
    h.wys = 4;
    h.paleta = core::Paleta_szarosci();
    const std::vector<std::uint8_t> zero(20, 0);
    std::string b = core::Zapisz_bmp_rle8(h, [&](int) { return zero.data(); });
    b.resize(54 + 1024);
    const unsigned char kod[] = {3, 7, 0, 0, 0, 3, 1, 2, 3, 0, 0, 2, 4, 0, 2, 5, 0, 2, 0, 1, 20, 9, 0, 1};
    b.append(reinterpret_cast<const char*>(kod), sizeof kod);
    core::Naglowek_bmp8 r;
    bool ok = false;
    const Obraz z = odczytaj(b, r, ok);  // every pixel 99 before
    ASSERT_TRUE(ok);
    Obraz oczekiwany(4, std::vector<std::uint8_t>(20, 0));
    oczekiwany[3][0] = oczekiwany[3][1] = oczekiwany[3][2] = 7;
    oczekiwany[2][0] = 1, oczekiwany[2][1] = 2, oczekiwany[2][2] = 3, oczekiwany[2][7] = oczekiwany[2][8] = 5;
    for (std::size_t x = 9; x < 20; ++x) oczekiwany[1][x] = 9;
    EXPECT_EQ(z, oczekiwany);
}

// A small pseudo-random source, the same at every run.
struct Los {
    std::uint32_t s = 12345;
    std::uint32_t operator()(std::uint32_t n) {
        s = s * 1103515245u + 12345u;
        return (s >> 16) % n;
    }
};

// Any stream of codes reads as the plain reader reads it: the same
// verdict and, when read, the same pixels. Streams of random codes (runs,
// absolute runs, ends of rows, moves, the end of the bitmap, runs past the
// row's end), some cut short, and streams of random bytes.
TEST(Bmp8, CodesReadAsByThePlainReader) {
    Los los;
    int przeczytane = 0;
    for (int proba = 0; proba < 3000; ++proba) {
        core::Naglowek_bmp8 h;
        h.szer = 1 + static_cast<int>(los(proba % 3 ? 40 : 300));
        h.wys = 1 + static_cast<int>(los(6));
        h.paleta = core::Paleta_szarosci();
        const std::vector<std::uint8_t> zero(static_cast<std::size_t>(h.szer), 0);
        std::string b = core::Zapisz_bmp_rle8(h, [&](int) { return zero.data(); });
        const std::size_t dane = 54 + 1024;
        b.resize(dane);
        const int kody = static_cast<int>(los(60));
        for (int k = 0; k < kody; ++k) {
            if (proba % 5 == 4) {  // bytes at random
                b.push_back(static_cast<char>(los(256)));
                continue;
            }
            const std::uint32_t rodzaj = los(20);
            if (rodzaj < 9) {
                b.push_back(static_cast<char>(1 + los(rodzaj < 7 ? 20 : 255)));
                b.push_back(static_cast<char>(los(256)));
            } else if (rodzaj < 14) {
                const std::uint32_t ile = 3 + los(rodzaj < 13 ? 20 : 253);
                b.push_back(0);
                b.push_back(static_cast<char>(ile));
                for (std::uint32_t j = 0; j < ile + ile % 2; ++j) b.push_back(static_cast<char>(los(256)));
            } else if (rodzaj < 17) {
                b.append({0, 0});
            } else if (rodzaj < 19) {
                b.append({0, 2, static_cast<char>(los(30)), static_cast<char>(los(3))});
            } else {
                b.append({0, 1});
            }
        }
        if (proba % 7 == 6 && b.size() > dane)
            b.resize(b.size() - 1 - los(static_cast<std::uint32_t>(b.size() - dane)));
        const std::size_t pikseli = static_cast<std::size_t>(h.szer) * static_cast<std::size_t>(h.wys);
        std::vector<std::uint8_t> wzor(pikseli, 99);
        const bool ok_wzor = wzorzec::Czytaj_rle8(b, dane, h.szer, h.wys, wzor.data());
        core::Naglowek_bmp8 r;
        bool ok = false;
        const Obraz z = odczytaj(b, r, ok);
        ASSERT_EQ(ok, ok_wzor) << proba;
        if (!ok) continue;
        ++przeczytane;
        for (int y = 0; y < h.wys; ++y)
            ASSERT_TRUE(std::equal(z[static_cast<std::size_t>(y)].begin(), z[static_cast<std::size_t>(y)].end(),
                                   wzor.begin() + static_cast<std::ptrdiff_t>(y) * h.szer))
                << proba << " row " << y;
    }
    EXPECT_GT(przeczytane, 500);  // most streams end their rows and read
}

// Rows of 32-bit pixels 0xAARRGGBB, each `krok` pixels from the last;
// the pixels past the width are not the picture's.
struct Obraz_rgb {
    int szer = 0, wys = 0;
    std::size_t krok = 0;
    std::vector<std::uint32_t> p;
    Obraz_rgb(int s, int w, std::size_t k = 0)
        : szer(s),
          wys(w),
          krok(k ? k : static_cast<std::size_t>(s)),
          p(krok * static_cast<std::size_t>(w), 0xFFFFFFFF) {
        for (int y = 0; y < w; ++y)
            for (std::size_t x = static_cast<std::size_t>(s); x < krok; ++x) p[y * krok + x] = 0xFF123456;
    }
    std::uint32_t& at(int x, int y) { return p[static_cast<std::size_t>(y) * krok + static_cast<std::size_t>(x)]; }
    std::string wzorzec(int dpm = 3780) const { return wzorzec::Strona_szara(szer, wys, dpm, dpm, p.data(), krok); }
    std::string nowy(int dpm = 3780) const {
        core::Naglowek_bmp8 h;
        h.szer = szer, h.wys = wys, h.dpm_x = dpm, h.dpm_y = dpm;
        return core::Zapisz_bmp_rle8_szarosci(h, p.data(), krok);
    }
};

// The grey page coder writes the very bytes of the plain coder run pixel
// by pixel, and they read back as the grey levels: rows all white, single
// pixels at a row's start and end, runs of 255 and longer with every
// remainder, runs of one and two between others, literal stretches of odd
// and even length, widths of 1 to 3 and no multiple of 4, rows of other
// colours that share a grey level, pixels whose alpha byte differs, and
// rows with bytes past the width.
TEST(Bmp8, GreyPageCodesAsPixelByPixel) {
    // Grey 11 in four colours: (32, 0, 0) 352 / 32, (0, 22, 0) 352 / 32,
    // (0, 0, 71) 355 / 32, (11, 11, 11) 352 / 32 (11 R + 16 G + 5 B over 32).
    const std::uint32_t jedenascie[] = {0xFF200000, 0xFF001600, 0xFF000047, 0xFF0B0B0B};
    std::vector<Obraz_rgb> obrazy;
    for (int szer : {1, 2, 3, 4, 5, 255, 256, 257, 258, 510, 511, 512, 765, 794, 1001}) {
        Obraz_rgb o(szer, 25, szer % 3 == 0 ? static_cast<std::size_t>(szer) + 3 : 0);
        // Row 0 white; 1 and 2 a dark pixel at the start, at the end.
        o.at(0, 1) = 0xFF000000;
        o.at(szer - 1, 2) = 0xFF000000;
        // 3: one colour throughout, not white; 4: grey 11 in turn of colours.
        for (int x = 0; x < szer; ++x) o.at(x, 3) = 0xFF336699;
        for (int x = 0; x < szer; ++x) o.at(x, 4) = jedenascie[x % 4];
        // 5: runs of 1 and 2 between runs of 3 (a a a b c c d d d e ...).
        for (int x = 0; x < szer; ++x) o.at(x, 5) = 0xFF000000u + static_cast<std::uint32_t>((x / 3) % 2 ? x % 3 : 7);
        // 6: a literal of odd length (all different), then white.
        for (int x = 0; x < std::min(szer, 7); ++x) o.at(x, 6) = 0xFF000000u + static_cast<std::uint32_t>(x * 30);
        // 7: everything different (literals cut at 255).
        for (int x = 0; x < szer; ++x) o.at(x, 7) = 0xFF000000u + static_cast<std::uint32_t>((x * 7) % 256);
        // 8 to 11: a dark run whose length leaves 0 to 3 past 255, then white.
        for (int k = 0; k < 4; ++k)
            for (int x = 0; x < std::min(szer, 255 + k); ++x) o.at(x, 8 + k) = 0xFF404040;
        // 12: runs of two, so that no run of three breaks the literal.
        for (int x = 0; x < szer; ++x) o.at(x, 12) = 0xFF000000u + static_cast<std::uint32_t>((x / 2) % 5 * 40);
        // 13 to 23: few levels at random, so that runs of every short length
        // meet; some rows mix colours of grey 11 with grey 11 itself.
        Los los;
        for (int y = 13; y < 24; ++y)
            for (int x = 0; x < szer; ++x) {
                const std::uint32_t w = los(y % 2 ? 3 : 6);
                o.at(x, y) = w == 0 ? 0xFFFFFFFF : w < 3 ? jedenascie[los(4)] : 0xFF000000u + w * 0x010101u;
            }
        // 24: white with and without its alpha byte, which is not read.
        for (int x = 0; x < szer; x += 2) o.at(x, 24) = 0x00FFFFFF;
        obrazy.push_back(o);
    }
    for (const Obraz_rgb& o : obrazy) {
        const std::string b = o.nowy();
        ASSERT_EQ(b, o.wzorzec()) << o.szer;
        core::Naglowek_bmp8 h;
        bool ok = false;
        const Obraz z = odczytaj(b, h, ok);
        ASSERT_TRUE(ok) << o.szer;
        EXPECT_EQ(h.paleta, core::Paleta_szarosci());
        for (int y = 0; y < o.wys; ++y)
            for (int x = 0; x < o.szer; ++x) {
                const std::uint32_t c = o.p[static_cast<std::size_t>(y) * o.krok + static_cast<std::size_t>(x)];
                const int szary =
                    static_cast<int>((((c >> 16) & 0xFF) * 11 + ((c >> 8) & 0xFF) * 16 + (c & 0xFF) * 5) >> 5);
                ASSERT_EQ(z[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], szary)
                    << o.szer << " " << x << "," << y;
            }
    }
    // A page all white: three runs of 255 and one of 29 a row for 794
    // pixels (3 x 255 + 29), each row ended; 1123 rows.
    Obraz_rgb biala(794, 1123);
    const std::string b = biala.nowy(0);
    EXPECT_EQ(b, biala.wzorzec(0));
    EXPECT_EQ(b.size(), 54u + 1024u + 1123u * (4 * 2 + 2));
    EXPECT_EQ(b.substr(b.size() - 10), std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x1D\xFF\0\1", 10));
}

// The coder of palette indices writes the bytes of the plain coder too.
TEST(Bmp8, IndexRowsCodeAsByteByByte) {
    Los los;
    for (int szer : {1, 2, 3, 7, 254, 255, 256, 257, 600, 1001}) {
        Obraz o(40, std::vector<std::uint8_t>(static_cast<std::size_t>(szer), 255));
        for (int y = 1; y < 40; ++y) {
            // Runs of random length from 1 to 4, up to 600 in some rows, of
            // 1 and 2 only in others (literals cut at 255).
            const std::uint32_t dluga = y % 5 == 0 ? 600 : y % 3 == 0 ? 2 : 4;
            for (std::size_t x = 0; x < o[0].size();) {
                const std::size_t dl = 1 + los(dluga);
                const auto v = static_cast<std::uint8_t>(los(y % 2 ? 3 : 200));
                for (std::size_t k = 0; k < dl && x < o[0].size(); ++k, ++x) o[static_cast<std::size_t>(y)][x] = v;
            }
        }
        core::Naglowek_bmp8 h;
        h.szer = szer;
        h.wys = 40;
        h.paleta = {0x000000, 0xFF0000, 0x00FF00};
        auto wiersz = [&](int y) { return o[static_cast<std::size_t>(y)].data(); };
        const std::string b = core::Zapisz_bmp_rle8(h, wiersz);
        ASSERT_EQ(b, wzorzec::Zapisz_rle8(h, wiersz)) << szer;
        core::Naglowek_bmp8 r;
        bool ok = false;
        EXPECT_EQ(odczytaj(b, r, ok), o) << szer;
        EXPECT_TRUE(ok);
    }
}

}  // namespace
