// The preview pages the renderer leaves for the results window.
#pragma once

#include <QByteArray>
#include <QImage>

// A preview page as the renderer leaves it (a grey-level PGM, P5, of
// maximum value 255) read straight into a grey image; a null image when
// the bytes are no such page.
QImage Strona_podgladu_z_pgm(const QByteArray& bajty);
