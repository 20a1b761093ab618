#pragma once
// The rows of tblReminders, written by the main program (one row per send
// time of a new reminder, the manager) and read by Tocsin (due reminders,
// the sent flag). Times are floating wall-clock values.
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/alarms/listed_item.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

struct ReminderRow {
  int reminderID = 0;
  int baseID = 0;  // the reminderid of the first row its save wrote
  QString user;
  QString subject;
  QString details;
  QDateTime eventTime;
  QDateTime deliverTime;
  QString eventName;
  QString recipients;  // addresses joined by "," without blanks
  bool sent = false;
};

enum ReminderStoreError { kReminderNotFound = 160 };

// One row per delivery time, in the order given and in one transaction,
// each a copy of `common` with that time; every row carries the first
// row's reminderid as BaseID. Gives the reminderids in order.
Result<std::vector<int>> AddReminders(storage::Database& db, const ReminderRow& common,
                                      const std::vector<QDateTime>& deliverTimes);

Result<ReminderRow> ReadReminder(storage::Database& db, int reminderID);
Status MarkReminderSent(storage::Database& db, int reminderID);
Status DeleteReminder(storage::Database& db, int reminderID);

// Reminders not yet sent whose delivery time lies strictly between the two
// bounds, in time order; an invalid `after` has no lower bound.
Result<std::vector<ReminderRow>> UnsentReminders(storage::Database& db, const QDateTime& after,
                                                 const QDateTime& before);

// Every row in time order.
Result<std::vector<ReminderRow>> AllReminders(storage::Database& db);

// The manager's list in time order: every reminder for an empty query,
// else those whose event name, details, subject or shown delivery time
// hold the query.
Result<std::vector<ListedItem>> FindReminders(storage::Database& db, const QString& query);

}  // namespace brindale::alarms
