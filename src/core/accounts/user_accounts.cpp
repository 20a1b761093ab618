/*
 * Manages the install's users on disk. A user exists while a .dat file of that name is listed in
 * the users folder, beside a folder that holds the enciphered account file, the sounds and copies
 * of install files. Creating and deleting a user happen under the accounts lock, and the name is
 * looked up again once the lock is held. Creation builds the database under a hidden temporary
 * name, records each path it makes in made, and renames the database into the list last. Password
 * checks go through tries_, which can refuse with a wait.
 */
#include "core/upgrade/schema_steps.h"
#include "core/accounts/user_accounts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include "core/accounts/accounts_lock.h"
#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "core/storage/schema.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {
// Limits are counted in QString units. They are checked on the trimmed name, but on the password,
// question and answer exactly as typed.
constexpr int kMaxName = 25;
constexpr int kMaxPassword = 25;
constexpr int kMaxQuestion = 50;
constexpr int kMaxAnswer = 50;

Error Refusal(int code, const char* text, const char* title) {
  return MakeError(code, QString::fromUtf8(text), QString::fromUtf8(title));
}

const QString kCreateTitle = QStringLiteral("Create New User");
const QString kDeleteTitle = QStringLiteral("Delete User");
const QString kResetTitle = QStringLiteral("Password Unlocked...");

// Turns the try counter's wait into an error under kUserMustWait, carrying the wait message's own
// text and title.
Error WaitError(int seconds) {
  const UserMessage wait = WaitMessage(seconds);
  return MakeError(kUserMustWait, wait.text, wait.title);
}

Error CreateFailed(const QString& why) { return MakeError(kUserCreateFailed, why, kCreateTitle); }
Error DeleteFailed(const QString& why) { return MakeError(kUserDeleteFailed, why, kDeleteTitle); }

// The account file keeps one text a line.
bool HasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

// Hidden names for files on their way in or out: no user name begins with
// ".", and "*.dat" never lists them.
QString HiddenName(const InstallPaths& paths, const QString& user, const char* what) {
  // With user "bob" and what "XXXXXX.new", the result is the users folder path followed directly
  // by ".bob.XXXXXX.new".
  return paths.UsersFolder() + u'.' + user + u'.' + QLatin1String(what);
}

}  // namespace

// The key comes from the program settings under kAccountKey, or kDefaultAccountKey when unset, and
// is used as Latin-1 bytes for RC4.
QByteArray AccountFileKey(const ProgramSettings& settings) {
  return settings.Text(QLatin1String(settings_keys::kAccountKey), QLatin1String(settings_keys::kDefaultAccountKey))
      .toLatin1();
}

// tries_ is given paths_, the member, because paths has already been moved from; this relies on
// paths_ being initialised before tries_.
UserAccounts::UserAccounts(InstallPaths paths, QByteArray accountKey, const Clock& clock)
    : paths_(std::move(paths)), key_(std::move(accountKey)), clock_(clock), tries_(paths_, clock) {}

// Lists file names matching *.dat, hidden ones included, with the four characters of ".dat" cut
// off and sorted ignoring case; for example "Bob.dat" lists as "Bob".
QStringList UserAccounts::ListUsers() const {
  QDir users(paths_.UsersFolder());
  QStringList names;
  const auto files =
      users.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  for (const QString& file : files) names << file.left(file.size() - 4);
  return names;
}

// Returns the name as it is stored on disk, so "BOB" finds "Bob"; the result is empty when no user
// matches. Each call lists the folder afresh.
QString UserAccounts::FindUser(const QString& name) const {
  for (const QString& user : ListUsers())
    if (user.compare(name, Qt::CaseInsensitive) == 0) return user;
  return {};
}

// Refuses a name that starts with ".", which hidden files in transit use, or that contains a path
// separator, a control character or a null character. Emptiness and length are checked by
// CheckNewUser.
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

// Checks run in a fixed order and the first failure is returned: missing name, password, question
// or answer, then lengths, then the name's characters, then line breaks. The question must hold
// more than spaces, but a password or answer made only of spaces passes.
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
  if (HasLineBreak(u.password) || HasLineBreak(u.question) || HasLineBreak(u.answer))
    return Refusal(kUserTextInvalid, "A password, question or answer cannot hold a line break.", "Create New User");
  return Status::Ok();
}

