/*
 * Reads holiday rows from tblEvents and turns their rules into dated items. GetHolidays reads the
 * shown rows and passes them to SelectHolidays, which evaluates each rule in forDate's year and
 * filters by the mode; HolidaysOfYear instead keeps every date a year gives and sorts them.
 */
#include "core/calendar/holidays.h"

#include <algorithm>
#include <cstdlib>

#include "core/calendar/holiday_rules.h"
#include "core/storage/database.h"

namespace brindale::calendar {
namespace {

const QString kHolidayType = QStringLiteral("holiday");

// WholeMonth compares the month only, since the date was computed in forDate's year. Recent takes
// dates 0 to 90 days before today: with today 10 March, 1 January (68 days back) is taken, and 25
// December of the same year, lying after today, is not.
bool TakenInMode(QDate date, QDate forDate, HolidayMode mode, QDate today) {
  switch (mode) {
    case HolidayMode::WholeMonth:
      return date.month() == forDate.month();
    case HolidayMode::OneDay:
      return date == forDate;
    case HolidayMode::Recent: {
      const qint64 back = date.daysTo(today);
      return back >= 0 && back <= kRecentHolidayDays;
    }
  }
  return false;
}

}  // namespace

Result<std::vector<HolidayRecord>> ReadHolidayRows(storage::Database& db, bool all) {
  // Table order, as the rows were added: the views place icons in this order.
  const QString sql = all ? QStringLiteral(
                                "SELECT EventID, description, \"Time\", Icon, details, showoncalendar FROM tblEvents "
                                "WHERE type = ? ORDER BY EventID")
                          : QStringLiteral(
                                "SELECT EventID, description, \"Time\", Icon, details, showoncalendar FROM tblEvents "
                                "WHERE type = ? AND showoncalendar <> 0 ORDER BY EventID");
  auto rows = db.Query(sql, {kHolidayType});
  if (!rows) return rows.error();
  std::vector<HolidayRecord> records;
  records.reserve(rows->RecordCount());
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    // Fields are read by position, matching the SELECT's column order.
    records.push_back({rows->Field(0).toInt(), rows->Field(1).toString(), rows->Field(2).toString(),
                       rows->Field(3).toString(), rows->Field(4).toString(), rows->Field(5).toLongLong() != 0});
  }
  return records;
}

// wholeMonth wins over recent when both are set.
HolidayMode HolidayModeOf(bool wholeMonth, bool recent) {
  if (wholeMonth) return HolidayMode::WholeMonth;
  return recent ? HolidayMode::Recent : HolidayMode::OneDay;
}

std::vector<HolidayItem> SelectHolidays(const std::vector<HolidayRecord>& rows, QDate forDate, HolidayMode mode,
                                        QDate today) {
  std::vector<HolidayItem> items;
  for (const HolidayRecord& row : rows) {
    // Rules are evaluated only in forDate's year, so the recent mode never sees the previous
    // year's dates.
    const std::optional<QDate> date = HolidayDateInYear(row.rule, forDate.year());
    if (!date) continue;
    // Every rule but a fixed date belongs to one month of the year; it is
    // looked at only when that is the month asked about.
    if (RuleKindOf(row.rule) != HolidayRuleKind::Date && date->month() != forDate.month()) continue;
    if (!TakenInMode(*date, forDate, mode, today)) continue;
    items.push_back({*date, row.description, row.icon, mode == HolidayMode::Recent ? row.eventID : 0});
  }
  return items;
}

Result<std::vector<HolidayItem>> GetHolidays(storage::Database& db, QDate forDate, bool wholeMonth, bool recent,
                                             const Clock& clock) {
  auto rows = ReadHolidayRows(db);
  if (!rows) return rows.error();
  return SelectHolidays(*rows, forDate, HolidayModeOf(wholeMonth, recent), clock.Today());
}

std::vector<HolidayItem> HolidaysOfYear(const std::vector<HolidayRecord>& rows, int year) {
  std::vector<HolidayItem> items;
  for (const HolidayRecord& row : rows)
    if (const std::optional<QDate> date = HolidayDateInYear(row.rule, year))
      items.push_back({*date, row.description, row.icon, row.eventID});
  std::stable_sort(items.begin(), items.end(),
                   [](const HolidayItem& a, const HolidayItem& b) { return a.date < b.date; });
  return items;
}

}  // namespace brindale::calendar
