#pragma once
// What the month, week and day views put on paper and on the desktop: the
// view as its window shows it without its buttons, menu bar, selection box
// and today outline, the notes box made large. Each printout is drawn with
// QPainter calls in the view's own pixels, so a printer's painter scaled to
// the page gets its text and lines at the printer's resolution.
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

#include "core/calendar/day_model.h"
#include "core/calendar/month_model.h"
#include "core/calendar/week_model.h"
#include "core/calendarview/background_picture.h"
#include "core/skins/skin_settings.h"
#include "render/month_render.h"
#include "render/picture_cache.h"

namespace brindale::render {

struct Printout {
  QSize size;                            // in the view's pixels
  std::function<void(QPainter&)> paint;  // paints from (0, 0)
  QString title;                         // names the document ("March 2004 Month View")
};

// "Brindale™ 2.5 Print-Out" and "Brindale™ 2.5 Wallpaper": the caption that
// takes the menu bar's place on a captured month.
QString MonthCaptureCaption(bool wallpaper);

// The model, skin, picture and cache are kept by reference in the printout's
// paint function and must outlive it; the texts are copied.
Printout MonthPrintout(const calendar::MonthModel& model, const skins::SkinSettings& skin,
                       const MonthViewPicture& picture, PictureCache& pictures, const QString& caption);
Printout WeekPrintout(const calendar::WeekModel& model, const skins::SkinSettings& skin,
                      const calendarview::BackgroundPicture& picture, const QString& notes, PictureCache& pictures);
Printout DayPrintout(const calendar::DayModel& model, const skins::SkinSettings& skin,
                     const calendarview::BackgroundPicture& picture, const QString& notes, PictureCache& pictures);

// The printout at its own size, one pixel a view pixel.
QImage PaintPrintout(const Printout& printout);

}  // namespace brindale::render
