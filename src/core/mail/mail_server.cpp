/*
 * Translates the stored security name and the server as written into host and port, and loads them
 * with the login into a PostriderMail. ParseMailServer keeps the given default port unless a valid
 * number follows the only colon of a plain host or the colon right after a closing bracket.
 */
#include "core/mail/mail_server.h"

#include "core/mail/postrider_mail.h"

namespace brindale::mail {

MailSecurity SecurityNamed(const QString& stored) {
  const QString name = stored.trimmed().toLower();
  if (name == u"starttls") return MailSecurity::StartTls;
  if (name == u"tls") return MailSecurity::ImplicitTls;
  return MailSecurity::None;
}

QString SecurityName(MailSecurity security) {
  switch (security) {
    case MailSecurity::StartTls:
      return QStringLiteral("starttls");
    case MailSecurity::ImplicitTls:
      return QStringLiteral("tls");
    case MailSecurity::None:
      break;
  }
  return QStringLiteral("none");
}

quint16 DefaultPort(MailSecurity security) { return security == MailSecurity::ImplicitTls ? 465 : 25; }

MailServer ParseMailServer(const QString& written, quint16 defaultPort) {
  const QString text = written.trimmed();
  MailServer server{text, defaultPort};
  qsizetype colon = text.lastIndexOf(u':');
  if (text.startsWith(u'[')) {
    const qsizetype close = text.indexOf(u']');
    if (close < 0) return server;
    server.host = text.mid(1, close - 1);
    // Only a colon right after the bracket counts: "[::1]:2525" gives host ::1 and port 2525,
    // while "[::1]" keeps the default port.
    colon = close + 1 < text.size() && text.at(close + 1) == u':' ? close + 1 : -1;
  } else if (colon < 0 || text.indexOf(u':') != colon) {
    return server;  // no port, or a bare IPv6 address
  } else {
    server.host = text.left(colon);
  }
  if (colon < 0) return server;
  bool ok = false;
  const uint port = text.mid(colon + 1).toUInt(&ok);
  // A port that is not a number, is zero or is above 65535 is ignored and the default stays.
  if (ok && port > 0 && port <= 65535) server.port = quint16(port);
  return server;
}

void SetMailServer(PostriderMail& control, const QString& written, quint16 defaultPort) {
  const MailServer server = ParseMailServer(written, defaultPort);
  control.SetSMTPHost(server.host);
  control.SetSMTPPort(server.port);
}

}  // namespace brindale::mail

namespace brindale::mail {

void SetMailAccount(PostriderMail& control, const MailAccount& account, std::optional<quint16> port) {
  SetMailServer(control, account.server, port.value_or(DefaultPort(account.security)));
  control.SetSecurity(account.security);
  control.SetUserName(account.userName.trimmed());
  control.SetPassword(account.password);
}

}  // namespace brindale::mail
