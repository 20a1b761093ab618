#pragma once
// The holiday manager's list: every holiday row by name with its next date,
// whether it shows on the calendar, and its description; and saving the
// ticks back. Nothing is written before Save.
#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "core/util/result.h"
#include "core/util/tick_list_model.h"

namespace brindale::storage {
class Database;
}

namespace brindale::events {

inline const QString kNoHolidayDescription = QStringLiteral("No Description");

struct HolidayListItem {
  int eventID = 0;
  QString description;
  QString icon;  // a file name in the icons folder
  bool shown = false;
  QString details;  // "No Description" when the row has none
  // The first day on or after today the rule gives; none when it gives no
  // day in the years ahead the calendar shows.
  std::optional<QDate> next;
};

// Every holiday row, ordered by description.
Result<std::vector<HolidayListItem>> ReadHolidayList(storage::Database& db, QDate today);

// The first day on or after `from` that the rule gives.
std::optional<QDate> NextHolidayDate(const QString& rule, QDate from);

// "mm/dd/yyyy" for the list, empty for none.
QString NextDateText(const std::optional<QDate>& next);

// Writes each item's tick (EventID, shown) in one transaction.
Status SaveHolidayChecks(storage::Database& db, const std::vector<std::pair<int, bool>>& checks);

// The manager's rows: the holiday with its icon and its next date, ticked
// when it shows on the calendar, its description as the details.
Result<std::vector<TickRow>> HolidayTickRows(storage::Database& db, QDate today);
// Writes every row's tick.
Status SaveHolidayTicks(storage::Database& db, const TickListModel& ticks);

}  // namespace brindale::events
