/*
 * Maps tblReminders rows to ReminderRow values and back, using the shared ScheduleTable helpers
 * for the statements that alarms and reminders have in common. RowOf reads one record column by
 * column, and RowsOf walks a whole record set from its first record. AddReminders writes one row
 * per delivery time in a single transaction and makes the first row the head of the series. The
 * remaining functions pass ReminderTable() to the generic read, flag, delete, range and list
 * helpers.
 */
#include "core/alarms/reminder_rows.h"

#include "core/alarms/schedule_table.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/storage/schema.h"

namespace brindale::alarms {
namespace {

using storage::SchemaName;
namespace col = storage::reminder_rows;

// Reads every column by its schema name rather than by position, so the column order of SELECT *
// does not matter; only the record `set` currently stands on is read.
ReminderRow RowOf(const storage::RecordSet& set) {
  ReminderRow row;
  row.reminderID = set.Field(SchemaName(col::kReminderID)).toInt();
  row.baseID = set.Field(SchemaName(col::kBaseID)).toInt();
  row.user = set.Field(SchemaName(col::kUser)).toString();
  row.subject = set.Field(SchemaName(col::kSubject)).toString();
  row.details = set.Field(SchemaName(col::kDetails)).toString();
  row.eventTime = set.Field(SchemaName(col::kEventTime)).toDateTime();
  row.deliverTime = set.Field(SchemaName(col::kDeliverTime)).toDateTime();
  row.eventName = set.Field(SchemaName(col::kEventName)).toString();
  row.recipients = set.Field(SchemaName(col::kRecipients)).toString();
  row.sent = set.Field(SchemaName(col::kSent)).toBool();
  return row;
}

// A failed query's error passes through unchanged; otherwise the set is rewound to its first
// record and each record becomes one row, so an empty set gives an empty vector.
Result<std::vector<ReminderRow>> RowsOf(Result<storage::RecordSet> set) {
  if (!set) return set.error();
  std::vector<ReminderRow> rows;
  rows.reserve(static_cast<size_t>(set->RecordCount()));
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) rows.push_back(RowOf(*set));
  return rows;
}

}  // namespace

Result<std::vector<int>> AddReminders(storage::Database& db, const ReminderRow& common,
                                      const std::vector<QDateTime>& deliverTimes) {
  // All inserts run inside this one transaction, and Commit is reached only after the last insert
  // succeeds; any early return below skips it.
  storage::Transaction tx(db);
  // Unlocked, each write would stand on its own and the failure be told after.
  if (!tx.started()) return tx.Commit().error();
  // With no delivery times nothing is inserted, the empty transaction is committed and an empty id
  // list comes back.
  std::vector<int> ids;
  for (const QDateTime& when : deliverTimes) {
    // BaseID is bound as 0 for the first insert, whose own key is not known yet, and as the first
    // row's id after that; times t1, t2, t3 inserted as ids 41, 42, 43 get BaseIDs 0, 41, 41, and
    // StartSeries then sets row 41's to 41.
    if (Status s = db.Execute(
            QStringLiteral("INSERT INTO tblReminders (BaseID, \"User\", subject, details, eventtime, "
                           "delivertime, eventname, Recipients) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {ids.empty() ? 0 : ids.front(), common.user, common.subject, common.details,
             storage::ToDbText(common.eventTime), storage::ToDbText(when), common.eventName, common.recipients});
        !s)
      return s.error();
    // The new key is read straight after its insert, before StartSeries or the next insert runs
    // another statement.
    ids.push_back(static_cast<int>(db.LastInsertId()));
    // Only after the first insert: that row names itself as its series, so every row of the save
    // ends up with the same BaseID.
    if (ids.size() == 1)
      if (Status s = StartSeries(db, ReminderTable(), ids.front()); !s) return s.error();
  }
  // If the commit fails, its error is returned instead of the ids.
  if (Status s = tx.Commit(); !s) return s.error();
  return ids;
}

Result<ReminderRow> ReadReminder(storage::Database& db, int reminderID) {
  auto set = ReadRow(db, ReminderTable(), reminderID);
  if (!set) return set.error();
  // ReadRow succeeds with an empty set when no row has that key, and that case becomes
  // kReminderNotFound with the id in the text.
  if (set->IsEmpty())
    return MakeError(kReminderNotFound, QStringLiteral("The reminder %1 no longer exists.").arg(reminderID));
  return RowOf(*set);
}

// Sets the sent flag whether or not it was already set; ClaimRow is the form that reports whether
// this call set it.
Status MarkReminderSent(storage::Database& db, int reminderID) { return SetFlag(db, ReminderTable(), reminderID); }
Status DeleteReminder(storage::Database& db, int reminderID) { return DeleteRow(db, ReminderTable(), reminderID); }

Result<std::vector<ReminderRow>> UnsentReminders(storage::Database& db, const QDateTime& after,
                                                 const QDateTime& before) {
  // UnflaggedBetween supplies the strict bounds and the time order; RowsOf turns its records into
  // rows or passes its error on.
  return RowsOf(UnflaggedBetween(db, ReminderTable(), after, before));
}

Result<std::vector<ReminderRow>> AllReminders(storage::Database& db) { return RowsOf(AllRows(db, ReminderTable())); }

// Only these four columns are selected, so the fields below are read by position 0 to 3 in this
// same order; the query is tested against event name, details and subject, and ListRows adds the
// shown delivery time.
Result<std::vector<ListedItem>> FindReminders(storage::Database& db, const QString& query) {
  auto set = ListRows(db, ReminderTable(),
                      {QStringLiteral("reminderid"), QStringLiteral("delivertime"), QStringLiteral("eventname"),
                       QStringLiteral("subject")},
                      {QStringLiteral("eventname"), QStringLiteral("details"), QStringLiteral("subject")}, query);
  if (!set) return set.error();
  std::vector<ListedItem> items;
  items.reserve(static_cast<size_t>(set->RecordCount()));
  for (set->MoveFirst(); !set->Eof(); set->MoveNext())
    items.push_back(
        {set->Field(0).toInt(), set->Field(1).toDateTime(), set->Field(2).toString(), set->Field(3).toString()});
  return items;
}

}  // namespace brindale::alarms
