/*
 * Edits the user's mail settings and sends a test message with them. The constructor reads the
 * stored settings into a form and copies that form into the boxes; Form reads the boxes back. Save
 * checks the form, writes it through SaveMailSetup with the secrets service, then hands the mail
 * control the account without a password. The test button checks the form, builds an account from
 * it and shows MailTestWindow over the control.
 */
#include "app/alarms/mail_setup_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/alarms/mail_test_window.h"
#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/mail/mail_server.h"
#include "core/mail/postrider_mail.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kWindowWidth = 520;

const QString kAddressNote = QStringLiteral(
    "Brindale will use the Email Address that you specify above as the default for Email Reminders, as well as the "
    "from address.");
const QString kSmtpNote = QStringLiteral(
    "Brindale™ uses SMTP to send out E-mail reminders.  In order for this function to work, please enter your SMTP "
    "information below.  If you're not sure what your SMTP server is you can call your Internet Provider.");

// The choices in the order of MailSecurity.
const QStringList kSecurityChoices{QStringLiteral("None"), QStringLiteral("STARTTLS"), QStringLiteral("TLS")};

}  // namespace

MailSetupWindow::MailSetupWindow(const WindowContext& context, storage::RecordSet& userSettings, const QString& user,
                                 mail::PostriderMail& mail)
    : SkinnedWindow(context), userSettings_(userSettings), user_(user), mail_(mail) {
  SetCaption(SuiteCaption(kMailSetupTitle));
  KeepSize();
  BuildBody();
  const alarms::MailSetupForm form = alarms::SetupFormOf(alarms::ReadMailSettings(userSettings_));
  email_->setText(form.email);
  server_->setText(form.server);
  from_->setText(form.from);
  subject_->setText(form.subject);
  // The combo's index is the MailSecurity value cast to int; this holds only while
  // kSecurityChoices keeps the enum's order, and Form casts back the same way.
  security_->setCurrentIndex(static_cast<int>(form.security));
  userName_->setText(form.userName);
  // The password hint depends on the user name box, so it is set only after that box has been
  // filled.
  ShowPasswordKept();
  SizeToBody(kWindowWidth);
}

void MailSetupWindow::BuildBody() {
  auto box = [this](const QString& name, const QString& example) {
    auto* made = new QLineEdit(Body());
    made->setObjectName(name);
    made->setPlaceholderText(example);
    return made;
  };
  email_ = box(QStringLiteral("txtEmail"), alarms::kExampleAddress);
  server_ = box(QStringLiteral("txtServer"), alarms::kExampleServer);
  from_ = box(QStringLiteral("txtFrom"), alarms::kExampleAddress);
  subject_ = box(QStringLiteral("txtSubject"), {});
  userName_ = box(QStringLiteral("txtUserName"), QStringLiteral("only if your provider asks you to log in"));
  password_ = box(QStringLiteral("txtPassword"), {});
  password_->setEchoMode(QLineEdit::Password);
  // The hint is switched on or off as a user name is typed or cleared.
  connect(userName_, &QLineEdit::textChanged, this, &MailSetupWindow::ShowPasswordKept);
  security_ = new QComboBox(Body());
  security_->setObjectName(QStringLiteral("cmbSecurity"));
  security_->addItems(kSecurityChoices);
  auto note = [this](const QString& text) {
    QLabel* label = MakeLabel(*this, text);
    label->setWordWrap(true);
    return label;
  };
  auto* heading = new QLabel(QStringLiteral("SMTP Setup:"), Body());
  heading->setObjectName(QStringLiteral("lblSmtpHeading"));
  StyleHeading(*heading);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel(*this, QStringLiteral("SMTP Server:")), 0, 0);
  grid->addWidget(server_, 0, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("From Address:")), 1, 0);
  grid->addWidget(from_, 1, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Mail Subject:")), 2, 0);
  grid->addWidget(subject_, 2, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Use secure connection:")), 3, 0);
  grid->addWidget(security_, 3, 1, Qt::AlignLeft);
  grid->addWidget(MakeLabel(*this, QStringLiteral("User Name:")), 4, 0);
  grid->addWidget(userName_, 4, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Password:")), 5, 0);
  grid->addWidget(password_, 5, 1);
  grid->setColumnStretch(1, 1);

  auto* test =
      MakeButton(QStringLiteral("Send Test Message"), QStringLiteral("cmdTest"), this, &MailSetupWindow::TestClicked);
  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &MailSetupWindow::SaveClicked);
  // Inserted at position 0, the test button sits to the left of the row's own buttons.
  buttons.row->insertWidget(0, test);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(MakeLabel(*this, QStringLiteral("Your Email Address:")));
  column->addWidget(email_);
  column->addWidget(note(kAddressNote));
  column->addSpacing(6);
  column->addWidget(heading);
  column->addWidget(note(kSmtpNote));
  column->addLayout(grid);
  column->addLayout(buttons.row);
}

// An empty password box with a user name keeps the password the keyring holds.
void MailSetupWindow::ShowPasswordKept() {
  // Example: a user name of "  " trims to empty and gives no hint, while "ann" shows the keyring
  // hint.
  password_->setPlaceholderText(userName_->text().trimmed().isEmpty() ? QString()
                                                                      : QStringLiteral("as kept in your keyring"));
}

alarms::MailSetupForm MailSetupWindow::Form() const {
  return {email_->text(),
          server_->text(),
          from_->text(),
          subject_->text(),
          static_cast<mail::MailSecurity>(security_->currentIndex()),
          userName_->text(),
          password_->text()};
}

void MailSetupWindow::SaveClicked() {
  const alarms::MailSetupForm form = Form();
  // A refusal ends the click with its message, and nothing is written.
  if (const auto refusal = alarms::RefuseSave(form)) {
    Tell(*this, *refusal);
    return;
  }
  // On failure the error is shown, the window stays open, and the mail control is not touched.
  if (Status s = alarms::SaveMailSetup(userSettings_, context().services.secrets, user_, form); !s) {
    TellError(*this, s.error());
    return;
  }
  // The password stays with the keyring; the control learns it for its next test.
  mail::SetMailAccount(mail_, alarms::SettingsOf(form).Account({}));
  CloseSoon();
}

void MailSetupWindow::TestClicked() {
  const alarms::MailSetupForm form = Form();
  // The test uses its own refusal check, separate from the save check, and saves nothing.
  if (const auto refusal = alarms::RefuseTestMessage(form)) {
    Tell(*this, *refusal);
    return;
  }
  // AccountOf is handed the secrets service and the user alongside the form; if it fails, the
  // error is shown and nothing is sent.
  const auto account = alarms::AccountOf(form, context().services.secrets, user_);
  if (!account) {
    TellError(*this, account.error());
    return;
  }
  // The control is given this account before sending, so the test uses the boxes as they are even
  // though nothing is saved; the account stays with the control afterwards.
  mail::SetMailAccount(mail_, *account);
  // The window is modal and lives only for this click; SendAndShow returns once the outcome has
  // been told.
  MailTestWindow sending(context(), mail_);
  sending.SendAndShow(alarms::TestMessageOf(form));
}

}  // namespace brindale::app
