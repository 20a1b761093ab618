#include "core/accounts/user_accounts.h"

#include <QDir>
#include <QFile>

#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {
constexpr int kMaxName = 25;
constexpr int kMaxPassword = 25;
constexpr int kMaxQuestion = 50;
constexpr int kMaxAnswer = 50;

Error Refusal(int code, const char* text, const char* title) {
  return MakeError(code, QString::fromUtf8(text), QString::fromUtf8(title));
}

}  // namespace

QByteArray AccountFileKey(const ProgramSettings& settings) {
  return settings.Text(QLatin1String(settings_keys::kAccountKey), QLatin1String(settings_keys::kDefaultAccountKey))
      .toLatin1();
}

UserAccounts::UserAccounts(InstallPaths paths, QByteArray accountKey, const Clock& clock)
    : paths_(std::move(paths)), key_(std::move(accountKey)), clock_(clock) {}

QStringList UserAccounts::ListUsers() const {
  QDir users(paths_.UsersFolder());
  QStringList names;
  const auto files = users.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden,
                                     QDir::Name | QDir::IgnoreCase);
  for (const QString& file : files) names << file.left(file.size() - 4);
  return names;
}

QString UserAccounts::FindUser(const QString& name) const {
  for (const QString& user : ListUsers())
    if (user.compare(name, Qt::CaseInsensitive) == 0) return user;
  return {};
}

Status UserAccounts::ValidateUserName(const QString& name) {
  bool bad = name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\');
  for (const QChar c : name) bad = bad || c.category() == QChar::Other_Control || c.isNull();
  if (bad)
    return Refusal(kUserNameInvalid,
                   "Sorry, a username cannot begin with \".\" or contain \"/\", \"\\\" or control characters, "
                   "please choose another!",
                   "Invalid User Name");
  return Status::Ok();
}

Status UserAccounts::CheckNewUser(const NewUser& u) const {
  const QString name = u.name.trimmed();
  if (name.isEmpty()) return Refusal(kUserNameEmpty, "Please enter a username to continue...", "Enter User Name");
  if (u.password.isEmpty())
    return Refusal(kUserPasswordEmpty,
                   "For security reasions, a password is required to access the Vaultrix feature even if it's not "
                   "required to log in.  Please specify a password for your account.",
                   "Enter Password");
  if (u.question.trimmed().isEmpty())
    return Refusal(kUserQuestionEmpty, "Please enter a question in case you forget your password!",
                   "Enter Secret Question");
  if (u.answer.isEmpty())
    return Refusal(kUserAnswerEmpty, "Please enter the answer to your secret question!", "Enter Secret Answer");
  if (name.size() > kMaxName || u.password.size() > kMaxPassword || u.question.size() > kMaxQuestion ||
      u.answer.size() > kMaxAnswer)
    return Refusal(kUserTextTooLong,
                   "User names and passwords can be at most 25 characters long, questions and answers at most 50.",
                   "Too Long");
  if (Status valid = ValidateUserName(name); !valid) return valid;
  if (!FindUser(name).isEmpty())
    return Refusal(kUserNameTaken, "Sorry, that username is already taken, please choose another!",
                   "User Name in Use");
  return Status::Ok();
}

Status UserAccounts::CreateUser(const NewUser& user) {
  if (Status ok = CheckNewUser(user); !ok) return ok;
  const QString name = user.name.trimmed();
  if (!QFileInfo(paths_.TemplateDatabase()).isFile())
    return MakeError(kUserTemplateMissing, QStringLiteral("The user database template \"%1\" is missing.")
                                               .arg(paths_.TemplateDatabase()));
  QDir().mkpath(paths_.UsersFolder());
  Status made = MakeUserFiles(name, user);
  if (!made) {
    storage::RemoveDatabaseFiles(paths_.UserDatabase(name));
    DeleteFolderTree(paths_.UserFolder(name));
  }
  return made;
}

