#pragma once
// Cuts the pixels of a skin's transparent colour out of a button or corner,
// so the title bar behind shows through there and takes the clicks.
#include <QImage>
#include <QRegion>
#include <vector>

class QWidget;

namespace brindale::skinfold {

// A row's stretch of consecutive transparent pixels, columns inclusive.
struct TransparentRun {
  int y = 0;
  int x1 = 0;
  int x2 = 0;
  bool operator==(const TransparentRun&) const = default;
};

// Runs in row order; a run never continues into the next row.
std::vector<TransparentRun> TransparentRuns(const QImage& image, int transparentColor);

// The image's rectangle without its transparent pixels.
QRegion ShapeRegion(const QImage& image, int transparentColor);

// Gives `target` the shape of `image` (what it shows) without the pixels of
// `transparentColor`. A target left with no pixels draws nothing and takes
// no clicks.
void CutOutTransparentColor(QWidget* target, const QImage& image, int transparentColor);
// The whole rectangle shows again.
void RemoveShape(QWidget* target);

}  // namespace brindale::skinfold
