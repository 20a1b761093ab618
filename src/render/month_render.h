#pragma once
// The month as the month view shows it, drawn without a window: the
// composed background on the calendar box, today's outline, icons, labels
// and day numbers on it, the month title and weekday names around it. The
// command line, the wallpaper and printing draw with this.
#include <QImage>
#include <functional>
#include <QPainter>
#include <QStringList>

#include "core/calendar/month_model.h"
#include "core/skins/skin_settings.h"
#include "render/month_graphics.h"
#include "render/picture_cache.h"

namespace brindale::render {

// What lies on the calendar box over its background, in the order the month
// view draws it: today's outline, status, holiday and special icons, labels,
// then day numbers in their boxes.
void DrawMonthContent(QPainter& box, const calendar::MonthModel& model, const skins::SkinSettings& skin,
                      PictureCache& pictures);

// A month or weekday font that is not in the font list becomes "Arial".
void ReplaceMissingFonts(skins::SkinSettings& skin, const QStringList& fonts);

// "mmmm, yyyy" in the month font, then "Sunday" to "Saturday" in the
// weekday font, at the sizes scaled for the layout, on the window surface.
// Each is centred by its glyphs in its band (the weekday bands end where the
// calendar box begins), made smaller where its glyphs would not fit.
void DrawMonthTitle(QPainter& window, QDate month, const skins::SkinSettings& skin, const skins::MonthLayout& layout);
// The part of a weekday name's rectangle not under the calendar box.
QRect VisibleWeekdayBand(const skins::MonthLayout& layout, int column);

// The calendar box of the month view: the month's background (read from
// the cache when present, else composed, and then cached when asked), the
// day content over it, the notes and today's outline.
struct CalendarBoxPicture {
  QString cacheFile;        // a cached background to use when present, or ""
  bool writeCache = false;  // a composed background is written to cacheFile
  // Set: a background to be cached is handed here instead of written at
  // once (the month view writes it once the month is on the screen).
  std::function<void(const QImage& background, const QString& cacheFile)> storeComposed;
  ProgressReporter* progress = nullptr;
  std::function<void(const QString& message)> reportMissingPicture;
  QString notes;  // drawn in the notes box when not empty
  bool todayOutline = true;
};
QImage RenderCalendarBox(const calendar::MonthModel& model, const skins::SkinSettings& skin,
                         const CalendarBoxPicture& options, PictureCache& pictures);
// The same on any painter whose origin is the box's top-left corner.
void DrawCalendarBox(QPainter& box, const calendar::MonthModel& model, const skins::SkinSettings& skin,
                     const CalendarBoxPicture& options, PictureCache& pictures);

struct MonthViewPicture {
  QString cacheFile;  // a cached background to use when present, or ""
  QString notes;      // the month notes box's text, drawn when not empty
  QStringList fonts;  // the font list the title fonts are checked against
  bool todayOutline = true;
  std::function<void(const QString& message)> reportMissingPicture;
};

// The month view's surface: layoutWidth by layoutHeight - 30 pixels.
QSize MonthViewSize(skins::LayoutClass layoutClass);
QImage RenderMonthView(const calendar::MonthModel& model, skins::SkinSettings skin, const MonthViewPicture& options,
                       PictureCache& pictures);
// The same on any painter whose origin is the surface's top-left corner, in
// its pixels: a printer's painter scaled to the page draws its text and
// lines at the printer's resolution.
void DrawMonthView(QPainter& window, const calendar::MonthModel& model, skins::SkinSettings skin,
                   const MonthViewPicture& options, PictureCache& pictures);

}  // namespace brindale::render
