#include "core/accounts/session.h"

#include <QFileInfo>

#include "core/util/file_helpers.h"
#include "platform/sound.h"

namespace brindale {

Session::Session(UserAccounts& accounts, platform::Sound& sound, const Clock& clock)
    : accounts_(accounts), sound_(sound), clock_(clock) {}

void Session::MakeUserFolders(const QString& name) {
  const InstallPaths& p = accounts_.paths();
  MakeFolder(p.UserFolder(name));
  MakeFolder(p.UserSkinsFolder(name));
  MakeFolder(p.UserCacheFolder(name));
  MakeFolder(p.PersonalFolder(name));
  for (const QString& sub : InstallPaths::PersonalSubfolders()) MakeFolder(p.PersonalFolder(name) + sub);
}

Result<Session::FirstWindow> Session::StartSession(const QString& name, const AccountFile& account) {
  const InstallPaths& p = accounts_.paths();
  sound_.PlayOnce(p.UserLoginSound(name));
  AccountFile updated = account;
  updated.lastLogin = GeneralDateTimeText(clock_.Now());
  MakeFolder(p.UserFolder(name));
  // The login still goes on when the account file cannot be rewritten.
  accounts_.WriteAccount(name, updated);
  currentUser_ = name;
  userFolder_ = p.UserFolder(name);
  userDatabasePath_ = p.UserDatabase(name);
  MakeUserFolders(name);
  if (Status opened = OpenUserDatabase(); !opened) return opened.error();
  const bool show = settings_.Field(QStringLiteral("showdayinhist")).toBool();
  const QDate shownOn = settings_.Field(QStringLiteral("currentdayinhist")).toDateTime().date();
  if (!show || shownOn == clock_.Today()) return FirstWindow::MonthView;
  return FirstWindow::TodayInHistory;
}

Status Session::OpenUserDatabase() {
  auto db = storage::Database::Open(userDatabasePath_);
  if (!db) return db.error();
  auto settings = (*db)->OpenTable(QStringLiteral("tblUserSettings"));
  if (!settings) return settings.error();
  if (!settings->IsEmpty()) {
    settings->MoveFirst();
    settings->Edit();
    settings->SetField(QStringLiteral("lastlogin"), clock_.Now());
    if (Status s = settings->Update(); !s) return s;
  }
  db_ = std::move(*db);
  settings_ = std::move(*settings);
  referenceDb_.reset();
  const QString reference = accounts_.paths().ReferenceDatabase();
  if (QFileInfo(reference).isFile()) {
    if (auto ref = storage::Database::Open(reference)) referenceDb_ = std::move(*ref);
  }
  return Status::Ok();
}

void Session::CloseUserDatabase() {
  settings_ = storage::RecordSet();
  db_.reset();
  referenceDb_.reset();
}

void Session::EndSession(bool exiting) {
  DeleteFolderTree(accounts_.paths().TempFolder());
  if (!exiting) {
    currentUser_.clear();
    userDatabasePath_.clear();
  }
}

}  // namespace brindale
