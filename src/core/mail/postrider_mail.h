#pragma once
// Postrider: sends plain text mail over SMTP, one message per connection,
// strictly one after another, and reports the outcome through signals.
// No authentication and no encryption; hosts set the server at run time.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "core/mail/mail_log.h"
#include "core/mail/mail_message.h"

class QTcpSocket;

namespace brindale {
class Clock;
}

namespace brindale::mail {

class MailTimer;
class MailTimerSource;

enum class ControlStatusEnum { msInactive = 0, msActive = 1, msSuccess = 2, msError = 3 };

// The stage of the message being sent.
enum class MessageStatus {
  msidle = 0,
  msConnecting,
  msConnected,
  msGreenLight,
  msSentHelo,
  msHeloOK,
  msSendingFrom,
  msFromOK,
  msSendingTo,
  msToOK,
  msSendDataReq,
  msReadyForData,
  msDataSent,
  msMessageAccepted,
};

// The OnWorking text of a stage; empty for the stages that raise none.
QString WorkingText(MessageStatus stage);

class PostriderMail : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTimeoutTickMs = 1000;
  static constexpr int kIdleMs = 15000;
  static inline const QString kDefaultHost = QStringLiteral("smtp.your-provider.example");
  static inline const QString kErrorText = QStringLiteral("THE SEND TIMED OUT!");

  // timers and clock default to the event loop's timers and ProgramClock().
  explicit PostriderMail(QObject* parent = nullptr, MailTimerSource* timers = nullptr,
                         const Clock* clock = nullptr);
  ~PostriderMail() override;

  QString SMTPHost() const { return host_; }
  void SetSMTPHost(const QString& host) { host_ = host; }
  quint16 SMTPPort() const { return port_; }
  void SetSMTPPort(quint16 port) { port_ = port; }
  qint16 TimeOut() const { return timeOut_; }
  void SetTimeOut(qint16 seconds) { timeOut_ = seconds; }
  ControlStatusEnum State() const { return state_; }
  void SetState(ControlStatusEnum state);
  QString LogText() const { return log_.Text(); }

  mail::MessageStatus Stage() const { return stage_; }
  int QueuedMessages() const { return static_cast<int>(queue_.size()); }

  // Queues the message; it is sent at once unless State is msActive.
  void SendMessage(qint32 MessageID, const QString& FromName, const QString& FromEmail,
                   const QString& ToNames, const QString& ToEmails, const QString& CCNames,
                   const QString& CCEmails, const QString& BCCEmails, const QString& Subject,
                   const QString& BodyData, const QString& AdditionalHeaders = {});
  void SendMessage(const MailMessage& message);

 signals:
  void OnSuccess(qint32 MessageID);
  // ErrorMessage is always kErrorText; the cause is in the log.
  void OnError(qint32 MessageID, const QString& ErrorMessage);
  void OnWorking(qint32 MessageID, const QString& CurrentStage);
  void MessageStatus(qint32 CurrentBytes, qint32 TotalBytes);
  void StateChanged(brindale::mail::ControlStatusEnum state);

 private:
  void StartHead();
  void OpenSocket();
  void ReleaseSocket(bool sendPendingFirst);
  void OnConnected();
  void OnReply();
  void OnOkReply();
  void OnBytesWritten();
  void OnTimeoutTick();
  void OnIdle();
  void SendRecipient();
  void SendCommand(const QString& command);
  void SetStage(mail::MessageStatus stage);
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
  qint16 timeOut_ = 15;
  ControlStatusEnum state_ = ControlStatusEnum::msInactive;
  mail::MessageStatus stage_ = mail::MessageStatus::msidle;
  std::deque<MailMessage> queue_;
  int silentSeconds_ = 0;
  QStringList recipients_;
  int nextRecipient_ = 0;
  qint32 progressTotal_ = 0;
  MailLog log_;
};

}  // namespace brindale::mail
