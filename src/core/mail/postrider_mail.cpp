/*
 * Sends queued messages one at a time over SMTP, each step driven by the server's replies for the
 * head of the queue. SendMessage queues a message with its line breaks taken out and starts a
 * session when the control is not Active. StartHead opens a fresh socket, and OnReply and
 * OnOkReply then advance the stage: greeting, optional STARTTLS and login, MAIL FROM, each RCPT
 * TO, DATA and the body. Fail and Succeed end the head through RetireHead, which starts the next
 * message before the host hears of this one. A repeating tick counts silence and session length,
 * and an idle timer later turns the state Inactive.
 */
#include "core/mail/postrider_mail.h"

#include <QRandomGenerator64>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>

#include "core/mail/mail_timer.h"
#include "core/mail/message_text.h"
#include "core/mail/quit_exchange.h"
#include "core/mail/recipient_list.h"
#include "core/mail/smtp_login.h"
#include "core/util/clock.h"

namespace brindale::mail {

using enum MessageStage;

// Stages without a text, Idle and Connected, give an empty string, which SetStage does not report.
QString WorkingText(MessageStage stage) {
  switch (stage) {
    case Connecting:
      return QStringLiteral("Connecting to mail server...");
    case GreenLight:
      return QStringLiteral("Green Light OK from Mail Server");
    case SentHelo:
      return QStringLiteral("Sent HELO");
    case HeloOk:
      return QStringLiteral("HELO OK!");
    case SendingFrom:
      return QStringLiteral("Sending FROM Information");
    case FromOk:
      return QStringLiteral("FROM Accepted!");
    case SendingTo:
      return QStringLiteral("Sending TO Information");
    case ToOk:
      return QStringLiteral("TO Accepted!");
    case SendDataRequest:
      return QStringLiteral("Sending DATA Command");
    case ReadyForData:
      return QStringLiteral("Server Ready for Message Body!");
    case DataSent:
      return QStringLiteral("Sending Data!");
    case MessageAccepted:
      return QStringLiteral("Message Accepted!");
    case Idle:
    case Connected:
      break;
  }
  return {};
}

PostriderMail::PostriderMail(QObject* parent, MailTimerSource* timers, const Clock* clock)
    : QObject(parent), clock_(clock ? *clock : ProgramClock()) {
  // Without a given timer source or clock, the event-loop timers and the program's clock are used.
  MailTimerSource& source = timers ? *timers : EventLoopTimers();
  outTimer_ = source.MakeTimer(kTimeoutTickMs, [this] { OnTimeoutTick(); });
  idleTimer_ = source.MakeTimer(kIdleMs, [this] { OnIdle(); });
}

PostriderMail::~PostriderMail() = default;

void PostriderMail::SetState(MailState state) {
  if (state_ == state) return;
  state_ = state;
  emit StateChanged(state);
}

void PostriderMail::SendMessage(const MailMessage& message) {
  queue_.push_back(WithoutLineBreaks(message));
  // While Active the new message waits in the queue; RetireHead starts it once the current one
  // ends.
  if (state_ != MailState::Active) StartHead();
}

// Resets every per-message field before the socket opens; a leftover loginStep_, for instance,
// would send the first 220 into OnLoginReply.
void PostriderMail::StartHead() {
  idleTimer_->Stop();
  SetState(MailState::Active);
  silentSeconds_ = 0;
  sessionSeconds_ = 0;
  outTimer_->Start();
  Log(QStringLiteral("Connecting to mail server..."));
  recipients_.clear();
  nextRecipient_ = 0;
  startTlsSent_ = false;
  loginStep_ = LoginStep::None;
  SetStage(Connecting);
  if (!userName_.isEmpty() && security_ == MailSecurity::None) {
    // Refused before any connection: a password never crosses the network in the clear.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Runs from the event loop after StartHead returns, so Fail, which may start the next
          // message through RetireHead, does not recurse inside the current call.
          Fail(
              QStringLiteral("A user name is set but the connection is not secure: choose STARTTLS or TLS to log in!"));
        },
        Qt::QueuedConnection);
    return;
  }
  OpenSocket();
}

