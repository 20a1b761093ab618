#pragma once
// A real SMTP server for the mail tests: Debian's aiosmtpd on a free
// loopback port, with the handler in smtp_peer.py recording what it hears.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "support/peer_support.h"

namespace brindale::test {

class SmtpPeer {
 public:
  struct Options {
    QStringList rejectedRecipients;  // RCPT TO of these answers 550
    QString failingCommand;          // "HELO", "MAIL", "RCPT" or "DATA" answers 500
  };
  struct Message {
    QString mailFrom;
    QStringList rcptTos;
    QString content;  // as delivered: dot doubling undone, CR LF line ends
  };

  explicit SmtpPeer(Options options = {});  // started and listening unless Failure() says why
  ~SmtpPeer();                              // stopped and reaped
  SmtpPeer(const SmtpPeer&) = delete;
  SmtpPeer& operator=(const SmtpPeer&) = delete;

  bool Running() const { return failure_.isEmpty(); }
  QString Failure() const { return failure_; }
  quint16 Port() const { return port_; }

  // "HELO domain", "MAIL a@b.c", "RCPT d@e.f", "QUIT" in the order received.
  QStringList Commands() const;
  QList<Message> Messages() const;
  bool WaitForMessages(int count, int timeoutMs = 10000) const;

 private:
  bool StartOn(quint16 port);
  bool WaitUntilGreeting();
  void Stop();
  QList<QByteArray> StoredLines() const;

  Options options_;
  QTemporaryDir dir_;
  QProcess process_;
  quint16 port_ = 0;
  QString failure_;
};

}  // namespace brindale::test
