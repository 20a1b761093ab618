#pragma once
// The about window: the version, a few words about the suite, and a
// picture that opens the product site.
#include "app/base/skinned_window.h"

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class PictureButton;

class AboutWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  AboutWindow(const WindowContext& context, const ProgramSettings& settings, QWidget* parent = nullptr);

  PictureButton* Picture() const { return picture_; }

 private:
  const ProgramSettings& settings_;
  PictureButton* picture_ = nullptr;
};

}  // namespace brindale::app
