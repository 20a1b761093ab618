/*
 * Reads the bytes with ReadRegularFile, then decodes them; a failed read yields a null image.
 */
#include "render/picture_file.h"

#include "core/util/regular_file.h"

namespace brindale::render {

QImage LoadPicture(const QString& path, const char* format) {
  const Result<QByteArray> bytes = ReadRegularFile(path);
  if (!bytes) return {};
  return QImage::fromData(*bytes, format);
}

}  // namespace brindale::render
