#pragma once
// The arithmetic of moving and sizing a framed window. Sizes are kept in
// pixels; the limits are those of the frame's twips world (15 twips to the
// pixel), so a window is never narrower than 2000 twips or lower than 1500.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace brindale::skinfold {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kMinWidthTwips = 2000;
inline constexpr int kMinHeightTwips = 1500;

// The parts of the frame a press can start a move or a resize on.
enum class FramePart { None, TitleBar, Caption, LeftBar, RightBar, BottomBar, BottomLeft, BottomRight };

bool StartsResize(FramePart part);
Qt::Edges ResizeEdges(FramePart part);

// A window below the minimum grows to it (in whole pixels, rounded up).
QSize EnlargedToMinimum(QSize size);

// The host's geometry after dragging `part` by `delta` pixels from where the
// press started. Each of width and height changes only while it stays above
// its minimum; a left edge moves only together with its width.
QRect ResizedGeometry(FramePart part, const QRect& start, QPoint delta);

}  // namespace brindale::skinfold
