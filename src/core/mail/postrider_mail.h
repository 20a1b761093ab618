#pragma once
// Postrider: sends plain text mail over SMTP, one message per connection,
// strictly one after another, and reports the outcome through signals.
// Hosts set the server at run time. Without a secure connection chosen the
// session is the plain one (HELO, no encryption); with one it greets with
// EHLO over TLS, from the first byte or after STARTTLS, and a server whose
// certificate the system cannot trust is left before anything is sent.
// With a user name the control logs in once the session is secured, and
// never over the plain session.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "core/mail/mail_log.h"
#include "core/mail/mail_message.h"
#include "core/mail/mail_server.h"
#include "core/mail/smtp_reply_reader.h"

class QSslError;
class QTcpSocket;

namespace brindale {
class Clock;
}

namespace brindale::mail {

class MailTimer;
class MailTimerSource;

// What the control as a whole is doing; the status square shows it.
enum class MailState { Inactive = 0, Active = 1, Success = 2, Error = 3 };

// The stage of the message being sent. The numbers appear in the log
// ("There was an error, my state was 6").
enum class MessageStage {
  Idle = 0,
  Connecting,
  Connected,
  GreenLight,
  SentHelo,
  HeloOk,
  SendingFrom,
  FromOk,
  SendingTo,
  ToOk,
  SendDataRequest,
  ReadyForData,
  DataSent,
  MessageAccepted,
};

// The OnWorking text of a stage; empty for the stages that raise none.
QString WorkingText(MessageStage stage);

class PostriderMail : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTimeoutTickMs = 1000;
  static constexpr int kIdleMs = 15000;
  // A whole session, connecting to the server's last answer, may last this
  // many time-outs: a server that keeps talking without getting anywhere
  // is dropped as surely as a silent one.
  static constexpr int kSessionTimeOuts = 10;
  static inline const QString kDefaultHost = QStringLiteral("smtp.your-provider.example");
  static inline const QString kErrorText = QStringLiteral("THE SEND TIMED OUT!");

  // timers and clock default to the event loop's timers and ProgramClock().
  explicit PostriderMail(QObject* parent = nullptr, MailTimerSource* timers = nullptr, const Clock* clock = nullptr);
  ~PostriderMail() override;

  QString SMTPHost() const { return host_; }
  void SetSMTPHost(const QString& host) { host_ = host; }
  quint16 SMTPPort() const { return port_; }
  void SetSMTPPort(quint16 port) { port_ = port; }
  // Each server reply must be complete within this many seconds of the
  // connection or of what was last sent or received.
  qint16 TimeOut() const { return timeOut_; }
  void SetTimeOut(qint16 seconds) { timeOut_ = seconds; }
  MailSecurity Security() const { return security_; }
  void SetSecurity(MailSecurity security) { security_ = security; }
  // Empty: no login. The password is only kept here, never logged.
  QString UserName() const { return userName_; }
  void SetUserName(const QString& userName) { userName_ = userName; }
  void SetPassword(const QString& password) { password_ = password; }
  MailState State() const { return state_; }
  void SetState(MailState state);
  QString LogText() const { return log_.Text(); }

  MessageStage Stage() const { return stage_; }
  int QueuedMessages() const { return static_cast<int>(queue_.size()); }
  // True while connections of accepted messages still wait for the answer
  // to their QUIT (at most TimeOut seconds each).
  bool IsClosing() const { return closing_ > 0; }

  // Queues the message; it is sent at once unless State is Active.
  void SendMessage(const MailMessage& message);

 signals:
  void OnSuccess(qint32 MessageID);
  // ErrorMessage is always kErrorText; the cause is in the log.
  void OnError(qint32 MessageID, const QString& ErrorMessage);
  void OnWorking(qint32 MessageID, const QString& CurrentStage);
  // While the message text goes out: bytes of the body sent of totalBytes.
  void BodyProgress(qint32 sentBytes, qint32 totalBytes);
  void StateChanged(brindale::mail::MailState state);
  // The last connection waiting for the answer to its QUIT has closed.
  void ConnectionsClosed();

 private:
  void StartHead();
  void OpenSocket();
  void ReleaseSocket();
  void SayGoodbye();
  void OnConnected();
  void OnReadyRead();
  void OnReply(const QByteArray& reply);
  void OnOkReply(const QByteArray& reply);
  void Greet();
  void LogIn(const QByteArray& ehloReply);
  void OnLoginReply(const QByteArray& code, const QByteArray& reply);
  void SendFrom();
  bool Secured() const;
  void OnEncrypted();
  void OnSslErrors(const QList<QSslError>& errors);
  void OnBytesWritten();
  void OnTimeoutTick();
  void OnIdle();
  void SendRecipient();
  void SendCommand(const QString& command);
  void SetStage(MessageStage stage);
  void Log(const QString& text);
  void Fail(const QString& reason);
  void Succeed();
  qint32 RetireHead();
  const MailMessage& Head() const { return queue_.front(); }

  const Clock& clock_;
  std::unique_ptr<MailTimer> outTimer_;
  std::unique_ptr<MailTimer> idleTimer_;
  QPointer<QTcpSocket> socket_;

  QString host_ = kDefaultHost;
  quint16 port_ = 25;
  MailSecurity security_ = MailSecurity::None;
  bool startTlsSent_ = false;
  QString userName_, password_;
  // Where a login stands: not begun, sent whole (PLAIN), or LOGIN's
  // user name or password asked for.
  enum class LoginStep { None, Plain, LoginName, LoginPassword } loginStep_ = LoginStep::None;
  qint16 timeOut_ = 15;
  MailState state_ = MailState::Inactive;
  MessageStage stage_ = MessageStage::Idle;
  std::deque<MailMessage> queue_;
  int silentSeconds_ = 0;
  int sessionSeconds_ = 0;
  int closing_ = 0;
  SmtpReplyReader replies_;
  QStringList recipients_;
  int nextRecipient_ = 0;
  qint32 progressTotal_ = 0;
  MailLog log_;
};

}  // namespace brindale::mail
