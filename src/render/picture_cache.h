#pragma once
// Pictures decoded and scaled once: a month draws the same day picture on
// up to 37 cells and the same icon on many of them, and every month of a
// skin draws the same border. A picture whose file changed is decoded again.
#include <QCache>
#include <functional>
#include <QImage>
#include <QSize>
#include <QString>

namespace brindale::render {

class PictureCache {
 public:
  explicit PictureCache(int maxKiB = 96 * 1024);

  // Null when the file cannot be loaded.
  QImage Original(const QString& path);
  // The picture scaled to exactly `size`, premultiplied for fast drawing.
  QImage Scaled(const QString& path, QSize size);

  // The program's own, shared by every window that draws skin pictures.
  static PictureCache& Shared();

 private:
  // What tells a changed file: modification time to the nanosecond, size
  // and file number (a replaced file is a new one).
  struct FileStamp {
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    qint64 size = -1;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
  };
  struct Entry {
    QImage image;
    FileStamp stamp;
  };
  static FileStamp StampOf(const QString& path);
  QImage Lookup(const QString& key, const QString& path, const std::function<QImage()>& make);

  QCache<QString, Entry> entries_;
};

}  // namespace brindale::render
