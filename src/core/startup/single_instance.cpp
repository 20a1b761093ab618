#include "core/startup/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace brindale {
namespace {
constexpr char kShowRequest[] = "show\n";
constexpr char kShownReply[] = "shown\n";
constexpr char kNotShownReply[] = "nomonthview\n";

QString RuntimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}
}  // namespace

SingleInstance::SingleInstance(const QString& name) : serverName_(QStringLiteral("%1-%2").arg(name).arg(getuid())) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryBecomePrimary() {
  lock_ = std::make_unique<QLockFile>(RuntimeFolder() + u'/' + serverName_ + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale
  if (!lock_->tryLock(100)) {
    lock_.reset();
    return false;
  }
  Listen();
  return true;
}

void SingleInstance::Listen() {
  QLocalServer::removeServer(serverName_);  // a socket left by a killed instance
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(serverName_);
  QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (!client->canReadLine()) return;
        const QByteArray request = client->readLine();
        const bool shown = request == kShowRequest && showHandler_ && showHandler_();
        client->write(shown ? kShownReply : kNotShownReply);
        client->flush();
      });
    }
  });
}

SingleInstance::Running SingleInstance::AskRunningToShow(int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(timeoutMs)) return Running::None;
  socket.write(kShowRequest);
  socket.flush();
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMs)) return Running::NoMonthView;
  }
  return socket.readLine() == kShownReply ? Running::ShownMonthView : Running::NoMonthView;
}

}  // namespace brindale
