/*
 * Reads and writes tblAlarms rows through the shared schedule-table helpers, always with
 * AlarmTable(), and turns each record set into AlarmRow or ListedItem values. Every insert goes
 * through Insert, which binds the row's texts with a time and a BaseID given apart from the row.
 * AddAlarmSeries runs several inserts in one transaction and, for a series, calls StartSeries on
 * the first id before the later rows are written. RowOf reads fields by their schema names, while
 * FindAlarms reads them by position in the column list it asks for.
 */
#include "core/alarms/alarm_rows.h"

#include "core/alarms/schedule_table.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/storage/schema.h"

namespace brindale::alarms {
namespace {

using storage::SchemaName;
namespace col = storage::alarm_rows;

// Reads only the record the cursor stands on; the caller moves the cursor.
AlarmRow RowOf(const storage::RecordSet& set) {
  AlarmRow row;
  row.alarmID = set.Field(SchemaName(col::kAlarmID)).toInt();
  row.baseID = set.Field(SchemaName(col::kBaseID)).toInt();
  row.user = set.Field(SchemaName(col::kUser)).toString();
  row.subject = set.Field(SchemaName(col::kSubject)).toString();
  row.details = set.Field(SchemaName(col::kDetails)).toString();
  row.deliverTime = set.Field(SchemaName(col::kDeliverTime)).toDateTime();
  row.alarmSound = set.Field(SchemaName(col::kAlarmSound)).toString();
  row.delivered = set.Field(SchemaName(col::kDelivered)).toBool();
  return row;
}

// A null sound stays null in the table, so Tocsin can tell "no sound".
QVariant SoundValue(const QString& sound) { return sound.isNull() ? QVariant() : QVariant(sound); }

// The row's own deliverTime and baseID are not used here: the caller passes `when` and `baseID`,
// so one AlarmRow can serve every time of a series. alarmID and delivered are left to the
// database, and the time is written as text through ToDbText.
Result<int> Insert(storage::Database& db, const AlarmRow& row, const QDateTime& when, int baseID) {
  if (Status s =
          db.Execute(QStringLiteral("INSERT INTO tblAlarms (BaseID, \"User\", subject, details, delivertime, "
                                    "alarmsound) VALUES (?, ?, ?, ?, ?, ?)"),
                     {baseID, row.user, row.subject, row.details, storage::ToDbText(when), SoundValue(row.alarmSound)});
      !s)
    return s.error();
  // The id the database gave the row just inserted, narrowed to int.
  return static_cast<int>(db.LastInsertId());
}

// Takes the helper's result as it is, so a query's error passes on unchanged; an empty set gives
// an empty vector.
Result<std::vector<AlarmRow>> RowsOf(Result<storage::RecordSet> set) {
  if (!set) return set.error();
  std::vector<AlarmRow> rows;
  // RecordCount only reserves space; the loop alone decides how many rows come back.
  rows.reserve(static_cast<size_t>(set->RecordCount()));
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) rows.push_back(RowOf(*set));
  return rows;
}

}  // namespace

Result<int> AddAlarm(storage::Database& db, const AlarmRow& row) {
  return Insert(db, row, row.deliverTime, row.baseID);
}

Result<std::vector<int>> AddAlarmSeries(storage::Database& db, const AlarmRow& first,
                                        const std::vector<QDateTime>& times, bool series) {
  storage::Transaction tx(db);
  // Unlocked, each write would stand on its own and the failure be told after.
  if (!tx.started()) return tx.Commit().error();
  std::vector<int> ids;
  for (const QDateTime& when : times) {
    // Example with series and times t1, t2, t3: t1 is inserted with BaseID 0 because ids is still
    // empty and gets, say, id 17; t2 and t3 then carry BaseID 17. Without series every row gets 0.
    const Result<int> id = Insert(db, first, when, series && !ids.empty() ? ids.front() : 0);
    // A failed insert returns before Commit is reached.
    if (!id) return id.error();
    ids.push_back(*id);
    // StartSeries runs once, right after the first insert and inside the same transaction.
    if (series && ids.size() == 1)
      if (Status s = StartSeries(db, AlarmTable(), *id); !s) return s.error();
  }
  if (Status s = tx.Commit(); !s) return s.error();
  return ids;
}

Result<AlarmRow> ReadAlarm(storage::Database& db, int alarmID) {
  auto set = ReadRow(db, AlarmTable(), alarmID);
  if (!set) return set.error();
  // A missing row becomes the error kAlarmNotFound, not a default-filled AlarmRow.
  if (set->IsEmpty()) return MakeError(kAlarmNotFound, QStringLiteral("The alarm %1 no longer exists.").arg(alarmID));
  return RowOf(*set);
}

Status MarkAlarmDelivered(storage::Database& db, int alarmID) { return SetFlag(db, AlarmTable(), alarmID); }
Status DeleteAlarm(storage::Database& db, int alarmID) { return DeleteRow(db, AlarmTable(), alarmID); }

Result<std::vector<AlarmRow>> UndeliveredAlarms(storage::Database& db, const QDateTime& after,
                                                const QDateTime& before) {
  // Both bounds go to the shared helper unchanged; the time order and the strict bounds are the
  // helper's.
  return RowsOf(UnflaggedBetween(db, AlarmTable(), after, before));
}

Result<std::vector<AlarmRow>> AllAlarms(storage::Database& db) { return RowsOf(AllRows(db, AlarmTable())); }

// The first list names the columns read, in the order Field(0..2) expects; the second names the
// columns the query is matched against.
Result<std::vector<ListedItem>> FindAlarms(storage::Database& db, const QString& query) {
  auto set =
      ListRows(db, AlarmTable(), {QStringLiteral("alarmid"), QStringLiteral("delivertime"), QStringLiteral("subject")},
               {QStringLiteral("details"), QStringLiteral("subject")}, query);
  if (!set) return set.error();
  std::vector<ListedItem> items;
  items.reserve(static_cast<size_t>(set->RecordCount()));
  // The indexes follow the column list above, so reordering that list must change them. eventName
  // stays empty because alarms have none.
  for (set->MoveFirst(); !set->Eof(); set->MoveNext())
    items.push_back({set->Field(0).toInt(), set->Field(1).toDateTime(), {}, set->Field(2).toString()});
  return items;
}

}  // namespace brindale::alarms
