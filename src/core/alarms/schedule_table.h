#pragma once
// What tblAlarms and tblReminders have in common: a counter key, a series
// number, a delivery time and a flag Tocsin sets once it has handled a row.
// Only these schema names reach the statements; every value is bound.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/storage/record_set.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

struct ScheduleTable {
  const char* table;
  const char* key;   // the counter
  const char* flag;  // delivered or sent
  const char* deliverTime;
  const char* baseID;
};

const ScheduleTable& AlarmTable();
const ScheduleTable& ReminderTable();

Result<storage::RecordSet> ReadRow(storage::Database& db, const ScheduleTable& t, int key);
Status SetFlag(storage::Database& db, const ScheduleTable& t, int key);
// Sets the flag only where it is still clear: true when this call set it, so
// of two processes handling the same row exactly one goes on with it.
Result<bool> ClaimRow(storage::Database& db, const ScheduleTable& t, int key);
Status DeleteRow(storage::Database& db, const ScheduleTable& t, int key);
// The row names itself as its series (BaseID = its own key).
Status StartSeries(storage::Database& db, const ScheduleTable& t, int key);
// Rows without the flag, delivery time strictly between the bounds (no
// lower one when `after` is invalid), in time order.
Result<storage::RecordSet> UnflaggedBetween(storage::Database& db, const ScheduleTable& t, const QDateTime& after,
                                            const QDateTime& before);
// Every row in time order.
Result<storage::RecordSet> AllRows(storage::Database& db, const ScheduleTable& t);
// `columns` of every row, or of the rows whose text columns or shown
// delivery time hold the query (schedule_search.h), in time order.
Result<storage::RecordSet> ListRows(storage::Database& db, const ScheduleTable& t, const QStringList& columns,
                                    const QStringList& searched, const QString& query);

}  // namespace brindale::alarms
