/*
 * Asks for a password in a window that stays on top of others. OK, or Enter in the box, passes the
 * typed text to unlock_. A refused attempt shows the refusal and keeps the window open. A success
 * clears the box, hands the key to accepted_ and closes the window.
 */
#include "app/login/enter_password_window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/login/password_checks.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kTextWidth = 300;
}  // namespace

EnterPasswordWindow::EnterPasswordWindow(const WindowContext& context, Unlocker unlock,
                                         std::function<void(const secrets::BookKey&)> accepted)
    : SkinnedWindow(context), unlock_(std::move(unlock)), accepted_(std::move(accepted)) {
  SetCaption(login::kEnterPasswordCaption);
  KeepSize();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* text = MakeLabel(*this, QStringLiteral("For your security, your password is required to use this feature.  "
                                               "Please enter it in the box below."));
  text->setWordWrap(true);
  text->setFixedWidth(kTextWidth);
  password_ = new QLineEdit(Body());
  password_->setObjectName(QStringLiteral("txtPassword"));
  password_->setEchoMode(QLineEdit::Password);
  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("OK"), QStringLiteral("cmdOK"), this, &EnterPasswordWindow::OkClicked);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(text);
  column->addWidget(password_);
  column->addLayout(buttons.row);
  moviebutton::ClickOnEnter(password_, buttons.accept);
  SizeToBody();
}

void EnterPasswordWindow::changeEvent(QEvent* event) {
  SkinnedWindow::changeEvent(event);
  // Each time the window becomes active, focus returns to the password box.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) password_->setFocus();
}

void EnterPasswordWindow::OkClicked() {
  const login::BookUnlock unlocked = unlock_(password_->text());
  // No key means the password was refused. The box keeps its text and gets the focus back for
  // another try.
  if (!unlocked.key) {
    Tell(*this, unlocked.refusal);
    password_->setFocus();
    return;
  }
  // The typed password is cleared before the callback runs.
  password_->clear();
  // accepted_ may be empty; the window then only closes.
  if (accepted_) accepted_(*unlocked.key);
  CloseSoon();
}

}  // namespace brindale::app
