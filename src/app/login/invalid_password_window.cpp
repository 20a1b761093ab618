/*
 * Offers a password reset after a wrong password. It shows the secret question from forgotten_ and
 * collects the answer and the new password twice. OK passes all of them, with the user and the
 * accounts, to login::ResetForgottenPassword. The outcome's message is shown every time, and the
 * window closes only when the outcome says so, so a wrong answer or a mismatch leaves the boxes
 * filled for another try.
 */
#include "app/login/invalid_password_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/login/password_checks.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kTextWidth = 360;
constexpr int kMaxSecret = 50;
}  // namespace

InvalidPasswordWindow::InvalidPasswordWindow(const WindowContext& context, UserAccounts& accounts,
                                             login::ForgottenPassword forgotten)
    : SkinnedWindow(context), accounts_(accounts), forgotten_(std::move(forgotten)) {
  SetCaption(login::kInvalidPasswordCaption);
  KeepSize();
  auto* intro = MakeLabel(*this, QStringLiteral("You have entered an invalid password.  If you forgot your password, "
                                                "you may answer the secret question below, or click Cancel to try "
                                                "your password again."));
  intro->setWordWrap(true);
  intro->setFixedWidth(kTextWidth);
  auto* question = MakeLabel(*this, forgotten_.questionLabel, QStringLiteral("lblQuestion"));
  question->setWordWrap(true);
  // The answer is shown as typed, while the two new-password boxes hide their text.
  answer_ = SecretBox(QStringLiteral("txtAnswer"), QLineEdit::Normal);
  newPassword_ = SecretBox(QStringLiteral("txtNewPassword"), QLineEdit::Password);
  again_ = SecretBox(QStringLiteral("txtAgain"), QLineEdit::Password);
  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("OK"), QStringLiteral("cmdOK"), this, &InvalidPasswordWindow::OkClicked);

  auto* grid = new QGridLayout(Body());
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(intro, 0, 0, 1, 3);
  grid->addWidget(question, 1, 0, 1, 3);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Password Answer:")), 2, 0);
  grid->addWidget(answer_, 2, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("(case sensitive)")), 2, 2);
  grid->addWidget(MakeLabel(*this, QStringLiteral("New Password:")), 3, 0);
  grid->addWidget(newPassword_, 3, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("New Password Again:")), 4, 0);
  grid->addWidget(again_, 4, 1);
  grid->addLayout(buttons.row, 5, 0, 1, 3);
  // Enter in any of the three boxes clicks OK.
  for (QLineEdit* box : {answer_, newPassword_, again_}) moviebutton::ClickOnEnter(box, buttons.accept);
  SizeToBody();
}

QLineEdit* InvalidPasswordWindow::SecretBox(const QString& name, QLineEdit::EchoMode echo) {
  auto* box = new QLineEdit(Body());
  box->setObjectName(name);
  box->setEchoMode(echo);
  // Each box accepts at most 50 characters.
  box->setMaxLength(kMaxSecret);
  return box;
}

void InvalidPasswordWindow::OkClicked() {
  const login::ResetOutcome outcome =
      login::ResetForgottenPassword(accounts_, forgotten_.user, answer_->text(), newPassword_->text(), again_->text());
  Tell(*this, outcome.message);
  if (outcome.closesWindow) CloseSoon();
}

}  // namespace brindale::app
