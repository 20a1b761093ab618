#include "core/accounts/session.h"

#include <QFileInfo>

#include "core/accounts/user_secrets.h"
#include "core/storage/schema.h"
#include "core/upgrade/restore_at_login.h"
#include "core/upgrade/schema_steps.h"
#include "core/util/file_helpers.h"
#include "platform/sound.h"

namespace brindale {
namespace {
namespace us = storage::user_settings;
}  // namespace

Session::Session(UserAccounts& accounts, platform::Sound& sound, const Clock& clock)
    : accounts_(accounts), sound_(sound), clock_(clock) {}

void Session::MakeUserFolders(const QString& name) {
  const InstallPaths& p = accounts_.paths();
  // Each may exist already; a missing one shows when it is used.
  MakePrivateFolder(p.UserFolder(name));
  MakePrivateFolder(p.UserSkinsFolder(name));
  MakePrivateFolder(p.UserCacheFolder(name));
  MakePrivateFolder(p.PersonalFolder(name));
  for (const QString& sub : InstallPaths::PersonalSubfolders()) MakePrivateFolder(p.PersonalFolder(name) + sub);
}

Result<Session::FirstWindow> Session::StartSession(const QString& name, const AccountFile& account) {
  const InstallPaths& p = accounts_.paths();
  sound_.PlayOnce(p.UserLoginSound(name));
  AccountFile updated = account;
  updated.lastLogin = GeneralDateTimeText(clock_.Now());
  // A copy chosen in the last session goes in before anything opens the
  // database.
  restoreNotice_ = RestoreScheduledCopy(p, name, clock_.Now());
  // Opened once for the conversion and the session: the layout check and
  // any upgrade run at one open.
  auto db = brindale::OpenUserDatabase(p.UserDatabase(name));
  if (db) ConvertClearSecrets(**db, updated);
  MakePrivateFolder(p.UserFolder(name));
  lastLoginRecorded_ = accounts_.WriteAccount(name, updated);
  currentUser_ = name;
  userFolder_ = p.UserFolder(name);
  userDatabasePath_ = p.UserDatabase(name);
  MakeUserFolders(name);
  if (Status opened = UseUserDatabase(std::move(db)); !opened) return opened.error();
  backups_.Start({userDatabasePath_}, clock_.Today());
  const bool show = settings_.Field(storage::SchemaName(us::kShowDayInHistory)).toBool();
  const QDate shownOn = settings_.Field(storage::SchemaName(us::kCurrentDayInHistory)).toDateTime().date();
  if (!show || shownOn == clock_.Today()) return FirstWindow::MonthView;
  return FirstWindow::TodayInHistory;
}

void Session::ConvertClearSecrets(storage::Database& db, AccountFile& account) {
  // A user of the older program logs in with secrets stored in the clear:
  // from now on only verifiers and sealed entries are kept. When the
  // database cannot be changed now the clear text stays until a later login.
  AccountFile converted = account;
  if (brindale::ConvertClearSecrets(db, converted)) account = converted;
}

Status Session::OpenUserDatabase() { return UseUserDatabase(brindale::OpenUserDatabase(userDatabasePath_)); }

Status Session::UseUserDatabase(Result<std::shared_ptr<storage::Database>> db) {
  if (!db) return db.error();
  auto settings = (*db)->OpenTable(storage::SchemaName(us::kTable));
  if (!settings) return settings.error();
  if (!settings->IsEmpty()) {
    settings->MoveFirst();
    if (Status s = settings->Edit(); !s) return s;
    if (Status s = settings->SetField(storage::SchemaName(us::kLastLogin), clock_.Now()); !s) return s;
    if (Status s = settings->Update(); !s) return s;
  }
  db_ = std::move(*db);
  settings_ = std::move(*settings);
  referenceDb_.reset();
  const QString reference = accounts_.paths().ReferenceDatabase();
  if (QFileInfo(reference).isFile()) {
    // Read-only: the shipped file may sit in a folder the user cannot write.
    if (auto ref = storage::Database::Open(reference, storage::Database::Mode::ReadOnly))
      referenceDb_ = std::move(*ref);
  }
  return Status::Ok();
}

void Session::CloseUserDatabase() {
  settings_ = storage::RecordSet();
  db_.reset();
  referenceDb_.reset();
}

Status Session::EndSession(bool exiting) {
  if (!exiting) {
    currentUser_.clear();
    userDatabasePath_.clear();
  }
  return DeleteFolderTree(accounts_.paths().TempFolder());
}

}  // namespace brindale
