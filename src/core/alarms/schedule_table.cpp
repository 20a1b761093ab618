/*
 * Builds the SQL shared by the alarm and reminder tables from a ScheduleTable of column names. Sql
 * fills the {table}, {key}, {flag}, {time} and {base} placeholders, and each function runs one
 * statement with its values bound. The two tables differ only in those names, which are held in
 * function-local statics.
 */
#include "core/alarms/schedule_table.h"

#include "core/alarms/schedule_search.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/storage/schema.h"

namespace brindale::alarms {
namespace {

// Every occurrence of each placeholder is replaced, so one pattern can name a column several
// times.
QString Sql(const char* pattern, const ScheduleTable& t) {
  return QString::fromLatin1(pattern)
      .replace(QStringLiteral("{table}"), QLatin1String(t.table))
      .replace(QStringLiteral("{key}"), QLatin1String(t.key))
      .replace(QStringLiteral("{flag}"), QLatin1String(t.flag))
      .replace(QStringLiteral("{time}"), QLatin1String(t.deliverTime))
      .replace(QStringLiteral("{base}"), QLatin1String(t.baseID));
}

}  // namespace

const ScheduleTable& AlarmTable() {
  namespace col = storage::alarm_rows;
  static const ScheduleTable table{col::kTable, col::kAlarmID, col::kDelivered, col::kDeliverTime, col::kBaseID};
  return table;
}

const ScheduleTable& ReminderTable() {
  namespace col = storage::reminder_rows;
  static const ScheduleTable table{col::kTable, col::kReminderID, col::kSent, col::kDeliverTime, col::kBaseID};
  return table;
}

Result<storage::RecordSet> ReadRow(storage::Database& db, const ScheduleTable& t, int key) {
  return db.Query(Sql("SELECT * FROM {table} WHERE {key} = ?", t), {key});
}

Status SetFlag(storage::Database& db, const ScheduleTable& t, int key) {
  return db.Execute(Sql("UPDATE {table} SET {flag} = 1 WHERE {key} = ?", t), {key});
}

Result<bool> ClaimRow(storage::Database& db, const ScheduleTable& t, int key) {
  // The `{flag} = 0` guard makes the update change nothing on a row already flagged, so
  // ChangedRows is 1 only for the call that set the flag and 0 for a row already flagged or a
  // missing key.
  if (Status s = db.Execute(Sql("UPDATE {table} SET {flag} = 1 WHERE {key} = ? AND {flag} = 0", t), {key}); !s)
    return s.error();
  return db.ChangedRows() == 1;
}

Status DeleteRow(storage::Database& db, const ScheduleTable& t, int key) {
  return db.Execute(Sql("DELETE FROM {table} WHERE {key} = ?", t), {key});
}

Status StartSeries(storage::Database& db, const ScheduleTable& t, int key) {
  // The key is bound twice: first as the new BaseID value, then to pick the row.
  return db.Execute(Sql("UPDATE {table} SET {base} = ? WHERE {key} = ?", t), {key, key});
}

// An invalid `after` binds an empty string, which any non-empty stored time compares greater than,
// so only `before` limits the range; rows with equal times come back in key order.
Result<storage::RecordSet> UnflaggedBetween(storage::Database& db, const ScheduleTable& t, const QDateTime& after,
                                            const QDateTime& before) {
  // Stored times are "YYYY-MM-DD HH:MM:SS", so text order is time order.
  return db.Query(Sql("SELECT * FROM {table} WHERE {flag} = 0 AND {time} > ? AND {time} < ? ORDER BY {time}, {key}", t),
                  {after.isValid() ? storage::ToDbText(after) : QString(QLatin1String("")), storage::ToDbText(before)});
}

Result<storage::RecordSet> AllRows(storage::Database& db, const ScheduleTable& t) {
  // Rows with equal delivery times are ordered by key, which gives a stable order for the list.
  return db.Query(Sql("SELECT * FROM {table} ORDER BY {time}, {key}", t));
}

Result<storage::RecordSet> ListRows(storage::Database& db, const ScheduleTable& t, const QStringList& columns,
                                    const QStringList& searched, const QString& query) {
  // The column list and the table name go into the statement text; only the query is bound.
  QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + Sql(" FROM {table}", t);
  QVariantList params;
  // An empty query adds no WHERE, so every row is listed.
  if (!query.isEmpty()) {
    const SearchFilter filter = MatchingAnyOf(searched, t.deliverTime, query);
    sql += QStringLiteral(" WHERE ") + filter.where;
    params = filter.params;
  }
  return db.Query(sql + Sql(" ORDER BY {time}, {key}", t), params);
}

}  // namespace brindale::alarms
