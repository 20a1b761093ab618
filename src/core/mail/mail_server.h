#pragma once
// The mail server as the user writes it: "host" (port 25, as stored
// settings have always meant; 465 with TLS from the first byte) or
// "host:port"; an IPv6 address with a port is written in brackets,
// "[::1]:2525". With it, how the server is reached and who logs in.
#include <QString>
#include <optional>

namespace brindale::mail {

class PostriderMail;

enum class MailSecurity {
  None,         // the plain session
  StartTls,     // plain, then TLS once the server agrees to STARTTLS
  ImplicitTls,  // TLS from the first byte (port 465)
};

// As stored in the settings: "none", "starttls", "tls". Unset or unknown
// text is the plain session.
MailSecurity SecurityNamed(const QString& stored);
QString SecurityName(MailSecurity security);
// Where no port is written.
quint16 DefaultPort(MailSecurity security);

struct MailServer {
  QString host;
  quint16 port = 25;
  bool operator==(const MailServer&) const = default;
};

MailServer ParseMailServer(const QString& written, quint16 defaultPort = 25);

// Points the control at the server as written.
void SetMailServer(PostriderMail& control, const QString& written, quint16 defaultPort = 25);

// Everything the control needs to reach one user's mail server.
struct MailAccount {
  QString server;  // as written
  MailSecurity security = MailSecurity::None;
  QString userName;  // empty: no login
  QString password;
};

// Points the control at the account; a port written with the server wins
// over `port`, which wins over the security's default.
void SetMailAccount(PostriderMail& control, const MailAccount& account, std::optional<quint16> port = std::nullopt);

}  // namespace brindale::mail
