// The picture of the built-in skin: a light, bevelled frame drawn pixel by
// pixel so every part lies exactly at its rectangle in the element table.
// Buttons have their four corner pixels in the transparent colour, so the
// shaping of the frame rounds them off against the title bar.
#include <QPainter>

#include "render/frame_skin/skin_data.h"

namespace brindale::skinfold {
namespace {

constexpr int kWidth = 261;
constexpr int kHeight = 61;

// Border stripes from the outer edge inwards.
const QColor kStripe[4] = {QColor(88, 96, 112), QColor(236, 240, 246), QColor(200, 210, 224), QColor(150, 162, 180)};
const QColor kBody(192, 192, 192);

QColor TitleBandColor(int y) {
  if (y == 1) return QColor(252, 253, 255);
  if (y >= 24) return kStripe[3];
  if (y == 23) return QColor(172, 184, 202);
  // Rows 2..22 run from a pale top to a slightly deeper bottom.
  const double t = (y - 2) / 20.0;
  return QColor(int(228 - 40 * t), int(234 - 34 * t), int(244 - 26 * t));
}

QColor FrameColorAt(int x, int y) {
  const int fromLeft = x, fromRight = kWidth - 1 - x, fromBottom = kHeight - 1 - y;
  const int side = std::min(fromLeft, fromRight);
  if (y == 0 || side == 0 || fromBottom == 0) return kStripe[0];
  const int depth = std::min(side, fromBottom);
  if (depth < 4) {
    // In the title band the side stripes run up to the top outline.
    if (y <= 24 && side >= 4) return TitleBandColor(y);
    return kStripe[depth];
  }
  if (y <= 24) return TitleBandColor(y);
  return kBody;
}

struct ButtonLook {
  QColor outline, face, glyph;
};
const ButtonLook kNormal{QColor(120, 132, 152), QColor(220, 226, 236), QColor(30, 34, 44)};
const ButtonLook kHover{QColor(56, 98, 180), QColor(200, 222, 250), QColor(0, 40, 120)};
const ButtonLook kCloseHover{QColor(150, 30, 20), QColor(228, 84, 66), QColor(255, 255, 255)};

enum class Glyph { Tray, Minimize, Maximize, Restore, Close };

void DrawGlyph(QPainter& p, int ox, int oy, Glyph glyph, const ButtonLook& look) {
  const QColor& g = look.glyph;
  switch (glyph) {
    case Glyph::Minimize:
      p.fillRect(ox + 4, oy + 12, 8, 2, g);
      break;
    case Glyph::Maximize:
      p.fillRect(ox + 3, oy + 4, 10, 2, g);
      p.fillRect(ox + 3, oy + 4, 1, 10, g);
      p.fillRect(ox + 12, oy + 4, 1, 10, g);
      p.fillRect(ox + 3, oy + 13, 10, 1, g);
      break;
    case Glyph::Restore:
      p.fillRect(ox + 6, oy + 3, 7, 2, g);
      p.fillRect(ox + 12, oy + 3, 1, 7, g);
      p.fillRect(ox + 10, oy + 9, 3, 1, g);
      p.fillRect(ox + 3, oy + 7, 7, 7, look.face);
      p.fillRect(ox + 3, oy + 7, 7, 2, g);
      p.fillRect(ox + 3, oy + 7, 1, 7, g);
      p.fillRect(ox + 9, oy + 7, 1, 7, g);
      p.fillRect(ox + 3, oy + 13, 7, 1, g);
      break;
    case Glyph::Close:
      p.setPen(g);
      for (int d = 0; d < 2; ++d) {
        p.drawLine(ox + 4 + d, oy + 5, ox + 10 + d, oy + 12);
        p.drawLine(ox + 10 + d, oy + 5, ox + 4 + d, oy + 12);
      }
      break;
    case Glyph::Tray:
      p.fillRect(ox + 3, oy + 13, 10, 2, g);
      p.fillRect(ox + 7, oy + 3, 2, 6, g);
      for (int r = 0; r < 3; ++r) p.fillRect(ox + 5 + r, oy + 9 + r, 6 - 2 * r, 1, g);
      break;
  }
}

// A 16 x 18 button whose corner pixels are the transparent colour.
void DrawButton(QImage& image, int ox, int oy, Glyph glyph, const ButtonLook& look, const QColor& transparent) {
  QPainter p(&image);
  p.fillRect(ox, oy, 16, 18, look.outline);
  p.fillRect(ox + 1, oy + 1, 14, 16, look.face);
  p.fillRect(ox + 1, oy + 1, 14, 1, look.face.lighter(112));
  p.fillRect(ox + 1, oy + 16, 14, 1, look.face.darker(112));
  DrawGlyph(p, ox, oy, glyph, look);
  p.end();
  for (int dx : {0, 15})
    for (int dy : {0, 17}) image.setPixelColor(ox + dx, oy + dy, transparent);
}

// The system button: a small desk calendar.
void DrawSystemIcon(QImage& image, int ox, int oy) {
  QPainter p(&image);
  p.fillRect(ox + 1, oy + 1, 14, 14, QColor(70, 74, 86));
  p.fillRect(ox + 2, oy + 2, 12, 12, QColor(255, 255, 255));
  p.fillRect(ox + 2, oy + 2, 12, 4, QColor(196, 48, 40));
  p.fillRect(ox + 4, oy + 1, 1, 3, QColor(40, 40, 48));
  p.fillRect(ox + 11, oy + 1, 1, 3, QColor(40, 40, 48));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) p.fillRect(ox + 3 + col * 3, oy + 7 + row * 2, 2, 1, QColor(90, 100, 120));
}

}  // namespace

QImage BuiltInSkinPicture() {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) image.setPixelColor(x, y, FrameColorAt(x, y));

  const QColor transparent = ColorFromValue(16711680);
  DrawSystemIcon(image, 5, 5);
  // Normal images, then the images under the mouse, at their elements.
  DrawButton(image, 168, 4, Glyph::Tray, kNormal, transparent);
  DrawButton(image, 187, 4, Glyph::Restore, kNormal, transparent);
  DrawButton(image, 205, 4, Glyph::Minimize, kNormal, transparent);
  DrawButton(image, 221, 4, Glyph::Maximize, kNormal, transparent);
  DrawButton(image, 239, 4, Glyph::Close, kNormal, transparent);
  DrawButton(image, 66, 4, Glyph::Tray, kHover, transparent);
  DrawButton(image, 84, 4, Glyph::Restore, kHover, transparent);
  DrawButton(image, 102, 4, Glyph::Minimize, kHover, transparent);
  DrawButton(image, 118, 4, Glyph::Maximize, kHover, transparent);
  DrawButton(image, 136, 4, Glyph::Close, kCloseHover, transparent);
  return image;
}

}  // namespace brindale::skinfold
