#pragma once
// The alarm clock's check of every user database of the install: the
// alarms that are due, each marked delivered as it is handed out, and the
// e-mail reminders that are due, with what mailing them needs.
//
// Each database is opened and closed within the check, so a user deleted
// meanwhile is simply not there at the next one. A database that cannot be
// read or written (missing, damaged, locked by another program past the
// wait) is skipped with a note in the log while the others are checked as
// usual; the alarms it held back are caught up at the first check that can
// read it again. Reminders are not caught up: a reminder whose minute
// passed is not sent late.
#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/mail/mail_server.h"
#include "core/paths/install_paths.h"
#include "core/tocsin/due_window.h"
#include "core/util/result.h"

class QLockFile;

namespace brindale::storage {
class Database;
}

namespace brindale::tocsin {

class DeliveryLog;
struct UserDatabase;

struct DueAlarm {
  QString user;  // whose database holds it
  alarms::AlarmRow row;
};

struct DueReminder {
  QString user;
  QString database;  // where it is marked sent once mailed
  alarms::ReminderRow row;
  QString sender;  // the user's address, or kPlaceholderSender
  QString server;  // empty when the user set none: it cannot be mailed
  mail::MailSecurity security = mail::MailSecurity::None;
  QString mailUser{};     // the login at the server; empty: none
  QString passwordKey{};  // where the keyring keeps its password
};

struct CheckOutcome {
  std::vector<DueAlarm> alarms;
  std::vector<DueReminder> reminders;
  int skippedDatabases = 0;
};

// An alarm whose time passed while no check ran, for the missed-alarm list.
struct MissedAlarm {
  QString user;
  int alarmID = 0;
  QString line;  // "(Ann) Dentist -- Scheduled for: 03/15/26 09:30 AM"
};

// The sender of a user's reminders when the user gave no address.
inline const QString kPlaceholderSender = QStringLiteral("reminders@brindale.example");

class DeliveryCheck {
 public:
  // How long a write waits for another program's lock before the database
  // is skipped for this check.
  static constexpr int kDefaultBusyWaitMs = 2000;

  DeliveryCheck(InstallPaths paths, DeliveryLog& log);
  ~DeliveryCheck();

  const InstallPaths& paths() const { return paths_; }
  void SetBusyWait(int milliseconds) { busyWaitMs_ = milliseconds; }

  // True for the first call in each minute, and for the very first call.
  bool NewMinute(const QDateTime& now);

  // Due alarms of every user, marked delivered by this call (one another
  // program marked first is left to it), and the due reminders of every
  // user, none handed out twice in a run. Users in name
  // order, rows in time order. Of several alarm clocks over one install
  // (one per desktop session), one hands out each database's reminders.
  CheckOutcome Check(const QDateTime& now);

  // Alarms still undelivered whose time lies before the due window, of
  // every user; they stay so until opened with TakeAlarm.
  std::vector<MissedAlarm> MissedAlarms(const QDateTime& now);

  // Reads one alarm and marks it delivered, for showing it from the list.
  Result<alarms::AlarmRow> TakeAlarm(const QString& user, int alarmID);

  // Marks a mailed reminder sent; a failure is noted in the log.
  Status MarkSent(const DueReminder& reminder);

 private:
  Result<std::shared_ptr<storage::Database>> OpenUser(const QString& path);
  Status CheckUser(const UserDatabase& user, const DueWindow& window, CheckOutcome& outcome);
  Status CollectAlarms(storage::Database& db, const UserDatabase& user, const DueWindow& window, CheckOutcome& outcome);
  Status CollectReminders(storage::Database& db, const UserDatabase& user, const DueWindow& window,
                          CheckOutcome& outcome);
  bool MailsReminders(const UserDatabase& user);
  void NoteTrouble(const QString& path, const QString& text);
  void NoteRecovery(const QString& path);
  void ForgetGone(const std::vector<UserDatabase>& present, const DueWindow& window);

  InstallPaths paths_;
  DeliveryLog& log_;
  int busyWaitMs_ = kDefaultBusyWaitMs;
  qint64 lastMinute_ = -1;
  // Per database path: where its alarms must be caught up from, and the
  // note last written about it (a lasting trouble is written once).
  std::map<QString, QDateTime> behindSince_;
  std::map<QString, QString> troubles_;
  // Reminders handed out in this run, with their times, so a mail still on
  // its way or one that failed is not handed out again within its minute.
  std::map<std::pair<QString, int>, QDateTime> handedOut_;
  // Per database path: held while this one mails its reminders.
  std::map<QString, std::unique_ptr<QLockFile>> mailLocks_;
};

}  // namespace brindale::tocsin
