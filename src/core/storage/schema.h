#pragma once
// Every table and column of a user database with its kind of value. One
// description serves the template generator, the tests and the upgrade.
#include <QString>
#include <vector>

#include "core/util/result.h"

namespace brindale::storage {

class Database;

// Names of the tables and columns other code writes into statements or reads
// by name; the schema table below is made from them, so a name is spelt once.
namespace user_settings {
inline constexpr char kTable[] = "tblUserSettings";
inline constexpr char kPassword[] = "Password";
inline constexpr char kRequirePassword[] = "requirepassword";
inline constexpr char kQuestion[] = "Question";
inline constexpr char kAnswer[] = "Answer";
inline constexpr char kLastLogin[] = "lastlogin";
inline constexpr char kShowDayInHistory[] = "showdayinhist";
inline constexpr char kCurrentDayInHistory[] = "currentdayinhist";
inline constexpr char kSaveWallpaper[] = "savewallpaper";
inline constexpr char kAutoTimeSync[] = "autotimesync";
inline constexpr char kWallpaperWarning[] = "wallpaperwarning";
inline constexpr char kSkin[] = "skin";
inline constexpr char kSMTPServer[] = "SMTPServer";
inline constexpr char kEmail[] = "email";
inline constexpr char kFromAddress[] = "FromAddress";
inline constexpr char kReminderSubject[] = "ReminderSubject";
// How the mail server is reached ("none", "starttls", "tls") and the user
// name it is logged in with; the password is kept by the desktop's keyring.
inline constexpr char kSMTPSecurity[] = "SMTPSecurity";
inline constexpr char kSMTPUser[] = "SMTPUser";
// The password book's key, wrapped under the login password and under the
// secret answer.
inline constexpr char kPasswordKey[] = "PasswordKey";
inline constexpr char kAnswerKey[] = "AnswerKey";
// Whether a copy of the database is kept each day (on unless turned off).
inline constexpr char kAutoBackup[] = "AutoBackup";
}  // namespace user_settings

namespace alarm_rows {
inline constexpr char kTable[] = "tblAlarms";
inline constexpr char kAlarmID[] = "alarmid";
inline constexpr char kBaseID[] = "BaseID";
inline constexpr char kUser[] = "User";
inline constexpr char kSubject[] = "subject";
inline constexpr char kDetails[] = "details";
inline constexpr char kDeliverTime[] = "delivertime";
inline constexpr char kAlarmSound[] = "alarmsound";
inline constexpr char kDelivered[] = "delivered";
}  // namespace alarm_rows

namespace reminder_rows {
inline constexpr char kTable[] = "tblReminders";
inline constexpr char kReminderID[] = "reminderid";
inline constexpr char kBaseID[] = "BaseID";
inline constexpr char kUser[] = "User";
inline constexpr char kSubject[] = "subject";
inline constexpr char kDetails[] = "details";
inline constexpr char kEventTime[] = "eventtime";
inline constexpr char kDeliverTime[] = "delivertime";
inline constexpr char kEventName[] = "eventname";
inline constexpr char kRecipients[] = "Recipients";
inline constexpr char kSent[] = "sent";
}  // namespace reminder_rows

namespace addresses {
inline constexpr char kTable[] = "tblAddresses";
inline constexpr char kDisplay[] = "display";
inline constexpr char kEmail[] = "email";
}  // namespace addresses

namespace events {
inline constexpr char kTable[] = "tblEvents";
inline constexpr char kType[] = "type";
inline constexpr char kDescription[] = "description";
inline constexpr char kTime[] = "Time";
inline constexpr char kHolidayType[] = "holiday";  // the type of holiday rows
}  // namespace events

// One of those names as the QString the database calls take.
inline QString SchemaName(const char* name) { return QLatin1String(name); }

enum class ColumnKind { Counter, Long, Byte, Currency, Double, Boolean, Date, Text, Memo };

struct ColumnDef {
  const char* name;
  ColumnKind kind;
  int length = 0;                      // maximum characters of a Text column, 0 = default
  const char* defaultValue = nullptr;  // SQL literal
};

struct TableDef {
  const char* name;
  std::vector<ColumnDef> columns;
};

const std::vector<TableDef>& UserTables();
const TableDef* FindTable(const QString& name);  // case ignored

// The SQL column type for a kind; dates are text "YYYY-MM-DD HH:MM:SS",
// Booleans 0/1.
QString SqlType(const ColumnDef& column);
QString CreateTableSql(const TableDef& table);
// Indexes behind the calendar's date-range reads.
const std::vector<QString>& UserIndexesSql();

// Fails unless the database holds the tables every user database and the
// template have, so a foreign or empty file is never taken for one of ours.
Status CheckUserSchema(Database& db);

// Makes every table and index in an empty database.
Status CreateUserSchema(Database& db);
// Adds the indexes to a database made before they existed.
Status EnsureUserIndexes(Database& db);
// Adds the settings columns a database made before them lacks (null until
// set), so older databases read and save every setting.
Status EnsureSettingsColumns(Database& db);

}  // namespace brindale::storage
