#include "render/contrast.h"

#include <algorithm>
#include <cmath>

namespace brindale::render {
namespace {

double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) + 0.0722 * Channel(colour.blue());
}

// `colour` moved `step` of the way (0..1) towards `target`.
QColor Toward(const QColor& colour, const QColor& target, double step) {
  auto mix = [step](int from, int to) { return int(std::lround(from + (to - from) * step)); };
  return QColor(mix(colour.red(), target.red()), mix(colour.green(), target.green()),
                mix(colour.blue(), target.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& back, double minimum) {
  if (ContrastRatio(text, back) >= minimum) return text;
  // Black reaches 21:1 on white and white on black; whichever of the two
  // stands further from the background is where the readable shades lie.
  const QColor target =
      ContrastRatio(Qt::black, back) >= ContrastRatio(Qt::white, back) ? QColor(Qt::black) : QColor(Qt::white);
  constexpr int kSteps = 64;
  for (int i = 1; i < kSteps; ++i) {
    const QColor shade = Toward(text, target, double(i) / kSteps);
    if (ContrastRatio(shade, back) >= minimum) return shade;
  }
  return target;
}

}  // namespace brindale::render
