#pragma once
// PNG files for pictures without transparency, written so they read back
// fast: every row unfiltered, one deflate stream. The month cache is read
// far more often than it is written, and libpng spends most of a read
// undoing the adaptive row filters Qt's writer picks.
#include <QByteArray>
#include <QImage>

namespace brindale::render {

// The PNG bytes of an image without an alpha channel (8-bit RGB).
QByteArray EncodeOpaquePng(const QImage& image, int zlibLevel = 6);

}  // namespace brindale::render
