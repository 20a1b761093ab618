#include "core/upgrade/schema_steps.h"
#include "core/tocsin/delivery_check.h"

#include <QFileInfo>
#include <QLockFile>

#include "core/alarms/mail_settings.h"
#include "core/alarms/schedule_table.h"
#include "core/storage/database.h"
#include "core/tocsin/alarm_texts.h"
#include "core/tocsin/delivery_log.h"
#include "core/tocsin/user_databases.h"

namespace brindale::tocsin {

DeliveryCheck::DeliveryCheck(InstallPaths paths, DeliveryLog& log) : paths_(std::move(paths)), log_(log) {}

DeliveryCheck::~DeliveryCheck() = default;

// Alarms are claimed row by row, but a reminder is only marked once the
// server took it, so two alarm clocks over one install (two desktop
// sessions) would each mail it. Of the clocks that can read a database, one
// mails its reminders: the first to take its lock, kept for as long as it
// runs. The lock never ages; it is free again when its holder ends, however
// it ends.
bool DeliveryCheck::MailsReminders(const UserDatabase& user) {
  std::unique_ptr<QLockFile>& lock = mailLocks_[user.path];
  if (!lock) {
    // A hidden name, as the accounts' own: "*.dat" never lists it.
    lock = std::make_unique<QLockFile>(paths_.UsersFolder() + u'.' + user.user + QStringLiteral(".mail.lock"));
    lock->setStaleLockTime(0);
  }
  if (lock->isLocked() || lock->tryLock(0)) return true;
  // A folder the lock cannot be made in leaves every clock mailing, as before.
  return lock->error() != QLockFile::LockFailedError;
}

bool DeliveryCheck::NewMinute(const QDateTime& now) {
  const qint64 minute = MinuteOf(now);
  if (minute == lastMinute_) return false;
  lastMinute_ = minute;
  return true;
}

Result<std::shared_ptr<storage::Database>> DeliveryCheck::OpenUser(const QString& path) {
  auto db = OpenUserDatabase(path);
  if (db) (*db)->SetBusyTimeout(busyWaitMs_);
  return db;
}

CheckOutcome DeliveryCheck::Check(const QDateTime& now) {
  const DueWindow window = DueWindowAt(now);
  const std::vector<UserDatabase> databases = UserDatabases(paths_);
  ForgetGone(databases, window);
  CheckOutcome outcome;
  for (const UserDatabase& user : databases) {
    if (Status s = CheckUser(user, window, outcome); !s) {
      NoteTrouble(user.path, s.error().message);
      behindSince_.try_emplace(user.path, window.after);
      ++outcome.skippedDatabases;
      continue;
    }
    NoteRecovery(user.path);
    behindSince_.erase(user.path);
  }
  return outcome;
}

Status DeliveryCheck::CheckUser(const UserDatabase& user, const DueWindow& window, CheckOutcome& outcome) {
  auto db = OpenUser(user.path);
  if (!db) return db.error();
  if (Status s = CollectAlarms(**db, user, window, outcome); !s) return s;
  return CollectReminders(**db, user, window, outcome);
}

Status DeliveryCheck::CollectAlarms(storage::Database& db, const UserDatabase& user, const DueWindow& window,
                                    CheckOutcome& outcome) {
  const auto behind = behindSince_.find(user.path);
  const QDateTime after = behind == behindSince_.end() ? window.after : std::min(behind->second, window.after);
  auto due = alarms::UndeliveredAlarms(db, after, window.before);
  if (!due) return due.error();
  for (alarms::AlarmRow& row : *due) {
    // Those claimed before a failure are shown; the rest wait for catching up.
    auto claimed = alarms::ClaimRow(db, alarms::AlarmTable(), row.alarmID);
    if (!claimed) return claimed.error();
    if (!*claimed) continue;
    row.delivered = true;
    outcome.alarms.push_back({user.user, std::move(row)});
  }
  return Status::Ok();
}

Status DeliveryCheck::CollectReminders(storage::Database& db, const UserDatabase& user, const DueWindow& window,
                                       CheckOutcome& outcome) {
  auto due = alarms::UnsentReminders(db, window.after, window.before);
  if (!due) return due.error();
  std::erase_if(*due, [&](const alarms::ReminderRow& row) { return handedOut_.contains({user.path, row.reminderID}); });
  if (due->empty() || !MailsReminders(user)) return Status::Ok();
  auto mail = alarms::ReadMailSettings(db);
  if (!mail) return mail.error();
  const QString server = mail->HasServer() ? mail->smtpServer->trimmed() : QString();
  const QString sender = mail->email && !mail->email->trimmed().isEmpty() ? *mail->email : kPlaceholderSender;
  for (alarms::ReminderRow& row : *due) {
    handedOut_[{user.path, row.reminderID}] = row.deliverTime;
    outcome.reminders.push_back({user.user, user.path, std::move(row), sender, server, mail->Security(),
                                 mail->UserName(), alarms::MailPasswordKey(user.user, *mail)});
  }
  return Status::Ok();
}

std::vector<MissedAlarm> DeliveryCheck::MissedAlarms(const QDateTime& now) {
  const DueWindow window = DueWindowAt(now);
  std::vector<MissedAlarm> missed;
  for (const UserDatabase& user : UserDatabases(paths_)) {
    auto db = OpenUser(user.path);
    auto rows =
        db ? alarms::UndeliveredAlarms(**db, {}, window.after) : Result<std::vector<alarms::AlarmRow>>(db.error());
    if (!rows) {
      NoteTrouble(user.path, rows.error().message);
      continue;
    }
    for (const alarms::AlarmRow& row : *rows)
      missed.push_back({user.user, row.alarmID, MissedAlarmLine(user.user, row.subject, row.deliverTime)});
  }
  return missed;
}

Result<alarms::AlarmRow> DeliveryCheck::TakeAlarm(const QString& user, int alarmID) {
  auto db = OpenUser(paths_.UserDatabase(user));
  if (!db) return db.error();
  auto row = alarms::ReadAlarm(**db, alarmID);
  if (!row) return row.error();
  // Already delivered is no reason not to show it again when asked.
  if (auto claimed = alarms::ClaimRow(**db, alarms::AlarmTable(), alarmID); !claimed) return claimed.error();
  row->delivered = true;
  return row;
}

Status DeliveryCheck::MarkSent(const DueReminder& reminder) {
  auto db = OpenUser(reminder.database);
  Status marked = db ? alarms::MarkReminderSent(**db, reminder.row.reminderID) : Status(db.error());
  if (!marked)
    log_.Write(QStringLiteral("The reminder %1 of %2 was mailed but cannot be marked sent: %3")
                   .arg(reminder.row.reminderID)
                   .arg(reminder.user, marked.error().message));
  return marked;
}

void DeliveryCheck::NoteTrouble(const QString& path, const QString& text) {
  auto [known, added] = troubles_.try_emplace(path, text);
  if (!added && known->second == text) return;
  known->second = text;
  log_.Write(QStringLiteral("Skipped %1: %2").arg(path, text));
}

void DeliveryCheck::NoteRecovery(const QString& path) {
  if (troubles_.erase(path) > 0) log_.Write(QStringLiteral("Checked %1 again").arg(path));
}

void DeliveryCheck::ForgetGone(const std::vector<UserDatabase>& present, const DueWindow& window) {
  const auto gone = [&](const QString& path) {
    return std::none_of(present.begin(), present.end(), [&](const UserDatabase& u) { return u.path == path; });
  };
  std::erase_if(behindSince_, [&](const auto& entry) { return gone(entry.first); });
  std::erase_if(troubles_, [&](const auto& entry) { return gone(entry.first); });
  std::erase_if(mailLocks_, [&](const auto& entry) { return gone(entry.first); });
  // A reminder before the window can never be due again.
  std::erase_if(handedOut_, [&](const auto& entry) { return entry.second <= window.after; });
}

}  // namespace brindale::tocsin
