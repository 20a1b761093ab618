#pragma once
// Tickwell: sets the computer's clock from a Time Protocol (RFC 868) server.
// It connects, takes the server's 4-byte count of seconds, adds half the
// round trip, sets the clock and reports how far off the clock was; when the
// first server fails it can try a backup server once.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "core/timesync/time_servers.h"

class QTcpSocket;

namespace brindale {
class Clock;
}
namespace brindale::platform {
class SystemClock;
}

namespace brindale::timesync {

// The codes carried by Error and UsingBackupServer.
enum TickwellCode : int {
  kInvalidServer = 1,  // no name, or one that does not resolve
  kTimedOut = 2,
  kInvalidResponse = 3,
  kSocketError = 4,  // "Error Number: 111 -> Connection refused": errno and its words
  kClockNotSet = 5,
  kNoData = 444,
};

// What the status square shows: black, blue, green, red.
enum class SyncStatus { Idle, Connecting, Succeeded, Failed };

class Tickwell : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString TimeServer READ TimeServer WRITE SetTimeServer)
  Q_PROPERTY(QString BackupServer READ BackupServer WRITE SetBackupServer)
  Q_PROPERTY(bool UseBackupServer READ UseBackupServer WRITE SetUseBackupServer)
  Q_PROPERTY(int TimeOut READ TimeOut WRITE SetTimeOut)

 public:
  explicit Tickwell(platform::SystemClock& systemClock, QObject* parent = nullptr);
  ~Tickwell() override;

  QString TimeServer() const { return timeServer_; }
  void SetTimeServer(const QString& host) { timeServer_ = host; }
  QString BackupServer() const { return backupServer_; }
  void SetBackupServer(const QString& host) { backupServer_ = host; }
  bool UseBackupServer() const { return useBackupServer_; }
  void SetUseBackupServer(bool use) { useBackupServer_ = use; }
  // Seconds to wait for a server; 0 or less is stored as 1.
  int TimeOut() const { return timeOut_; }
  void SetTimeOut(int seconds) { timeOut_ = seconds <= 0 ? 1 : seconds; }
  // The protocol's port is 37; other ports serve tests and private servers.
  quint16 TimeServerPort() const { return timeServerPort_; }
  void SetTimeServerPort(quint16 port) { timeServerPort_ = port; }
  quint16 BackupServerPort() const { return backupServerPort_; }
  void SetBackupServerPort(quint16 port) { backupServerPort_ = port; }

  // Starts a synchronisation; one already running is dropped and started over.
  void DoSync();

  SyncStatus Status() const { return status_; }
  bool UsingBackup() const { return usingBackup_; }
  // Whole seconds added to the server's time for the trip of its reply.
  int AppliedDelaySeconds() const { return appliedDelaySeconds_; }
  // Where "now" is read to tell how far off the clock was; null: ProgramClock().
  void SetNowSource(const Clock* clock) { now_ = clock; }
  // How long a result stays on the status square (10 s).
  void SetStatusResetInterval(int ms) { statusResetTimer_.setInterval(ms); }

 signals:
  void Error(int code, const QString& message);
  // Positive when the clock was ahead of the server, negative when behind;
  // a server a century away is reported as far as it is.
  void SyncComplete(qint64 secondsOff);
  void UsingBackupServer(int code, const QString& message);
  void StatusChanged(brindale::timesync::SyncStatus status);

 private:
  void ResetMe();
  bool Connect(const QString& host, quint16 port);
  void OnConnected();
  void OnReadyRead();
  void OnClosed();
  void OnSocketError();
  void OnTimeOutTick();
  void SyncClock(const QByteArray& reply, double delaySeconds);
  void FinishWithInvalidServer();
  void Finish(bool success, qint64 secondsOff, int code, const QString& message);
  void Report(bool success, qint64 secondsOff, int code, const QString& message);
  void SwitchToBackup(int code, const QString& message);
  void CloseSocket();
  void SetStatus(SyncStatus status);
  const Clock& Now() const;

  platform::SystemClock& systemClock_;
  const Clock* now_ = nullptr;
  QString timeServer_ = QString::fromLatin1(kDefaultTimeServer);
  QString backupServer_ = QString::fromLatin1(kDefaultBackupServer);
  bool useBackupServer_ = true;
  int timeOut_ = 30;
  quint16 timeServerPort_ = kTimeProtocolPort;
  quint16 backupServerPort_ = kTimeProtocolPort;

  QPointer<QTcpSocket> socket_;
  QTimer timeoutTicker_;     // once a second while waiting for the server
  QTimer statusResetTimer_;  // puts the status square back to idle after a result
  QByteArray buffer_;
  QElapsedTimer connectedAt_;
  int secondsWaited_ = 0;
  bool usingBackup_ = false;
  int appliedDelaySeconds_ = 0;
  SyncStatus status_ = SyncStatus::Idle;
};

}  // namespace brindale::timesync
