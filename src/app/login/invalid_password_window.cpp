#include "app/login/invalid_password_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/session/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/login/password_checks.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kTextWidth = 360;
}  // namespace

InvalidPasswordWindow::InvalidPasswordWindow(const WindowContext& context, login::ForgottenPassword forgotten)
    : SkinnedWindow(context), forgotten_(std::move(forgotten)) {
  SetCaption(login::kInvalidPasswordCaption);
  auto label = [this](const QString& text, const QString& name = {}) {
    auto* l = new QLabel(text, Body());
    l->setObjectName(name);
    StyleText(*l);
    return l;
  };
  auto* intro = label(QStringLiteral("You have entered an invalid password.  If you forgot your password, you may "
                                     "answer the secret question below, or click Cancel to try your password again."));
  intro->setWordWrap(true);
  intro->setFixedWidth(kTextWidth);
  auto* question = label(forgotten_.questionLabel, QStringLiteral("lblQuestion"));
  question->setWordWrap(true);
  answer_ = new QLineEdit(Body());
  answer_->setObjectName(QStringLiteral("txtAnswer"));
  auto* ok = MakeButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  auto* cancel = MakeButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* grid = new QGridLayout(Body());
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(intro, 0, 0, 1, 3);
  grid->addWidget(question, 1, 0, 1, 3);
  grid->addWidget(label(QStringLiteral("Password Answer:")), 2, 0);
  grid->addWidget(answer_, 2, 1);
  grid->addWidget(label(QStringLiteral("(case sensitive)")), 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 3, 0, 1, 3);
  moviebutton::ClickOnEnter(answer_, ok);
  connect(ok, &moviebutton::MovieButton::clicked, this, &InvalidPasswordWindow::OkClicked);
  connect(cancel, &moviebutton::MovieButton::clicked, this, &SkinnedWindow::CloseSoon);
  SizeToBody();
}

void InvalidPasswordWindow::OkClicked() {
  Tell(*this, login::SecretAnswerMessage(answer_->text(), forgotten_.correctAnswer, forgotten_.password));
  CloseSoon();
}

}  // namespace brindale::app
