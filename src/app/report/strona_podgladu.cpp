/*
 * Reads a preview page's bytes into an 8-bit grey QImage. core::Czytaj_bmp8 calls the first lambda
 * with the header to size and type the image, then asks the second lambda for a row's scan line to
 * fill.
 */
#include "strona_podgladu.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/bmp8.h"

QImage Strona_podgladu(const QByteArray& b) {
    QImage obraz;
    bool szara = true;
    const bool ok = core::Czytaj_bmp8(
        std::string_view(b.constData(), static_cast<std::size_t>(b.size())),
        [&](const core::Naglowek_bmp8& h) {
            static const std::vector<std::uint32_t> szarosci = core::Paleta_szarosci();
            // A palette equal to the grey ramp lets rows land in a Grayscale8 image as they are;
            // any other palette goes through an indexed image.
            szara = std::equal(h.paleta.begin(), h.paleta.end(), szarosci.begin());
            obraz = QImage(h.szer, h.wys, szara ? QImage::Format_Grayscale8 : QImage::Format_Indexed8);
            if (obraz.isNull()) return false;
            if (!szara) {
                QList<QRgb> tabela;
                // Each entry is made opaque, and the table is padded to 256 opaque black entries.
                for (std::uint32_t c : h.paleta) tabela.push_back(0xFF000000u | c);
                while (tabela.size() < 256) tabela.push_back(0xFF000000u);
                obraz.setColorTable(tabela);
            }
            return true;
        },
        [&](int y) { return obraz.scanLine(y); });
    if (!ok) return {};
    // An indexed page is turned into grey only after all its rows are in.
    return szara ? obraz : obraz.convertToFormat(QImage::Format_Grayscale8);
}
