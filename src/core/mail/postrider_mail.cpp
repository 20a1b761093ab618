#include "core/mail/postrider_mail.h"

#include <QRandomGenerator64>
#include <QTcpSocket>
#include <algorithm>

#include "core/mail/mail_timer.h"
#include "core/mail/message_text.h"
#include "core/mail/recipient_list.h"
#include "core/util/clock.h"

namespace brindale::mail {

using enum MessageStatus;

QString WorkingText(mail::MessageStatus stage) {
  switch (stage) {
    case msConnecting: return QStringLiteral("Connecting to mail server...");
    case msGreenLight: return QStringLiteral("Green Light OK from Mail Server");
    case msSentHelo: return QStringLiteral("Sent HELO");
    case msHeloOK: return QStringLiteral("HELO OK!");
    case msSendingFrom: return QStringLiteral("Sending FROM Information");
    case msFromOK: return QStringLiteral("FROM Accepted!");
    case msSendingTo: return QStringLiteral("Sending TO Information");
    case msToOK: return QStringLiteral("TO Accepted!");
    case msSendDataReq: return QStringLiteral("Sending DATA Command");
    case msReadyForData: return QStringLiteral("Server Ready for Message Body!");
    case msDataSent: return QStringLiteral("Sending Data!");
    case msMessageAccepted: return QStringLiteral("Message Accepted!");
    case msidle:
    case msConnected: break;
  }
  return {};
}

PostriderMail::PostriderMail(QObject* parent, MailTimerSource* timers, const Clock* clock)
    : QObject(parent), clock_(clock ? *clock : ProgramClock()) {
  MailTimerSource& source = timers ? *timers : EventLoopTimers();
  outTimer_ = source.MakeTimer(kTimeoutTickMs, [this] { OnTimeoutTick(); });
  idleTimer_ = source.MakeTimer(kIdleMs, [this] { OnIdle(); });
}

PostriderMail::~PostriderMail() = default;

void PostriderMail::SetState(ControlStatusEnum state) {
  if (state_ == state) return;
  state_ = state;
  emit StateChanged(state);
}

void PostriderMail::SendMessage(qint32 MessageID, const QString& FromName,
                                const QString& FromEmail, const QString& ToNames,
                                const QString& ToEmails, const QString& CCNames,
                                const QString& CCEmails, const QString& BCCEmails,
                                const QString& Subject, const QString& BodyData,
                                const QString& AdditionalHeaders) {
  SendMessage({MessageID, ToNames, FromName, FromEmail, ToEmails, Subject, BodyData, CCNames,
               CCEmails, BCCEmails, AdditionalHeaders});
}

void PostriderMail::SendMessage(const MailMessage& message) {
  queue_.push_back(WithoutLineBreaks(message));
  if (state_ != ControlStatusEnum::msActive) StartHead();
}

void PostriderMail::StartHead() {
  idleTimer_->Stop();
  SetState(ControlStatusEnum::msActive);
  silentSeconds_ = 0;
  outTimer_->Start();
  Log(QStringLiteral("Connecting to mail server..."));
  recipients_.clear();
  nextRecipient_ = 0;
  SetStage(msConnecting);
  OpenSocket();
}

// Every message gets a socket of its own: notices that arrive late from the
// previous connection can then never be taken for the new one's.
void PostriderMail::OpenSocket() {
  ReleaseSocket(false);
  socket_ = new QTcpSocket(this);
  connect(socket_, &QTcpSocket::connected, this, &PostriderMail::OnConnected);
  connect(socket_, &QTcpSocket::readyRead, this, &PostriderMail::OnReply);
  connect(socket_, &QTcpSocket::bytesWritten, this, &PostriderMail::OnBytesWritten);
  socket_->connectToHost(host_, port_);
}

void PostriderMail::ReleaseSocket(bool sendPendingFirst) {
  QTcpSocket* socket = socket_.data();
  socket_ = nullptr;
  if (!socket) return;
  socket->disconnect(this);
  if (sendPendingFirst && socket->state() == QAbstractSocket::ConnectedState) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
  } else {
    socket->abort();
    socket->deleteLater();
  }
}

void PostriderMail::OnConnected() {
  silentSeconds_ = 0;
  SetStage(msConnected);
  Log(QStringLiteral("Connected to Mail Server!"));
}

