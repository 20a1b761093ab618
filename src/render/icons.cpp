#include "render/icons.h"

#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>

#include "render/colors.h"
#include "render/drawing.h"

namespace brindale::render {
namespace {

int IconPixels(int size) { return size == 2 ? 32 : 16; }

QImage ImageOf(const QIcon& icon, int size) {
  if (icon.isNull()) return {};
  const int px = IconPixels(size);
  return icon.pixmap(px, px).toImage();
}

QIcon IconOfMimeType(const QMimeType& type) {
  if (!type.isValid()) return {};
  QIcon icon = QIcon::fromTheme(type.iconName());
  if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
  return icon;
}

}  // namespace

QImage LoadIcon(const QString& path, int colour) {
  QImage icon(16, 16, QImage::Format_RGB32);
  icon.fill(SkinColor(colour == -1 ? kIconKeyColor : colour));
  QPainter painter(&icon);
  int width = 16;
  int height = 16;
  DrawImageFile(painter, path, width, height, 0, 0);
  return icon;
}

QImage GetFileIcon(const QString& path, int size) {
  QAbstractFileIconProvider provider;
  QIcon icon = provider.icon(QFileInfo(path));
  if (icon.isNull()) icon = IconOfMimeType(QMimeDatabase().mimeTypeForFile(path));
  return ImageOf(icon, size);
}

QImage GetFileTypeIcon(const QString& extension, int size) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile("file." + extension, QMimeDatabase::MatchExtension);
  return ImageOf(IconOfMimeType(type), size);
}

}  // namespace brindale::render
