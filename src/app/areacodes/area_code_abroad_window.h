#pragma once
// The other countries of the North American numbering plan with their area codes.
#include "app/base/skinned_window.h"
#include "core/util/text_rows.h"

namespace brindale::app {

class AreaCodeAbroadWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  explicit AreaCodeAbroadWindow(const WindowContext& context, QWidget* parent = nullptr);

 private:
  TextRows countries_;
};

}  // namespace brindale::app
