/*
 * Paints a day cell's icons and text lines where the cell has already placed them; positions,
 * sizes and colours all come from the cell, so no layout happens here.
 */
#include "render/cell_drawing.h"

#include "render/colors.h"

namespace brindale::render {

using calendar::kNoColor;

void DrawPlacedIcons(QPainter& painter, const calendar::DayCell& cell, PictureCache& pictures,
                     bool (*drawn)(calendar::IconRole)) {
  for (const calendar::PlacedIcon& icon : cell.drawnIcons) {
    if (drawn && !drawn(icon.role)) continue;
    // The cache gives the picture scaled to the icon's rectangle; a null image is skipped.
    const QImage image = pictures.Scaled(icon.file, icon.rect.size());
    if (!image.isNull()) painter.drawImage(icon.rect.topLeft(), image);
  }
}

void DrawPlacedLabels(QPainter& painter, const calendar::DayCell& cell, const QFont& font, int eventTextColor) {
  painter.setFont(font);
  for (const calendar::PlacedLabel& label : cell.drawnLabels) {
    // kNoColor means the line sets no colour of its own. An overflow line never gets a background
    // and always takes the event colour, whatever colours it carries.
    if (!label.overflow && label.backColor != kNoColor) painter.fillRect(label.rect, SkinColor(label.backColor));
    const bool own = !label.overflow && label.foreColor != kNoColor;
    painter.setPen(SkinColor(own ? label.foreColor : eventTextColor));
    // TextDontClip lets text run past the rectangle instead of being cut.
    painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, label.text);
  }
}

}  // namespace brindale::render
