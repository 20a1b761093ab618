/*
 * Scales the named picture to the target's size, draws it onto an opaque work image filled with
 * the skin's work-picture colour, then blends that image over the painter at the given opacity.
 */
#include "render/stretched_blend.h"

#include "render/colors.h"
#include "render/drawing.h"
#include "render/month_graphics.h"

namespace brindale::render {

bool BlendStretchedPicture(QPainter& painter, PictureCache& pictures, const QString& path, const QRect& target,
                           int opacity) {
  const QImage picture = pictures.Scaled(path, target.size());
  if (picture.isNull()) return false;
  QImage work(target.size(), QImage::Format_RGB32);
  work.fill(SkinColor(kWorkPictureColor));
  {
    QPainter w(&work);
    w.drawImage(0, 0, picture);
  }
  BlendImage(painter, target.x(), target.y(), work, work.rect(), opacity);
  return true;
}

}  // namespace brindale::render