Status UserAccounts::CreateUser(const NewUser& user) {
  if (Status ok = CheckNewUser(user); !ok) return ok;
  const QString name = user.name.trimmed();
  // The template is checked before any folder is made or any lock is taken, so a broken install
  // changes nothing on disk.
  if (!QFileInfo(paths_.TemplateDatabase()).isFile())
    return MakeError(kUserTemplateMissing,
                     QStringLiteral("The user database template \"%1\" is missing.").arg(paths_.TemplateDatabase()));
  // The lock file lives in the users folder, so that folder must exist before LockAccounts is
  // called; if it already exists, the folder is left as it is.
  QDir().mkpath(paths_.UsersFolder());
  auto lock = LockAccounts(paths_, kUserCreateFailed, kCreateTitle);
  if (!lock) return lock.error();
  // Checked under the lock: no other process can add "Bob" beside "bob" now.
  if (!FindUser(name).isEmpty())
    return Refusal(kUserNameTaken, "Sorry, that username is already taken, please choose another!", "User Name in Use");
  // Not listed as a user, yet something has the database's name: a folder,
  // a link to nothing, a special file. It is not ours to replace.
  if (const QString db = paths_.UserDatabase(name); QFileInfo(db).exists() || QFileInfo(db).isSymLink())
    return CreateFailed(QStringLiteral("The user \"%1\" cannot be added: \"%2\" is in the way and is no user's "
                                       "database. Move it away, then add the user again.")
                            .arg(name, db));
  // made gathers each path that MakeUserFiles creates, and Keep is reached only when every step
  // has succeeded.
  MadePaths made;
  if (Status s = MakeUserFiles(name, user, made); !s) return s;
  made.Keep();
  return Status::Ok();
}

// A folder made by this call goes into made; a folder that already existed is not added, so it is
// never counted as this attempt's own.
Status UserAccounts::MakeUserFolder(const QString& folder, MadePaths& made) const {
  if (MakePrivateFolder(folder)) {
    made.Add(folder);
    return Status::Ok();
  }
  // A folder an earlier user of that name left behind is used as it is.
  if (!QFileInfo(folder).isDir()) return CreateFailed(QStringLiteral("The folder \"%1\" cannot be made.").arg(folder));
  return Status::Ok();
}

Result<QString> UserAccounts::CopyTemplate(const QString& name, MadePaths& made) const {
  const auto failed = [&] {
    return CreateFailed(QStringLiteral("The user database \"%1\" cannot be made.").arg(paths_.UserDatabase(name)));
  };
  // A name of this attempt's own: another process adding the same name
  // never writes into it, and this one never removes the other's.
  QTemporaryFile partial(HiddenName(paths_, name, "XXXXXX.new"));
  // The temporary file must outlive this object, because its path is returned and later renamed
  // into place.
  partial.setAutoRemove(false);
  if (!partial.open()) return failed();
  // The companion files that DatabaseFiles names for this path are recorded too, before any bytes
  // are written.
  made.Add(storage::DatabaseFiles(partial.fileName()));
  QFile source(paths_.TemplateDatabase());
  if (!source.open(QIODevice::ReadOnly)) return failed();
  const QByteArray bytes = source.readAll();
  // The whole template goes in one write; a short write or a failed flush counts as failure.
  if (partial.write(bytes) != bytes.size() || !partial.flush()) return failed();
  return partial.fileName();
}

Status UserAccounts::CopyInstallFiles(const QString& name, MadePaths& made) const {
  const std::pair<QString, QString> copies[] = {{paths_.TodayInHistory(), paths_.UserTodayInHistory(name)},
                                                {paths_.LoginSound(), paths_.UserLoginSound(name)},
                                                {paths_.LogoutSound(), paths_.UserLogoutSound(name)}};
  for (const auto& [from, to] : copies) {
    if (!QFileInfo::exists(from)) continue;  // an install without it plays no sound, shows no history
    // A target that already exists is overwritten but not added to made, so made lists only the
    // files this attempt created.
    if (!QFileInfo::exists(to)) made.Add(to);
    if (!CopyFileOver(from, to)) return CreateFailed(QStringLiteral("\"%1\" cannot be copied.").arg(to));
  }
  return Status::Ok();
}

