/*
 * Checks that EncodeFastPng output decodes back pixel for pixel through Qt's PNG reader, and that
 * SaveImageAsPng keeps alpha only when the picture has it. Noise fills a picture from a fixed-seed
 * pseudo-random sequence. So every call gives the same picture, with few repeats for the encoder
 * to lean on.
 */
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "render/drawing.h"
#include "render/fast_png.h"

namespace brindale::render {
namespace {

QImage Noise(QSize size, QImage::Format format) {
  QImage image(size, format);
  quint32 seed = 12345;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      // The seed starts at the same value in each call, so two Noise pictures of one size and
      // format are identical.
      seed = seed * 1103515245u + 12345u;
      image.setPixel(x, y,
                     qRgba(int(seed >> 24), int(seed >> 16) & 255, int(seed >> 8) & 255,
                           format == QImage::Format_ARGB32 ? int(seed & 255) : 255));
    }
  return image;
}

TEST(FastPng, ReadsBackPixelForPixel) {
  // The sizes include a single pixel and uneven widths.
  for (const QSize size : {QSize(1, 1), QSize(17, 5), QSize(333, 77)}) {
    const QImage image = Noise(size, QImage::Format_RGB32);
    const QByteArray png = EncodeFastPng(image);
    QImage back;
    ASSERT_TRUE(back.loadFromData(png, "png")) << size.width();
    // Comparing after converting ignores the format the decoder happens to choose.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image) << size.width();
  }
}

TEST(FastPng, SavingKeepsTransparencyWhereThePictureHasIt) {
  QTemporaryDir dir;
  const QImage opaque = Noise({40, 30}, QImage::Format_RGB32);
  const QImage seeThrough = Noise({40, 30}, QImage::Format_ARGB32);
  ASSERT_TRUE(SaveImageAsPng(opaque, dir.filePath("a.ccc")).ok());
  ASSERT_TRUE(SaveImageAsPng(seeThrough, dir.filePath("b.ccc")).ok());
  EXPECT_EQ(QImage(dir.filePath("a.ccc"), "png").convertToFormat(QImage::Format_RGB32), opaque);
  const QImage back(dir.filePath("b.ccc"), "png");
  // The see-through picture must come back with an alpha channel, and its pixels must match
  // exactly.
  EXPECT_TRUE(back.hasAlphaChannel());
  EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), seeThrough);
}

}  // namespace
}  // namespace brindale::render
