/*
 * Starts Radicale through the radicale_peer.py script with a temporary folder holding an
 * htpasswd-style users file, then reads that folder to check results. The constructor writes the
 * file before starting the server on a free port. StoragePath, StoredItems and Puts inspect the
 * files the server leaves behind.
 */
#include "support/radicale_peer.h"

#include <QDirIterator>
#include <QFile>

#include "build_paths.h"
#include "support/peer_support.h"

namespace brindale::test {

RadicalePeer::RadicalePeer(const QString& user, const QString& password, bool syncCollection,
                           const QStringList& quirks) {
  QFile users(dir_.filePath(QStringLiteral("users")));
  // Writes one line, "user:password", with a line end.
  if (!users.open(QIODevice::WriteOnly) || users.write((user + u':' + password + u'\n').toUtf8()) < 0) {
    failure_ = QStringLiteral("cannot write the users file");
    return;
  }
  users.close();
  // Stdout is captured by process_, while stderr shows up in the test's own output.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  port_ = StartListeningPeer(
      process_, QStringLiteral("Radicale"), QStringLiteral("/usr/bin/python3"),
      [&](quint16 port) {
        QStringList args{QStringLiteral(BRINDALE_SOURCE_DIR "/tests/support/radicale_peer.py"), dir_.path(),
                         QString::number(port)};
        if (!syncCollection) args << QStringLiteral("--no-sync-collection");
        // Quirks come last, after the folder, the port and any --no-sync-collection flag.
        return args + quirks;
      },
      failure_);
}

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
  // A missing "puts" file means no PUT has been recorded, so the result is an empty list.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace brindale::test
