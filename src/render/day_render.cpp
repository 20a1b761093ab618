/*
 * Paints the day view and the day's title. RenderDayView only makes the image and hands it to
 * DrawDayView, which paints its layers in a fixed order, each covering the last: background fill,
 * scaled box picture, blended background picture, labels, icons, then the icon row line. The title
 * is drawn on the window apart from the area, in the skin's font or Arial, fitted to the height of
 * the title box.
 */
#include "render/day_render.h"

#include "render/cell_drawing.h"
#include "render/colors.h"
#include "render/drawing.h"
#include "render/fitted_line.h"
#include "render/font_list.h"
#include "render/stretched_blend.h"
#include "render/text_measure/qt_text_measure.h"

namespace brindale::render {
namespace {

// Inside the box, between the icon row and the event lines.
constexpr QLine kIconRowLine{23, 36, 689, 36};

}  // namespace

QImage RenderDayView(const calendar::DayModel& model, const skins::SkinSettings& skin,
                     const calendarview::BackgroundPicture& picture, PictureCache& pictures) {
  // Left uninitialised, because DrawDayView first fills the whole area with the background colour.
  QImage area(kDayAreaSize, QImage::Format_RGB32);
  QPainter painter(&area);
  DrawDayView(painter, model, skin, picture, pictures);
  return area;
}

void DrawDayView(QPainter& painter, const calendar::DayModel& model, const skins::SkinSettings& skin,
                 const calendarview::BackgroundPicture& picture, PictureCache& pictures) {
  const QRect area(QPoint(0, 0), kDayAreaSize);
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillRect(area, SkinColor(skin.BackgroundColor));
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QImage box = pictures.Scaled(skin.DayViewBoxPicture, kDayAreaSize);
  if (!box.isNull()) painter.drawImage(0, 0, box);
  // The picture is stretched over the cell rectangle only when NamesAPicture accepts it.
  if (calendarview::NamesAPicture(picture))
    BlendStretchedPicture(painter, pictures, picture.pic, model.cell.rect, picture.trans);
  DrawPlacedLabels(painter, model.cell, CalendarFont(model.labelFont), skin.EventTextColor);
  DrawPlacedIcons(painter, model.cell, pictures);
  painter.setPen(Qt::black);
  painter.drawLine(kIconRowLine);
  painter.restore();
}

QString DayTitleFontName(const skins::SkinSettings& skin) {
  const QString& name = skin.DayViewFontName;
  // Arial and Verdana pass without the installed check, and any other name that is not installed
  // falls back to Arial.
  if (name == QStringLiteral("Arial") || name == QStringLiteral("Verdana") || IsFontInstalled(name)) return name;
  return QStringLiteral("Arial");
}

void DrawDayTitle(QPainter& window, const QString& title, const skins::SkinSettings& skin) {
  const QFont font = MakeFont(DayTitleFontName(skin), skin.DayViewFontSize, skin.DayViewFontBold,
                              skin.DayViewFontItalic, skin.DayViewFontUnderline);
  window.save();
  window.setRenderHint(QPainter::TextAntialiasing);
  window.setPen(SkinColor(skin.TextColor));
  DrawFittedLine(window, FitLineToBand(font, {title}, kDayTitleBox.height()), title, kDayTitleBox);
  window.restore();
}

}  // namespace brindale::render
