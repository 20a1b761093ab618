/*
 * Supplies the small pictures shown in lists. LoadIcon flattens an image file onto a solid 16 x 16
 * square of a given colour. GetFileTypeIcon looks up the MIME type for an extension, asks the
 * desktop icon theme first for the specific icon and then for the generic one, and draws a plain
 * page icon when the theme gives nothing.
 */
#include "render/icons.h"

#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>

#include "render/colors.h"
#include "render/drawing.h"

namespace brindale::render {
namespace {

// Size 2 gives 32 pixels; any other value, 0 or 3 included, gives 16.
int IconPixels(int size) { return size == 2 ? 32 : 16; }

QImage ImageOf(const QIcon& icon, int size) {
  if (icon.isNull()) return {};
  const int px = IconPixels(size);
  return icon.pixmap(px, px).toImage();
}

// A white page with a folded corner; the large one carries the extension.
// Types the desktop's icon theme has nothing for (or a desktop without a
// theme) still get a file-like icon.
QImage DrawnFileTypeIcon(const QString& extension, int px) {
  QImage icon(px, px, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  // At 32 pixels the page spans x 4.8 to 27.2 and the fold cuts 8 pixels. The 0.5 offsets put the
  // 1-pixel outline on pixel centres, so it stays sharp.
  const qreal left = px * 0.15, right = px * 0.85, fold = px * 0.25;
  QPolygonF page;
  page << QPointF(left, 0.5) << QPointF(right - fold, 0.5) << QPointF(right, fold + 0.5) << QPointF(right, px - 0.5)
       << QPointF(left, px - 0.5);
  p.setPen(QPen(QColor(110, 110, 110), 1));
  p.setBrush(Qt::white);
  p.drawPolygon(page);
  p.drawPolyline(QPolygonF() << QPointF(right - fold, 0.5) << QPointF(right - fold, fold + 0.5)
                             << QPointF(right, fold + 0.5));
  // The 16-pixel icon has no room for text. The large one shows at most four letters, uppercased,
  // in a bold font of px / 4, which is 8 at 32 pixels.
  if (px >= 32 && !extension.isEmpty()) {
    QFont font = MakeFont("Arial", px / 4, true);
    p.setFont(font);
    p.setPen(QColor(40, 70, 120));
    p.drawText(QRectF(0, px * 0.45, px, px * 0.4), Qt::AlignCenter, extension.left(4).toUpper());
  }
  return icon;
}

QIcon IconOfMimeType(const QMimeType& type) {
  if (!type.isValid()) return {};
  QIcon icon = QIcon::fromTheme(type.iconName());
  // The type's own icon comes first; the generic name, such as a text or image family icon, is
  // tried only when the theme lacks the specific one.
  if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
  return icon;
}

}  // namespace

QImage LoadIcon(const QString& path, int colour) {
  QImage icon(16, 16, QImage::Format_RGB32);
  // -1 picks kIconKeyColor. RGB32 has no alpha, so transparent parts of the file show this colour.
  icon.fill(SkinColor(colour == -1 ? kIconKeyColor : colour));
  QPainter painter(&icon);
  int width = 16;
  int height = 16;
  DrawImageFile(painter, path, width, height, 0, 0);
  return icon;
}

QImage GetFileTypeIcon(const QString& extension, int size) {
  // Only the made-up name's extension is matched, so no file is read. An unknown extension gives
  // the database's default type, whose icon the theme may or may not have.
  const QMimeType type = QMimeDatabase().mimeTypeForFile("file." + extension, QMimeDatabase::MatchExtension);
  const QImage themed = ImageOf(IconOfMimeType(type), size);
  return themed.isNull() ? DrawnFileTypeIcon(extension, IconPixels(size)) : themed;
}

}  // namespace brindale::render
