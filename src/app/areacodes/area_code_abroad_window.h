#pragma once
// The other countries of the North American numbering plan with their area codes.
#include "app/base/skinned_window.h"

namespace brindale::app {

class AreaCodeAbroadWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  explicit AreaCodeAbroadWindow(const WindowContext& context, QWidget* parent = nullptr);
};

}  // namespace brindale::app
