/*
 * Drawing helpers the views share: pictures from files, fonts, wrapped text boxes, a repeating
 * gradient, blending at a constant opacity, and PNG saving. Helpers that change the painter's pen,
 * font, opacity or hints save and restore it around the change, so the caller's painter state
 * survives the call.
 */
#include "render/drawing.h"

#include <QLinearGradient>
#include <QSaveFile>
#include <cmath>

#include "render/fast_png.h"
#include "render/picture_file.h"

namespace brindale::render {

bool DrawImageFile(QPainter& painter, const QString& path, int& width, int& height, int x, int y) {
  const QImage image = LoadPicture(path);
  if (image.isNull()) return false;
  // The -1 sizes are replaced before the comparison, so the caller gets back the size actually
  // drawn; e.g. width -1 and height 40 on a 100x50 picture draws it at 100x40.
  if (width == -1) width = image.width();
  if (height == -1) height = image.height();
  if (image.size() == QSize(width, height)) {
    painter.drawImage(x, y, image);
  } else {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(x, y, width, height), image);
    painter.restore();
  }
  return true;
}

QFont MakeFont(const QString& name, int pixelSize, bool bold, bool italic, bool underline) {
  QFont font(name);
  font.setPixelSize(std::max(1, pixelSize));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

void DrawTextBox(QPainter& painter, const QString& text, qint32 argb, const TextStyle& style, int x, int y, int width,
                 int height) {
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QColor::fromRgba(QRgb(argb)));
  painter.setFont(MakeFont(style.fontName, style.pixelSize, style.bold, style.italic, style.underline));
  int flags = (style.centreHorizontally ? Qt::AlignHCenter : Qt::AlignLeft) |
              (style.centreVertically ? Qt::AlignVCenter : Qt::AlignTop);
  if (width > 0) flags |= Qt::TextWordWrap;
  // A non-positive width or height turns clipping off, and negative sides are clamped to 0, so the
  // text starts at (x, y) and runs past the empty rectangle.
  if (width <= 0 || height <= 0) flags |= Qt::TextDontClip;
  painter.drawText(QRect(x, y, std::max(0, width), std::max(0, height)), flags, text);
  painter.restore();
}

void FillGradient(QPainter& painter, int x, int y, int width, int height, qint32 startArgb, qint32 endArgb) {
  const double middle = std::round(width / 2.0);
  // The end point lies at twice the height, and with RepeatSpread the blend starts over beyond
  // that point.
  QLinearGradient gradient(middle, 0, middle, std::round(2.0 * height));
  gradient.setColorAt(0, QColor::fromRgba(QRgb(startArgb)));
  gradient.setColorAt(1, QColor::fromRgba(QRgb(endArgb)));
  gradient.setSpread(QGradient::RepeatSpread);
  painter.fillRect(QRect(x, y, width, height), gradient);
}

void BlendImage(QPainter& destination, int x, int y, const QImage& source, const QRect& sourceRect, int opacity) {
  // What lies outside the source picture is not there to be blended.
  const QRect from = sourceRect.intersected(source.rect());
  if (opacity <= 0 || from.isEmpty()) return;
  destination.save();
  destination.setOpacity(std::min(opacity, 255) / 255.0);
  // Trimming the source at its top or left shifts the draw by the same amount; e.g. a sourceRect x
  // of -5 draws 5 pixels right of x.
  destination.drawImage(QPoint(x + from.x() - sourceRect.x(), y + from.y() - sourceRect.y()), source, from);
  destination.restore();
}

Status SaveImageAsPng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return MakeError(1, "Cannot write " + path + ": " + file.errorString());
  // A null image or a failed encode leaves png empty, which cancels the save so no partial file
  // replaces the old one.
  const QByteArray png = image.isNull() ? QByteArray() : EncodeFastPng(image);
  if (png.isEmpty() || file.write(png) != png.size()) {
    file.cancelWriting();
    return MakeError(1, "Cannot save " + path);
  }
  if (!file.commit()) return MakeError(1, "Cannot write " + path + ": " + file.errorString());
  return Status::Ok();
}

}  // namespace brindale::render
