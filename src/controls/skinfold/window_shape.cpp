#include "controls/skinfold/window_shape.h"

#include <QWidget>

#include "render/frame_skin/skin_data.h"

namespace brindale::skinfold {

std::vector<TransparentRun> TransparentRuns(const QImage& image, int transparentColor) {
  std::vector<TransparentRun> runs;
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = ColorFromValue(transparentColor).rgb() & RGB_MASK;
  for (int y = 0; y < pixels.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    int open = -1;
    for (int x = 0; x < pixels.width(); ++x) {
      const bool transparent = (row[x] & RGB_MASK) == key;
      if (transparent && open < 0) open = x;
      if (!transparent && open >= 0) {
        runs.push_back({y, open, x - 1});
        open = -1;
      }
    }
    // The column past the row's end never matches: an open run ends here.
    if (open >= 0) runs.push_back({y, open, pixels.width() - 1});
  }
  return runs;
}

QRegion ShapeRegion(const QImage& image, int transparentColor) {
  const std::vector<TransparentRun> runs = TransparentRuns(image, transparentColor);
  std::vector<QRect> cut;
  cut.reserve(runs.size());
  for (const TransparentRun& run : runs) cut.emplace_back(run.x1, run.y, run.x2 - run.x1 + 1, 1);
  QRegion cutRegion;
  // Runs come sorted by row and column and never overlap, which is exactly
  // the banded form setRects takes without merging rectangle by rectangle.
  cutRegion.setRects(cut.data(), int(cut.size()));
  return QRegion(image.rect()).subtracted(cutRegion);
}

void CutOutTransparentColor(QWidget* target, const QImage& image, int transparentColor) {
  const QRegion shape = ShapeRegion(image, transparentColor);
  // An empty mask means "no mask" to Qt, so a target with no pixels left
  // gets a one-pixel shape outside itself: nothing inside draws or clicks.
  target->setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
  target->update();
}

void RemoveShape(QWidget* target) {
  target->clearMask();
  target->update();
}

}  // namespace brindale::skinfold
