#include "core/alarms/shown_time.h"

#include <QLocale>

namespace brindale::alarms {

// Written by hand rather than through a date format: a manager's list and
// its search write this for every one of thousands of rows.
QString ShownTime(const QDateTime& when) {
  if (!when.isValid()) return {};
  const QDate d = when.date();
  const QTime t = when.time();
  return QString::asprintf("%02d/%02d/%04d %d:%02d %s", d.month(), d.day(), d.year(), (t.hour() + 11) % 12 + 1,
                           t.minute(), t.hour() < 12 ? "AM" : "PM");
}

QString ShownDate(QDate day) { return QLocale::c().toString(day, QLatin1String(kShownDateFormat)); }

QString ShownTimeSql(const QString& column) {
  // strftime reads every form a stored time takes (with or without its
  // time, "T" or " " between); the hour goes 12, 1 ... 11 on the 12-hour clock.
  return QStringLiteral(
             "(strftime('%m/%d/%Y ', {c}) || ((CAST(strftime('%H', {c}) AS INTEGER) + 11) % 12 + 1) || "
             "strftime(':%M ', {c}) || CASE WHEN CAST(strftime('%H', {c}) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END)")
      .replace(QStringLiteral("{c}"), column);
}

}  // namespace brindale::alarms