// Runs its steps in order: template copy, folders, install files, secrets and settings record in
// the temporary database, journal cleanup, account file, and finally the rename into the list.
Status UserAccounts::MakeUserFiles(const QString& name, const NewUser& user, MadePaths& made) const {
  const QString dbPath = paths_.UserDatabase(name);
  // The database is renamed into the list last, so a half-made user never
  // appears in it.
  auto partial = CopyTemplate(name, made);
  if (!partial) return partial.error();
  if (Status s = MakeUserFolder(paths_.UserFolder(name), made); !s) return s;
  if (Status s = MakeUserFolder(paths_.UserSoundsFolder(name), made); !s) return s;
  if (Status s = CopyInstallFiles(name, made); !s) return s;
  // Neither secret is stored as typed: both files get the same verifiers.
  auto secrets = MakeNewSecrets(user.password, user.answer);
  if (!secrets) return CreateFailed(secrets.error().message);
  if (Status s = AddSettingsRecord(*partial, user, *secrets); !s) return s;
  // The log was folded back in; what SQLite left beside the file goes.
  for (const QString& journal : storage::DatabaseFiles(*partial).mid(1))
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
      return CreateFailed(QStringLiteral("\"%1\" cannot be deleted.").arg(journal));

  // The account file stores the two verifiers, not the typed password and answer; lastLogin is the
  // current time as text.
  const AccountFile account{user.requirePassword, secrets->passwordVerifier, GeneralDateTimeText(clock_.Now()),
                            user.question, secrets->answerVerifier};
  // The account file is recorded only when it is new, so one a namesake left behind is not counted
  // as this attempt's own.
  if (!QFileInfo::exists(paths_.AccountFile(name))) made.Add(paths_.AccountFile(name));
  if (Status s = WriteAccount(name, account); !s) return CreateFailed(s.error().message);
  // Journals a deleted namesake may have left would be read into the new file.
  if (Status s = storage::RemoveDatabaseFiles(dbPath); !s) return CreateFailed(s.error().message);
  // This rename is the step that makes the user appear in ListUsers.
  if (!QFile::rename(*partial, dbPath))
    return CreateFailed(QStringLiteral("The user database \"%1\" cannot be made.").arg(dbPath));
  return Status::Ok();
}

// Adds the one settings row with its starting values. The last day shown in history is set to 1
// January 1980, and Session shows Today in History whenever that date is not today, so the first
// login shows it.
Status UserAccounts::AddSettingsRecord(const QString& database, const NewUser& user, const NewSecrets& secrets) const {
  namespace us = storage::user_settings;
  auto db = storage::Database::Open(database);
  if (!db) return CreateFailed(db.error().message);
  auto settings = (*db)->OpenTable(storage::SchemaName(us::kTable));
  if (!settings) return CreateFailed(settings.error().message);
  const std::pair<const char*, QVariant> fields[] = {
      {us::kPassword, secrets.passwordVerifier},
      {us::kRequirePassword, user.requirePassword},
      {us::kQuestion, user.question},
      {us::kAnswer, secrets.answerVerifier},
      {us::kPasswordKey, secrets.passwordKey},
      {us::kAnswerKey, secrets.answerKey},
      {us::kLastLogin, clock_.Now()},
      {us::kShowDayInHistory, true},
      {us::kSaveWallpaper, false},
      {us::kWallpaperWarning, false},
      {us::kCurrentDayInHistory, QDate(1980, 1, 1)},
      {us::kSkin, QStringLiteral("default")},
  };
  if (Status s = settings->AddNew(); !s) return CreateFailed(s.error().message);
  for (const auto& [column, value] : fields)
    if (Status s = settings->SetField(storage::SchemaName(column), value); !s) return CreateFailed(s.error().message);
  if (Status s = settings->Update(); !s) return CreateFailed(s.error().message);
  // Fold the write-ahead log back so the file is whole before it is renamed.
  if (Status s = (*db)->ExecuteScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")); !s)
    return CreateFailed(s.error().message);
  return Status::Ok();
}

Result<AccountFile> UserAccounts::ReadAccount(const QString& name) const {
  return ReadAccountFile(paths_.AccountFile(name), key_);
}

Status UserAccounts::WriteAccount(const QString& name, const AccountFile& account) const {
  return WriteAccountFile(paths_.AccountFile(name), account, key_);
}

// When the account file cannot be read or parsed, the password column of the settings record is
// used instead, with the database opened read-only. The stored value is returned for CheckSecret
// to compare.
Result<QString> UserAccounts::StoredPassword(const QString& name) const {
  if (auto account = ReadAccount(name)) return account->password;
  // A lost or damaged account file still leaves the copy in the settings record.
  auto db = storage::Database::Open(paths_.UserDatabase(name), storage::Database::Mode::ReadOnly);
  if (!db) return db.error();
  auto password = (*db)->Scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" LIMIT 1")
                                    .arg(storage::SchemaName(storage::user_settings::kPassword),
                                         storage::SchemaName(storage::user_settings::kTable)));
  if (!password) return password.error();
  return password->toString();
}

