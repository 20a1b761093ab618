#include "core/mail/send_and_wait.h"

#include <QEventLoop>
#include <optional>

#include "core/mail/postrider_mail.h"

namespace brindale::mail {

bool SendAndWait(PostriderMail& mail, const MailMessage& message) {
  // Reports of other queued messages carry other ids and are not ours.
  std::optional<bool> accepted;
  QEventLoop loop;
  QObject::connect(&mail, &PostriderMail::OnSuccess, &loop, [&](qint32 id) {
    if (id != message.MessageID || accepted) return;
    accepted = true;
    loop.quit();
  });
  QObject::connect(&mail, &PostriderMail::OnError, &loop, [&](qint32 id, const QString&) {
    if (id != message.MessageID || accepted) return;
    accepted = false;
    loop.quit();
  });
  mail.SendMessage(message);
  if (!accepted) loop.exec();
  return *accepted;  // the connections end with the loop
}

}  // namespace brindale::mail
