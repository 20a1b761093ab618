/*
 * Reads what the calendar views show for a span of days from a user database. Each query picks its
 * rows by comparing stored date-time text against DayBound(first) and DayAfterBound(last). Each
 * value is then read through DayAndTimeOf, which tries the fixed-position parser before the
 * general one and drops rows neither can read. ReadShownEvents and ReadBirthdays build lists, and
 * CountDayItems sums grouped counts per day through CountByDay.
 */
#include "core/calendar/calendar_reads.h"

#include <QSet>

#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::calendar {
namespace {

// Date-time columns hold "YYYY-MM-DD HH:MM:SS" text, so the rows of the days
// first to last are those from "first" up to, not including, "last + 1".
QString DayBound(QDate day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// "YYYY-MM-DD HH:MM:SS" read by position: the general parser costs more
// than the rest of a row. Other forms go to it.
bool ParseStoredDateTime(const QString& text, QDate& day, QTime& time) {
  // Reads count decimal digits, starting at from, into value and fails at the first non-digit.
  // Callers check the length first, so every index is inside the text.
  const auto digits = [&](int from, int count, int& value) {
    value = 0;
    for (int i = from; i < from + count; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') return false;
      value = value * 10 + (c - u'0');
    }
    return true;
  };
  // Hour, minute and second stay 0 for a date-only text, which therefore reads as midnight.
  int y, mo, d, h = 0, mi = 0, s = 0;
  const bool dateOnly = text.size() == 10;
  if ((text.size() != 19 && !dateOnly) || text[4] != u'-' || text[7] != u'-' || !digits(0, 4, y) || !digits(5, 2, mo) ||
      !digits(8, 2, d))
    return false;
  if (!dateOnly && (text[10] != u' ' || text[13] != u':' || text[16] != u':' || !digits(11, 2, h) ||
                    !digits(14, 2, mi) || !digits(17, 2, s)))
    return false;
  // An impossible date such as month 13 fails here, and the text then goes to the general parser.
  day = QDate(y, mo, d);
  time = QTime(h, mi, s);
  return day.isValid() && time.isValid();
}

// Date columns come back as date-times already; text is read as stored.
bool DayAndTimeOf(const QVariant& value, QDate& day, QTime& time) {
  if (value.typeId() == QMetaType::QDateTime) {
    const QDateTime when = value.toDateTime();
    day = when.date();
    time = when.time();
    return when.isValid();
  }
  const QString text = value.toString();
  if (ParseStoredDateTime(text, day, time)) return true;
  const QDateTime when = storage::FromDbText(text);
  day = when.date();
  time = when.time();
  return when.isValid();
}

Status CountByDay(storage::Database& db, const QString& sql, QDate first, QDate last, bool midnightOnly,
                  QHash<QDate, int>& counts) {
  auto rows = db.Query(sql, {DayBound(first), DayAfterBound(last)});
  if (!rows) return rows.error();
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    QDate day;
    QTime time;
    if (!DayAndTimeOf(rows->Field(0), day, time)) continue;
    if (midnightOnly && time != QTime(0, 0)) continue;
    // Counts are added, so several rows naming one day sum. Alarm and reminder rows hold only the
    // first 10 characters and so read as midnight.
    counts[day] += rows->Field(1).toInt();
  }
  return Status::Ok();
}

}  // namespace

// For the last day of year 9999 the next day falls in year 10000, so the bound becomes
// "9999-12-32", which sorts above every text of that year.
QString DayAfterBound(QDate last) {
  const QDate after = last.addDays(1);
  return after.year() > 9999 ? QStringLiteral("9999-12-32") : DayBound(after);
}

