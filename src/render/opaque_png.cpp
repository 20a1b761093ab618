/*
 * Writes a minimal PNG by hand. The image is converted to 8-bit RGB, which drops any alpha. Each
 * row gets filter byte 0, and all rows go through one zlib stream from compress2. The file is the
 * signature followed by IHDR, one IDAT and IEND chunks. A compression failure returns an empty
 * array.
 */
#include "render/opaque_png.h"

#include <zlib.h>

namespace brindale::render {
namespace {
// Most significant byte first, as PNG stores every integer.
void AppendBigEndian(QByteArray& out, quint32 v) {
  const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(bytes, 4);
}

// The length counts the data only, and the CRC covers type and data but not the length. That is
// why `start` is taken after the length is written.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
  AppendBigEndian(out, static_cast<quint32>(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
  AppendBigEndian(out, static_cast<quint32>(crc32(0, typed, static_cast<uInt>(out.size() - start))));
}

// Each row: filter byte 0 ("none"), then the row's RGB bytes.
QByteArray UnfilteredRows(const QImage& rgb) {
  const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
  // Example: 100 pixels wide gives 301 bytes a row. Only rowBytes are copied, because RGB888
  // scanlines may carry padding.
  QByteArray raw(rgb.height() * (rowBytes + 1), Qt::Uninitialized);
  char* at = raw.data();
  for (int y = 0; y < rgb.height(); ++y) {
    *at++ = 0;
    memcpy(at, rgb.constScanLine(y), size_t(rowBytes));
    at += rowBytes;
  }
  return raw;
}
}  // namespace

QByteArray EncodeOpaquePng(const QImage& image, int zlibLevel) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const QByteArray raw = UnfilteredRows(rgb);
  // compressBound gives the worst-case size; compress2 then lowers packedSize to the real length,
  // and the buffer is cut to it.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  QByteArray packed(static_cast<qsizetype>(packedSize), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.constData()),
                static_cast<uLong>(raw.size()), zlibLevel) != Z_OK)
    return {};
  packed.resize(static_cast<qsizetype>(packedSize));

  QByteArray header;
  AppendBigEndian(header, static_cast<quint32>(rgb.width()));
  AppendBigEndian(header, static_cast<quint32>(rgb.height()));
  header.append(char(8));  // bits per channel
  header.append(char(2));  // colour type: RGB
  header.append(3, char(0));  // deflate, adaptive filtering method, no interlace

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace brindale::render
