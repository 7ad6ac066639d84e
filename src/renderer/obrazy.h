// The picture files the renderer reads and writes by its own code: the
// 24-bit bitmaps of the report's pictures and the grey-level preview pages.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

namespace ostrik {

// A 24-bit bitmap file without compression (the program's own pictures
// and the usual logo) read straight from its bytes, as Qt would read it; a
// null image for any other kind, which Qt's reader then takes.
QImage Bitmapa_24(const QByteArray& bajty);

// The image as the bytes of a preview page: a grey-level bitmap of 8 bits
// a pixel, run-length coded (BI_RLE8).
std::string Strona_bmp(const QImage& obraz);

}  // namespace ostrik
