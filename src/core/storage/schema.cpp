/*
 * Holds the single description of every user table and turns it into SQL: column kinds map to
 * SQLite type names, and column definitions become CREATE TABLE and ALTER TABLE text. A fixed list
 * of indexes is kept beside them. CreateUserSchema builds all tables and indexes inside one
 * transaction for an empty file. EnsureUserIndexes and EnsureSettingsColumns bring an existing
 * file up to the same description without touching what is already there. CheckUserSchema only
 * looks for the settings and events tables before a file is accepted.
 */
#include "core/storage/schema.h"

#include <QStringList>

#include "core/storage/database.h"

namespace brindale::storage {

using K = ColumnKind;

// Built once on the first call and kept for the program's life, so FindTable can hand out pointers
// into it. Defaults are SQL literals, and a column without one is null when a row is added without
// it. Counter columns become INTEGER PRIMARY KEY, the table's rowid alias.
const std::vector<TableDef>& UserTables() {
  static const std::vector<TableDef> tables = {
      {user_settings::kTable,
       {{user_settings::kPassword, K::Text, 25},
        {user_settings::kRequirePassword, K::Boolean, 0, "0"},
        {user_settings::kQuestion, K::Text, 50},
        {user_settings::kAnswer, K::Text, 50},
        {user_settings::kLastLogin, K::Date},
        {user_settings::kShowDayInHistory, K::Boolean, 0, "0"},
        {user_settings::kCurrentDayInHistory, K::Date},
        {user_settings::kSaveWallpaper, K::Boolean, 0, "0"},
        {user_settings::kWallpaperWarning, K::Boolean, 0, "0"},
        {user_settings::kSkin, K::Text, 50},
        {"autotimesync", K::Boolean, 0, "0"},
        {user_settings::kSMTPServer, K::Text, 255},
        {user_settings::kEmail, K::Text, 255},
        {user_settings::kFromAddress, K::Text, 255},
        {user_settings::kReminderSubject, K::Text, 255},
        {user_settings::kSMTPSecurity, K::Text, 10},
        {user_settings::kSMTPUser, K::Text, 255},
        {"AutoSurvey", K::Boolean, 0, "0"},
        {"DoneSurvey", K::Boolean, 0, "0"},
        {user_settings::kPasswordKey, K::Memo},
        {user_settings::kAnswerKey, K::Memo},
        {user_settings::kAutoBackup, K::Boolean, 0, "1"}}},
      {events::kTable,
       {{"EventID", K::Counter},
        {"BaseID", K::Long, 0, "0"},
        {events::kType, K::Text, 50},
        {events::kDescription, K::Text, 255},
        {"details", K::Memo},
        {events::kTime, K::Text, 50},
        {"ForeColor", K::Long, 0, "1"},
        {"BackColor", K::Long, 0, "1"},
        {"Icon", K::Text, 255},
        {"showoncalendar", K::Boolean, 0, "1"}}},
      {alarm_rows::kTable,
       {{alarm_rows::kAlarmID, K::Counter},
        {alarm_rows::kBaseID, K::Long, 0, "0"},
        {alarm_rows::kUser, K::Text, 50},
        {alarm_rows::kSubject, K::Text, 255},
        {alarm_rows::kDetails, K::Memo},
        {alarm_rows::kDeliverTime, K::Date},
        {alarm_rows::kAlarmSound, K::Text, 255},
        {alarm_rows::kDelivered, K::Boolean, 0, "0"}}},
      {reminder_rows::kTable,
       {{reminder_rows::kReminderID, K::Counter},
        {reminder_rows::kBaseID, K::Long, 0, "0"},
        {reminder_rows::kUser, K::Text, 50},
        {reminder_rows::kSubject, K::Text, 255},
        {reminder_rows::kDetails, K::Memo},
        {reminder_rows::kEventTime, K::Date},
        {reminder_rows::kDeliverTime, K::Date},
        {reminder_rows::kEventName, K::Text, 255},
        {reminder_rows::kRecipients, K::Memo},
        {reminder_rows::kSent, K::Boolean, 0, "0"}}},
      {"tblJournal",
       {{"JournalID", K::Counter},
        {"Date", K::Date},
        {"description", K::Text, 255},
        {"body", K::Memo},
        {"event", K::Long, 0, "0"},
        {"attachments", K::Memo}}},
      {addresses::kTable,
       {{addresses::kDisplay, K::Text, 35},
        {"firstname", K::Text, 50},
        {"middlename", K::Text, 50},
        {"lastname", K::Text, 50},
        {"Title", K::Text, 50},
        {"company", K::Text, 100},
        {"birthdate", K::Date},
        {"showbirthday", K::Boolean, 0, "1"},
        {addresses::kEmail, K::Memo},
        {"homeurl", K::Text, 255},
        {"homeaddress", K::Text, 255},
        {"homecity", K::Text, 100},
        {"homestate", K::Text, 50},
        {"homezip", K::Text, 20},
        {"homephone", K::Text, 50},
        {"homecell", K::Text, 50},
        {"homefax", K::Text, 50},
        {"workaddress", K::Text, 255},
        {"workcity", K::Text, 100},
        {"workstate", K::Text, 50},
        {"workzip", K::Text, 20},
        {"workphone", K::Text, 50},
        {"workcell", K::Text, 50},
        {"workfax", K::Text, 50},
        {"notes", K::Memo}}},
      {"tblPasswords",
       {{"passwordname", K::Text, 100},
        {"UserName", K::Text, 100},
        {"Password", K::Text, 100},
        {"URL", K::Text, 255},
        {"notes", K::Memo}}},
      {"tblDayNotes", {{"Day", K::Date}, {"notes", K::Memo}, {"pic", K::Text, 255}, {"pictrans", K::Byte, 0, "0"}}},
      {"tblWeekNotes",
       {{"weekstart", K::Date}, {"notes", K::Memo}, {"pic", K::Text, 255}, {"pictrans", K::Byte, 0, "0"}}},
      {"tblMonthNotes", {{"Month", K::Text, 4}, {"notes", K::Memo}}},
      {"tblExpenses",
       {{"ExpenseID", K::Counter},
        {"Date", K::Date},
        {"Category", K::Text, 200},
        {"Description", K::Memo},
        {"Amount", K::Currency},
        {"Method", K::Text, 200}}},
      {"tblMiles",
       {{"MilesID", K::Counter},
        {"Date", K::Date},
        {"FromLocation", K::Text, 200},
        {"Description", K::Memo},
        {"Amount", K::Double},
        {"ToLocation", K::Text, 200}}},
  };
  return tables;
}

// Scans in table order and compares without regard to case, so "TBLEVENTS" finds tblEvents; a name
// not in the description gives nullptr.
const TableDef* FindTable(const QString& name) {
  for (const TableDef& t : UserTables())
    if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

QString SqlType(const ColumnDef& column) {
  // Long and Byte both map to INTEGER, so the database does not limit a Byte column to byte
  // values.
  switch (column.kind) {
    case K::Counter:
      return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case K::Long:
      return QStringLiteral("INTEGER");
    case K::Byte:
      return QStringLiteral("INTEGER");
    case K::Currency:
      return QStringLiteral("CURRENCY");
    case K::Double:
      return QStringLiteral("DOUBLE");
    case K::Boolean:
      return QStringLiteral("BOOLEAN");
    // No affinity keyword in the name, so ISO text stays text.
    case K::Date:
      return QStringLiteral("DATETIME");
    case K::Text:
      // A Text length of 0 gets VARCHAR(255); SQLite keeps the length in the declaration but does
      // not enforce it, so longer text is still accepted.
      return column.length > 0 ? QStringLiteral("VARCHAR(%1)").arg(column.length) : QStringLiteral("VARCHAR(255)");
    case K::Memo:
      return QStringLiteral("TEXT");
  }
  // Reached only for a value outside the enum, since every listed kind returns above.
  return QStringLiteral("TEXT");
}

namespace {
// Produces text such as "AutoBackup" BOOLEAN DEFAULT 1; the name is quoted but its characters are
// not escaped.
QString ColumnSql(const ColumnDef& c) {
  QString def = QStringLiteral("\"%1\" %2").arg(QLatin1String(c.name), SqlType(c));
  if (c.defaultValue) def += QStringLiteral(" DEFAULT ") + QLatin1String(c.defaultValue);
  return def;
}
}  // namespace

QString CreateTableSql(const TableDef& table) {
  QStringList columns;
  for (const ColumnDef& c : table.columns) columns << ColumnSql(c);
  // Has no IF NOT EXISTS, so this fails on a table that is already there; it is meant for an empty
  // database.
  return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(QLatin1String(table.name), columns.join(QStringLiteral(", ")));
}

const std::vector<QString>& UserIndexesSql() {
  // Every statement carries IF NOT EXISTS, so the list can run again on a database that already
  // has some or all of these indexes.
  static const std::vector<QString> indexes = {
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxEventsTypeTime ON tblEvents (type, Time)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxEventsBase ON tblEvents (BaseID)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxAlarmsDeliver ON tblAlarms (delivertime)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxRemindersDeliver ON tblReminders (delivertime)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxJournalDate ON tblJournal (\"Date\")"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxDayNotesDay ON tblDayNotes (\"Day\")"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxWeekNotesStart ON tblWeekNotes (weekstart)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxMonthNotesMonth ON tblMonthNotes (\"Month\")"),
  };
  return indexes;
}

Status EnsureUserIndexes(Database& db) {
  // Stops at the first failing statement; indexes made before it stay.
  for (const QString& sql : UserIndexesSql())
    if (Status s = db.Execute(sql); !s) return s;
  return Status::Ok();
}

Status EnsureSettingsColumns(Database& db) {
  // Dereferenced without a check because the settings table is part of UserTables.
  const TableDef& table = *FindTable(QLatin1String(user_settings::kTable));
  auto present = db.Columns(QLatin1String(table.name));
  if (!present) return present.error();
  for (const ColumnDef& c : table.columns) {
    // Existing columns are matched without regard to case, so a column spelt with other capitals
    // in an older file is not added twice.
    if (present->contains(QLatin1String(c.name), Qt::CaseInsensitive)) continue;
    // Existing rows take the column's DEFAULT when one is declared, so AutoBackup reads 1; a
    // column without a default reads null.
    const QString sql = QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(QLatin1String(table.name), ColumnSql(c));
    if (Status s = db.Execute(sql); !s) return s;
  }
  return Status::Ok();
}

Status CheckUserSchema(Database& db) {
  // Only these two tables are required; any of the others may be absent and the check still
  // passes.
  for (const char* table : {user_settings::kTable, events::kTable})
    if (!db.HasTable(QLatin1String(table))) return NotABrindaleDatabase(db.path());
  return Status::Ok();
}

Status CreateUserSchema(Database& db) {
  // All CREATE statements run inside this one transaction, and Commit is reached only when every
  // table and index was made.
  Transaction tx(db);
  // Unlocked, each write would stand on its own and the failure be told after.
  if (!tx.started()) return tx.Commit();
  // Tables are created in UserTables order, and the loop returns at the first failure without
  // reaching Commit.
  for (const TableDef& t : UserTables())
    if (Status s = db.Execute(CreateTableSql(t)); !s) return s;
  // The indexes are made in the same transaction, after the tables they refer to exist.
  if (Status s = EnsureUserIndexes(db); !s) return s;
  return tx.Commit();
}

}  // namespace brindale::storage
