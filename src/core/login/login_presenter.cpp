/*
 * Drives the login window from the accounts store. FillUserList loads the names and selects the
 * first, and each selection reads that user's account, keeping either the account or the error
 * that kept it from being read. InfoText, Enter and DeleteRefusal answer from that kept state.
 * When the account is unreadable, Enter refuses, while DeleteRefusal leaves the password check to
 * DeleteUser. The free functions build the window's caption, labels and messages.
 */
#include "core/login/login_presenter.h"

#include "core/calendar/calendar_text.h"

namespace brindale::login {
namespace {

using Icon = UserMessage::Icon;

// Messages built here have only an Ok button.
UserMessage Tell(const char* text, Icon icon, const char* title) {
  return {QString::fromUtf8(text), icon, QString::fromUtf8(title), UserMessage::Buttons::Ok, {}};
}

}  // namespace

QString LoginCaption() { return calendar::FrameCaption(QStringLiteral("Please Log In")); }

QString QuestionLabel(const QString& question) {
  QString label = question;
  while (!label.isEmpty() && label.back().isSpace()) label.chop(1);
  return label.endsWith(u'?') ? label : label + u'?';
}

QString VersionText() { return QStringLiteral("Version ") + calendar::kVersionText; }

LoginPresenter::LoginPresenter(UserAccounts& accounts) : accounts_(accounts) {}

bool LoginPresenter::FillUserList() {
  const QStringList users = accounts_.ListUsers();
  // The old account is dropped before the list changes, so an empty list leaves no account kept.
  account_.reset();
  users_.SetTexts(users);
  if (users.isEmpty()) return false;
  Select(users.first());
  return true;
}

std::optional<QString> LoginPresenter::SelectAutoLoginUser(const QString& autoLoginName) {
  if (autoLoginName.isEmpty()) return std::nullopt;
  for (const QString& user : users()) {
    // Names match without regard to case, and the name as listed is the one returned.
    if (user.compare(autoLoginName, Qt::CaseInsensitive) != 0) continue;
    // A user whose account cannot be read is left to the window to explain.
    if (!Select(user) || !AccountReadable()) return std::nullopt;
    return user;
  }
  return std::nullopt;
}

// A row outside the list passes an empty name to Select.
bool LoginPresenter::SelectRow(int row) { return Select(users().value(row)); }

bool LoginPresenter::Select(const QString& name) {
  // A name the list cannot pick leaves the previous account and error as they were.
  if (!users_.PickText(name)) return false;
  auto read = accounts_.ReadAccount(name);
  if (read) {
    account_ = *read;
  } else {
    account_.reset();
    accountError_ = read.error();
  }
  return true;
}

QString LoginPresenter::InfoText() const {
  if (!HasSelection()) return {};
  if (!account_) return accountError_.message + QStringLiteral("  This user cannot log in.");
  if (account_->requiresPassword)
    return QStringLiteral(
        "This user requires a password to log in.  Please enter your password in the box below to continue!");
  return QStringLiteral("This user does not require a password.  Click enter to begin your session!");
}

QString LoginPresenter::LastLoginText() const {
  return QStringLiteral("Last Login:\n") + (account_ ? account_->lastLogin : QString());
}

EnterOutcome LoginPresenter::Enter(const QString& typedPassword) const {
  EnterOutcome out;
  // Without a selection, the outcome is returned as default-constructed.
  if (!HasSelection()) return out;
  if (!account_) {
    out.message = {InfoText(), Icon::Critical, QStringLiteral("Log In"), UserMessage::Buttons::Ok, {}};
    return out;
  }
  if (account_->requiresPassword) {
    if (typedPassword.isEmpty()) {
      out.message = Tell("Please enter your password to continue!", Icon::Information, "Enter Password");
      return out;
    }
    const SecretCheck check = accounts_.CheckSecret(selected(), account_->password, typedPassword);
    // MustWait yields the wait message; any other result that is not right sends the user to the
    // forgotten-password step, with the question as its label.
    if (check.result == SecretCheck::Result::MustWait) {
      out.message = WaitMessage(check.waitSeconds);
      return out;
    }
    if (!check.right()) {
      out.kind = EnterOutcome::Kind::ForgotPassword;
      out.forgotten = {selected(), QuestionLabel(account_->question)};
      return out;
    }
  }
  // An account that needs no password logs in whatever was typed.
  out.kind = EnterOutcome::Kind::LogIn;
  return out;
}

std::optional<UserMessage> LoginPresenter::DeleteRefusal(const QString& typedPassword) const {
  // An empty password is refused even when the account cannot be read.
  if (typedPassword.isEmpty())
    return Tell("You must enter your password to delete this user!", Icon::Information, "Enter Password");
  // Without a readable account file the password is checked against the
  // copy in the user's database when the user is deleted.
  if (!account_) return std::nullopt;
  const SecretCheck check = accounts_.CheckSecret(selected(), account_->password, typedPassword);
  if (check.result == SecretCheck::Result::MustWait) return WaitMessage(check.waitSeconds);
  if (!check.right()) return Tell("The password you entered was invalid!", Icon::Critical, "Invalid Password!");
  return std::nullopt;
}

UserMessage LoginPresenter::DeleteQuestion() {
  return {QStringLiteral("Are you sure you want to delete this user?  All files and settings for this user will be "
                         "deleted as well!"),
          Icon::Critical, QStringLiteral("Delete User?"), UserMessage::Buttons::YesNo, UserMessage::Answer::No};
}

std::optional<UserMessage> LoginPresenter::DeleteSelected(const QString& typedPassword) {
  const Status deleted = accounts_.DeleteUser(selected(), typedPassword);
  if (deleted) {
    // The list is reloaded after a delete, which selects the first remaining user.
    FillUserList();
    return std::nullopt;
  }
  // Only an empty-password refusal gets the information icon.
  const Icon icon = deleted.error().code == kUserDeletePasswordEmpty ? Icon::Information : Icon::Critical;
  return MessageOfError(deleted.error(), icon, QStringLiteral("Delete User"));
}

UserMessage LoginFailedMessage(const QString& name, const Error& why) {
  // The two-argument arg fills both markers in one pass, so a % sign in the name or message is not
  // taken as a marker.
  return {QStringLiteral("%1 cannot log in now: the user's database cannot be opened.  Other users can still log "
                         "in.\n\n%2")
              .arg(name, why.message),
          Icon::Critical,
          QStringLiteral("Log In Failed"),
          UserMessage::Buttons::Ok,
          {}};
}

}  // namespace brindale::login