// The first lookup and the empty-password check run before the lock, so those refusals come
// without waiting; the lookup is repeated once the lock is held.
Status UserAccounts::DeleteUser(const QString& name, const QString& password) {
  auto unknown = [&] {
    return MakeError(kUserUnknown, QStringLiteral("There is no user named \"%1\".").arg(name), kDeleteTitle);
  };
  // A listed name that fails ValidateUserName is treated as unknown.
  if (FindUser(name).isEmpty() || !ValidateUserName(name)) return unknown();
  if (password.isEmpty())
    return Refusal(kUserDeletePasswordEmpty, "You must enter your password to delete this user!", "Enter Password");
  auto lock = LockAccounts(paths_, kUserDeleteFailed, kDeleteTitle);
  if (!lock) return lock.error();
  // Looked up again under the lock: the list may have changed meanwhile.
  const QString user = FindUser(name);
  if (user.isEmpty() || !ValidateUserName(user)) return unknown();
  if (Status s = CheckPassword(user, password); !s) return s;
  // The files removed are those of the name as stored, user, not the name as typed.
  return RemoveUserFiles(user);
}

// A stored password that cannot be read is reported with the same text as a wrong one; a MustWait
// result reports the wait instead.
Status UserAccounts::CheckPassword(const QString& name, const QString& password) const {
  auto stored = StoredPassword(name);
  if (!stored) return Refusal(kUserDeletePasswordWrong, "The password you entered was invalid!", "Invalid Password!");
  const SecretCheck check = CheckSecret(name, *stored, password);
  if (check.result == SecretCheck::Result::MustWait) return WaitError(check.waitSeconds);
  if (!check.right())
    return Refusal(kUserDeletePasswordWrong, "The password you entered was invalid!", "Invalid Password!");
  return Status::Ok();
}

SecretCheck UserAccounts::CheckSecret(const QString& user, const QString& stored, const QString& typed) const {
  return brindale::CheckSecret(tries_, user, stored, typed);
}

// The new password is checked in order: empty, the two entries differ, longer than kMaxPassword,
// then line breaks.
Status UserAccounts::CheckNewPassword(const QString& password, const QString& again) const {
  if (password.isEmpty())
    return Refusal(kUserNewPasswordEmpty, "Please enter a new password for your account.", "Enter Password");
  if (password != again)
    return Refusal(kUserNewPasswordMismatch, "The two new passwords differ.  Please type the same password twice.",
                   "Enter Password");
  if (password.size() > kMaxPassword)
    return Refusal(kUserTextTooLong, "Passwords can be at most 25 characters long.", "Too Long");
  if (HasLineBreak(password))
    return Refusal(kUserTextInvalid, "A password cannot hold a line break.", "Enter Password");
  return Status::Ok();
}

