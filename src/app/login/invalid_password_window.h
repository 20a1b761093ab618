#pragma once
// After a wrong password at login: the secret question, and for the right
// answer a new password (typed twice). Closes after either answer.
#include "app/base/skinned_window.h"
#include "core/login/login_presenter.h"

#include <QLineEdit>

namespace brindale::app {

class InvalidPasswordWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  InvalidPasswordWindow(const WindowContext& context, UserAccounts& accounts, login::ForgottenPassword forgotten);

 private:
  void OkClicked();
  QLineEdit* SecretBox(const QString& name, QLineEdit::EchoMode echo);

  UserAccounts& accounts_;
  login::ForgottenPassword forgotten_;
  QLineEdit* answer_ = nullptr;
  QLineEdit* newPassword_ = nullptr;
  QLineEdit* again_ = nullptr;
};

}  // namespace brindale::app
