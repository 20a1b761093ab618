#pragma once
// A real SMTP server for the mail tests: Debian's aiosmtpd on a free
// loopback port, with the handler in smtp_peer.py recording what it hears.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/peer_process.h"
#include "support/peer_support.h"
#include "support/test_certificates.h"

namespace brindale::test {

class SmtpPeer {
 public:
  struct Options {
    QStringList rejectedRecipients;  // RCPT TO of these answers 550
    QString failingCommand;          // "HELO", "MAIL", "RCPT" or "DATA" answers 500
    bool silentOnQuit = false;       // QUIT is recorded and never answered
    // With both: STARTTLS is offered, and required before MAIL; or, with
    // implicitTls, the whole session is TLS from the first byte.
    QString tlsCertificate, tlsKey;
    bool implicitTls = false;
    // "user:password": AUTH with that login is required before MAIL; any
    // other AUTH is refused, as it is without one.
    QString login{};
    QStringList mechanisms{};  // what EHLO offers for AUTH; aiosmtpd's own when empty
  };
  // The message as Python's email parser reads it.
  struct Parsed {
    QString subject;
    QStringList fromNames, toNames, ccNames;  // display names
    QString body;                             // decoded, CR LF line ends
    QString error;                            // the parser's complaint, if any
  };
  struct Message {
    QString mailFrom;
    QStringList rcptTos;
    QString content;  // as delivered: dot doubling undone, CR LF line ends
    Parsed parsed;
  };

  // STARTTLS with the test authority's server certificate, and the login
  // ("user:password") required before MAIL.
  static Options SecuredWithLogin(const TestCertificates& certificates, const QString& login);

  SmtpPeer();  // started and listening unless Failure() says why
  explicit SmtpPeer(Options options);
  ~SmtpPeer() = default;  // stopped and reaped
  SmtpPeer(const SmtpPeer&) = delete;
  SmtpPeer& operator=(const SmtpPeer&) = delete;

  bool Running() const { return failure_.isEmpty(); }
  QString Failure() const { return failure_; }
  quint16 Port() const { return process_.Port(); }

  // "HELO domain", "MAIL a@b.c", "RCPT d@e.f", "QUIT" in the order received.
  QStringList Commands() const;
  QList<Message> Messages() const;
  bool WaitForMessages(int count, int timeoutMs = 10000) const;

 private:
  QStringList Arguments(quint16 port) const;
  QList<QByteArray> StoredLines() const;

  Options options_;
  QTemporaryDir dir_;
  PeerProcess process_;
  QString failure_;
};

}  // namespace brindale::test
