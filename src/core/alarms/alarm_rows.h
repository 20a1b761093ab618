#pragma once
// The rows of tblAlarms, read and written by the main program (new alarms,
// the manager) and by Tocsin (due and missed alarms, the delivered flag,
// snoozed alarms). Times are floating wall-clock values
// (storage/db_datetime.h); a bound of "now" is the wall clock of now.
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/alarms/listed_item.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

struct AlarmRow {
  int alarmID = 0;
  int baseID = 0;  // the series' first alarmid, 0 for a single alarm
  QString user;    // who made it; Tocsin names the creator
  QString subject;
  QString details;
  QDateTime deliverTime;
  // A sound's file name in the install's data/sounds/, or a full path;
  // null for none (sound_library.h resolves it).
  QString alarmSound;
  bool delivered = false;
};

enum AlarmStoreError { kAlarmNotFound = 150 };

// Adds the row (its alarmID and delivered are the database's) and gives the
// alarmid it got.
Result<int> AddAlarm(storage::Database& db, const AlarmRow& row);
// The first row as given and one more at each later time, all in one
// transaction. With `series` every row carries the first row's alarmid as
// BaseID; without it BaseID stays 0. Gives the alarmids in order.
Result<std::vector<int>> AddAlarmSeries(storage::Database& db, const AlarmRow& first,
                                        const std::vector<QDateTime>& times, bool series);

Result<AlarmRow> ReadAlarm(storage::Database& db, int alarmID);
Status MarkAlarmDelivered(storage::Database& db, int alarmID);
// Only that row, never the rest of its series.
Status DeleteAlarm(storage::Database& db, int alarmID);

// Alarms not yet delivered whose time lies strictly between the two bounds,
// in time order; an invalid `after` has no lower bound. Tocsin's due alarms
// are those within a minute of now, its missed ones all before now.
Result<std::vector<AlarmRow>> UndeliveredAlarms(storage::Database& db, const QDateTime& after, const QDateTime& before);

// Every row in time order.
Result<std::vector<AlarmRow>> AllAlarms(storage::Database& db);

// The manager's list in time order: every alarm for an empty query, else
// those whose details, subject or shown delivery time hold the query.
Result<std::vector<ListedItem>> FindAlarms(storage::Database& db, const QString& query);

}  // namespace brindale::alarms
