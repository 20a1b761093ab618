/*
 * Writes a PNG by hand with zlib. The image is converted to 8-bit RGB or RGBA, each row is stored
 * with filter type none, and the whole is deflated in one call. The result goes into IHDR, IDAT
 * and IEND chunks after the PNG signature. A failed compression returns an empty array.
 */
#include "render/fast_png.h"

#include <zlib.h>

namespace brindale::render {
namespace {
void AppendBigEndian(QByteArray& out, quint32 v) {
  const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(bytes, 4);
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
  // A chunk is its length, its four-letter type, its data and a CRC-32, which covers the type and
  // data only, so the checksum starts after the length just written.
  AppendBigEndian(out, static_cast<quint32>(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
  AppendBigEndian(out, static_cast<quint32>(crc32(0, typed, static_cast<uInt>(out.size() - start))));
}

// Each row: filter byte 0 ("none"), then the row's pixel bytes.
QByteArray UnfilteredRows(const QImage& pixels, int bytesPerPixel) {
  const qsizetype rowBytes = qsizetype(pixels.width()) * bytesPerPixel;
  // One extra byte per row holds the filter type; e.g. a 10-pixel RGB row takes 31 bytes.
  QByteArray raw(pixels.height() * (rowBytes + 1), Qt::Uninitialized);
  char* at = raw.data();
  for (int y = 0; y < pixels.height(); ++y) {
    *at++ = 0;
    memcpy(at, pixels.constScanLine(y), size_t(rowBytes));
    at += rowBytes;
  }
  return raw;
}
}  // namespace

QByteArray EncodeFastPng(const QImage& image, int zlibLevel) {
  const bool alpha = image.hasAlphaChannel();
  const QImage rgb = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const QByteArray raw = UnfilteredRows(rgb, alpha ? 4 : 3);
  // compressBound gives the worst-case deflate size, so one buffer is enough; packedSize then
  // shrinks to what was written.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  QByteArray packed(static_cast<qsizetype>(packedSize), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.constData()),
                static_cast<uLong>(raw.size()), zlibLevel) != Z_OK)
    return {};
  packed.resize(static_cast<qsizetype>(packedSize));

  QByteArray header;
  AppendBigEndian(header, static_cast<quint32>(rgb.width()));
  AppendBigEndian(header, static_cast<quint32>(rgb.height()));
  header.append(char(8));              // bits per channel
  header.append(char(alpha ? 6 : 2));  // colour type: RGBA or RGB
  header.append(3, char(0));           // deflate, adaptive filtering method, no interlace

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace brindale::render
