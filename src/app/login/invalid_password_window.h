#pragma once
// After a wrong password at login: the secret question, and the password
// shown for the right answer. Closes after either answer.
#include "app/base/skinned_window.h"
#include "core/login/login_presenter.h"

class QLineEdit;

namespace brindale::app {

class InvalidPasswordWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  InvalidPasswordWindow(const WindowContext& context, login::ForgottenPassword forgotten);

 private:
  void OkClicked();

  login::ForgottenPassword forgotten_;
  QLineEdit* answer_ = nullptr;
};

}  // namespace brindale::app
