#include "support/radicale_peer.h"

#include <QDirIterator>
#include <QFile>
#include <QTcpSocket>
#include <csignal>
#include <sys/prctl.h>

#include "build_paths.h"
#include "support/peer_support.h"

namespace brindale::test {

RadicalePeer::RadicalePeer(const QString& user, const QString& password, bool syncCollection,
                           const QStringList& quirks) {
  QFile users(dir_.filePath(QStringLiteral("users")));
  if (!users.open(QIODevice::WriteOnly) || users.write((user + u':' + password + u'\n').toUtf8()) < 0) {
    failure_ = QStringLiteral("cannot write the users file");
    return;
  }
  users.close();
  // A port found free may be taken before Radicale binds it.
  for (int attempt = 0; attempt < 3 && !Running(); ++attempt)
    if (StartOn(UnusedLoopbackPort(), syncCollection, quirks)) return;
}

RadicalePeer::~RadicalePeer() { StopPeerProcess(process_); }

bool RadicalePeer::StartOn(quint16 port, bool syncCollection, const QStringList& quirks) {
  QStringList args{QStringLiteral(BRINDALE_SOURCE_DIR "/tests/support/radicale_peer.py"), dir_.path(),
                   QString::number(port)};
  if (!syncCollection) args << QStringLiteral("--no-sync-collection");
  args << quirks;
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A test or benchmark that aborts takes its server with it.
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  process_.start(QStringLiteral("/usr/bin/python3"), args);
  const bool serving = SpinEventsUntil(
      [&] {
        if (process_.state() == QProcess::NotRunning) return true;
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        return probe.waitForConnected(200);
      },
      20000);
  if (serving && process_.state() == QProcess::Running) {
    port_ = port;
    return true;
  }
  failure_ = QStringLiteral("Radicale did not serve on port %1: %2").arg(port).arg(process_.errorString());
  StopPeerProcess(process_);
  return false;
}

QString RadicalePeer::Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

QString RadicalePeer::StoragePath(const QString& user) const {
  return dir_.filePath(QStringLiteral("collections/collection-root/") + user);
}

int RadicalePeer::StoredItems(const QString& user) const {
  int count = 0;
  QDirIterator it(StoragePath(user), {QStringLiteral("*.ics")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    if (!it.next().contains(QStringLiteral("/.Radicale"))) ++count;
  return count;
}

QStringList RadicalePeer::Puts() const {
  QFile file(dir_.filePath(QStringLiteral("puts")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace brindale::test
