/*
 * Runs a peer program as a child process and counts it as started only once a client can read its
 * greeting. Start tries up to five free ports through StartOn. Each failed attempt records its
 * reason in failure_ and stops the child, so the next attempt starts fresh. A success clears the
 * reason. The destructor stops and reaps whatever is still running.
 */
#include "support/peer_process.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

#include "support/peer_support.h"

namespace brindale::test {

PeerProcess::~PeerProcess() { StopPeerProcess(process_); }

bool PeerProcess::Start(Launch launch) {
  launch_ = std::move(launch);
  for (int attempt = 0; attempt < 5; ++attempt)
    if (StartOn(UnusedLoopbackPort())) return true;
  return false;
}

bool PeerProcess::StartOn(quint16 port) {
  port_ = port;
  process_.setProcessEnvironment(launch_.environment);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(launch_.program, launch_.arguments(port));
  // Output is merged into one channel, so on failure readAll below shows both stdout and stderr in
  // the message.
  if (!process_.waitForStarted(5000)) {
    failure_ = QStringLiteral("%1 did not start: %2").arg(launch_.name, process_.errorString());
    return false;
  }
  if (WaitUntilServing()) {
    failure_.clear();
    return true;
  }
  failure_ = QStringLiteral("%1 did not serve on port %2: %3")
                 .arg(launch_.name)
                 .arg(port)
                 .arg(QString::fromLocal8Bit(process_.readAll()));
  StopPeerProcess(process_);
  return false;
}

// A greeting proves the service, not just a bound port.
bool PeerProcess::WaitUntilServing() {
  const QDeadlineTimer deadline(launch_.serveTimeoutMs);
  // A child that exits ends the wait early instead of probing until the deadline.
  while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port_);
    if (probe.waitForConnected(200)) {
      // Reads until greetingBytes bytes have arrived or two seconds pass with nothing new.
      while (probe.bytesAvailable() < launch_.greetingBytes && probe.waitForReadyRead(2000)) {
      }
      // With greetingBytes 0 and an empty greetingStart, as for implicit TLS, a successful connect
      // alone passes.
      if (probe.bytesAvailable() >= launch_.greetingBytes && probe.readAll().startsWith(launch_.greetingStart))
        return true;
    }
    QThread::msleep(50);
  }
  return false;
}

}  // namespace brindale::test
