#pragma once
#include "platform/mail_hand_over.h"

namespace brindale::platform {

// The desktop's own way to start a message with an attachment:
// "xdg-email --attach FILE --subject ... --body ...".
class XdgMailHandOver final : public MailHandOver {
 public:
  bool StartMessage(const QString& attachment, const QString& subject, const QString& body) override;
};

}  // namespace brindale::platform
