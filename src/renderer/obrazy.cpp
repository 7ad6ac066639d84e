/*
 * Reads uncompressed 24-bit BMP bytes straight into an RGB32 QImage, returning a null image for
 * any other kind so a caller can try another reader. It also turns any QImage into the bytes of an
 * 8-bit grey, run-length coded BMP through the core writer, after bringing it to RGB32 so each
 * pixel is one 32-bit word.
 */
#include "obrazy.h"

#include <algorithm>
#include <cstdint>

#include <QString>

#include "core/bmp8.h"

namespace ostrik {

QImage Bitmapa_24(const QByteArray& b) {
    // Little-endian field at byte `at`; 4-byte fields are signed, so a top-down height reads
    // negative, e.g. bytes FF FF FF FE give -2.
    auto liczba = [&](qsizetype at, int ile) -> std::int64_t {
        std::uint32_t v = 0;
        for (int k = ile - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(b[at + k]);
        return ile == 4 ? static_cast<std::int32_t>(v) : static_cast<std::int64_t>(v);
    };
    // 54 bytes is the 14-byte file header plus the 40-byte info header.
    if (b.size() < 54 || !b.startsWith("BM")) return {};
    const std::int64_t dane = liczba(10, 4), naglowek = liczba(14, 4), szer = liczba(18, 4), wys_zapis = liczba(22, 4);
    // Only one plane, 24 bits and no compression pass; anything else is left to another reader.
    if (naglowek < 40 || liczba(26, 2) != 1 || liczba(28, 2) != 24 || liczba(30, 4) != 0) return {};
    const std::int64_t wys = wys_zapis < 0 ? -wys_zapis : wys_zapis;
    if (szer <= 0 || wys <= 0 || szer > 30000 || wys > 30000) return {};
    // Rows are padded to 4 bytes: width 5 gives 15 bytes, rounded to 16.
    const std::int64_t wiersz = (szer * 3 + 3) / 4 * 4;
    // The pixel data must lie inside the file; with both sides capped at 30000 the 64-bit sum
    // cannot overflow.
    if (dane < 54 || dane + wiersz * wys > b.size()) return {};
    QImage o(static_cast<int>(szer), static_cast<int>(wys), QImage::Format_RGB32);
    if (o.isNull()) return {};
    const std::int64_t dpm_x = liczba(38, 4), dpm_y = liczba(42, 4);
    if (dpm_x > 0) o.setDotsPerMeterX(static_cast<int>(dpm_x));
    if (dpm_y > 0) o.setDotsPerMeterY(static_cast<int>(dpm_y));
    const auto* z = reinterpret_cast<const unsigned char*>(b.constData()) + dane;
    for (std::int64_t y = 0; y < wys; ++y) {
        // Rows from the bottom up, unless the height is negative.
        const unsigned char* r = z + (wys_zapis < 0 ? y : wys - 1 - y) * wiersz;
        auto* cel = reinterpret_cast<QRgb*>(o.scanLine(static_cast<int>(y)));
        // Pixels are stored blue, green, red.
        for (std::int64_t x = 0; x < szer; ++x, r += 3) cel[x] = qRgb(r[2], r[1], r[0]);
    }
    return o;
}

std::string Strona_bmp(const QImage& obraz) {
    const QImage rgb = obraz.format() == QImage::Format_RGB32 ? obraz : obraz.convertToFormat(QImage::Format_RGB32);
    core::Naglowek_bmp8 h;
    h.szer = rgb.width();
    h.wys = rgb.height();
    h.dpm_x = rgb.dotsPerMeterX();
    h.dpm_y = rgb.dotsPerMeterY();
    // The stride is passed in 32-bit words, taken from bytesPerLine rather than the width.
    return core::Zapisz_bmp_rle8_szarosci(h, reinterpret_cast<const std::uint32_t*>(rgb.constBits()),
                                          static_cast<std::size_t>(rgb.bytesPerLine()) / sizeof(std::uint32_t));
}

}  // namespace ostrik
