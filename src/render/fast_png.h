#pragma once
// PNG files written so they read back fast: every row unfiltered, one
// deflate stream. Cached months and skin pictures are read far more often
// than they are written, and libpng spends most of a read undoing the
// adaptive row filters Qt's writer picks.
#include <QByteArray>
#include <QImage>

namespace brindale::render {

// The PNG bytes of the image: 8-bit RGB, or RGBA when it has an alpha channel.
QByteArray EncodeFastPng(const QImage& image, int zlibLevel = 6);

}  // namespace brindale::render
