/*
 * Holds the helpers every peer shares. StartListeningPeer ties them together: it takes a free port
 * from UnusedLoopbackPort, starts the server, and uses SpinEventsUntil to probe that port with
 * fresh connections. After three failed attempts it gives up, stopping the child with
 * StopPeerProcess after each one.
 */
#include "support/peer_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <sys/prctl.h>

namespace brindale::test {

quint16 UnusedLoopbackPort() {
  QTcpServer probe;
  // Port 0 lets the system choose; the port is free again once probe is destroyed on return.
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

bool SpinEventsUntil(const std::function<bool()>& done, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // Waits up to 20 ms per pass for events, so done() is checked again at least that often while
    // the loop keeps running.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

void StopPeerProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

namespace {

bool ServesOn(QProcess& process, quint16 port) {
  const bool serving = SpinEventsUntil(
      [&] {
        // A child that has exited ends the wait at once; the state check below then reports it as
        // not serving.
        if (process.state() == QProcess::NotRunning) return true;
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        return probe.waitForConnected(200);
      },
      20000);
  return serving && process.state() == QProcess::Running;
}

}  // namespace

quint16 StartListeningPeer(QProcess& process, const QString& name, const QString& program,
                           const std::function<QStringList(quint16 port)>& arguments, QString& failure) {
  // A test or benchmark that aborts takes its server with it.
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  for (int attempt = 0; attempt < 3; ++attempt) {
    const quint16 port = UnusedLoopbackPort();
    process.start(program, arguments(port));
    if (ServesOn(process, port)) return port;
    // Each failed attempt overwrites the reason, so only the last one is kept.
    failure = QStringLiteral("%1 did not serve on port %2: %3").arg(name).arg(port).arg(process.errorString());
    StopPeerProcess(process);
  }
  return 0;
}

}  // namespace brindale::test
