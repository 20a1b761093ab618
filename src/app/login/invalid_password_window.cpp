#include "app/login/invalid_password_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/login/dialog_parts.h"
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
  KeepSize();
  auto* intro = MakeLabel(*this, QStringLiteral("You have entered an invalid password.  If you forgot your password, "
                                                "you may answer the secret question below, or click Cancel to try "
                                                "your password again."));
  intro->setWordWrap(true);
  intro->setFixedWidth(kTextWidth);
  auto* question = MakeLabel(*this, forgotten_.questionLabel, QStringLiteral("lblQuestion"));
  question->setWordWrap(true);
  answer_ = new QLineEdit(Body());
  answer_->setObjectName(QStringLiteral("txtAnswer"));
  const ButtonRow buttons = MakeButtonRow(*this, QStringLiteral("OK"), QStringLiteral("cmdOK"));

  auto* grid = new QGridLayout(Body());
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(intro, 0, 0, 1, 3);
  grid->addWidget(question, 1, 0, 1, 3);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Password Answer:")), 2, 0);
  grid->addWidget(answer_, 2, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("(case sensitive)")), 2, 2);
  grid->addLayout(buttons.row, 3, 0, 1, 3);
  moviebutton::ClickOnEnter(answer_, buttons.accept);
  connect(buttons.accept, &moviebutton::MovieButton::clicked, this, &InvalidPasswordWindow::OkClicked);
  SizeToBody();
}

void InvalidPasswordWindow::OkClicked() {
  Tell(*this, login::SecretAnswerMessage(answer_->text(), forgotten_.correctAnswer, forgotten_.password));
  CloseSoon();
}

}  // namespace brindale::app
