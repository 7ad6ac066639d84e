// The renderer's 24-bit bitmap reader and the results window's preview
// page reader: what either accepts fits its bytes and its limits, a
// bitmap it takes is read as Qt reads it, and the pictures the program
// writes (bitmaps of the report's pictures, grey run-length coded preview pages) read back
// pixel for pixel.
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/report/strona_podgladu.h"
#include "drawing/image_canvas.h"
#include "obrazy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray b(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QImage bmp = ostrik::Bitmapa_24(b);
    if (!bmp.isNull()) {
        if (bmp.width() > 30000 || bmp.height() > 30000) std::abort();
        if (qsizetype(bmp.width()) * 3 * bmp.height() > b.size()) std::abort();
        const QImage qt = QImage::fromData(b, "BMP");
        if (!qt.isNull() && qt.convertToFormat(QImage::Format_RGB32) != bmp) std::abort();
    }
    const QImage strona_z_bajtow = Strona_podgladu(b);
    if (!strona_z_bajtow.isNull()) {
        if (strona_z_bajtow.format() != QImage::Format_Grayscale8) std::abort();
        if (strona_z_bajtow.width() > 30000 || strona_z_bajtow.height() > 30000) std::abort();
    }

    // A picture made of the input: its size from the first bytes.
    if (size < 2) return 0;
    const int szer = 1 + data[0] % 40, wys = 1 + data[1] % 40;
    QImage o(szer, wys, QImage::Format_RGB32);
    std::size_t k = 2;
    for (int y = 0; y < wys; ++y)
        for (int x = 0; x < szer; ++x, k += 3) {
            auto at = [&](std::size_t i) { return size > 2 ? data[2 + (k + i) % (size - 2)] : 0; };
            o.setPixel(x, y, qRgb(at(0), at(1), at(2)));
        }
    const std::string zapis = drawing::bmp_24(o, 3780, 3780);
    const QImage znow = ostrik::Bitmapa_24(QByteArray(zapis.data(), static_cast<qsizetype>(zapis.size())));
    if (znow != o || znow.dotsPerMeterX() != 3780) std::abort();
    // A grey page: the writer weighs the channels (11, 16, 5) / 32, which
    // keeps a grey pixel's level as it is.
    const QImage szary = o.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    const std::string kod = ostrik::Strona_bmp(szary);
    const QImage strona = Strona_podgladu(QByteArray(kod.data(), static_cast<qsizetype>(kod.size())));
    if (strona.isNull() || strona.size() != o.size()) std::abort();
    for (int y = 0; y < wys; ++y) {
        const auto* w = strona.constScanLine(y);
        for (int x = 0; x < szer; ++x)
            if (w[x] != qRed(szary.pixel(x, y))) std::abort();
    }
    return 0;
}
