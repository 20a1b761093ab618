#pragma once
// A user's login session: who is logged in, where their files are, their
// open database and settings record. Windows call these; they show nothing.
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "core/accounts/account_file.h"
#include "core/accounts/user_accounts.h"
#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "core/upgrade/background_backups.h"
#include "core/util/clock.h"
#include "core/util/user_message.h"

namespace brindale {
namespace platform {
class Sound;
}

class Session {
 public:
  enum class FirstWindow { MonthView, TodayInHistory };

  Session(UserAccounts& accounts, platform::Sound& sound, const Clock& clock = ProgramClock());

  // The session set-up after a successful login with the account as the
  // login window holds it: login sound, account file rewritten with this
  // login's time, folders, database. Tells which window comes first. The
  // login goes on when the account file cannot be rewritten; then
  // LastLoginRecorded() tells why. Secrets still in the clear (files of the
  // older program) are converted first.
  Result<FirstWindow> StartSession(const QString& name, const AccountFile& account);
  const Status& LastLoginRecorded() const { return lastLoginRecorded_; }
  // What became of a restore the user chose in the last session, told once.
  std::optional<UserMessage> TakeRestoreNotice() { return std::exchange(restoreNotice_, std::nullopt); }
  // The day's copy of the database, taken off the window thread.
  BackgroundBackups& backups() { return backups_; }

  // Opens the database at UserDatabasePath() with its settings record set
  // (and sets lastlogin), and the reference database when the install has one.
  Status OpenUserDatabase();
  void CloseUserDatabase();
  // Log out (false) or exit (true): the scratch folder goes; log out also
  // forgets the user. The user is forgotten even when the folder stays.
  Status EndSession(bool exiting);

  const QString& CurrentUser() const { return currentUser_; }
  const QString& UserFolder() const { return userFolder_; }
  const QString& UserDatabasePath() const { return userDatabasePath_; }
  void SetUserDatabasePath(const QString& path) { userDatabasePath_ = path; }
  std::shared_ptr<storage::Database> database() const { return db_; }
  std::shared_ptr<storage::Database> referenceDatabase() const { return referenceDb_; }
  storage::RecordSet& settings() { return settings_; }

 private:
  void MakeUserFolders(const QString& name);
  void ConvertClearSecrets(storage::Database& db, AccountFile& account);
  Status UseUserDatabase(Result<std::shared_ptr<storage::Database>> db);

  UserAccounts& accounts_;
  platform::Sound& sound_;
  const Clock& clock_;
  QString currentUser_;
  QString userFolder_;
  QString userDatabasePath_;
  Status lastLoginRecorded_;
  std::shared_ptr<storage::Database> db_;
  std::shared_ptr<storage::Database> referenceDb_;
  storage::RecordSet settings_;
  std::optional<UserMessage> restoreNotice_;
  // Last: a copy still being taken is waited for before the rest goes.
  BackgroundBackups backups_;
};

}  // namespace brindale