// Every message gets a socket of its own: notices that arrive late from the
// previous connection can then never be taken for the new one's.
void PostriderMail::OpenSocket() {
  ReleaseSocket();
  replies_.Clear();
  // The plain session never loads the TLS library.
  QSslSocket* secure = security_ == MailSecurity::None ? nullptr : new QSslSocket(this);
  socket_ = secure ? secure : new QTcpSocket(this);
  connect(socket_, &QTcpSocket::connected, this, &PostriderMail::OnConnected);
  connect(socket_, &QTcpSocket::readyRead, this, &PostriderMail::OnReadyRead);
  connect(socket_, &QTcpSocket::bytesWritten, this, &PostriderMail::OnBytesWritten);
  if (!secure) return socket_->connectToHost(host_, port_);
  // The system's authorities, and those of SSL_CERT_FILE as every OpenSSL
  // program reads it (Qt's own look-up of the system store does not).
  if (const QString extra = qEnvironmentVariable("SSL_CERT_FILE"); !extra.isEmpty()) {
    QSslConfiguration trusted = secure->sslConfiguration();
    trusted.addCaCertificates(extra);
    secure->setSslConfiguration(trusted);
  }
  connect(secure, &QSslSocket::encrypted, this, &PostriderMail::OnEncrypted);
  connect(secure, &QSslSocket::sslErrors, this, &PostriderMail::OnSslErrors);
  // Implicit TLS handshakes at once; STARTTLS connects in the clear and encrypts only after the
  // server answers STARTTLS with 220.
  if (security_ == MailSecurity::ImplicitTls)
    secure->connectToHostEncrypted(host_, port_);
  else
    secure->connectToHost(host_, port_);
}

