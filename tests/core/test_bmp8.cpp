// 8-bit bitmaps with a palette, run-length coded: what is written reads
// back pixel for pixel, whatever mix of runs and single bytes a row holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace
