#pragma once
// A recording mail hand-over: remembers every message it was asked to
// start and starts nothing.
#include <QString>
#include <vector>

#include "platform/mail_hand_over.h"

namespace brindale::test {

class FakeMailHandOver final : public platform::MailHandOver {
 public:
  struct Message {
    QString attachment;
    QString subject;
    QString body;
  };
  bool StartMessage(const QString& attachment, const QString& subject, const QString& body) override {
    messages.push_back({attachment, subject, body});
    return starts;
  }
  std::vector<Message> messages;
  bool starts = true;
};

}  // namespace brindale::test
