/*
 * Turns a drag on a frame part into the host's new geometry, holding width and height above limits
 * set in twips at 15 to the pixel. ResizeEdges maps each part to the edges it moves.
 * ResizedGeometry applies the delta edge by edge to the rectangle from the press, and each change
 * is dropped on its own when it would leave its dimension at or below its limit.
 */
#include "controls/skinfold/frame_geometry.h"

namespace brindale::skinfold {
namespace {
// The test is strict: a width of 133 pixels is 1995 twips and is refused, while 134 pixels is 2010
// twips and is accepted.
bool WideEnough(int widthPixels) { return widthPixels * kTwipsPerPixel > kMinWidthTwips; }
bool HighEnough(int heightPixels) { return heightPixels * kTwipsPerPixel > kMinHeightTwips; }
// Rounds up: PixelsFor(2000) = (2000 + 14) / 15 = 134 and PixelsFor(1500) = 100.
int PixelsFor(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }

void GrowRight(QRect& r, int dx) {
  if (WideEnough(r.width() + dx)) r.setWidth(r.width() + dx);
}
void GrowDown(QRect& r, int dy) {
  if (HighEnough(r.height() + dy)) r.setHeight(r.height() + dy);
}
void MoveLeftEdge(QRect& r, int dx) {
  // setLeft keeps the right edge where it is, so moving the left edge by dx changes the width by
  // -dx. The width test therefore uses width - dx.
  if (WideEnough(r.width() - dx)) r.setLeft(r.left() + dx);
}
}  // namespace

bool StartsResize(FramePart part) { return ResizeEdges(part) != Qt::Edges(); }

Qt::Edges ResizeEdges(FramePart part) {
  switch (part) {
    case FramePart::LeftBar:
      return Qt::LeftEdge;
    case FramePart::RightBar:
      return Qt::RightEdge;
    case FramePart::BottomBar:
      return Qt::BottomEdge;
    case FramePart::BottomLeft:
      return Qt::BottomEdge | Qt::LeftEdge;
    case FramePart::BottomRight:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

QSize EnlargedToMinimum(QSize size) {
  // EnlargedToMinimum({0, 0}) gives 134 by 100 pixels. A size already at or above a limit is left
  // unchanged.
  if (size.width() * kTwipsPerPixel < kMinWidthTwips) size.setWidth(PixelsFor(kMinWidthTwips));
  if (size.height() * kTwipsPerPixel < kMinHeightTwips) size.setHeight(PixelsFor(kMinHeightTwips));
  return size;
}

QRect ResizedGeometry(FramePart part, const QRect& start, QPoint delta) {
  QRect r = start;
  const Qt::Edges edges = ResizeEdges(part);
  if (edges & Qt::BottomEdge) GrowDown(r, delta.y());
  if (edges & Qt::RightEdge) GrowRight(r, delta.x());
  if (edges & Qt::LeftEdge) MoveLeftEdge(r, delta.x());
  return r;
}

}  // namespace brindale::skinfold
