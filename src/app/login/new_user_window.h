#pragma once
// The new-user window: name, whether login asks the password, password,
// secret question and answer. "Add User" makes the user (or says why not)
// and closes; the new user is not logged in.
#include "app/base/skinned_window.h"
#include "core/accounts/user_accounts.h"

class QCheckBox;
class QLineEdit;

namespace brindale::app {

class NewUserWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  NewUserWindow(const WindowContext& context, UserAccounts& accounts);

 private:
  void BuildBody();
  void SaveClicked();
  QLineEdit* AddField(const QString& objectName, int maxLength);

  UserAccounts& accounts_;
  QLineEdit* name_ = nullptr;
  QCheckBox* require_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* question_ = nullptr;
  QLineEdit* answer_ = nullptr;
};

}  // namespace brindale::app
