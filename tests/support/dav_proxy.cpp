/*
 * Starts dav_proxy.py under python3 in front of a running DAV peer, passing it the proxy's own
 * port, the peer's port, a log path in its own folder and the fault options, in that order;
 * Requests reads that log back one line per request.
 */
#include "support/dav_proxy.h"

#include <QFile>
#include <QUrl>

#include "build_paths.h"
#include "support/peer_support.h"

namespace brindale::test {

DavProxy::DavProxy(const DavPeer& server, const QStringList& faults) {
  // With the server down the proxy is not started: port_ stays 0, so Running() is false, and the
  // server's reason becomes this proxy's Failure().
  if (!server.Running()) {
    failure_ = server.Failure();
    return;
  }
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  port_ = StartListeningPeer(
      process_, QStringLiteral("the proxy"), QStringLiteral("/usr/bin/python3"),
      [&](quint16 port) {
        return QStringList{QStringLiteral(BRINDALE_SOURCE_DIR "/tests/support/dav_proxy.py"), QString::number(port),
                           QString::number(QUrl(server.Url()).port()), dir_.filePath(QStringLiteral("log"))} +
               faults;
      },
      failure_);
}

QStringList DavProxy::Requests() const {
  QFile log(dir_.filePath(QStringLiteral("log")));
  if (!log.open(QIODevice::ReadOnly)) return {};
  // A log that cannot be opened gives an empty list; SkipEmptyParts drops the empty entry after
  // the final newline.
  return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace brindale::test
