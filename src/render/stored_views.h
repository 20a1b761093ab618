#pragma once
// A view of a user's calendar read from the database with everything its
// printout or wallpaper needs: the model, the skin the month chooses, the
// notes and the background picture. The command line prints and the log
// out saves the wallpaper from these; the windows print what they show.
#include <QDate>
#include <QString>

#include "core/calendar/day_model.h"
#include "core/calendar/month_model.h"
#include "core/calendar/text_measure.h"
#include "core/calendar/week_model.h"
#include "core/calendarview/background_picture.h"
#include "core/paths/install_paths.h"
#include "core/skins/skin_settings.h"
#include "core/storage/database.h"
#include "core/util/result.h"
#include "render/month_render.h"

namespace brindale::render {

// Where a user's views are read from, and how labels are measured.
struct ViewSource {
  storage::Database& db;
  const InstallPaths& paths;
  QString user;
  QDate today;
  const calendar::TextMeasure& measure;
};

// The skin the user's theme chooses for the month holding `day`.
skins::SkinSettings StoredMonthSkin(const ViewSource& source, QDate day);

struct StoredMonth {
  calendar::MonthModel model;
  skins::SkinSettings skin;
  MonthViewPicture picture;  // cached background (of that layout), notes, fonts
};
// The month's cached background is used when the cache was made for that
// layout; nothing is written.
Result<StoredMonth> LoadStoredMonth(const ViewSource& source, QDate month, skins::LayoutClass layoutClass);

struct StoredWeek {
  calendar::WeekModel model;
  skins::SkinSettings skin;
  calendarview::BackgroundPicture picture;
  QString notes;
};
Result<StoredWeek> LoadStoredWeek(const ViewSource& source, QDate anyDay);

struct StoredDay {
  calendar::DayModel model;
  skins::SkinSettings skin;
  calendarview::BackgroundPicture picture;
  QString notes;
};
Result<StoredDay> LoadStoredDay(const ViewSource& source, QDate day);

}  // namespace brindale::render
