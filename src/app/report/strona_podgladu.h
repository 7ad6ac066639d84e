// The preview pages the renderer leaves for the results window.
#pragma once

#include <QByteArray>
#include <QImage>

// A preview page as the renderer leaves it (a grey-level bitmap of 8 bits
// a pixel, run-length coded, or plain) read into a grey image; a null
// image when the bytes are no such page.
QImage Strona_podgladu(const QByteArray& bajty);
