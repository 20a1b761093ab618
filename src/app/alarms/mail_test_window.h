#pragma once
// "Sending SMTP Test Message...": shown while the mail control sends the
// mail set-up's test message, with the control's log as it grows. It has no
// buttons and cannot be moved or closed by hand; the control's outcome is
// told over it, then it closes.
#include "app/base/skinned_window.h"
#include "core/mail/mail_message.h"

class QPlainTextEdit;

namespace brindale::mail {
class PostriderMail;
}

namespace brindale::app {

inline const QString kMailTestCaption = QStringLiteral("Sending SMTP Test Message...");

class MailTestWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  MailTestWindow(const WindowContext& context, mail::PostriderMail& mail);

  // Sends the message, shows the window until the control has reported on
  // it and the user was told; true when the server accepted it.
  bool SendAndShow(const mail::MailMessage& message);

 protected:
  void FrameCloseRequested() override;

 private:
  void BuildBody();
  void ShowLog();
  void Reported(qint32 messageID, bool sent, const QString& errorText);

  mail::PostriderMail& mail_;
  qint32 messageID_ = 0;
  bool reported_ = false;
  bool sent_ = false;
  QPlainTextEdit* log_ = nullptr;
};

}  // namespace brindale::app
