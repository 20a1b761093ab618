/*
 * Draws the week area in three layers. First come each cell's box picture, heading and the icons
 * that belong under the background. Then the stretched background picture is blended over the
 * whole area, and last the remaining icons and the event labels go on top. RenderWeekView paints
 * onto a fresh image, while DrawWeekView does the drawing on any painter and restores that
 * painter's state when done.
 */
#include "render/week_render.h"

#include "render/cell_drawing.h"
#include "render/colors.h"
#include "render/drawing.h"
#include "render/stretched_blend.h"
#include "render/text_measure/qt_text_measure.h"

namespace brindale::render {
namespace {

using calendar::IconRole;

constexpr int kHeadingPixels = 12;

// Drawn before the background picture, which covers them with the boxes.
bool UnderThePicture(IconRole role) {
  // Every other role counts as over the picture, so a role not listed here is drawn on top of the
  // background.
  return role == IconRole::Journal || role == IconRole::Alarm || role == IconRole::Reminder ||
         role == IconRole::NewEvent;
}
bool OverThePicture(IconRole role) { return !UnderThePicture(role); }

void DrawBox(QPainter& painter, const calendar::DayCell& cell, const QString& heading, const skins::SkinSettings& skin,
             PictureCache& pictures) {
  const QImage box = pictures.Scaled(skin.WeekBoxPicture, cell.rect.size());
  if (!box.isNull()) painter.drawImage(cell.rect.topLeft(), box);
  const QPoint at = cell.rect.topLeft() + calendar::kWeekHeadingOffset;
  DrawTextBox(painter, heading, ColorToArgb(skin.EventTextColor), {QStringLiteral("Verdana"), kHeadingPixels}, at.x(),
              at.y(), 0, 0);
}

}  // namespace

QImage RenderWeekView(const calendar::WeekModel& model, const skins::SkinSettings& skin,
                      const calendarview::BackgroundPicture& picture, PictureCache& pictures) {
  // Left unfilled here because DrawWeekView first covers the whole area with the skin's background
  // colour.
  QImage area(kWeekAreaSize, QImage::Format_RGB32);
  QPainter painter(&area);
  DrawWeekView(painter, model, skin, picture, pictures);
  return area;
}

void DrawWeekView(QPainter& painter, const calendar::WeekModel& model, const skins::SkinSettings& skin,
                  const calendarview::BackgroundPicture& picture, PictureCache& pictures) {
  const QRect area(QPoint(0, 0), kWeekAreaSize);
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillRect(area, SkinColor(skin.BackgroundColor));
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Headings are read by the cell's index, so the model needs at least as many headings as cells.
  for (size_t i = 0; i < model.cells.size(); ++i) {
    DrawBox(painter, model.cells[i], model.headings[i], skin, pictures);
    DrawPlacedIcons(painter, model.cells[i], pictures, UnderThePicture);
  }
  // Skipped when nothing is named; a name with no readable file also leaves the boxes untouched,
  // since BlendStretchedPicture then draws nothing.
  if (calendarview::NamesAPicture(picture)) BlendStretchedPicture(painter, pictures, picture.pic, area, picture.trans);
  // Built once for all cells instead of once per label.
  const QFont labelFont = CalendarFont(model.labelFont);
  for (const calendar::DayCell& cell : model.cells) {
    DrawPlacedIcons(painter, cell, pictures, OverThePicture);
    DrawPlacedLabels(painter, cell, labelFont, skin.EventTextColor);
  }
  painter.restore();
}

}  // namespace brindale::render
