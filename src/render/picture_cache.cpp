#include "render/picture_cache.h"

namespace brindale::render {

const QImage& PictureCache::Original(const QString& path) {
  auto it = originals_.find(path);
  if (it == originals_.end()) it = originals_.insert(path, QImage(path));
  return *it;
}

const QImage& PictureCache::Scaled(const QString& path, QSize size) {
  const QString key = path + '\n' + QString::number(size.width()) + 'x' + QString::number(size.height());
  auto it = scaled_.find(key);
  if (it != scaled_.end()) return *it;
  QImage image = Original(path);
  if (!image.isNull()) {
    if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
  }
  return *scaled_.insert(key, image);
}

}  // namespace brindale::render
