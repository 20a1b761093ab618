/*
 * Converts skin colours (red in the low byte) to Qt colours, RRGGBB text and opaque ARGB, and
 * RRGGBB text back to Qt colours.
 */
#include "render/colors.h"

namespace brindale::render {

QColor SkinColor(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

QString ColorToHex(int colour, int backgroundColor) {
  if (colour == -1) colour = backgroundColor;
  const QString bgr = QString::number(colour & 0xFFFFFF, 16).toUpper().rightJustified(6, '0');
  // The digits print blue first, so the byte pairs are swapped: skin 0x0000FF prints as 0000FF and
  // comes out as FF0000.
  return bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.mid(0, 2);
}

qint32 ColorToArgb(int colour) {
  // Going through the text puts red in the high byte for ARGB; -1 gives black here, since 0 stands
  // in as the background.
  const quint32 rgb = ColorToHex(colour, 0).toUInt(nullptr, 16);
  return qint32(0xFF000000u | rgb);
}

QColor ColorFromHex(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith('#')) t.remove(0, 1);
  bool ok = false;
  const uint rgb = t.toUInt(&ok, 16);
  // The length check rejects short forms such as FFF even though they parse.
  if (!ok || t.size() != 6) return {};
  return QColor::fromRgb(QRgb(rgb));
}

}  // namespace brindale::render
