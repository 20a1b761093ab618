#include "core/mail/send_and_wait.h"

#include <QEventLoop>
#include <optional>

#include "core/mail/postrider_mail.h"

namespace brindale::mail {

bool SendAndWait(PostriderMail& mail, const MailMessage& message) {
  // Reports of other queued messages carry other ids and are not ours.
  std::optional<bool> accepted;
  QEventLoop loop;
  auto quitWhenDone = [&] {
    if (accepted && !mail.IsClosing()) loop.quit();
  };
  QObject::connect(&mail, &PostriderMail::OnSuccess, &loop, [&](qint32 id) {
    if (id != message.MessageID || accepted) return;
    accepted = true;
    quitWhenDone();
  });
  QObject::connect(&mail, &PostriderMail::OnError, &loop, [&](qint32 id, const QString&) {
    if (id != message.MessageID || accepted) return;
    accepted = false;
    quitWhenDone();
  });
  QObject::connect(&mail, &PostriderMail::ConnectionsClosed, &loop, quitWhenDone);
  mail.SendMessage(message);
  if (!accepted || mail.IsClosing()) loop.exec();
  return *accepted;  // the connections end with the loop
}

}  // namespace brindale::mail
