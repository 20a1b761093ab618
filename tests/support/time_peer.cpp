#include "support/time_peer.h"

#include <QFile>
#include <QTcpSocket>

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
  PeerProcess::Launch launch;
  launch.name = QStringLiteral("xinetd");
  launch.program = QString::fromLatin1(kXinetd);
  launch.arguments = [this](quint16 port) { return Arguments(port); };
  launch.greetingBytes = 4;  // the whole time reply
  process_.Start(std::move(launch));
  failure_ = process_.Failure();
}

// The config names the port, so each port tried gets its own.
QStringList XinetdTimeServer::Arguments(quint16 port) const {
  const QString config = dir_.filePath("xinetd.conf");
  QFile file(config);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(ConfigFor(port, dir_.filePath("xinetd.log")));
  return {"-f", config, "-dontfork", "-pidfile", dir_.filePath("xinetd.pid")};
}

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
