#pragma once
// A real headless Chromium for the browser monitor's tests, and the local
// web servers its pages come from. alpha.test, its sub-domains and
// beta.test are mapped to 127.0.0.1 by the browser's resolver rules and
// every other name fails, so nothing
// leaves the machine; a test program may also move itself into a private
// network namespace first (EnterPrivateNetwork).
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace brindale::test {

// Moves this process into a new user and network namespace with only the
// loopback interface up. Must run before any thread starts (a static
// initialiser). False when the system does not allow it: the process stays
// on the machine's own network and its tests still use 127.0.0.1 only.
bool EnterPrivateNetwork();
bool InPrivateNetwork();

class ChromiumPeer {
 public:
  // Starts the browser with remote debugging on `port` (0: any free port).
  // Fails the calling test with the reason when it cannot.
  explicit ChromiumPeer(quint16 port = 0);
  ~ChromiumPeer();

  bool running() const { return port_ != 0; }
  QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
  qint64 pid() const { return process_.processId(); }
  void Stop();

 private:
  QTemporaryDir profile_;
  QProcess process_;
  quint16 port_ = 0;
};

// python3 -m http.server on 127.0.0.1, serving one folder.
class PageServer {
 public:
  explicit PageServer(const QString& folder);
  ~PageServer();
  quint16 port() const { return port_; }
  // The request lines it has logged so far: what the browser loaded.
  QString Log() const;

 private:
  QTemporaryDir logFolder_;
  QProcess process_;
  quint16 port_ = 0;
};

}  // namespace brindale::test
