#include "core/timesync/tickwell.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include "core/timesync/socket_error_text.h"
#include "core/timesync/time_reply.h"
#include "core/util/clock.h"
#include "platform/system_clock.h"

namespace brindale::timesync {
namespace {
// A reply longer than 4 bytes is wrong whatever follows; keeping one byte
// more than that says so without letting a server fill memory.
constexpr int kKeptReplyBytes = 5;
}  // namespace

Tickwell::Tickwell(platform::SystemClock& systemClock, QObject* parent) : QObject(parent), systemClock_(systemClock) {
  timeoutTicker_.setInterval(1000);
  connect(&timeoutTicker_, &QTimer::timeout, this, &Tickwell::OnTimeOutTick);
  statusResetTimer_.setInterval(10000);
  statusResetTimer_.setSingleShot(true);
  connect(&statusResetTimer_, &QTimer::timeout, this, [this] { SetStatus(SyncStatus::Idle); });
}

Tickwell::~Tickwell() { CloseSocket(); }

void Tickwell::DoSync() {
  ResetMe();
  if (!Connect(timeServer_.trimmed(), timeServerPort_)) FinishWithInvalidServer();
}

// A name that cannot be resolved is as invalid as an empty one: both are
// the server setting's fault, not the network's.
void Tickwell::FinishWithInvalidServer() {
  if (usingBackup_)
    Finish(false, 0, kInvalidServer, QStringLiteral("Invalid Backup Server -> ") + backupServer_);
  else
    Finish(false, 0, kInvalidServer, QStringLiteral("Invalid Server -> ") + timeServer_);
}

void Tickwell::ResetMe() {
  CloseSocket();
  timeoutTicker_.stop();
  statusResetTimer_.stop();
  SetStatus(SyncStatus::Idle);
  usingBackup_ = false;
  buffer_.clear();
  secondsWaited_ = 0;
  connectedAt_.invalidate();
  appliedDelaySeconds_ = 0;
}

bool Tickwell::Connect(const QString& host, quint16 port) {
  if (host.isEmpty() || port == 0) return false;
  socket_ = new QTcpSocket(this);
  // The time protocol is plain TCP; a proxy set up for web pages cannot carry it.
  socket_->setProxy(QNetworkProxy::NoProxy);
  connect(socket_, &QTcpSocket::connected, this, &Tickwell::OnConnected);
  connect(socket_, &QTcpSocket::readyRead, this, &Tickwell::OnReadyRead);
  connect(socket_, &QTcpSocket::disconnected, this, &Tickwell::OnClosed);
  connect(socket_, &QTcpSocket::errorOccurred, this, &Tickwell::OnSocketError);
  connectedAt_.invalidate();
  timeoutTicker_.start();
  socket_->connectToHost(host, port);
  SetStatus(SyncStatus::Connecting);
  return true;
}

void Tickwell::OnConnected() {
  // A monotonic timer: the round trip must not depend on the wall clock,
  // which may cross midnight or be the very clock being corrected.
  connectedAt_.start();
}

void Tickwell::OnReadyRead() {
  if (!socket_) return;
  QByteArray chunk(socket_->bytesAvailable(), '\0');
  const qint64 got = socket_->read(chunk.data(), chunk.size());
  if (got < 0) {
    Finish(false, 0, kNoData, QStringLiteral("Couldn't get data..."));
    return;
  }
  buffer_.append(chunk.constData(), qMin<qint64>(got, qMax(0, kKeptReplyBytes - buffer_.size())));
}

void Tickwell::OnClosed() {
  if (socket_ && socket_->bytesAvailable() > 0) OnReadyRead();
  if (!socket_) return;  // reading failed and has been reported
  const double delay = connectedAt_.isValid() ? connectedAt_.elapsed() / 2000.0 : 0.0;
  SyncClock(buffer_, delay);
}

void Tickwell::OnSocketError() {
  if (!socket_) return;
  // The server closing the connection is how a reply ends, not a failure.
  if (socket_->error() == QAbstractSocket::RemoteHostClosedError) return;
  if (socket_->error() == QAbstractSocket::HostNotFoundError) return FinishWithInvalidServer();
  const SystemError cause = SocketSystemError(socket_->error(), socket_->errorString());
  Finish(false, 0, kSocketError, QStringLiteral("Error Number: %1 -> %2").arg(cause.number).arg(cause.words));
}

void Tickwell::OnTimeOutTick() {
  if (++secondsWaited_ < timeOut_) return;
  timeoutTicker_.stop();
  secondsWaited_ = 0;
  Finish(false, 0, kTimedOut, QStringLiteral("The connection to the server timed out..."));
}

void Tickwell::SyncClock(const QByteArray& reply, double delaySeconds) {
  timeoutTicker_.stop();
  const std::optional<QDateTime> serverTime = DecodeTimeReply(reply);
  if (!serverTime) {
    Finish(false, 0, kInvalidResponse, QStringLiteral("Invalid Response from Server..."));
    return;
  }
  appliedDelaySeconds_ = qRound(delaySeconds);
  const QDateTime newTime = serverTime->addSecs(appliedDelaySeconds_);
  const qint64 before = Now().Now().toSecsSinceEpoch();
  if (const platform::ClockChange set = systemClock_.SetTime(newTime); !set.done) {
    // The server answered; asking the backup server would fail the same way.
    CloseSocket();
    Report(false, 0, kClockNotSet, QStringLiteral("Couldn't set the system clock -> ") + set.reason);
    return;
  }
  Finish(true, before - newTime.toSecsSinceEpoch(), 0, {});
}

void Tickwell::Finish(bool success, qint64 secondsOff, int code, const QString& message) {
  CloseSocket();
  if (!success && !usingBackup_ && useBackupServer_) {
    SwitchToBackup(code, message);
    return;
  }
  Report(success, secondsOff, code, message);
}

void Tickwell::Report(bool success, qint64 secondsOff, int code, const QString& message) {
  SetStatus(success ? SyncStatus::Succeeded : SyncStatus::Failed);
  statusResetTimer_.start();
  timeoutTicker_.stop();
  if (success)
    emit SyncComplete(secondsOff);
  else
    emit Error(code, message);
}

void Tickwell::SwitchToBackup(int code, const QString& message) {
  emit UsingBackupServer(code, message);
  usingBackup_ = true;
  // Bytes the failed server sent are no part of the backup server's reply.
  buffer_.clear();
  if (!Connect(backupServer_.trimmed(), backupServerPort_)) FinishWithInvalidServer();
}

void Tickwell::CloseSocket() {
  if (!socket_) return;
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void Tickwell::SetStatus(SyncStatus status) {
  if (status_ == status) return;
  status_ = status;
  emit StatusChanged(status);
}

const Clock& Tickwell::Now() const { return now_ ? *now_ : ProgramClock(); }

}  // namespace brindale::timesync
