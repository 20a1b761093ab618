/*
 * Lists the daily and special events of a span of days for the command line, in time order.
 */
#include "core/events/event_listing.h"

#include "core/calendar/calendar_reads.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::events {

Result<std::vector<calendar::EventRecord>> ReadEventsBetween(storage::Database& db, QDate first, QDate last) {
  static const QString sql = QStringLiteral(
      "SELECT * FROM tblEvents WHERE type IN (?, ?) AND \"Time\" >= ? AND \"Time\" < ? ORDER BY \"Time\", EventID");
  const auto day = [](QDate d) { return d.toString(QStringLiteral("yyyy-MM-dd")); };
  // The upper bound is taken from DayAfterBound, so the text comparison stops before the day after
  // last.
  auto rows = db.Query(sql, {calendar::kDailyType, calendar::kSpecialType, day(first), calendar::DayAfterBound(last)});
  if (!rows) return rows.error();
  std::vector<calendar::EventRecord> events;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    calendar::EventRecord e = calendar::EventRecordAt(*rows);
    // The SQL bounds compare stored text, so each row's parsed time is checked again. Rows whose
    // time does not parse, or whose parsed date falls outside first..last, are dropped.
    if (e.when.isValid() && e.when.date() >= first && e.when.date() <= last) events.push_back(std::move(e));
  }
  return events;
}

}  // namespace brindale::events
