#pragma once
// What the views read from a user database for a span of days, each in one
// indexed query: the shown events of a type in time order, the journal,
// alarm and reminder counts per day, and the birthdays to show.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <vector>

#include "core/storage/db_datetime.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendar {

inline const QString kDailyType = QStringLiteral("daily");
inline const QString kSpecialType = QStringLiteral("special");

// Stored times are "YYYY-MM-DD HH:MM:SS" text: the times of the days up to
// `last` are those below this text. Past 31 December 9999 it is not the
// next day's text, whose five-digit year would sort before every other.
QString DayAfterBound(QDate last);

// A shown event as the views need it.
struct EventRow {
  int eventID = 0;
  QDate day;  // of the Time column
  QTime time;
  QString description;
  qint32 foreColor = 1;
  qint32 backColor = 1;
  QString icon;

  QDateTime Time() const { return storage::FloatingDateTime(day, time); }
};

// The shown events of the type whose time falls on a day from first to last,
// ordered by time (equal times by EventID). Rows whose time does not read as
// a date are left out.
Result<std::vector<EventRow>> ReadShownEvents(storage::Database& db, const QString& type, QDate first, QDate last);

struct DayCounts {
  QHash<QDate, int> journal;    // entries dated that day (at midnight)
  QHash<QDate, int> alarms;     // delivered during that day
  QHash<QDate, int> reminders;  // sent during that day
};

// Counts for the days first to last, one query per table.
Result<DayCounts> CountDayItems(storage::Database& db, QDate first, QDate last);

struct Birthday {
  QString display;
  QDate birthdate;
};

// Contacts whose shown birthday's month and day fall on a day from first to
// last, ordered by that day, then in table order. The birth year is not
// looked at here.
Result<std::vector<Birthday>> ReadBirthdays(storage::Database& db, QDate first, QDate last);

// "<name>'s Birthday! (<n> years)"
QString BirthdayText(const QString& display, int years);

}  // namespace brindale::calendar
