#pragma once
// The mail set-up: the user's address, the mail server, the test message's
// sender, the reminders' subject, the secure connection and the login.
// Save writes them into the settings row and the password into the
// desktop's keyring; "Send Test Message" sends the test message through
// the program's mail control with the boxes as they are, saving nothing.
#include "app/base/skinned_window.h"
#include "core/alarms/mail_setup.h"

class QComboBox;
class QLineEdit;

namespace brindale::mail {
class PostriderMail;
}
namespace brindale::storage {
class RecordSet;
}

namespace brindale::app {

inline const QString kMailSetupTitle = QStringLiteral("Mail/SMTP Setup");

class MailSetupWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  MailSetupWindow(const WindowContext& context, storage::RecordSet& userSettings, const QString& user,
                  mail::PostriderMail& mail);

  alarms::MailSetupForm Form() const;

 private:
  void BuildBody();
  void SaveClicked();
  void TestClicked();
  void ShowPasswordKept();

  storage::RecordSet& userSettings_;
  QString user_;
  mail::PostriderMail& mail_;
  QLineEdit* email_ = nullptr;
  QLineEdit* server_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* subject_ = nullptr;
  QComboBox* security_ = nullptr;
  QLineEdit* userName_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace brindale::app