// Replies are told apart by their first three characters only.
void PostriderMail::OnReply() {
  silentSeconds_ = 0;
  const QByteArray text = socket_->readAll();
  const QByteArray code = text.left(3);
  if (code == "220") {
    SetStage(msGreenLight);
    Log(QStringLiteral("Green light OK!"));
    Log(QStringLiteral("Sent HELO Command"));
    SetStage(msSentHelo);
    SendCommand(QStringLiteral("HELO ") + SenderDomain(Head().FromEmail));
  } else if (code == "250") {
    OnOkReply();
  } else if (code == "354") {
    SetStage(msReadyForData);
    const QString id = MakeMessageId(SenderDomain(Head().FromEmail), *QRandomGenerator64::global());
    const MessageText message = ComposeMessageText(Head(), id, clock_.Now());
    progressTotal_ = message.progressTotal;
    socket_->write(message.bytes);
    SetStage(msDataSent);
  } else if (code == "500") {
    Log(QStringLiteral("There was an error, my state was %1").arg(static_cast<int>(stage_)));
    Fail(QStringLiteral("500 ERROR RECIEVED!"));
  } else {
    // Left to the time-out on purpose: a refusal ends the message like silence does.
    Log(QStringLiteral("Unaccounted for response recieved: ") + QString::fromUtf8(text));
  }
}

void PostriderMail::OnOkReply() {
  switch (stage_) {
    case msSentHelo:
      Log(QStringLiteral("HELO OK!"));
      SetStage(msHeloOK);
      SetStage(msSendingFrom);
      SendCommand(QStringLiteral("MAIL FROM: <") + Head().FromEmail + QLatin1Char('>'));
      break;
    case msSendingFrom:
      SetStage(msFromOK);
      SetStage(msSendingTo);
      recipients_ = BuildRecipientList(Head().ToEmails, Head().CCEmails, Head().BCCEmails);
      if (recipients_.isEmpty()) return Fail(QStringLiteral("No Recipients!"));
      SendRecipient();
      break;
    case msSendingTo:
      if (nextRecipient_ < recipients_.size()) return SendRecipient();
      SetStage(msToOK);
      SetStage(msSendDataReq);
      SendCommand(QStringLiteral("DATA"));
      break;
    case msDataSent:
      SetStage(msMessageAccepted);
      Log(QStringLiteral("Message accepted by server, our work is done!"));
      SendCommand(QStringLiteral("QUIT"));
      ReleaseSocket(true);
      Succeed();
      break;
    default:
      break;
  }
}

void PostriderMail::SendRecipient() {
  SendCommand(QStringLiteral("RCPT TO: <") + recipients_[nextRecipient_++] + QLatin1Char('>'));
}

void PostriderMail::SendCommand(const QString& command) {
  socket_->write(command.toUtf8() + "\r\n");
}

void PostriderMail::OnBytesWritten() {
  silentSeconds_ = 0;
  if (stage_ != msDataSent || !socket_) return;
  // Headers still waiting in the socket are not part of the body's progress.
  const qint64 waiting = socket_->bytesToWrite();
  const qint32 sent = static_cast<qint32>(std::clamp<qint64>(progressTotal_ - waiting, 0, progressTotal_));
  emit MessageStatus(sent, progressTotal_);
}

void PostriderMail::OnTimeoutTick() {
  if (queue_.empty()) return outTimer_->Stop();
  if (++silentSeconds_ > timeOut_) Fail(QStringLiteral("The Request Timed out!"));
}

void PostriderMail::OnIdle() {
  idleTimer_->Stop();
  SetState(ControlStatusEnum::msInactive);
}

void PostriderMail::SetStage(mail::MessageStatus stage) {
  stage_ = stage;
  const QString text = WorkingText(stage);
  if (!text.isEmpty()) emit OnWorking(Head().MessageID, text);
}

void PostriderMail::Log(const QString& text) { log_.Add(text, clock_.Now()); }

void PostriderMail::Fail(const QString& reason) {
  Log(QStringLiteral("ERROR: ") + reason);
  outTimer_->Stop();
  ReleaseSocket(false);
  SetState(ControlStatusEnum::msError);
  idleTimer_->Start();
  emit OnError(RetireHead(), kErrorText);
}

void PostriderMail::Succeed() {
  Log(QStringLiteral("Connection Closed... idle"));
  silentSeconds_ = 0;
  outTimer_->Stop();
  stage_ = msidle;
  SetState(ControlStatusEnum::msSuccess);
  idleTimer_->Start();
  emit OnSuccess(RetireHead());
}

// The next message starts before the host hears of this one, so a host that
// reads State in its handler sees msActive while more are queued.
qint32 PostriderMail::RetireHead() {
  const qint32 id = Head().MessageID;
  queue_.pop_front();
  if (!queue_.empty()) StartHead();
  return id;
}

}  // namespace brindale::mail
