#include "strona_podgladu.h"

#include <cctype>
#include <cstring>

QImage Strona_podgladu_z_pgm(const QByteArray& b) {
    // The header: "P5", width, height and maximum value, each after blanks
    // or comment lines, then one blank and the rows of bytes.
    qsizetype i = 0;
    auto blanki = [&] {
        for (;;) {
            while (i < b.size() && std::isspace(static_cast<unsigned char>(b[i]))) ++i;
            if (i < b.size() && b[i] == '#') {
                while (i < b.size() && b[i] != '\n') ++i;
                continue;
            }
            return;
        }
    };
    auto liczba = [&]() -> long {
        blanki();
        long v = 0;
        const qsizetype od = i;
        while (i < b.size() && b[i] >= '0' && b[i] <= '9' && i - od < 7) v = v * 10 + (b[i++] - '0');
        return i > od && (i == b.size() || !std::isdigit(static_cast<unsigned char>(b[i]))) ? v : -1;
    };
    if (b.size() < 2 || b[0] != 'P' || b[1] != '5') return {};
    i = 2;
    const long szer = liczba(), wys = liczba(), maks = liczba();
    if (szer <= 0 || wys <= 0 || maks != 255 || i >= b.size() || !std::isspace(static_cast<unsigned char>(b[i])))
        return {};
    ++i;
    if (b.size() - i < static_cast<qsizetype>(szer) * wys) return {};
    QImage obraz(static_cast<int>(szer), static_cast<int>(wys), QImage::Format_Grayscale8);
    if (obraz.isNull()) return {};
    const auto* z = reinterpret_cast<const uchar*>(b.constData()) + i;
    for (int y = 0; y < wys; ++y) std::memcpy(obraz.scanLine(y), z + static_cast<qsizetype>(y) * szer, szer);
    return obraz;
}
