/*
 * Builds a fixed, always-on-top dialog that shows a stop picture, the question and the asking
 * page's title in bold, with Block and Allow buttons. Every way to an answer records it in the
 * PermissionPrompt first and then calls Settle: either button, the frame's close button, or the
 * timer when the prompt's CheckTime reports true. Settle emits Answered at most once, and only
 * after the prompt holds a decision. It then stops the timer and closes the window.
 */
#include "app/windbreak/popup_permission_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/windbreak/windbreak_pictures.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"

namespace brindale::app {
namespace {
constexpr int kWindowWidth = 400;
// How often the clock is read while waiting: the auto-deny lands within
// this of its 30 seconds.
constexpr int kCheckEveryMs = 250;
}  // namespace

PopupPermissionWindow::PopupPermissionWindow(const WindowContext& context, const QString& pageTitle, QWidget* parent)
    : SkinnedWindow(context, parent), prompt_(pageTitle) {
  SetCaption(QStringLiteral("Allow Popup?"));
  KeepSize();
  Frame()->SetMoveable(false);
  setWindowFlag(Qt::WindowStaysOnTopHint);

  auto* picture = new QLabel(Body());
  picture->setPixmap(StopIcon().pixmap(48, 48));
  auto* question = new QLabel(windbreak::PermissionPrompt::Question(), Body());
  question->setWordWrap(true);
  StyleText(*question);
  subject_ = new QLabel(prompt_.Subject(), Body());
  subject_->setObjectName(QStringLiteral("lblSubject"));
  subject_->setTextFormat(Qt::PlainText);  // a page's title is the page's to choose
  subject_->setWordWrap(true);
  StyleText(*subject_);
  QFont bold = subject_->font();
  bold.setBold(true);
  subject_->setFont(bold);
  block_ = MakeButton(
      QStringLiteral("Block Popup"), QStringLiteral("cmdBlock"), this,
      [this] {
        prompt_.Block();
        Settle();
      },
      ButtonLook::BuiltIn);
  allow_ = MakeButton(
      QStringLiteral("Allow Popup"), QStringLiteral("cmdAllow"), this,
      [this] {
        prompt_.Allow();
        Settle();
      },
      ButtonLook::BuiltIn);

  auto* texts = new QVBoxLayout;
  texts->addWidget(question);
  texts->addWidget(subject_);
  auto* top = new QHBoxLayout;
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(block_);
  buttons->addStretch();
  buttons->addWidget(allow_);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(12);
  column->addLayout(top);
  column->addLayout(buttons);

  autoDeny_.setInterval(kCheckEveryMs);
  connect(&autoDeny_, &QTimer::timeout, this, &PopupPermissionWindow::CheckTime);
  autoDeny_.start();
  SizeToBody(kWindowWidth);
}

// The timer only polls. The prompt judges the time itself, and Settle reads whatever result it
// holds, doing nothing while that is still Undecided.
void PopupPermissionWindow::CheckTime() {
  if (prompt_.CheckTime()) Settle();
}

// Blocking before Settle means Settle finds a decision to report, so closing through the frame
// answers like a press of Block would.
void PopupPermissionWindow::FrameCloseRequested() {
  prompt_.Block();
  Settle();
}

void PopupPermissionWindow::Settle() {
  // told_ keeps Answered to one emission even if a button and the timer both get here. An
  // Undecided result returns early and leaves the timer running.
  if (told_ || prompt_.result() == windbreak::PermissionPrompt::Result::Undecided) return;
  told_ = true;
  autoDeny_.stop();
  emit Answered(prompt_.result() == windbreak::PermissionPrompt::Result::Allow);
  CloseSoon();
}

}  // namespace brindale::app
