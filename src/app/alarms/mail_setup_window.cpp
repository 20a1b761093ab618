#include "app/alarms/mail_setup_window.h"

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

}  // namespace

MailSetupWindow::MailSetupWindow(const WindowContext& context, storage::RecordSet& userSettings,
                                 mail::PostriderMail& mail)
    : SkinnedWindow(context), userSettings_(userSettings), mail_(mail) {
  SetCaption(SuiteCaption(kMailSetupTitle));
  KeepSize();
  BuildBody();
  const alarms::MailSetupForm form = alarms::SetupFormOf(alarms::ReadMailSettings(userSettings_));
  email_->setText(form.email);
  server_->setText(form.server);
  from_->setText(form.from);
  subject_->setText(form.subject);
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
  grid->setColumnStretch(1, 1);

  auto* test =
      MakeButton(QStringLiteral("Send Test Message"), QStringLiteral("cmdTest"), this, &MailSetupWindow::TestClicked);
  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &MailSetupWindow::SaveClicked);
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

alarms::MailSetupForm MailSetupWindow::Form() const {
  return {email_->text(), server_->text(), from_->text(), subject_->text()};
}

void MailSetupWindow::SaveClicked() {
  if (Status s = alarms::SaveMailSettings(userSettings_, alarms::SettingsOf(Form())); !s) {
    TellError(*this, s.error());
    return;
  }
  mail::SetMailServer(mail_, server_->text());
  CloseSoon();
}

void MailSetupWindow::TestClicked() {
  const alarms::MailSetupForm form = Form();
  mail::SetMailServer(mail_, form.server);
  if (const auto refusal = alarms::RefuseTestMessage(form)) {
    Tell(*this, *refusal);
    return;
  }
  MailTestWindow sending(context(), mail_);
  sending.SendAndShow(alarms::TestMessageOf(form));
}

}  // namespace brindale::app
