#include "app/login/enter_password_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/session/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/login/password_checks.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kTextWidth = 300;
}  // namespace

EnterPasswordWindow::EnterPasswordWindow(const WindowContext& context, const storage::RecordSet& settings,
                                         std::function<void()> accepted)
    : SkinnedWindow(context), settings_(settings), accepted_(std::move(accepted)) {
  SetCaption(login::kEnterPasswordCaption);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* text = new QLabel(
      QStringLiteral("For your security, your password is required to use this feature.  Please enter it in the box "
                     "below."),
      Body());
  StyleText(*text);
  text->setWordWrap(true);
  text->setFixedWidth(kTextWidth);
  password_ = new QLineEdit(Body());
  password_->setObjectName(QStringLiteral("txtPassword"));
  password_->setEchoMode(QLineEdit::Password);
  auto* ok = MakeButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  auto* cancel = MakeButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* grid = new QGridLayout(Body());
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(text, 0, 0, 1, 3);
  grid->addWidget(password_, 1, 0, 1, 3);
  grid->addWidget(ok, 2, 1);
  grid->addWidget(cancel, 2, 2);
  grid->setColumnStretch(0, 1);
  moviebutton::ClickOnEnter(password_, ok);
  connect(ok, &moviebutton::MovieButton::clicked, this, &EnterPasswordWindow::OkClicked);
  connect(cancel, &moviebutton::MovieButton::clicked, this, &SkinnedWindow::CloseSoon);
  SizeToBody();
}

void EnterPasswordWindow::changeEvent(QEvent* event) {
  SkinnedWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) password_->setFocus();
}

void EnterPasswordWindow::OkClicked() {
  if (const auto refusal = login::PasswordBookRefusal(settings_, password_->text())) {
    Tell(*this, *refusal);
    password_->setFocus();
    return;
  }
  if (accepted_) accepted_();
  CloseSoon();
}

}  // namespace brindale::app
