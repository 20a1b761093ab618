#include "core/mail/mail_server.h"

#include "core/mail/postrider_mail.h"

namespace brindale::mail {

MailServer ParseMailServer(const QString& written, quint16 defaultPort) {
  const QString text = written.trimmed();
  MailServer server{text, defaultPort};
  qsizetype colon = text.lastIndexOf(u':');
  if (text.startsWith(u'[')) {
    const qsizetype close = text.indexOf(u']');
    if (close < 0) return server;
    server.host = text.mid(1, close - 1);
    colon = close + 1 < text.size() && text.at(close + 1) == u':' ? close + 1 : -1;
  } else if (colon < 0 || text.indexOf(u':') != colon) {
    return server;  // no port, or a bare IPv6 address
  } else {
    server.host = text.left(colon);
  }
  if (colon < 0) return server;
  bool ok = false;
  const uint port = text.mid(colon + 1).toUInt(&ok);
  if (ok && port > 0 && port <= 65535) server.port = quint16(port);
  return server;
}

void SetMailServer(PostriderMail& control, const QString& written, quint16 defaultPort) {
  const MailServer server = ParseMailServer(written, defaultPort);
  control.SetSMTPHost(server.host);
  control.SetSMTPPort(server.port);
}

}  // namespace brindale::mail
