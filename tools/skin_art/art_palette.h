#pragma once
// The colours one look is drawn in, all derived from its window colour.
#include <QColor>

namespace skin_art {

inline QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

struct Palette {
  QColor base;  // the skin's BackgroundColor

  QColor Paper() const { return Mix(Qt::white, base, 0.03); }
  QColor PaperShade() const { return Mix(Qt::white, base, 0.11); }
  QColor Muted() const { return Mix(QColor(236, 238, 241), base, 0.20); }
  QColor MutedShade() const { return Mix(QColor(226, 229, 233), base, 0.28); }
  QColor GridLine() const { return Mix(Qt::white, base, 0.42); }
  QColor Deep() const { return Mix(base, Qt::black, 0.38); }
  QColor Light() const { return Mix(base, Qt::white, 0.30); }
};

}  // namespace skin_art
