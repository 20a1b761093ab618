/*
 * Draws icon files for the event windows: a list icon with its key colour masked out, and a
 * preview centred on a filled square.
 */
#include "app/events/event_pictures.h"

#include <QBitmap>
#include <QPainter>

#include "render/colors.h"
#include "render/icons.h"
#include "render/picture_file.h"

namespace brindale::app {

QIcon ListIcon(const QString& path) {
  QPixmap icon = QPixmap::fromImage(render::LoadIcon(path));
  icon.setMask(icon.createMaskFromColor(render::SkinColor(render::kIconKeyColor)));
  return QIcon(icon);
}

QPixmap PreviewPicture(const QString& path, int size, int backColour) {
  QPixmap out(size, size);
  out.fill(render::SkinColor(backColour));
  const QImage picture = render::LoadPicture(path);
  // An unreadable file leaves the plain background.
  if (picture.isNull()) return out;
  // The bound is the square, capped at double the picture. A 16 x 16 icon in a 48 square becomes
  // 32 x 32, drawn at (8, 8); a 100 x 50 picture becomes 48 x 24.
  const QSize fitted = picture.size().scaled(QSize(size, size).boundedTo(picture.size() * 2), Qt::KeepAspectRatio);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint((size - fitted.width()) / 2, (size - fitted.height()) / 2), fitted), picture);
  return out;
}

}  // namespace brindale::app
