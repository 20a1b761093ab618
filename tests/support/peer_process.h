#pragma once
// A peer program (aiosmtpd, xinetd) run as a child on a free loopback port
// and proven to serve before the test talks to it: a client connecting must
// read the program's greeting. A port found free can be taken by another
// program before the peer binds it, so a few ports are tried.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace brindale::test {

class PeerProcess {
 public:
  struct Launch {
    QString name;     // for messages: "aiosmtpd"
    QString program;  // full path
    // The arguments for a port; may write files the program reads.
    std::function<QStringList(quint16 port)> arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What a client reads first from a serving peer: at least this many
    // bytes, beginning with greetingStart.
    int greetingBytes = 1;
    QByteArray greetingStart;
    int serveTimeoutMs = 10000;
  };

  PeerProcess() = default;
  ~PeerProcess();  // stopped and reaped
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  // True once serving; otherwise Failure() says why.
  bool Start(Launch launch);
  QString Failure() const { return failure_; }
  quint16 Port() const { return port_; }

 private:
  bool StartOn(quint16 port);
  bool WaitUntilServing();

  Launch launch_;
  QProcess process_;
  quint16 port_ = 0;
  QString failure_ = QStringLiteral("not started");
};

}  // namespace brindale::test
