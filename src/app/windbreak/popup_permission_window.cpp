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
  lblSubject_ = new QLabel(prompt_.Subject(), Body());
  lblSubject_->setObjectName(QStringLiteral("lblSubject"));
  lblSubject_->setTextFormat(Qt::PlainText);  // a page's title is the page's to choose
  lblSubject_->setWordWrap(true);
  StyleText(*lblSubject_);
  QFont bold = lblSubject_->font();
  bold.setBold(true);
  lblSubject_->setFont(bold);
  cmdBlock_ = MakeButton(QStringLiteral("Block Popup"), ButtonLook::BuiltIn);
  cmdBlock_->setObjectName(QStringLiteral("cmdBlock"));
  cmdAllow_ = MakeButton(QStringLiteral("Allow Popup"), ButtonLook::BuiltIn);
  cmdAllow_->setObjectName(QStringLiteral("cmdAllow"));

  auto* texts = new QVBoxLayout;
  texts->addWidget(question);
  texts->addWidget(lblSubject_);
  auto* top = new QHBoxLayout;
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdBlock_);
  buttons->addStretch();
  buttons->addWidget(cmdAllow_);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(12);
  column->addLayout(top);
  column->addLayout(buttons);

  using moviebutton::MovieButton;
  connect(cmdAllow_, &MovieButton::FSCommand, this, [this] {
    prompt_.Allow();
    Settle();
  });
  connect(cmdBlock_, &MovieButton::FSCommand, this, [this] {
    prompt_.Block();
    Settle();
  });
  autoDeny_.setInterval(kCheckEveryMs);
  connect(&autoDeny_, &QTimer::timeout, this, &PopupPermissionWindow::CheckTime);
  autoDeny_.start();
  SizeToBody(kWindowWidth);
}

void PopupPermissionWindow::CheckTime() {
  if (prompt_.CheckTime()) Settle();
}

void PopupPermissionWindow::FrameCloseRequested() {
  prompt_.Block();
  Settle();
}

void PopupPermissionWindow::Settle() {
  if (told_ || prompt_.result() == windbreak::PermissionPrompt::Result::Undecided) return;
  told_ = true;
  autoDeny_.stop();
  emit Answered(prompt_.result() == windbreak::PermissionPrompt::Result::Allow);
  CloseSoon();
}

}  // namespace brindale::app
