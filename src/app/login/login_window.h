#pragma once
// The login window: the users on the left with Add and Delete, the chosen
// user's pane on the right (the time, the last login, what to do, the
// password box and Enter). The rules are the LoginPresenter's; the
// session set-up is handed in.
#include <functional>

#include "app/base/skinned_window.h"
#include "core/login/login_presenter.h"

class QLabel;
class QLineEdit;
class QListView;
class QTimer;

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class LoginWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // Sets the session up for the user; an error keeps the window open.
  using LogIn = std::function<Status(const QString& name, const AccountFile& account)>;

  LoginWindow(const WindowContext& context, UserAccounts& accounts, const ProgramSettings& settings, LogIn logIn);

  // Fills the list and, on the program's first load of the window, logs
  // the user the "AutoLoginName" setting names in without showing the
  // window. Otherwise shows it. True when it was shown.
  bool Load(bool firstLoad);

  const login::LoginPresenter& presenter() const { return presenter_; }

 private:
  void BuildBody();
  void FillUserList();
  void ShowSelected();
  void FocusInput();
  void UserClicked(int row);
  void EnterClicked();
  void AddClicked();
  void DeleteClicked();
  void SetButtonsVisible(bool visible);
  // Starts the session; false (and told why) when it could not be set up.
  bool StartSession();
  void ApplyWidth(int width);
  void ShowNow();
  void OpenWebSite();
  void RemoveScratchFolder();

  UserAccounts& accounts_;
  const ProgramSettings& settings_;
  LogIn logIn_;
  login::LoginPresenter presenter_;

  QListView* users_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* version_ = nullptr;
  QWidget* pane_ = nullptr;  // the right-hand pane
  QLabel* now_ = nullptr;
  QLabel* last_ = nullptr;
  QLabel* info_ = nullptr;
  QLineEdit* password_ = nullptr;
  QWidget* add_ = nullptr;
  QWidget* delete_ = nullptr;
  QWidget* enter_ = nullptr;
  QTimer* nowTimer_ = nullptr;
};

}  // namespace brindale::app
