#pragma once
// PopupPermissionWindow: asks whether one popup may open, naming the page
// that asked for it. It stays above every other window and cannot be
// moved; nobody answering within 30 seconds blocks the popup.
#include <QTimer>

#include "app/base/skinned_window.h"
#include "core/windbreak/permission_prompt.h"

class QLabel;

namespace brindale::app {

class PopupPermissionWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  PopupPermissionWindow(const WindowContext& context, const QString& pageTitle, QWidget* parent = nullptr);

  windbreak::PermissionPrompt::Result Result() const { return prompt_.result(); }

  QLabel* SubjectLabel() const { return subject_; }
  moviebutton::MovieButton* BlockButton() const { return block_; }
  moviebutton::MovieButton* AllowButton() const { return allow_; }

 signals:
  // Once, with the answer: by a button or by the time running out.
  void Answered(bool allow);

 protected:
  // The frame's close button asks nothing: it blocks, as the time would.
  void FrameCloseRequested() override;

 private:
  void CheckTime();
  void Settle();

  windbreak::PermissionPrompt prompt_;
  QLabel* subject_ = nullptr;
  moviebutton::MovieButton* block_ = nullptr;
  moviebutton::MovieButton* allow_ = nullptr;
  QTimer autoDeny_;
  bool told_ = false;
};

}  // namespace brindale::app
