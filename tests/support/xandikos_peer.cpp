/*
 * Starts xandikos as a child on a free loopback port through StartListeningPeer, with its data and
 * log in the peer's temporary folder, and adds the tail of that log to the failure text when it
 * does not start.
 */
#include "support/xandikos_peer.h"

#include <QFile>

#include "support/peer_support.h"

namespace brindale::test {

XandikosPeer::XandikosPeer(const QString& user) {
  // It logs every request: kept in its folder, and told only when it fails to start.
  const QString log = dir_.filePath(QStringLiteral("log"));
  // Output and errors go to the same log file.
  process_.setStandardOutputFile(log, QIODevice::Append);
  process_.setStandardErrorFile(log, QIODevice::Append);
  port_ = StartListeningPeer(
      process_, QStringLiteral("xandikos"), QStringLiteral("/usr/bin/xandikos"),
      [&](quint16 port) {
        // Builds the arguments for the port being tried; the principal is the user's name between
        // slashes, so "ann" gives "/ann/".
        return QStringList{QStringLiteral("--directory"),
                           dir_.filePath(QStringLiteral("data")),
                           QStringLiteral("--defaults"),
                           QStringLiteral("--current-user-principal"),
                           u'/' + user + u'/',
                           QStringLiteral("--listen-address"),
                           QStringLiteral("127.0.0.1"),
                           QStringLiteral("--port"),
                           QString::number(port)};
      },
      failure_);
  if (Running()) return;
  QFile written(log);
  // Only the last 2000 bytes of the log are kept.
  if (written.open(QIODevice::ReadOnly)) failure_ += u'\n' + QString::fromUtf8(written.readAll().right(2000));
}

}  // namespace brindale::test
