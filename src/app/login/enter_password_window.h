#pragma once
// The password asked before the password book opens, whether or not the
// user's login asks for it. Stays above every window.
#include <functional>

#include "app/base/skinned_window.h"

class QLineEdit;

namespace brindale {
namespace storage {
class RecordSet;
}
}  // namespace brindale

namespace brindale::app {

class EnterPasswordWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // `settings` is the user's open settings record; `accepted` runs once the
  // right password was given, before the window closes.
  EnterPasswordWindow(const WindowContext& context, const storage::RecordSet& settings, std::function<void()> accepted);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void OkClicked();

  const storage::RecordSet& settings_;
  std::function<void()> accepted_;
  QLineEdit* password_ = nullptr;
};

}  // namespace brindale::app
