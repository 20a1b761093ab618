#pragma once
#include <QString>

namespace brindale::platform {

// Handing a file to the desktop's mail program: it opens a new message with
// the file attached, the subject and the text, and the user adds the
// recipients and sends it there.
class MailHandOver {
 public:
  virtual ~MailHandOver() = default;
  // False when no mail program could be started.
  virtual bool StartMessage(const QString& attachment, const QString& subject, const QString& body) = 0;
};

}  // namespace brindale::platform
