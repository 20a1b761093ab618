#include "support/time_peer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

namespace brindale::test {

// ---------------------------------------------------------------- xinetd

namespace {
constexpr char kXinetd[] = "/usr/sbin/xinetd";

// A service on a port other than 37 keeps the name "time" (that picks the
// internal service) and is UNLISTED so xinetd does not look the port up.
// The default cps limit switches the service off at about 50 connections a
// second, which a benchmark reaches.
QByteArray ConfigFor(quint16 port, const QString& logFile) {
  return QStringLiteral(
             "defaults\n{\n  log_type = FILE %2\n}\n"
             "service time\n{\n"
             "  type        = INTERNAL UNLISTED\n"
             "  id          = brindale-test-time\n"
             "  socket_type = stream\n"
             "  protocol    = tcp\n"
             "  wait        = no\n"
             "  user        = root\n"
             "  bind        = 127.0.0.1\n"
             "  port        = %1\n"
             "  cps         = 100000 1\n"
             "  instances   = UNLIMITED\n"
             "}\n")
      .arg(port)
      .arg(logFile)
      .toUtf8();
}
}  // namespace

XinetdTimeServer::XinetdTimeServer() {
  if (!dir_.isValid()) {
    failure_ = QStringLiteral("no temporary folder for the xinetd config");
    return;
  }
  if (!QFile::exists(kXinetd)) {
    failure_ = QStringLiteral("%1 is missing (install xinetd)").arg(kXinetd);
    return;
  }
  // The free port is found by binding and releasing it, so another program
  // can take it first; a few tries settle that.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (StartOn(UnusedLoopbackPort())) return;
  }
  if (failure_.isEmpty()) failure_ = QStringLiteral("xinetd did not start serving");
}

XinetdTimeServer::~XinetdTimeServer() { Stop(); }

bool XinetdTimeServer::StartOn(quint16 port) {
  const QString config = dir_.filePath("xinetd.conf");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    failure_ = QStringLiteral("cannot write %1").arg(config);
    return false;
  }
  file.write(ConfigFor(port, dir_.filePath("xinetd.log")));
  file.close();
  port_ = port;
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(kXinetd, {"-f", config, "-dontfork", "-pidfile", dir_.filePath("xinetd.pid")});
  if (!process_.waitForStarted(5000)) {
    failure_ = QStringLiteral("xinetd did not start: %1").arg(process_.errorString());
    return false;
  }
  if (WaitUntilServing()) {
    failure_.clear();
    return true;
  }
  failure_ = QStringLiteral("xinetd did not serve on port %1: %2")
                 .arg(port)
                 .arg(QString::fromLocal8Bit(process_.readAll()));
  Stop();
  return false;
}

bool XinetdTimeServer::WaitUntilServing() {
  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port_);
    if (probe.waitForConnected(200)) {
      // A full reply proves the service, not just a bound port.
      while (probe.bytesAvailable() < 4 && probe.waitForReadyRead(1000)) {
      }
      if (probe.bytesAvailable() >= 4) return true;
    }
    QThread::msleep(50);
  }
  return false;
}

void XinetdTimeServer::Stop() { StopPeerProcess(process_); }

// ---------------------------------------------------------- odd replies

OddTimeServer::OddTimeServer(std::optional<QByteArray> reply) : reply_(std::move(reply)) {
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, &OddTimeServer::Answer);
}

void OddTimeServer::Answer() {
  // Sockets stay children of server_: a silent one is held open until the
  // server goes, an answered one goes once it has closed.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    ++connections_;
    if (!reply_) continue;
    socket->write(*reply_);
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

}  // namespace brindale::test
