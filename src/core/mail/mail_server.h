#pragma once
// The mail server as the user writes it: "host" (port 25, as stored
// settings have always meant) or "host:port"; an IPv6 address with a port
// is written in brackets, "[::1]:2525".
#include <QString>

namespace brindale::mail {

class PostriderMail;

struct MailServer {
  QString host;
  quint16 port = 25;
  bool operator==(const MailServer&) const = default;
};

MailServer ParseMailServer(const QString& written, quint16 defaultPort = 25);

// Points the control at the server as written.
void SetMailServer(PostriderMail& control, const QString& written, quint16 defaultPort = 25);

}  // namespace brindale::mail
