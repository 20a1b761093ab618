#pragma once
// Pictures decoded and scaled once per drawing pass: a month draws the same
// day picture on up to 37 cells and the same icon on many of them.
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

namespace brindale::render {

class PictureCache {
 public:
  // Null when the file cannot be loaded.
  const QImage& Original(const QString& path);
  // The picture scaled to exactly `size`, premultiplied for fast drawing.
  const QImage& Scaled(const QString& path, QSize size);

 private:
  QHash<QString, QImage> originals_;
  QHash<QString, QImage> scaled_;
};

}  // namespace brindale::render
