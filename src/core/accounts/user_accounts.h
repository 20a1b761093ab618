#pragma once
// The users of one install: a user exists exactly when users/NAME.dat
// exists. Creating and deleting users with the refusals the login and
// new-user windows show (message text and title in the Error). Both hold
// the accounts lock, so other processes see a user whole or not at all.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/accounts/account_file.h"
#include "core/accounts/user_secrets.h"
#include "core/accounts/wrong_tries.h"
#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/util/clock.h"
#include "core/util/date_text.h"
#include "core/util/made_paths.h"
#include "core/util/result.h"

namespace brindale {

struct NewUser {
  QString name;
  QString password;
  QString question;
  QString answer;
  bool requirePassword = false;
};

enum UserError {
  kUserNameEmpty = 10,
  kUserPasswordEmpty,
  kUserQuestionEmpty,
  kUserAnswerEmpty,
  kUserNameInvalid,
  kUserNameTaken,
  kUserTextTooLong,
  kUserTemplateMissing,
  kUserCreateFailed,
  kUserDeletePasswordEmpty,
  kUserDeletePasswordWrong,
  kUserUnknown,
  kUserTextInvalid,
  kUserDeleteFailed,
  kUserMustWait,
  kUserAnswerWrong,
  kUserNewPasswordEmpty,
  kUserNewPasswordMismatch,
  kUserResetFailed,
};

class UserAccounts {
 public:
  UserAccounts(InstallPaths paths, QByteArray accountKey, const Clock& clock = ProgramClock());

  // Names in file-list order (sorted by name, letter case ignored).
  QStringList ListUsers() const;
  // The list's spelling of `name`, compared without case, or empty.
  QString FindUser(const QString& name) const;

  // A user name becomes a file and folder name under users/.
  static Status ValidateUserName(const QString& name);

  // Makes the database, folders, sound and history copies, the settings
  // record and the account file. Nothing is left behind when it fails.
  Status CreateUser(const NewUser& user);
  // Deletes the database and the user folder once the password matches
  // (and the user need not wait after wrong tries).
  // When a removal fails the user stays, account file and database intact;
  // links in the user's folder are removed, never followed.
  Status DeleteUser(const QString& name, const QString& password);

  // The forgotten-password path: after the right secret answer the user's
  // password becomes `newPassword` (given twice), in the account file and
  // the database, and the password book's key is wrapped under it.
  Status ResetPassword(const QString& name, const QString& answer, const QString& newPassword, const QString& again);

  // The user's own password, asked again before a step that cannot be
  // taken back; refused when wrong, slowed down after wrong tries.
  Status CheckPassword(const QString& name, const QString& password) const;

  // A password or answer typed for `user`, against what is stored, slowed
  // down after wrong tries.
  SecretCheck CheckSecret(const QString& user, const QString& stored, const QString& typed) const;

  Result<AccountFile> ReadAccount(const QString& name) const;
  Status WriteAccount(const QString& name, const AccountFile& account) const;

  const InstallPaths& paths() const { return paths_; }

 private:
  Status CheckNewUser(const NewUser& user) const;
  Status MakeUserFiles(const QString& name, const NewUser& user, MadePaths& made) const;
  Result<QString> CopyTemplate(const QString& name, MadePaths& made) const;
  Status CopyInstallFiles(const QString& name, MadePaths& made) const;
  Status MakeUserFolder(const QString& folder, MadePaths& made) const;
  Status AddSettingsRecord(const QString& database, const NewUser& user, const NewSecrets& secrets) const;
  Status CheckNewPassword(const QString& password, const QString& again) const;
  Result<QString> StoredPassword(const QString& name) const;
  Status RemoveUserFiles(const QString& user) const;
  Status RemoveUserFolder(const QString& user) const;

  InstallPaths paths_;
  QByteArray key_;
  const Clock& clock_;
  WrongTries tries_;
};

// The key the account files are enciphered with: the "AccountKey" setting,
// as the bytes of its characters (Latin-1, as the files always were).
QByteArray AccountFileKey(const ProgramSettings& settings);

}  // namespace brindale
