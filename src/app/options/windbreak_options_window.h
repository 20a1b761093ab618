#pragma once
// The popup stopper's window: whether it starts with the computer.
#include "app/base/skinned_window.h"
#include "core/options/user_options.h"

class QCheckBox;

namespace brindale::app {

class WindbreakOptionsWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  WindbreakOptionsWindow(const WindowContext& context, options::OptionsSetup setup, QWidget* parent = nullptr);

 private:
  void SaveClicked();

  options::OptionsSetup setup_;
  QCheckBox* enabled_ = nullptr;
};

}  // namespace brindale::app
