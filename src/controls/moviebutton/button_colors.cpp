#include "controls/moviebutton/button_colors.h"

#include "render/contrast.h"

namespace brindale::moviebutton {

QColor ResolveOpaque(const StyleColor& colour, const QColor& background) {
  const QColor c = colour.Resolve(background);
  const double a = c.alphaF();
  auto mix = [a](int over, int under) { return int(over * a + under * (1 - a) + 0.5); };
  return QColor(mix(c.red(), background.red()), mix(c.green(), background.green()), mix(c.blue(), background.blue()));
}

QColor Midway(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QColor FaceMiddle(const ButtonFace& face, const QColor& background) {
  return Midway(ResolveOpaque(face.top, background), ResolveOpaque(face.bottom, background));
}

QColor DisabledCaptionColor(const QColor& text, const QColor& face) {
  return render::ReadableOn(Midway(text, face), face);
}

}  // namespace brindale::moviebutton