Result<std::vector<EventRow>> ReadShownEvents(storage::Database& db, const QString& type, QDate first, QDate last) {
  static const QString sql = QStringLiteral(
      "SELECT EventID, \"Time\", description, ForeColor, BackColor, Icon FROM tblEvents "
      "WHERE type = ? AND \"Time\" >= ? AND \"Time\" < ? AND showoncalendar <> 0 "
      "ORDER BY \"Time\", EventID");
  auto rows = db.Query(sql, {type, DayBound(first), DayAfterBound(last)});
  if (!rows) return rows.error();
  std::vector<EventRow> events;
  events.reserve(rows->RecordCount());
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    EventRow e;
    // Rows are checked again after parsing, so only days from first to last are kept.
    if (!DayAndTimeOf(rows->Field(1), e.day, e.time) || e.day < first || e.day > last) continue;
    e.eventID = rows->Field(0).toInt();
    e.description = rows->Field(2).toString();
    const QVariant fore = rows->Field(3);
    const QVariant back = rows->Field(4);
    // A null color reads as 1; other values are read as 64-bit numbers and narrowed to qint32.
    e.foreColor = fore.isNull() ? 1 : static_cast<qint32>(fore.toLongLong());
    e.backColor = back.isNull() ? 1 : static_cast<qint32>(back.toLongLong());
    e.icon = rows->Field(5).toString();
    events.push_back(std::move(e));
  }
  return events;
}

Result<DayCounts> CountDayItems(storage::Database& db, QDate first, QDate last) {
  // A journal entry belongs to the day its date names; the editor writes the
  // day at midnight, and only such entries count, as the day's lookup finds
  // them.
  static const QString journal = QStringLiteral(
      "SELECT CAST(\"Date\" AS TEXT), count(*) FROM tblJournal WHERE \"Date\" >= ? AND \"Date\" < ? "
      "GROUP BY \"Date\"");
  static const QString alarms = QStringLiteral(
      "SELECT substr(delivertime, 1, 10), count(*) FROM tblAlarms "
      "WHERE delivertime >= ? AND delivertime < ? GROUP BY 1");
  static const QString reminders = QStringLiteral(
      "SELECT substr(delivertime, 1, 10), count(*) FROM tblReminders "
      "WHERE delivertime >= ? AND delivertime < ? GROUP BY 1");
  DayCounts counts;
  // The first failing query ends the call with its error, and counts gathered so far are dropped.
  if (Status s = CountByDay(db, journal, first, last, true, counts.journal); !s) return s.error();
  if (Status s = CountByDay(db, alarms, first, last, false, counts.alarms); !s) return s.error();
  if (Status s = CountByDay(db, reminders, first, last, false, counts.reminders); !s) return s.error();
  return counts;
}

Result<std::vector<Birthday>> ReadBirthdays(storage::Database& db, QDate first, QDate last) {
  static const QString sql = QStringLiteral(
      "SELECT display, CAST(birthdate AS TEXT) FROM tblAddresses "
      "WHERE showbirthday <> 0 AND substr(birthdate, 6, 2) = ? "
      "ORDER BY substr(birthdate, 9, 2), rowid");
  // The fifth of March is 305.
  QSet<int> wantedDays;  // month * 100 + day
  for (QDate d = first; d <= last; d = d.addDays(1)) wantedDays.insert(d.month() * 100 + d.day());
  std::vector<Birthday> found;
  // One query per month touched; days are kept in calendar order across a
  // turn of the year.
  for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
    // The month is bound as two digits, "03" for March, to match substr(birthdate, 6, 2). The loop
    // steps from the first month's first day while it is not past last, so a span across a new
    // year asks for "12" and then "01" and keeps December's birthdays first.
    auto rows = db.Query(sql, {QStringLiteral("%1").arg(month.month(), 2, 10, QChar(u'0'))});
    if (!rows) return rows.error();
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
      QDate b;
      QTime unused;
      if (!DayAndTimeOf(rows->Field(1), b, unused)) continue;
      // Only days in the span are kept, judged by the parsed date rather than the text.
      if (b.month() != month.month() || !wantedDays.contains(b.month() * 100 + b.day())) continue;
      found.push_back({rows->Field(0).toString(), b});
    }
  }
  return found;
}

QString BirthdayText(const QString& display, int years) {
  return display + QStringLiteral("'s Birthday! (") + QString::number(years) + QStringLiteral(" years)");
}

}  // namespace brindale::calendar
