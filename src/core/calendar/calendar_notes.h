#pragma once
// The notes boxes of the month, week and day views: what a box shows when
// its period comes up, and what is kept when the view moves on.
#include <QDate>
#include <QString>

#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendar {

// The month's notes, or the "Notelet™:" heading when it has none.
Result<QString> LoadMonthNotes(storage::Database& db, QDate anyDayOfMonth);
// Keeps the box's text for the month (a null date: no month shown yet, so
// nothing). An empty box deletes the month's row; a month that never had a
// row and whose box is empty gets none.
Status SaveMonthNotes(storage::Database& db, QDate anyDayOfMonth, const QString& text);

// A week's or a day's notes with its background picture and opacity.
struct PictureNotes {
  QString notes;
  QString pic;
  int pictrans = 0;
};

// Notes (the heading when none), picture ("None Selected..." when none) and
// opacity (115 when 0) of the week starting on that Sunday.
Result<PictureNotes> LoadWeekNotes(storage::Database& db, QDate weekstart);
// Every week that was shown keeps a row, even with an empty box (notes null).
Status SaveWeekNotes(storage::Database& db, QDate weekstart, const PictureNotes& notes);

Result<PictureNotes> LoadDayNotes(storage::Database& db, QDate day);
// As the week's, except that a day without a row and with an empty box
// stays without one.
Status SaveDayNotes(storage::Database& db, QDate day, const PictureNotes& notes);

}  // namespace brindale::calendar
