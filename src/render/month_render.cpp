/*
 * Draws a month view: the calendar box, with its cached or freshly composed background and the day
 * content, plus the month title and weekday names above it. DrawMonthView shifts and clips the
 * painter to the box's position before calling DrawCalendarBox, then restores it and draws the
 * titles in window coordinates. DrawCalendarBox tries the cache file first and composes the
 * background through ComposeMonthGraphics only when that fails. Day numbers, labels, notes and the
 * today outline are always drawn fresh on top. The Render functions wrap the Draw functions in an
 * image of the right size.
 */
#include "render/month_render.h"

#include <QLocale>

#include "render/cell_drawing.h"
#include "render/colors.h"
#include "render/drawing.h"
#include "render/fitted_line.h"
#include "render/font_list.h"
#include "render/text_measure/qt_text_measure.h"

namespace brindale::render {
namespace {

using calendar::MonthModel;
using skins::MonthLayout;
using skins::SkinSettings;

inline const QString kFallbackFont = QStringLiteral("Arial");

// The C locale gives English month names whatever the user's locale is.
QString MonthTitleText(QDate month) { return QLocale::c().toString(month, "MMMM, yyyy"); }
// Column 0 is Sunday.
QString WeekdayName(int column) { return QLocale::c().dayName(column == 0 ? 7 : column); }

void DrawDayNumbers(QPainter& box, const MonthModel& model, const SkinSettings& skin, const MonthLayout& layout) {
  box.setFont(CalendarFont({"Verdana", layout.dayNumberFontSize, true}));
  for (int n = 1; n <= calendar::kMonthCells; ++n) {
    if (model.IsEmptyCell(n)) continue;
    // Day numbers are centred in the same rectangle the date box picture fills; the selected cell
    // gets its own colour.
    box.setPen(SkinColor(n == model.selectedCell ? skin.SelectedDayColor : skin.NormalDayColor));
    box.drawText(layout.DateBoxRect(n), Qt::AlignCenter, QString::number(model.Cell(n).date.day()));
  }
}

void DrawCellItems(QPainter& box, const calendar::DayCell& cell, const SkinSettings& skin, const QFont& labelFont,
                   PictureCache& pictures) {
  DrawPlacedIcons(box, cell, pictures);
  DrawPlacedLabels(box, cell, labelFont, skin.EventTextColor);
}

void DrawTodayOutline(QPainter& box, const MonthModel& model, const SkinSettings& skin) {
  // A todayCell of 0 means today is not in this month's cells.
  if (model.todayCell == 0) return;
  const QRect cell = model.Cell(model.todayCell).rect;
  box.save();
  box.setRenderHint(QPainter::Antialiasing, false);
  box.setPen(QPen(SkinColor(skin.TodayOutlineColor), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  box.setBrush(Qt::NoBrush);
  // A 2-pixel pen around a rectangle inset by 1 keeps the whole stroke inside the cell;
  // antialiasing is off so its edges stay crisp.
  box.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
  box.restore();
}

void DrawNotes(QPainter& box, const QRect& where, const QString& notes) {
  if (notes.isEmpty() || where.isEmpty()) return;
  box.save();
  box.setRenderHint(QPainter::Antialiasing);
  // The 4.5 inset leaves a margin and puts the 1-pixel border on pixel centres.
  const QRectF panel = QRectF(where).adjusted(4.5, 4.5, -4.5, -4.5);
  box.setPen(QPen(QColor(0, 0, 0, 90), 1));
  box.setBrush(QColor(255, 255, 255, 235));
  box.drawRoundedRect(panel, 4, 4);
  box.setPen(Qt::black);
  box.setFont(CalendarFont({"Verdana", 8, false}));
  box.drawText(panel.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes);
  box.restore();
}

ActiveCells ActiveCellsOf(const MonthModel& model) {
  ActiveCells active{};
  // Taken from the model's empty cells, so the active and inactive pictures match the day numbers
  // drawn over them.
  for (int n = 1; n <= calendar::kMonthCells; ++n) active[n - 1] = !model.IsEmptyCell(n);
  return active;
}

}  // namespace

void DrawMonthContent(QPainter& box, const MonthModel& model, const SkinSettings& skin, PictureCache& pictures) {
  const MonthLayout& layout = skins::LayoutFor(model.layoutClass);
  box.save();
  box.setRenderHint(QPainter::TextAntialiasing);
  DrawDayNumbers(box, model, skin, layout);
  const QFont labelFont = CalendarFont(model.labelFont);
  for (const calendar::DayCell& cell : model.cells) DrawCellItems(box, cell, skin, labelFont, pictures);
  box.restore();
}

void ReplaceMissingFonts(SkinSettings& skin, const QStringList& fonts) {
  // Only the weekday and month title fonts are checked; any font not in the list becomes Arial.
  if (!IsFontInList(fonts, skin.WeekdayFontName)) skin.WeekdayFontName = kFallbackFont;
  if (!IsFontInList(fonts, skin.MonthFontName)) skin.MonthFontName = kFallbackFont;
}

QRect VisibleWeekdayBand(const MonthLayout& layout, int column) {
  QRect band = layout.WeekdayRect(column);
  // The band stops one pixel above the calendar box, so weekday names never reach into it.
  band.setBottom(std::min(band.bottom(), layout.CalendarBoxPosition().y() - 1));
  return band;
}

void DrawMonthTitle(QPainter& window, QDate month, const SkinSettings& skin, const MonthLayout& layout) {
  window.save();
  window.setPen(SkinColor(skin.TextColor));
  // Every month of the year shares the title's baseline, and every weekday
  // the weekdays' one, whatever letters each name has.
  QStringList titles;
  for (int m = 1; m <= 12; ++m) titles << MonthTitleText(QDate(month.year(), m, 1));
  const QFont titleFont =
      MakeFont(skin.MonthFontName, skins::ScaleMonthFontSize(skin.MonthFontSize, layout.layoutClass),
               skin.MonthFontBold, skin.MonthFontItalic, skin.MonthFontUnderline);
  const FittedLine title = FitLineToBand(titleFont, titles, layout.monthTitle.height());
  DrawFittedLine(window, title, MonthTitleText(month), layout.monthTitle);

  QStringList names;
  for (int column = 0; column < 7; ++column) names << WeekdayName(column);
  const QFont weekdayFont =
      MakeFont(skin.WeekdayFontName, skins::ScaleWeekdayFontSize(skin.WeekdayFontSize, layout.layoutClass),
               skin.WeekdayFontBold, skin.WeekdayFontItalic, skin.WeekdayFontUnderline);
  // The band of column 0 sets the height used to fit all seven names.
  const FittedLine weekday = FitLineToBand(weekdayFont, names, VisibleWeekdayBand(layout, 0).height());
  for (int column = 0; column < 7; ++column)
    DrawFittedLine(window, weekday, names[column], VisibleWeekdayBand(layout, column));
  window.restore();
}

void DrawCalendarBox(QPainter& box, const MonthModel& model, const SkinSettings& skin,
                     const CalendarBoxPicture& options, PictureCache& pictures) {
  const MonthLayout& layout = skins::LayoutFor(model.layoutClass);
  // Filled first, so a cached background drawn at another size and then scaled still has the skin
  // colour beneath it.
  box.fillRect(QRect(QPoint(0, 0), layout.calendarBox), SkinColor(skin.BackgroundColor));
  if (options.cacheFile.isEmpty() || !LoadCachedBackground(box, options.cacheFile, layout.calendarBox)) {
    MonthGraphicsJob job(skin, layout, ActiveCellsOf(model));
    job.pictures = &pictures;
    // Caching needs a file name. When a storeComposed callback is set, the job does not write the
    // file and the callback gets the image instead, after it has been drawn.
    const bool cache = options.writeCache && !options.cacheFile.isEmpty();
    job.cache = cache && !options.storeComposed;
    job.cacheFile = options.cacheFile;
    job.progress = options.progress;
    job.reportMissingPicture = options.reportMissingPicture;
    const QImage background = ComposeMonthGraphics(job);
    box.drawImage(0, 0, background);
    if (cache && options.storeComposed) options.storeComposed(background, options.cacheFile);
  }
  // Content, notes and the outline are never part of the cached background, so they always show
  // the model's current state.
  DrawMonthContent(box, model, skin, pictures);
  DrawNotes(box, model.notesBox, options.notes);
  if (options.todayOutline) DrawTodayOutline(box, model, skin);
}

QImage RenderCalendarBox(const MonthModel& model, const SkinSettings& skin, const CalendarBoxPicture& options,
                         PictureCache& pictures) {
  QImage box(skins::LayoutFor(model.layoutClass).calendarBox, QImage::Format_RGB32);
  QPainter painter(&box);
  DrawCalendarBox(painter, model, skin, options, pictures);
  return box;
}

QSize MonthViewSize(skins::LayoutClass layoutClass) {
  const MonthLayout& layout = skins::LayoutFor(layoutClass);
  // The view is 30 pixels shorter than the layout's height.
  return {layout.layoutWidth, layout.layoutHeight - 30};
}

void DrawMonthView(QPainter& window, const MonthModel& model, SkinSettings skin, const MonthViewPicture& options,
                   PictureCache& pictures) {
  const MonthLayout& layout = skins::LayoutFor(model.layoutClass);
  window.fillRect(QRect(QPoint(0, 0), MonthViewSize(model.layoutClass)), SkinColor(skin.BackgroundColor));
  if (!options.fonts.isEmpty()) ReplaceMissingFonts(skin, options.fonts);
  // Only these four options are set; the others keep CalendarBoxPicture's defaults, so nothing
  // here asks for a cache write or progress.
  CalendarBoxPicture box;
  box.cacheFile = options.cacheFile;
  box.reportMissingPicture = options.reportMissingPicture;
  box.notes = options.notes;
  box.todayOutline = options.todayOutline;
  window.save();
  window.translate(layout.CalendarBoxPosition());
  // Labels may run past the last cell; the box's edge cuts them as on screen.
  window.setClipRect(QRect(QPoint(0, 0), layout.calendarBox), Qt::IntersectClip);
  DrawCalendarBox(window, model, skin, box, pictures);
  // Undoes the translation and clip, so the titles draw in window coordinates and outside the box.
  window.restore();
  DrawMonthTitle(window, model.monthDate, skin, layout);
}

QImage RenderMonthView(const MonthModel& model, SkinSettings skin, const MonthViewPicture& options,
                       PictureCache& pictures) {
  QImage window(MonthViewSize(model.layoutClass), QImage::Format_RGB32);
  QPainter painter(&window);
  DrawMonthView(painter, model, std::move(skin), options, pictures);
  return window;
}

}  // namespace brindale::render
