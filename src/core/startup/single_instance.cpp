/*
 * A lock file picks the primary copy, and each listening copy owns its own socket in a per-user
 * folder restricted to its owner. A starting copy sends one request line to every other socket in
 * that folder and reads one reply line from each.
 */
#include "core/startup/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

#include <atomic>

namespace brindale {
namespace {
// Requests and replies are newline-ended lines, so both ends can wait for canReadLine before
// reading.
constexpr char kShowRequest[] = "show\n";
constexpr char kShownReply[] = "shown\n";
constexpr char kNotShownReply[] = "nomonthview\n";

// Falls back to the temporary folder when the platform reports no runtime location.
QString RuntimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}
}  // namespace

// Appending the user id gives each desktop user their own lock and socket folder, for example
// "brindale-1000".
SingleInstance::SingleInstance(const QString& name)
    : name_(QStringLiteral("%1-%2").arg(name).arg(getuid())), socketFolder_(RuntimeFolder() + u'/' + name_) {}

SingleInstance::~SingleInstance() = default;

// tryLock waits up to 100 ms. On failure the lock object is dropped, so a later call builds a
// fresh one.
bool SingleInstance::TryBecomePrimary() {
  lock_ = std::make_unique<QLockFile>(RuntimeFolder() + u'/' + name_ + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale
  if (!lock_->tryLock(100)) {
    lock_.reset();
    return false;
  }
  Listen();
  return true;
}

// A second call does nothing. The folder's permissions are set to owner only before any socket is
// made in it.
void SingleInstance::Listen() {
  if (server_) return;
  QDir().mkpath(socketFolder_);
  QFile::setPermissions(socketFolder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // One name per copy: the process and, within it, the listener.
  static std::atomic<int> listeners{0};
  // Names have the form pid-counter, for example "4312-1".
  const QString path = socketFolder_ + u'/' + QStringLiteral("%1-%2").arg(getpid()).arg(++listeners);
  QLocalServer::removeServer(path);  // left by a killed process of the same number
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(path);
  QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        // Waits for a whole line. A request other than "show\n", a missing handler, or a handler
        // returning false all get the "nomonthview" reply.
        if (!client->canReadLine()) return;
        const QByteArray request = client->readLine();
        const bool shown = request == kShowRequest && showHandler_ && showHandler_();
        client->write(shown ? kShownReply : kNotShownReply);
        client->flush();
      });
    }
  });
}

// Sockets are listed with the System filter and newest first, skipping this copy's own. The first
// ShownMonthView ends the search. Otherwise the result is NoMonthView when any copy answered, and
// None when none did.
SingleInstance::Running SingleInstance::AskRunningToShow(int timeoutMs) {
  const QString own = server_ ? server_->fullServerName() : QString();
  Running found = Running::None;
  for (const QString& entry : QDir(socketFolder_).entryList(QDir::System | QDir::Files, QDir::Time)) {
    const QString path = socketFolder_ + u'/' + entry;
    if (path == own) continue;
    const Running answer = AskOne(path, timeoutMs);
    if (answer == Running::ShownMonthView) return answer;
    if (answer == Running::NoMonthView) found = answer;
  }
  return found;
}

SingleInstance::Running SingleInstance::AskOne(const QString& socketPath, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  // Only a refused connection removes the socket; a timeout leaves it for a later start.
  if (!socket.waitForConnected(timeoutMs)) {
    // Nobody listens there any more: a copy that was killed.
    if (socket.error() == QLocalSocket::ConnectionRefusedError) QLocalServer::removeServer(socketPath);
    return Running::None;
  }
  socket.write(kShowRequest);
  socket.flush();
  // A copy that connects but does not answer in time counts as NoMonthView, not None, so the
  // caller still knows a copy exists.
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMs)) return Running::NoMonthView;
  }
  return socket.readLine() == kShownReply ? Running::ShownMonthView : Running::NoMonthView;
}

}  // namespace brindale
