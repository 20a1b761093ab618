/*
 * Builds the holiday manager's list from the stored holiday rows: each with its next date and a
 * description fallback, ordered by name. It also writes the list's ticks back to showoncalendar in
 * one transaction. HolidayTickRows turns ReadHolidayList's items into tick rows keyed by EventID,
 * and SaveHolidayTicks reads that key back out.
 */
#include "core/events/holiday_list.h"

#include <algorithm>

#include "core/calendar/holiday_rules.h"
#include "core/calendar/holidays.h"
#include "core/calendar/view_years.h"
#include "core/storage/database.h"

namespace brindale::events {
namespace {

// Every rule gives a day at least once in this many years: the inauguration
// comes every fourth year, a fifth weekday of a month within a few.
constexpr int kYearsAhead = 12;

}  // namespace

std::optional<QDate> NextHolidayDate(const QString& rule, QDate from) {
  // Years are scanned from the year of from, for at most twelve more, and never past
  // kLastViewYear. For example, from 2024-12-30 with a rule giving July 4th: 2024-07-04 is before
  // from and is skipped, so 2025-07-04 is returned. When from already lies past kLastViewYear, the
  // loop never runs and nothing is returned.
  for (int year = from.year(); year <= from.year() + kYearsAhead && year <= calendar::kLastViewYear; ++year) {
    const std::optional<QDate> date = calendar::HolidayDateInYear(rule, year);
    if (date && *date >= from) return date;
  }
  return std::nullopt;
}

QString NextDateText(const std::optional<QDate>& next) {
  // For example, 2025-07-04 gives "07/04/2025".
  return next ? next->toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

Result<std::vector<HolidayListItem>> ReadHolidayList(storage::Database& db, QDate today) {
  auto rows = calendar::ReadHolidayRows(db, true);
  if (!rows) return rows.error();
  std::vector<HolidayListItem> items;
  items.reserve(rows->size());
  for (const calendar::HolidayRecord& row : *rows) {
    // Details that are empty or only whitespace show as kNoHolidayDescription.
    const QString details = row.details.trimmed().isEmpty() ? kNoHolidayDescription : row.details;
    items.push_back({row.eventID, row.description, row.icon, row.shown, details, NextHolidayDate(row.rule, today)});
  }
  // The sort is stable, so descriptions equal apart from case keep the order the rows were read
  // in.
  std::stable_sort(items.begin(), items.end(), [](const HolidayListItem& a, const HolidayListItem& b) {
    return a.description.compare(b.description, Qt::CaseInsensitive) < 0;
  });
  return items;
}

Status SaveHolidayChecks(storage::Database& db, const std::vector<std::pair<int, bool>>& checks) {
  storage::Transaction tx(db);
  // Unlocked, each write would stand on its own and the failure be told after.
  if (!tx.started()) return tx.Commit();
  // The type condition leaves rows of other types untouched. An id that matches no holiday changes
  // nothing and is not an error. The first failing write ends the loop with its status, and Commit
  // is not reached.
  for (const auto& [eventID, shown] : checks)
    if (Status s = db.Execute(QStringLiteral("UPDATE tblEvents SET showoncalendar = ? WHERE EventID = ? AND type = "
                                             "'holiday'"),
                              {shown, eventID});
        !s)
      return s;
  return tx.Commit();
}

Result<std::vector<TickRow>> HolidayTickRows(storage::Database& db, QDate today) {
  auto holidays = ReadHolidayList(db, today);
  if (!holidays) return holidays.error();
  std::vector<TickRow> rows;
  rows.reserve(holidays->size());
  for (const HolidayListItem& holiday : *holidays)
    rows.push_back({holiday.eventID,
                    {{holiday.description, holiday.icon, {}}, {NextDateText(holiday.next), {}, {}}},
                    holiday.shown,
                    true,
                    holiday.details});
  return rows;
}

Status SaveHolidayTicks(storage::Database& db, const TickListModel& ticks) {
  std::vector<std::pair<int, bool>> checks;
  checks.reserve(ticks.rows().size());
  // Each row's value is read back as the EventID that HolidayTickRows stored there.
  for (const TickRow& row : ticks.rows()) checks.emplace_back(row.value.toInt(), row.ticked);
  return SaveHolidayChecks(db, checks);
}

}  // namespace brindale::events
