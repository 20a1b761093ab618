#include "support/smtp_peer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QThread>


namespace brindale::test {
namespace {
// Debian's interpreter: the python3 first on PATH may lack aiosmtpd.
constexpr char kPython[] = "/usr/bin/python3";
}  // namespace

SmtpPeer::SmtpPeer(Options options) : options_(std::move(options)) {
  if (!dir_.isValid()) {
    failure_ = QStringLiteral("no temporary folder for the SMTP peer");
    return;
  }
  // A port found free may be taken by someone else before aiosmtpd binds it.
  for (int attempt = 0; attempt < 5; ++attempt)
    if (StartOn(UnusedLoopbackPort())) return;
}

SmtpPeer::~SmtpPeer() { Stop(); }

bool SmtpPeer::StartOn(quint16 port) {
  port_ = port;
  QStringList args = {"-u", "-m", "aiosmtpd", "-n", "-c", "smtp_peer.Handler",
                      "-l", QStringLiteral("127.0.0.1:%1").arg(port),
                      "store=" + dir_.filePath("received.jsonl")};
  for (const QString& address : options_.rejectedRecipients) args << "reject=" + address;
  if (!options_.failingCommand.isEmpty()) args << "fail=" + options_.failingCommand;

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PYTHONPATH", QStringLiteral(BRINDALE_SOURCE_DIR "/tests/support"));
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(kPython, args);
  if (!process_.waitForStarted(5000)) {
    failure_ = QStringLiteral("aiosmtpd did not start: %1").arg(process_.errorString());
    return false;
  }
  if (WaitUntilGreeting()) {
    failure_.clear();
    return true;
  }
  failure_ = QStringLiteral("aiosmtpd did not serve on port %1: %2")
                 .arg(port)
                 .arg(QString::fromLocal8Bit(process_.readAll()));
  Stop();
  return false;
}

// A "220" greeting proves the server, not just a bound port.
bool SmtpPeer::WaitUntilGreeting() {
  const QDeadlineTimer deadline(15000);
  while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port_);
    if (probe.waitForConnected(200) && probe.waitForReadyRead(2000) &&
        probe.readAll().startsWith("220"))
      return true;
    QThread::msleep(50);
  }
  return false;
}

void SmtpPeer::Stop() { StopPeerProcess(process_); }

QList<QByteArray> SmtpPeer::StoredLines() const {
  QFile file(dir_.filePath("received.jsonl"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lines = file.readAll().split('\n');
  // What follows the last line end is a line still being written (or nothing).
  lines.removeLast();
  return lines;
}

QStringList SmtpPeer::Commands() const {
  QStringList commands;
  for (const QByteArray& line : StoredLines()) {
    const QJsonObject entry = QJsonDocument::fromJson(line).object();
    const QString command = entry["command"].toString();
    if (command == "MESSAGE") continue;
    const QString arg = entry["arg"].toString();
    commands << (arg.isEmpty() ? command : command + " " + arg);
  }
  return commands;
}

QList<SmtpPeer::Message> SmtpPeer::Messages() const {
  QList<Message> messages;
  for (const QByteArray& line : StoredLines()) {
    const QJsonObject entry = QJsonDocument::fromJson(line).object();
    if (entry["command"].toString() != "MESSAGE") continue;
    Message m{entry["mail_from"].toString(), {}, entry["content"].toString()};
    for (const QJsonValue& to : entry["rcpt_tos"].toArray()) m.rcptTos << to.toString();
    messages << m;
  }
  return messages;
}

bool SmtpPeer::WaitForMessages(int count, int timeoutMs) const {
  return SpinEventsUntil([&] { return Messages().size() >= count; }, timeoutMs);
}

}  // namespace brindale::test
