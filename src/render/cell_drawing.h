#pragma once
// Drawing what the calendar models placed on a day cell: icons at their
// rectangles and text lines with their backgrounds and colours. The month,
// week and day views draw their cells with these.
#include <QFont>
#include <QPainter>

#include "core/calendar/day_items.h"
#include "render/picture_cache.h"

namespace brindale::render {

// The cell's icons whose role `drawn` accepts (all when it is null); an
// icon whose file is no picture is left out.
void DrawPlacedIcons(QPainter& painter, const calendar::DayCell& cell, PictureCache& pictures,
                     bool (*drawn)(calendar::IconRole) = nullptr);
// The cell's lines in `font`: a background where one is given, the line's
// own text colour or else `eventTextColor` (a skin colour).
void DrawPlacedLabels(QPainter& painter, const calendar::DayCell& cell, const QFont& font, int eventTextColor);

}  // namespace brindale::render