// Disconnecting first stops abort from firing more handlers here. deleteLater keeps the socket
// alive until control returns to the event loop, since it may be the sender of the signal now
// running.
void PostriderMail::ReleaseSocket() {
  QTcpSocket* socket = socket_.data();
  socket_ = nullptr;
  if (!socket) return;
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

// Without its QUIT written and answered, a program that exits right after
// the message (brindale-cli) would leave the server a dropped connection.
void PostriderMail::SayGoodbye() {
  // Hands the live socket to a QuitExchange and counts it in closing_; ConnectionsClosed fires
  // once every such exchange has finished. socket_ is null afterwards, which ends the reply loop
  // in OnReadyRead.
  QTcpSocket* socket = socket_.data();
  socket_ = nullptr;
  socket->disconnect(this);
  ++closing_;
  auto* exchange = new QuitExchange(socket, timeOut_ * 1000, this);
  connect(exchange, &QuitExchange::Finished, this, [this] {
    if (--closing_ == 0) emit ConnectionsClosed();
  });
}

void PostriderMail::OnConnected() {
  silentSeconds_ = 0;
  SetStage(Connected);
  Log(QStringLiteral("Connected to Mail Server!"));
}

void PostriderMail::OnReadyRead() {
  replies_.Append(socket_->readAll());
  // A reply can end the message and with it this connection; the next
  // message's connection starts with a reader of its own.
  while (socket_) {
    const std::optional<QByteArray> reply = replies_.TakeReply();
    if (!reply) return;
    OnReply(*reply);
  }
}

// Replies are told apart by their first three characters only.
void PostriderMail::OnReply(const QByteArray& text) {
  silentSeconds_ = 0;
  const QByteArray code = text.left(3);
  if (loginStep_ != LoginStep::None) return OnLoginReply(code, text);
  // A 220 after STARTTLS was sent, on a connection not yet encrypted, is the go-ahead for the
  // handshake, not a new greeting; OnEncrypted then greets again.
  if (code == "220" && startTlsSent_ && !Secured()) {
    Log(QStringLiteral("Starting TLS..."));
    qobject_cast<QSslSocket*>(socket_.data())->startClientEncryption();
  } else if (code == "220") {
    SetStage(GreenLight);
    Log(QStringLiteral("Green light OK!"));
    Greet();
  } else if (code == "250") {
    OnOkReply(text);
  } else if (code == "354") {
    SetStage(ReadyForData);
    // The Message-ID and Date are made only once the server is ready for data, with the clock's
    // time at that moment.
    const QString id = MakeMessageId(SenderDomain(Head().FromEmail), *QRandomGenerator64::global());
    const MessageText message = ComposeMessageText(Head(), id, clock_.Now());
    progressTotal_ = message.progressTotal;
    socket_->write(message.bytes);
    SetStage(DataSent);
  } else if (code == "500") {
    Log(QStringLiteral("There was an error, my state was %1").arg(static_cast<int>(stage_)));
    Fail(QStringLiteral("500 ERROR RECIEVED!"));
  } else {
    // Left to the time-out on purpose: a refusal ends the message like silence does.
    Log(QStringLiteral("Unaccounted for response recieved: ") + QString::fromUtf8(text));
  }
}

void PostriderMail::Greet() {
  // HELO for the plain session; EHLO otherwise, whose reply lists STARTTLS and the AUTH
  // mechanisms.
  const bool plain = security_ == MailSecurity::None;
  Log(plain ? QStringLiteral("Sent HELO Command") : QStringLiteral("Sent EHLO Command"));
  SetStage(SentHelo);
  SendCommand((plain ? QStringLiteral("HELO ") : QStringLiteral("EHLO ")) + SenderDomain(Head().FromEmail));
}

bool PostriderMail::Secured() const {
  const auto* secure = qobject_cast<const QSslSocket*>(socket_.data());
  return secure && secure->isEncrypted();
}

void PostriderMail::OnEncrypted() {
  Log(QStringLiteral("Connection secured (%1)").arg(qobject_cast<QSslSocket*>(socket_.data())->sessionCipher().name()));
  // After STARTTLS the server forgets the session so far: greet it again.
  if (startTlsSent_) Greet();
}

void PostriderMail::OnSslErrors(const QList<QSslError>& errors) {
  QStringList problems;
  for (const QSslError& error : errors) problems << error.errorString();
  Fail(QStringLiteral("The mail server's certificate cannot be trusted: ") + problems.join(QStringLiteral("; ")));
}

void PostriderMail::OnOkReply(const QByteArray& reply) {
  switch (stage_) {
    case SentHelo:
      // On the first EHLO of a STARTTLS connection the reply must offer STARTTLS, matched without
      // case anywhere in it; the second EHLO, after the handshake, passes on.
      if (security_ == MailSecurity::StartTls && !Secured()) {
        if (!reply.toUpper().contains("STARTTLS"))
          return Fail(QStringLiteral("The mail server does not offer STARTTLS!"));
        startTlsSent_ = true;
        return SendCommand(QStringLiteral("STARTTLS"));
      }
      Log(QStringLiteral("HELO OK!"));
      SetStage(HeloOk);
      // The EHLO reply goes to LogIn so it can choose among the AUTH mechanisms listed there.
      if (!userName_.isEmpty()) return LogIn(reply);
      SendFrom();
      break;
    case SendingFrom:
      SetStage(FromOk);
      // FromOk is reported and at once replaced by SendingTo; the recipients of To, CC and BCC are
      // gathered only now.
      SetStage(SendingTo);
      recipients_ = BuildRecipientList(Head().ToEmails, Head().CCEmails, Head().BCCEmails);
      if (recipients_.isEmpty()) return Fail(QStringLiteral("No Recipients!"));
      SendRecipient();
      break;
    case SendingTo:
      // Each 250 to a RCPT sends the next one; after the last comes DATA, so three recipients take
      // three 250 replies first.
      if (nextRecipient_ < recipients_.size()) return SendRecipient();
      SetStage(ToOk);
      SetStage(SendDataRequest);
      SendCommand(QStringLiteral("DATA"));
      break;
    case DataSent:
      SetStage(MessageAccepted);
      Log(QStringLiteral("Message accepted by server, our work is done!"));
      // QUIT is handed off before Succeed retires the message, since the next message opens a
      // socket of its own.
      SayGoodbye();
      Succeed();
      break;
    default:
      break;
  }
}

void PostriderMail::LogIn(const QByteArray& ehloReply) {
  // The login is sent only over an encrypted connection.
  if (!Secured()) return Fail(QStringLiteral("The connection is not secure: the login was not sent!"));
  const LoginMechanism mechanism = ChooseLogin(ehloReply);
  if (mechanism == LoginMechanism::None)
    return Fail(QStringLiteral("The mail server offers no login (AUTH PLAIN or LOGIN)!"));
  const bool plain = mechanism == LoginMechanism::Plain;
  Log(QStringLiteral("Logging in as %1 (AUTH %2)")
          .arg(userName_, plain ? QStringLiteral("PLAIN") : QStringLiteral("LOGIN")));
  loginStep_ = plain ? LoginStep::Plain : LoginStep::LoginName;
  // AUTH PLAIN carries the credentials in the command and awaits one verdict; AUTH LOGIN awaits
  // two 334 questions, name then password.
  SendCommand(plain ? QStringLiteral("AUTH PLAIN ") + QString::fromLatin1(PlainCredentials(userName_, password_))
                    : QStringLiteral("AUTH LOGIN"));
}

// 334 asks LOGIN's next question, 235 lets the user in; anything else is a
// refusal, told at once (waiting for the time-out would only hide why).
void PostriderMail::OnLoginReply(const QByteArray& code, const QByteArray& reply) {
  if (code == "334" && loginStep_ == LoginStep::LoginName) {
    loginStep_ = LoginStep::LoginPassword;
    return SendCommand(QString::fromLatin1(LoginAnswer(userName_)));
  }
  if (code == "334" && loginStep_ == LoginStep::LoginPassword) {
    loginStep_ = LoginStep::Plain;  // the next reply is the verdict
    return SendCommand(QString::fromLatin1(LoginAnswer(password_)));
  }
  // Any reply other than an expected 334 ends the login step, so later replies go back through
  // OnReply.
  loginStep_ = LoginStep::None;
  if (code != "235")
    return Fail(QStringLiteral("The mail server refused the user name or password: ") +
                QString::fromUtf8(reply).trimmed());
  Log(QStringLiteral("Logged in!"));
  SendFrom();
}

void PostriderMail::SendFrom() {
  SetStage(SendingFrom);
  SendCommand(QStringLiteral("MAIL FROM: <") + Head().FromEmail + QLatin1Char('>'));
}

void PostriderMail::SendRecipient() {
  SendCommand(QStringLiteral("RCPT TO: <") + recipients_[nextRecipient_++] + QLatin1Char('>'));
}

void PostriderMail::SendCommand(const QString& command) { socket_->write(command.toUtf8() + "\r\n"); }

void PostriderMail::OnBytesWritten() {
  silentSeconds_ = 0;
  // Any write counts as activity, but progress is reported only while the message bytes are going
  // out.
  if (stage_ != DataSent || !socket_) return;
  // Headers still waiting in the socket are not part of the body's progress.
  const qint64 waiting = socket_->bytesToWrite();
  // With a total of 107 and 40 bytes still queued, 67 is reported; while headers are still waiting
  // the difference drops below zero and is clamped to 0.
  const qint32 sent = static_cast<qint32>(std::clamp<qint64>(progressTotal_ - waiting, 0, progressTotal_));
  emit BodyProgress(sent, progressTotal_);
}

void PostriderMail::OnTimeoutTick() {
  if (queue_.empty()) return outTimer_->Stop();
  // Two limits: timeOut_ ticks with no connect, reply or write, and kSessionTimeOuts times that
  // for the whole message.
  const int sessionLimit = kSessionTimeOuts * timeOut_;
  ++silentSeconds_;
  ++sessionSeconds_;
  if (silentSeconds_ > timeOut_)
    Fail(QStringLiteral("The Request Timed out!"));
  else if (sessionSeconds_ > sessionLimit)
    Fail(QStringLiteral("The session took longer than %1 seconds!").arg(sessionLimit));
}

void PostriderMail::OnIdle() {
  idleTimer_->Stop();
  SetState(MailState::Inactive);
}

void PostriderMail::SetStage(MessageStage stage) {
  stage_ = stage;
  const QString text = WorkingText(stage);
  if (!text.isEmpty()) emit OnWorking(Head().MessageID, text);
}

void PostriderMail::Log(const QString& text) { log_.Add(text, clock_.Now()); }

// Stops the time-out, drops the socket without QUIT, reports Error and arms the idle timer;
// OnError gets the failed message's ID and kErrorText.
void PostriderMail::Fail(const QString& reason) {
  Log(QStringLiteral("ERROR: ") + reason);
  outTimer_->Stop();
  ReleaseSocket();
  SetState(MailState::Error);
  idleTimer_->Start();
  emit OnError(RetireHead(), kErrorText);
}

// The socket already belongs to a QuitExchange; this only settles the state and reports the
// retired message's ID.
void PostriderMail::Succeed() {
  Log(QStringLiteral("Connection Closed... idle"));
  silentSeconds_ = 0;
  outTimer_->Stop();
  stage_ = Idle;
  SetState(MailState::Success);
  idleTimer_->Start();
  emit OnSuccess(RetireHead());
}

// The next message starts before the host hears of this one, so a host that
// reads State in its handler sees Active while more are queued.
qint32 PostriderMail::RetireHead() {
  const qint32 id = Head().MessageID;
  queue_.pop_front();
  if (!queue_.empty()) StartHead();
  return id;
}

}  // namespace brindale::mail
