#pragma once
// The rules of the login window: who is listed, who logs in without the
// window, what the selected user's pane says, and what Enter and Delete
// refuse. The window shows what this returns and turns clicks into calls.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/accounts/account_file.h"
#include "core/accounts/user_accounts.h"
#include "core/util/result.h"
#include "core/util/text_rows.h"
#include "core/util/user_message.h"

namespace brindale::login {

// The login window's frame caption, "Please Log In -- Brindale™ v 2.5".
QString LoginCaption();
// "Version 2.5".
QString VersionText();

// The window's width in pixels: with users, the right-hand pane (date, last
// login, password, Enter) shows; without, only the list and its buttons.
inline constexpr int kWidthWithUsers = 580;     // 8700 twips
inline constexpr int kWidthWithoutUsers = 354;  // 5310 twips

// What the forgotten-password window is handed after a wrong password.
// Nothing can show the password (only its verifier is kept): the right
// answer lets the user choose a new one.
struct ForgottenPassword {
  QString user;
  QString questionLabel;  // QuestionLabel of the stored question
};

// The secret question as the window asks it: with a "?" after it unless it
// ends with one already ("Pet" and "Pet?" both show "Pet?").
QString QuestionLabel(const QString& question);

struct EnterOutcome {
  enum class Kind { Refused, ForgotPassword, LogIn };
  Kind kind = Kind::Refused;
  UserMessage message;          // Refused
  ForgottenPassword forgotten;  // ForgotPassword
};

class LoginPresenter {
 public:
  explicit LoginPresenter(UserAccounts& accounts);

  // Reads the users again and selects the first; false when there are none.
  bool FillUserList();
  QStringList users() const { return users_.texts(); }
  // The list the window shows: the users in order, the selected one picked.
  TextRows& userRows() { return users_; }
  int WindowWidth() const { return users_.rowCount() == 0 ? kWidthWithoutUsers : kWidthWithUsers; }

  // The user named by the "AutoLoginName" setting, in the list's spelling
  // (compared without case), selected and with the account read; nothing
  // when no such user is listed or the account cannot be read.
  std::optional<QString> SelectAutoLoginUser(const QString& autoLoginName);

  // Reads the user's account file for the pane. False when the name is
  // not listed.
  bool Select(const QString& name);
  // The user on `row` of the list, as Select; false off the list.
  bool SelectRow(int row);
  bool HasSelection() const { return users_.picked() >= 0; }
  QString selected() const { return users_.PickedText(); }
  // Where the selected user is listed; -1 with none.
  int SelectedRow() const { return users_.picked(); }
  // Read and understood; when false the user cannot log in from here.
  bool AccountReadable() const { return account_.has_value(); }
  const AccountFile& account() const { return *account_; }

  bool RequiresPassword() const { return account_ && account_->requiresPassword; }
  QString InfoText() const;
  // "Last Login:", a line break, and the time the account file holds.
  QString LastLoginText() const;

  // After a refusal the window puts the focus back in the password box.
  // Wrong passwords slow the next tries down.
  EnterOutcome Enter(const QString& typedPassword) const;

  // Delete asks for the password even of a user who logs in without one.
  std::optional<UserMessage> DeleteRefusal(const QString& typedPassword) const;
  static UserMessage DeleteQuestion();
  // Deletes the selected user's database and folder (the password checked
  // again), then reads the list afresh. The message tells why not.
  std::optional<UserMessage> DeleteSelected(const QString& typedPassword);

 private:
  UserAccounts& accounts_;
  TextRows users_;
  std::optional<AccountFile> account_;
  Error accountError_;
};

// The message for a login whose session could not be set up (the user's
// database missing, damaged or in use); the login window stays open.
UserMessage LoginFailedMessage(const QString& name, const Error& why);

}  // namespace brindale::login
