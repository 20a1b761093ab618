/*
 * Runs aiosmtpd with the handler from smtp_peer.py and reads back what it recorded. The
 * constructor builds a PeerProcess launch whose arguments come from Arguments and starts it. The
 * handler writes one JSON object per line into received.jsonl in the private folder. StoredLines
 * splits that file into lines. Commands keeps the protocol commands, and Messages turns MESSAGE
 * entries into Message values. WaitForMessages spins the event loop until enough messages have
 * arrived.
 */
#include "support/smtp_peer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "build_paths.h"

namespace brindale::test {
namespace {
// Debian's interpreter: the python3 first on PATH may lack aiosmtpd.
constexpr char kPython[] = "/usr/bin/python3";

// Anything other than an array yields an empty list.
QStringList Texts(const QJsonValue& array) {
  QStringList texts;
  for (const QJsonValue& text : array.toArray()) texts << text.toString();
  return texts;
}
}  // namespace

SmtpPeer::Options SmtpPeer::SecuredWithLogin(const TestCertificates& certificates, const QString& login) {
  Options options;
  options.tlsCertificate = certificates.Path(QStringLiteral("server.pem"));
  options.tlsKey = certificates.Path(QStringLiteral("server.key"));
  options.login = login;
  return options;
}

SmtpPeer::SmtpPeer() : SmtpPeer(Options()) {}

SmtpPeer::SmtpPeer(Options options) : options_(std::move(options)) {
  // Without the folder, the peer is never started and Running() stays false.
  if (!dir_.isValid()) {
    failure_ = QStringLiteral("no temporary folder for the SMTP peer");
    return;
  }
  PeerProcess::Launch launch;
  launch.name = QStringLiteral("aiosmtpd");
  launch.program = QString::fromLatin1(kPython);
  // Arguments reads options_ and dir_, both declared before process_ and so ready when Start calls
  // it.
  launch.arguments = [this](quint16 port) { return Arguments(port); };
  launch.environment.insert("PYTHONPATH", QStringLiteral(BRINDALE_SOURCE_DIR "/tests/support"));
  // Over TLS from the first byte the greeting cannot be read in the clear.
  launch.greetingBytes = options_.implicitTls ? 0 : 3;
  launch.greetingStart = options_.implicitTls ? "" : "220";
  launch.serveTimeoutMs = 15000;
  process_.Start(std::move(launch));
  // Empty once the peer serves, which is what Running() tests.
  failure_ = process_.Failure();
}

QStringList SmtpPeer::Arguments(quint16 port) const {
  // store= follows the handler class as its argument; the handler flags below are appended after
  // it.
  QStringList args = {"-u",
                      "-m",
                      "aiosmtpd",
                      "-n",
                      "-c",
                      "smtp_peer.Handler",
                      "-l",
                      QStringLiteral("127.0.0.1:%1").arg(port),
                      "store=" + dir_.filePath("received.jsonl")};
  if (!options_.tlsCertificate.isEmpty()) {
    // aiosmtpd's own options go before the handler's.
    const QStringList tls{options_.implicitTls ? "--smtpscert" : "--tlscert", options_.tlsCertificate,
                          options_.implicitTls ? "--smtpskey" : "--tlskey", options_.tlsKey};
    // Inserting at index 4 puts the TLS flags right after "-n" and before "-c", giving "-u -m
    // aiosmtpd -n --tlscert cert --tlskey key -c ...".
    for (qsizetype i = 0; i < tls.size(); ++i) args.insert(4 + i, tls[i]);
  }
  // Each rejected address gets its own reject= argument.
  for (const QString& address : options_.rejectedRecipients) args << "reject=" + address;
  if (!options_.failingCommand.isEmpty()) args << "fail=" + options_.failingCommand;
  if (options_.silentOnQuit) args << "mute=QUIT";
  if (!options_.login.isEmpty()) args << "auth=" + options_.login;
  if (!options_.mechanisms.isEmpty()) args << "mechanisms=" + options_.mechanisms.join(',');
  return args;
}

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
    // A line that is not valid JSON becomes an empty object with an empty command, and its empty
    // string is still listed.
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
    const QJsonObject parsed = entry["parsed"].toObject();
    Message m{entry["mail_from"].toString(),
              Texts(entry["rcpt_tos"]),
              entry["content"].toString(),
              {parsed["subject"].toString(), Texts(parsed["from"]), Texts(parsed["to"]), Texts(parsed["cc"]),
               parsed["body"].toString(), parsed["error"].toString()}};
    messages << m;
  }
  return messages;
}

bool SmtpPeer::WaitForMessages(int count, int timeoutMs) const {
  // Rereads the file on every pass, so messages written while the loop spins are counted.
  return SpinEventsUntil([&] { return Messages().size() >= count; }, timeoutMs);
}

}  // namespace brindale::test