Status UserAccounts::MakeUserFiles(const QString& name, const NewUser& user) {
  auto failed = [&](const QString& why) { return MakeError(kUserCreateFailed, why, QStringLiteral("Create New User")); };
  // Copy under a temporary name so a half-made user never appears in the list.
  const QString dbPath = paths_.UserDatabase(name);
  const QString partial = dbPath + QStringLiteral(".new");
  QFile::remove(partial);
  if (!QFile::copy(paths_.TemplateDatabase(), partial))
    return failed(QStringLiteral("The user database \"%1\" cannot be made.").arg(dbPath));
  QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
  MakeFolder(paths_.UserFolder(name));
  MakeFolder(paths_.UserSoundsFolder(name));
  CopyFileOver(paths_.TodayInHistory(), paths_.UserTodayInHistory(name));
  CopyFileOver(paths_.LoginSound(), paths_.UserLoginSound(name));
  CopyFileOver(paths_.LogoutSound(), paths_.UserLogoutSound(name));
  {
    auto db = storage::Database::Open(partial);
    if (!db) return failed(db.error().message);
    auto settings = (*db)->OpenTable(QStringLiteral("tblUserSettings"));
    if (!settings) return failed(settings.error().message);
    settings->AddNew();
    settings->SetField(QStringLiteral("Password"), user.password);
    settings->SetField(QStringLiteral("requirepassword"), user.requirePassword);
    settings->SetField(QStringLiteral("Question"), user.question);
    settings->SetField(QStringLiteral("Answer"), user.answer);
    settings->SetField(QStringLiteral("lastlogin"), clock_.Now());
    settings->SetField(QStringLiteral("showdayinhist"), true);
    settings->SetField(QStringLiteral("savewallpaper"), false);
    settings->SetField(QStringLiteral("wallpaperwarning"), false);
    settings->SetField(QStringLiteral("currentdayinhist"), QDate(1980, 1, 1));
    settings->SetField(QStringLiteral("skin"), QStringLiteral("default"));
    if (Status s = settings->Update(); !s) return failed(s.error().message);
    // Fold the write-ahead log back so the file is whole before it is renamed.
    (*db)->ExecuteScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
  }
  QFile::remove(partial + QStringLiteral("-wal"));
  QFile::remove(partial + QStringLiteral("-shm"));
  AccountFile account{user.requirePassword, user.password, GeneralDateTimeText(clock_.Now()), user.question,
                      user.answer};
  if (Status s = WriteAccount(name, account); !s) {
    QFile::remove(partial);
    return failed(s.error().message);
  }
  if (!QFile::rename(partial, dbPath)) {
    QFile::remove(partial);
    return failed(QStringLiteral("The user database \"%1\" cannot be made.").arg(dbPath));
  }
  return Status::Ok();
}

Result<AccountFile> UserAccounts::ReadAccount(const QString& name) const {
  return ReadAccountFile(paths_.AccountFile(name), key_);
}

Status UserAccounts::WriteAccount(const QString& name, const AccountFile& account) const {
  return WriteAccountFile(paths_.AccountFile(name), account, key_);
}

Result<QString> UserAccounts::StoredPassword(const QString& name) const {
  if (auto account = ReadAccount(name)) return account->password;
  // A lost or damaged account file still leaves the copy in the settings record.
  auto db = storage::Database::Open(paths_.UserDatabase(name));
  if (!db) return db.error();
  auto password = (*db)->Scalar(QStringLiteral("SELECT Password FROM tblUserSettings LIMIT 1"));
  if (!password) return password.error();
  return password->toString();
}

Status UserAccounts::DeleteUser(const QString& name, const QString& password) {
  const QString user = FindUser(name);
  if (user.isEmpty() || ValidateUserName(user).ok() == false)
    return MakeError(kUserUnknown, QStringLiteral("There is no user named \"%1\".").arg(name), QStringLiteral("Delete User"));
  if (password.isEmpty())
    return Refusal(kUserDeletePasswordEmpty, "You must enter your password to delete this user!", "Enter Password");
  auto stored = StoredPassword(user);
  if (!stored || *stored != password)
    return Refusal(kUserDeletePasswordWrong, "The password you entered was invalid!", "Invalid Password!");
  storage::RemoveDatabaseFiles(paths_.UserDatabase(user));
  DeleteFolderTree(paths_.UserFolder(user));
  return Status::Ok();
}

}  // namespace brindale
