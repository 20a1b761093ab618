#pragma once
// A background picture of the week and day views: stretched over the hidden
// work picture (cleared to its dark green, which shows through a picture's
// transparent parts, as in the month's background) and laid over the view
// with a constant opacity.
#include <QPainter>
#include <QRect>
#include <QString>

#include "render/picture_cache.h"

namespace brindale::render {

// False, with nothing drawn, when the path names no picture file.
bool BlendStretchedPicture(QPainter& painter, PictureCache& pictures, const QString& path, const QRect& target,
                           int opacity);

}  // namespace brindale::render
