#pragma once
// The password asked before the password book opens, whether or not the
// user's login asks for it. Stays above every window.
#include <functional>

#include "app/base/skinned_window.h"
#include "core/login/password_checks.h"

class QLineEdit;

namespace brindale::app {

class EnterPasswordWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // Checks a typed password and gives the book's key when it is right.
  using Unlocker = std::function<login::BookUnlock(const QString& typed)>;
  // `accepted` runs with the book's key once the right password was given,
  // before the window closes.
  EnterPasswordWindow(const WindowContext& context, Unlocker unlock,
                      std::function<void(const secrets::BookKey&)> accepted);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void OkClicked();

  Unlocker unlock_;
  std::function<void(const secrets::BookKey&)> accepted_;
  QLineEdit* password_ = nullptr;
};

}  // namespace brindale::app
