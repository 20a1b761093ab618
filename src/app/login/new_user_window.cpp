/*
 * Builds the new-user form: four length-capped fields, the require-password check box and a button
 * row, all in one grid. On save, the typed values go to login::AddUser. Its outcome decides what
 * happens next: it may write back a trimmed name, close the window on success, or show a message
 * and move focus to the field it names. Enter in any of the four fields presses the accept button.
 */
#include "app/login/new_user_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/login/new_user_form.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr int kFieldWidth = 220;
}  // namespace

NewUserWindow::NewUserWindow(const WindowContext& context, UserAccounts& accounts)
    : SkinnedWindow(context), accounts_(accounts) {
  SetCaption(login::kNewUserCaption);
  KeepSize();
  BuildBody();
  SizeToBody();
}

// The field is only created here as a child of the body; BuildBody places it in the grid.
// maxLength stops typing past the limit.
QLineEdit* NewUserWindow::AddField(const QString& objectName, int maxLength) {
  auto* field = new QLineEdit(Body());
  field->setObjectName(objectName);
  field->setMaxLength(maxLength);
  field->setMinimumWidth(kFieldWidth);
  return field;
}

void NewUserWindow::BuildBody() {
  auto label = [this](const QString& text) { return MakeLabel(*this, text); };
  name_ = AddField(QStringLiteral("txtUser"), login::kMaxUserName);
  password_ = AddField(QStringLiteral("txtPassword"), login::kMaxPassword);
  password_->setEchoMode(QLineEdit::Password);
  question_ = AddField(QStringLiteral("txtQuestion"), login::kMaxQuestion);
  answer_ = AddField(QStringLiteral("txtAnswer"), login::kMaxAnswer);
  require_ = MakeCheckBox(*this, QStringLiteral("Require Password to Log In"), QStringLiteral("chkRequire"));
  // Ticking or unticking the box moves the focus to the password field.
  connect(require_, &QCheckBox::clicked, password_, [this] { password_->setFocus(); });

  auto* note = label(QStringLiteral("Please choose a unique User Name and Password for this User. "));
  note->setWordWrap(true);
  auto* grid = new QGridLayout(Body());
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->setVerticalSpacing(6);
  int row = 0;
  // Column 0 holds the labels, column 1 the fields and column 2 the notes. The rows run note 0,
  // name 1, check box 2, password 3, question 4 and answer 5.
  grid->addWidget(note, row++, 0, 1, 3);
  grid->addWidget(label(QStringLiteral("User Name:")), row, 0);
  grid->addWidget(name_, row++, 1);
  grid->addWidget(require_, row++, 1, 1, 2);
  grid->addWidget(label(QStringLiteral("Secret Password: ")), row, 0);
  grid->addWidget(password_, row, 1);
  grid->addWidget(label(QStringLiteral("(case sensitive)")), row++, 2);
  grid->addWidget(label(QStringLiteral("Secret Question:")), row, 0);
  grid->addWidget(question_, row++, 1, 1, 2);
  grid->addWidget(label(QStringLiteral("Secret Answer: ")), row, 0);
  grid->addWidget(answer_, row, 1);
  grid->addWidget(label(QStringLiteral("(case sensitive)")), row++, 2);

  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("Add User"), QStringLiteral("cmdSave"), this, &NewUserWindow::SaveClicked);
  // After the answer row, row is 6, so the buttons span all three columns below it.
  grid->addLayout(buttons.row, row, 0, 1, 3);
  for (QLineEdit* box : {name_, password_, question_, answer_}) moviebutton::ClickOnEnter(box, buttons.accept);
}

void NewUserWindow::SaveClicked() {
  const login::AddUserOutcome out = login::AddUser(
      accounts_, {name_->text(), password_->text(), question_->text(), answer_->text(), require_->isChecked()});
  // The trimmed name is written back even when the add fails, so the box shows the name that was
  // checked.
  if (out.trimmedName) name_->setText(*out.trimmedName);
  if (out.added) {
    CloseSoon();
    return;
  }
  // A failure may come without a message; the focus still moves if a field is named.
  if (out.message) Tell(*this, *out.message);
  switch (out.focus) {
    case login::NewUserField::Name:
      name_->setFocus();
      break;
    case login::NewUserField::Password:
      password_->setFocus();
      break;
    case login::NewUserField::Question:
      question_->setFocus();
      break;
    case login::NewUserField::Answer:
      answer_->setFocus();
      break;
    case login::NewUserField::None:
      break;
  }
}

}  // namespace brindale::app
