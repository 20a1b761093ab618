/*
 * Shows a modal window that cannot be moved while the mail control sends one message, and mirrors
 * the control's log as it changes. SendAndShow records the message ID, sends, and shows the
 * window. The control's success and error signals go to Reported, which accepts only the first
 * report for that ID, tells the outcome and closes the window.
 */
#include "app/alarms/mail_test_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/alarms/mail_test.h"
#include "core/mail/postrider_mail.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kLogSize(420, 120);

}  // namespace

MailTestWindow::MailTestWindow(const WindowContext& context, mail::PostriderMail& mail)
    : SkinnedWindow(context), mail_(mail) {
  SetCaption(kMailTestCaption);
  KeepSize();
  // It stays on top, with moving and the minimise and system buttons off, so it cannot be hidden
  // or dragged while the send runs.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  Frame()->SetMoveable(false);
  Frame()->SetMinButton(false);
  Frame()->SetSystemButton(false);
  BuildBody();
  SizeToBody();
  connect(&mail_, &mail::PostriderMail::OnWorking, this, &MailTestWindow::ShowLog);
  connect(&mail_, &mail::PostriderMail::StateChanged, this, &MailTestWindow::ShowLog);
  connect(&mail_, &mail::PostriderMail::OnSuccess, this, [this](qint32 id) { Reported(id, true, {}); });
  connect(&mail_, &mail::PostriderMail::OnError, this,
          [this](qint32 id, const QString& error) { Reported(id, false, error); });
}

void MailTestWindow::BuildBody() {
  log_ = new QPlainTextEdit(Body());
  log_->setObjectName(QStringLiteral("txtLog"));
  log_->setReadOnly(true);
  log_->setMinimumSize(kLogSize);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(
      MakeLabel(*this, QStringLiteral("Sending Test Message... Please Hold"), QStringLiteral("lblStatus")));
  column->addWidget(log_, 1);
}

bool MailTestWindow::SendAndShow(const mail::MailMessage& message) {
  messageID_ = message.MessageID;
  // reported_ is cleared before sending so that a report for this send is not dropped.
  reported_ = false;
  mail_.SendMessage(message);
  ShowLog();
  ShowModal();
  return sent_;
}

void MailTestWindow::ShowLog() { log_->setPlainText(mail_.LogText()); }

void MailTestWindow::Reported(qint32 messageID, bool sent, const QString& errorText) {
  // Reports for other messages, and any second report for this one, are ignored.
  if (messageID != messageID_ || reported_) return;
  reported_ = true;
  sent_ = sent;
  ShowLog();
  // Told once the control's own signal has returned, with the log still in view.
  QTimer::singleShot(0, this, [this, sent, errorText] {
    Tell(*this, sent ? alarms::TestSent() : alarms::TestFailed(errorText));
    close();
  });
}

// Because this is left empty, the frame's close button does nothing.
void MailTestWindow::FrameCloseRequested() {
  // It goes when the control has reported; the control always does, within
  // its session limit.
}

}  // namespace brindale::app
