/*
 * Keeps decoded and scaled pictures in a QCache costed in KiB, with originals keyed by path and
 * scaled copies by path plus size. Each lookup stats the file first and reuses an entry only when
 * the stamp still matches, so a changed, replaced or vanished file is made again. Scaled pictures
 * are built through Original, so both layers pass the same check.
 */
#include "render/picture_cache.h"

#include <QFile>
#include <sys/stat.h>

#include "render/picture_file.h"

namespace brindale::render {

PictureCache::PictureCache(int maxKiB) : entries_(maxKiB) {}

PictureCache& PictureCache::Shared() {
  // Built on first use, with the default 96 MiB limit.
  static PictureCache cache;
  return cache;
}

PictureCache::FileStamp PictureCache::StampOf(const QString& path) {
  struct stat st {};
  // A missing file gives the default stamp (size -1), which matches its remembered null entry
  // until the file appears.
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return {qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), qint64(st.st_size), quint64(st.st_ino)};
}

QImage PictureCache::Lookup(const QString& key, const QString& path, const std::function<QImage()>& make) {
  const FileStamp stamp = StampOf(path);
  if (const Entry* hit = entries_.object(key); hit && hit->stamp == stamp) return hit->image;
  QImage image = make();
  // Missing pictures are remembered too (as null) until their file appears.
  entries_.insert(key, new Entry{image, stamp}, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
  return image;
}

QImage PictureCache::Original(const QString& path) {
  return Lookup(path, path, [&] { return LoadPicture(path); });
}

QImage PictureCache::Scaled(const QString& path, QSize size) {
  // Example key: the path, a newline, then "200x100".
  const QString key = path + '\n' + QString::number(size.width()) + 'x' + QString::number(size.height());
  return Lookup(key, path, [&] {
    QImage image = Original(path);
    if (image.isNull()) return image;
    if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Premultiplied ARGB when there is alpha, else RGB32, so drawing needs no conversion.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  });
}

}  // namespace brindale::render