// The wait is checked before anything else, so a user who must wait gets the wait even with a bad
// new password. The new password is checked before the lock, and the answer after it.
Status UserAccounts::ResetPassword(const QString& name, const QString& answer, const QString& newPassword,
                                   const QString& again) {
  const QString user = FindUser(name);
  if (user.isEmpty() || !ValidateUserName(user))
    return MakeError(kUserUnknown, QStringLiteral("There is no user named \"%1\".").arg(name), kResetTitle);
  if (const int wait = tries_.SecondsToWait(user); wait > 0) return WaitError(wait);
  if (Status s = CheckNewPassword(newPassword, again); !s) return s;
  auto lock = LockAccounts(paths_, kUserResetFailed, kResetTitle);
  if (!lock) return lock.error();
  auto account = ReadAccount(user);
  if (!account) return MakeError(kUserResetFailed, account.error().message, kResetTitle);
  // The typed answer is checked against the answer field of the account file, which is compared
  // through CheckSecret and the try counter.
  const SecretCheck check = CheckSecret(user, account->answer, answer);
  if (check.result == SecretCheck::Result::MustWait) return WaitError(check.waitSeconds);
  if (!check.right()) return Refusal(kUserAnswerWrong, "Incorrect answer...", "Incorrect...");
  auto db = OpenUserDatabase(paths_.UserDatabase(user));
  if (!db) return MakeError(kUserResetFailed, db.error().message, kResetTitle);
  // A user who never logged in since the older program still has clear text.
  if (auto converted = ConvertClearSecrets(**db, *account); !converted)
    return MakeError(kUserResetFailed, converted.error().message, kResetTitle);
  // The database is changed first; the verifier it returns then replaces the account file's
  // password, so both files hold the same one.
  auto verifier = brindale::ResetPassword(**db, answer, newPassword);
  if (!verifier) return MakeError(kUserResetFailed, verifier.error().message, kResetTitle);
  account->password = *verifier;
  if (Status s = WriteAccount(user, *account); !s) return MakeError(kUserResetFailed, s.error().message, kResetTitle);
  return Status::Ok();
}

// Renames the database to a hidden, random name first, so the user leaves the list in one step. If
// removing the folder then fails, the database is renamed back and the user still exists. Once the
// folder is gone, the database files under both names are removed.
Status UserAccounts::RemoveUserFiles(const QString& user) const {
  const QString dbPath = paths_.UserDatabase(user);
  // Out of the list first, in one step that can be undone.
  const QString leaving = HiddenName(paths_, user, "") + QString::number(QRandomGenerator::global()->generate(), 16) +
                          QStringLiteral(".deleting");
  if (!QFile::rename(dbPath, leaving))
    return DeleteFailed(QStringLiteral("The user \"%1\" was not deleted: \"%2\" cannot be removed.").arg(user, dbPath));
  if (Status s = RemoveUserFolder(user); !s) {
    if (!QFile::rename(leaving, dbPath))
      return DeleteFailed(QStringLiteral("The user \"%1\" was deleted only in part: %2 Its database is \"%3\".")
                              .arg(user, s.error().message, leaving));
    return DeleteFailed(QStringLiteral("The user \"%1\" was not deleted: %2").arg(user, s.error().message));
  }
  // QFile::rename moved only the main file, so files beside dbPath stay under the old name until
  // this pass removes them.
  for (const QString& database : {leaving, dbPath})
    if (Status s = storage::RemoveDatabaseFiles(database); !s)
      return DeleteFailed(QStringLiteral("The user \"%1\" was deleted, but %2").arg(user, s.error().message));
  return Status::Ok();
}

Status UserAccounts::RemoveUserFolder(const QString& user) const {
  QString folder = paths_.UserFolder(user);
  // The last character of UserFolder is chopped off so that QFileInfo looks at the folder entry
  // itself and can tell whether it is a link.
  folder.chop(1);
  const QFileInfo info(folder);
  // A link in place of the folder goes as a link; its target is not ours.
  if (info.isSymLink() || !info.isDir()) return DeleteFolderTree(folder);
  // The account file goes last: until then the user can still log in and
  // be deleted again.
  const QString account = paths_.AccountFile(user);
  const auto entries =
      QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // Entries go one by one and the first failure stops the loop; the account file is skipped here
  // and goes with the folder at the end.
  for (const QFileInfo& entry : entries)
    if (entry.filePath() != account)
      if (Status s = DeleteFolderTree(entry.filePath()); !s) return s;
  return DeleteFolderTree(folder);
}

}  // namespace brindale
