// brindale-cli send-mail: sends one message through the mail control, by
// default the mail set-up's test message, and prints the control's log.
#include <QFile>

#include "cli_args.h"
#include "cli_command.h"
#include "cli_secret.h"
#include "core/alarms/mail_test.h"
#include "core/mail/postrider_mail.h"
#include "core/mail/send_and_wait.h"

namespace brindale::cli {
namespace {

using alarms::kTestBody;
using alarms::kTestSubject;
using alarms::kTestTimeOut;
// Far above any reminder or test text; the file is read no further than
// this, so a device or a huge file cannot exhaust memory.
constexpr qint64 kMaxBodyBytes = 10 * 1024 * 1024;

// The file's text, or nothing after saying on err why it cannot be the body.
std::optional<QString> ReadBody(const QString& path, QTextStream& err) {
  // If open fails, the loop is skipped and the file.error() check below reports why.
  QFile file(path);
  QByteArray bytes;
  // Pipes hand over their text in pieces; one byte past the limit is enough to refuse.
  if (file.open(QIODevice::ReadOnly)) {
    // Reading stops at an empty piece or once more than kMaxBodyBytes are held. Each read asks
    // only for what is left up to kMaxBodyBytes + 1. For example, after 4 MiB the next read asks
    // for at most 6 MiB plus one byte.
    while (bytes.size() <= kMaxBodyBytes) {
      const QByteArray piece = file.read(kMaxBodyBytes + 1 - bytes.size());
      if (piece.isEmpty()) break;
      bytes += piece;
    }
  }
  // Read errors are checked before size, so a read that fails reports the device's error rather
  // than the size.
  if (file.error() != QFileDevice::NoError) {
    err << "send-mail: cannot read " << path << ": " << file.errorString() << "\n";
    return std::nullopt;
  }
  if (bytes.size() > kMaxBodyBytes) {
    err << "send-mail: " << path << " is larger than 10 MiB; a message body may hold at most " << kMaxBodyBytes
        << " bytes\n";
    return std::nullopt;
  }
  // The bytes are decoded as UTF-8; an empty file gives an empty body.
  return QString::fromUtf8(bytes);
}

std::optional<mail::MailSecurity> SecurityIn(const std::optional<QString>& text) {
  // An absent --tls means no encryption. Matching is exact and case-sensitive, so "StartTLS" is
  // refused.
  if (!text || *text == u"none") return mail::MailSecurity::None;
  if (*text == u"starttls") return mail::MailSecurity::StartTls;
  if (*text == u"implicit") return mail::MailSecurity::ImplicitTls;
  return std::nullopt;
}

// Absent text gives the fallback without a range check. Given text must parse as unsigned and lie
// within low to high inclusive; for example, port "0" fails the low bound of 1.
std::optional<uint> NumberIn(const std::optional<QString>& text, uint fallback, uint low, uint high) {
  if (!text) return fallback;
  bool ok = false;
  const uint value = text->toUInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

int RunSendMail(CliContext& context) {
  CliArgs args(context.args);
  const std::optional<QString> server = args.Take("server");
  // These ranges keep the later casts to quint16 for the port and qint16 for the timeout within
  // range.
  const std::optional<uint> port = NumberIn(args.Take("port"), 25, 1, 65535);
  const std::optional<uint> timeOut = NumberIn(args.Take("timeout"), kTestTimeOut, 1, 32767);
  const std::optional<mail::MailSecurity> security = SecurityIn(args.Take("tls"));
  const std::optional<QString> from = args.Take("from");
  const std::optional<QString> to = args.Take("to");
  const QString cc = args.Take("cc").value_or(QString());
  const QString subject = args.Take("subject").value_or(kTestSubject);
  const std::optional<QString> bodyFile = args.Take("body-file");
  const QString user = args.Take("user").value_or(QString());
  const SecretOption password = TakeSecretOption(args, QStringLiteral("password"));
  // Only the first positional argument is shown. When the leftover is an unknown option, value(0)
  // yields an empty string.
  if (!args.Unknown().isEmpty() || !args.Rest().isEmpty()) {
    context.err << "send-mail: unexpected argument " << args.Rest().value(0) << "\n";
    return 2;
  }
  if (!server || !from || !to) {
    context.err << "send-mail: --server, --from and --to are required\n";
    return 2;
  }
  if (!port || !timeOut) {
    context.err << "send-mail: --port takes 1 to 65535 and --timeout 1 to 32767 seconds\n";
    return 2;
  }
  if (!security) {
    context.err << "send-mail: --tls takes none, starttls or implicit\n";
    return 2;
  }
  // Checked before the pairing rule below, so a user with no TLS gets this message even without a
  // password file.
  if (!user.isEmpty() && *security == mail::MailSecurity::None) {
    context.err << "send-mail: --user needs --tls starttls or implicit: a password is never sent unencrypted\n";
    return 2;
  }
  // True when exactly one of the two is given: a user without a password, or a password without a
  // user.
  if (user.isEmpty() != !password.given()) {
    context.err << "send-mail: --user and --password-file go together\n";
    return 2;
  }
  QString secret;
  if (password.given()) {
    const Result<QString> read = ReadSecret(password, QStringLiteral("Password of %1").arg(user), context.err);
    if (!read) {
      context.err << "send-mail: " << read.error().message << "\n";
      return 2;
    }
    secret = *read;
  }
  // The body file is read only after every option check passes. ReadBody has already printed its
  // reason, so a failure just exits with 2.
  const std::optional<QString> body = bodyFile ? ReadBody(*bodyFile, context.err) : kTestBody;
  if (!body) return 2;

  mail::PostriderMail control;
  control.SetSMTPHost(*server);
  control.SetSMTPPort(static_cast<quint16>(*port));
  control.SetTimeOut(static_cast<qint16>(*timeOut));
  control.SetSecurity(*security);
  control.SetUserName(user);
  control.SetPassword(secret);
  mail::MailMessage message = alarms::TestMessage(*from, *to, subject);
  message.CCEmails = cc;
  message.BodyData = *body;
  // The control's log is printed whatever the outcome; only the closing line and the exit code
  // depend on sent.
  const bool sent = mail::SendAndWait(control, message);

  context.out << control.LogText() << "\n";
  if (sent) {
    context.out << alarms::TestSent().text << "\n";
    return 0;
  }
  context.out << alarms::TestFailed(mail::PostriderMail::kErrorText).text << "\n";
  return 1;
}

const CliCommandRegistration kRegistration{{"send-mail", usage::kSendMail, RunSendMail}};

}  // namespace
}  // namespace brindale::cli
