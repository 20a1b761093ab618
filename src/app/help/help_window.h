#pragma once
// The help menu window: the update check, the about window, and where the
// manual is (F1).
#include "app/base/skinned_window.h"
#include "core/monthview/month_view_host.h"

namespace brindale::app {

class HelpWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(const WindowContext& context, QWidget* parent = nullptr);

 signals:
  // "Check for Updates" and "About Brindale™"; the route opens them.
  void Requested(const brindale::monthview::ViewRequest& request);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace brindale::app
