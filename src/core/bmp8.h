// Windows bitmaps of 8 bits a pixel with a palette, run-length encoded
// (BI_RLE8) or not (BI_RGB): the pictures the program writes for its
// report (a drawing of a few colours) and the renderer's preview pages (a
// grey-level sheet, mostly white), which run-length coding makes a tenth
// of their plain size and quick to write and to read. Any reader of the
// format reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct Naglowek_bmp8 {
    int szer = 0, wys = 0;
    int dpm_x = 0, dpm_y = 0;           // dots per metre
    std::vector<std::uint32_t> paleta;  // 0xRRGGBB, at most 256
};

// The file's bytes: `wiersz(y)` gives row y (0 at the top) of `h.szer`
// palette indices. Rows are written from the bottom up, as the format has
// them.
std::string Zapisz_bmp_rle8(const Naglowek_bmp8& h, const std::function<const std::uint8_t*(int y)>& wiersz);

// The same bytes for a grey-level picture given as rows of 32-bit pixels
// 0xAARRGGBB, row y at `piksele + y * krok`, with the grey palette (that
// of `h` is not read): each pixel is its grey level (11 R + 16 G + 5 B) /
// 32. Far quicker than turning each row to grey for Zapisz_bmp_rle8.
std::string Zapisz_bmp_rle8_szarosci(const Naglowek_bmp8& h, const std::uint32_t* piksele, std::size_t krok);

// The grey palette: index k is the grey level k.
std::vector<std::uint32_t> Paleta_szarosci();

// Reads an 8-bit bitmap (BI_RGB or BI_RLE8) into the rows `wiersz(y)` (0
// at the top) that the caller gives once the header is known
// (`przygotuj`, which may refuse the size by returning false). Pixels the
// coding skips are index 0. False for any other kind of file and for a
// file that is short or damaged; the rows then hold no picture.
bool Czytaj_bmp8(std::string_view bajty, const std::function<bool(const Naglowek_bmp8&)>& przygotuj,
                 const std::function<std::uint8_t*(int y)>& wiersz);

// The header alone, when the bytes are such a bitmap.
std::optional<Naglowek_bmp8> Naglowek_bmp8_z(std::string_view bajty);

}  // namespace core
