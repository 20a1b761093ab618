/*
 * Paints one seasonal background picture in four steps: a diagonal gradient, a soft white glow,
 * then either wave bands or a motif scattered over a jittered grid, and finally a pass that scales
 * every pixel down so no channel goes above kBrightest. Each motif shape is a unit-sized path that
 * Scatter builds once per picture and places with the painter's translate, rotate and scale for
 * every copy. All randomness comes from one QRandomGenerator seeded by the caller, so the same
 * arguments give the same picture.
 */
#include "backgrounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include "art_palette.h"

namespace skin_art {
namespace {

constexpr int kWidth = 1512;  // 7 cells of 216
constexpr int kHeight = 954;  // 6 cells of 159

// Shapes on a unit of about 1 around the origin.
QPainterPath Heart() {
  QPainterPath p(QPointF(0, 0.9));
  p.cubicTo(-1.2, 0.1, -0.9, -0.9, 0, -0.35);
  p.cubicTo(0.9, -0.9, 1.2, 0.1, 0, 0.9);
  return p;
}

// Four half-size hearts are shifted 0.42 out from the centre and turned to 45, 135, 225 and 315
// degrees to make the leaves; a thin rect running down from the centre is the stem, and
// simplified() merges the overlaps into one outline.
QPainterPath Clover() {
  QPainterPath p;
  for (int i = 0; i < 4; ++i) {
    QTransform t;
    t.rotate(45 + 90 * i);
    t.translate(0, -0.42);
    t.scale(0.55, 0.55);
    p.addPath(t.map(Heart()));
  }
  p.moveTo(0, 0);
  p.addRect(QRectF(-0.04, 0, 0.08, 1.0));
  return p.simplified();
}

// The tip is at the top; the arc's negative span runs clockwise from the right side at x 0.62,
// through the bottom, to the left side, where the second curve climbs back to the tip.
QPainterPath Drop() {
  QPainterPath p(QPointF(0, -1));
  p.cubicTo(0.25, -0.45, 0.62, -0.05, 0.62, 0.35);
  p.arcTo(QRectF(-0.62, -0.27, 1.24, 1.24), 0, -180);
  p.cubicTo(-0.62, -0.05, -0.25, -0.45, 0, -1);
  return p;
}

QPainterPath Blossom() {
  QPainterPath p;
  for (int i = 0; i < 5; ++i) {
    QTransform t;
    t.rotate(72 * i);
    QPainterPath petal;
    petal.addEllipse(QRectF(-0.28, -1.0, 0.56, 0.8));
    p.addPath(t.map(petal));
  }
  return p.simplified();
}

// The ten points are 36 degrees apart, starting straight up at -90 degrees, and alternate between
// radius 1 and inner; with inner 0.42 this makes a five-pointed star.
QPainterPath Star(double inner = 0.42) {
  QPainterPath p;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : 1.0;
    const double a = -M_PI / 2 + i * M_PI / 5;
    const QPointF pt(r * std::cos(a), r * std::sin(a));
    i == 0 ? p.moveTo(pt) : p.lineTo(pt);
  }
  p.closeSubpath();
  return p;
}

QPainterPath Leaf() {
  QPainterPath p(QPointF(0, -1));
  p.cubicTo(0.75, -0.6, 0.7, 0.45, 0, 1);
  p.cubicTo(-0.7, 0.45, -0.75, -0.6, 0, -1);
  return p;
}

QPainterPath Sun() {
  QPainterPath p;
  p.addEllipse(QPointF(0, 0), 0.45, 0.45);
  for (int i = 0; i < 12; ++i) {
    QTransform t;
    t.rotate(30 * i);
    QPainterPath ray;
    ray.addRoundedRect(QRectF(-0.06, -1.0, 0.12, 0.38), 0.05, 0.05);
    p.addPath(t.map(ray));
  }
  return p;
}

// Drawn with lines rather than a filled path; the pen width is in unit space, so after scale(size)
// a flake of size 20 has strokes about 1.8 pixels wide.
void Snowflake(QPainter& painter, QPointF at, double size, double angle, QColor colour) {
  painter.save();
  painter.translate(at);
  painter.rotate(angle);
  painter.scale(size, size);
  painter.setPen(QPen(colour, 0.09, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    painter.drawLine(QPointF(0, 0), QPointF(0, -1));
    painter.drawLine(QPointF(0, -0.55), QPointF(0.25, -0.8));
    painter.drawLine(QPointF(0, -0.55), QPointF(-0.25, -0.8));
    painter.drawLine(QPointF(0, -0.3), QPointF(0.16, -0.45));
    painter.drawLine(QPointF(0, -0.3), QPointF(-0.16, -0.45));
    painter.rotate(60);
  }
  painter.restore();
}

// Leaf and every name not listed here give the leaf; a snowflake ignores the returned shape, and a
// wave never gets this far.
QPainterPath ShapeFor(const QString& motif) {
  if (motif == "heart") return Heart();
  if (motif == "clover") return Clover();
  if (motif == "raindrop") return Drop();
  if (motif == "blossom") return Blossom();
  if (motif == "sun") return Sun();
  if (motif == "star") return Star();
  return Leaf();
}

// Each of the nine bands starts 110 pixels below the last and is filled down to the bottom edge,
// so lower areas pile up more layers; the colour moves from light toward dark by band/10, at alpha
// 70.
void Waves(QPainter& painter, QColor light, QColor dark) {
  for (int band = 0; band < 9; ++band) {
    const double y0 = 60 + band * 110.0;
    QPainterPath wave(QPointF(0, y0));
    for (int x = 0; x <= kWidth; x += 8)
      wave.lineTo(x, y0 + 26 * std::sin(x / 120.0 + band * 0.9) + 10 * std::sin(x / 47.0 + band));
    wave.lineTo(kWidth, kHeight);
    wave.lineTo(0, kHeight);
    wave.closeSubpath();
    QColor c = Mix(light, dark, band / 10.0);
    c.setAlpha(70);
    painter.fillPath(wave, c);
  }
}

// A motif scattered over a jittered grid so it covers the picture evenly.
void Scatter(QPainter& painter, const QString& motif, QColor light, QColor dark, QRandomGenerator& rng) {
  const QPainterPath shape = ShapeFor(motif);
  const int step = 118;
  // The rows and columns run one step past the edges, and each point moves between -29.5 and +88.5
  // pixels from its grid corner, so the borders are covered too.
  for (int gy = 0; gy * step < kHeight + step; ++gy)
    for (int gx = 0; gx * step < kWidth + step; ++gx) {
      const QPointF at(gx * step + rng.bounded(step) - step / 4.0, gy * step + rng.bounded(step) - step / 4.0);
      const double size = 14 + rng.bounded(30);
      const double angle = motif == "sun" || motif == "star" ? rng.bounded(36) - 18 : rng.bounded(360);
      QColor c = rng.bounded(3) == 0 ? light : dark;
      c.setAlpha(90 + rng.bounded(110));
      if (motif == "snowflake") {
        Snowflake(painter, at, size, angle, c);
        continue;
      }
      painter.save();
      painter.translate(at);
      painter.rotate(angle);
      painter.scale(size, size);
      painter.fillPath(shape, c);
      if (motif == "leaf") {
        painter.setPen(QPen(c.darker(140), 0.05));
        painter.drawLine(QPointF(0, -0.85), QPointF(0, 0.95));
      }
      painter.restore();
    }
}

// The week and day views lay a background picture over their headings at
// 45 % (the opacity a new week starts with): where the picture is nearly
// white it lifts the dark heading text toward its white band. Keeping every
// tone at or below kBrightest leaves the headings 4.5:1 whatever part of
// the picture lies over them.
constexpr int kBrightest = 200;

// Each channel is scaled by kBrightest/255 rather than clipped: 255 becomes 200 and 128 becomes
// 100. The QRgb cast needs a 32-bit format, which DrawSeasonalBackground's RGB32 image gives.
void KeepOutOfTheBrightest(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x];
      line[x] = qRgb(qRed(c) * kBrightest / 255, qGreen(c) * kBrightest / 255, qBlue(c) * kBrightest / 255);
    }
  }
}

}  // namespace

QImage DrawSeasonalBackground(const QString& motif, QColor light, QColor dark, quint32 seed) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, kWidth * 0.35, kHeight);
  sky.setColorAt(0, Mix(light, Qt::white, 0.35));
  sky.setColorAt(1, Mix(light, dark, 0.45));
  painter.fillRect(image.rect(), sky);
  QRadialGradient glow(kWidth * 0.78, kHeight * 0.2, kWidth * 0.5);
  glow.setColorAt(0, QColor(255, 255, 255, 120));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillRect(image.rect(), glow);
  QRandomGenerator rng(seed);
  if (motif == "wave") {
    Waves(painter, light, dark);
  } else {
    Scatter(painter, motif, light, dark, rng);
  }
  painter.end();
  KeepOutOfTheBrightest(image);
  return image;
}

}  // namespace skin_art
