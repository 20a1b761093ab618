/*
 * Paints a skin image onto a widget, either once at the origin or repeated along one axis and
 * stretched over the other. SkinButton keeps a normal and a hover image and hands whichever
 * matches its hover state to the base class through SetImage.
 */
#include "controls/skinfold/skin_part.h"

#include <QPainter>

namespace brindale::skinfold {

SkinPart::SkinPart(const QString& name, QWidget* parent) : QWidget(parent) { setObjectName(name); }

void SkinPart::SetImage(const QImage& image, Tiling tiling) {
  image_ = image;
  tiling_ = tiling;
  update();
}

void SkinPart::paintEvent(QPaintEvent*) {
  // With a null image nothing is painted, and the parent shows through.
  if (image_.isNull()) return;
  QPainter p(this);
  const int w = image_.width(), h = image_.height();
  // Tiles start one pixel before the edge, at k * size - 1, so a skin
  // drawn for that overlap joins without a seam.
  switch (tiling_) {
    case Tiling::None:
      p.drawImage(0, 0, image_);
      break;
    case Tiling::Across:
      // With a 10-pixel tile on a 25-pixel-wide bar, tiles are drawn at x = -1, 9 and 19, each one
      // as high as the bar.
      for (int x = -1; x < width(); x += w) p.drawImage(QRect(x, 0, w, height()), image_);
      break;
    case Tiling::Down:
      for (int y = -1; y < height(); y += h) p.drawImage(QRect(0, y, width(), h), image_);
      break;
  }
}

SkinButton::SkinButton(const QString& name, QWidget* parent) : SkinPart(name, parent) { setMouseTracking(true); }

void SkinButton::SetImages(const QImage& normal, const QImage& hover) {
  normal_ = normal;
  hoverImage_ = hover;
  // The image shown matches the current hover state, so new images set while the pointer is over
  // the button keep the hover look.
  SetImage(hover_ ? hoverImage_ : normal_);
}

void SkinButton::ShowHover(bool hover) {
  // A repeated report with no change does not repaint.
  if (hover == hover_) return;
  hover_ = hover;
  SetImage(hover_ ? hoverImage_ : normal_);
}

}  // namespace brindale::skinfold
