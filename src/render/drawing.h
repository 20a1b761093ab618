#pragma once
// The small set of drawing helpers every view paints with. Pictures that
// cannot be loaded are simply not drawn: the surface keeps what lay beneath.
#include <QImage>
#include <QPainter>
#include <QString>

#include "core/util/result.h"

namespace brindale::render {

// Draws the picture with its top-left corner at (x, y) scaled to width x
// height; -1 means the picture's own width or height. The size used is
// written back (callers centre pictures with it). False when nothing loaded.
bool DrawImageFile(QPainter& painter, const QString& path, int& width, int& height, int x, int y);

struct TextStyle {
  QString fontName;
  int pixelSize = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool centreHorizontally = false;
  bool centreVertically = false;
};
QFont MakeFont(const QString& name, int pixelSize, bool bold = false, bool italic = false, bool underline = false);

// Draws text in the rectangle, wrapping at its width; a width or height of
// 0 leaves that side unbounded. argb is an opaque ARGB value (ColorToArgb).
void DrawTextBox(QPainter& painter, const QString& text, qint32 argb, const TextStyle& style, int x, int y, int width,
                 int height);

// Linear gradient from the middle of the top edge towards a point twice the
// height below it, so the rectangle shows the first half of the blend.
void FillGradient(QPainter& painter, int x, int y, int width, int height, qint32 startArgb, qint32 endArgb);

// Lays the source rectangle over the destination at (x, y) with a constant
// opacity: 0 leaves the destination as it was, 255 shows only the source.
void BlendImage(QPainter& destination, int x, int y, const QImage& source, const QRect& sourceRect, int opacity);

// PNG is the only format the program saves in.
Status SaveImageAsPng(const QImage& image, const QString& path);

}  // namespace brindale::render
