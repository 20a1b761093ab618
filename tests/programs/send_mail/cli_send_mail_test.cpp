// brindale-cli send-mail as a process against a real SMTP server.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/cli_run.h"
#include "support/drip_server.h"
#include "support/smtp_peer.h"
#include "support/test_certificates.h"

namespace brindale {
namespace {

using test::CliRun;

// Each result carries the exit code, stdout (the session log and the closing line) and stderr.
CliRun RunSendMail(const QStringList& args) { return test::RunCli(QStringLiteral("send-mail"), args); }

TEST(CliSendMail, SendsTheTestMessageAndPrintsTheLog) {
  test::SmtpPeer peer;
  ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();
  const CliRun run = RunSendMail({"--server", "127.0.0.1", "--port", QString::number(peer.Port()), "--from",
                                  "me@home.example", "--to", "you@there.example"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  // Log lines end in CRLF, while the closing summary line ends in a plain LF.
  EXPECT_TRUE(run.out.contains("-> Message accepted by server, our work is done!\r\n"));
  EXPECT_TRUE(run.out.endsWith("Test Message Sent Successfully!\n")) << run.out.toStdString();
  // The process waited for the answer to its QUIT before it ended.
  EXPECT_EQ(peer.Commands().value(peer.Commands().size() - 1), "QUIT");

  ASSERT_TRUE(peer.WaitForMessages(1));
  const test::SmtpPeer::Message got = peer.Messages().first();
  EXPECT_EQ(got.rcptTos, QStringList{"you@there.example"});
  // "To:" and "CC:" are followed by two spaces before the bracketed address, and "From:" carries
  // the name Brindale.
  EXPECT_TRUE(
      got.content.contains("\r\nTo:  <you@there.example>\r\nFrom: Brindale <me@home.example>\r\n"
                           "Subject: Brindale Reminder\r\n"));
  EXPECT_TRUE(
      got.content.endsWith("\r\n\r\nThis is a test message from Brindale's Email Reminder System.  If you receive "
                           "this, your SMTP settings are correct.\r\n\r\n"));
}

TEST(CliSendMail, SubjectCopiesAndBodyFileAreUsed) {
  test::SmtpPeer peer;
  ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();
  QTemporaryDir dir;
  QFile body(dir.filePath("body.txt"));
  ASSERT_TRUE(body.open(QIODevice::WriteOnly));
  // The lone "." line would end the DATA section if sent as it is. The expected content shows it
  // arriving as a line of its own, and every LF becomes CRLF, including after the last line, which
  // has no newline in the file.
  body.write("Dinner at eight.\n.\nBring wine.");
  body.close();
  const CliRun run = RunSendMail({"--server", "127.0.0.1", "--port", QString::number(peer.Port()), "--from",
                                  "me@home.example", "--to", "you@there.example", "--cc", "cc@there.example",
                                  "--subject", "Dinner", "--body-file", body.fileName()});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  ASSERT_TRUE(peer.WaitForMessages(1));
  const test::SmtpPeer::Message got = peer.Messages().first();
  // CC addresses are recipients too, after the To address.
  EXPECT_EQ(got.rcptTos, (QStringList{"you@there.example", "cc@there.example"}));
  EXPECT_TRUE(got.content.contains("\r\nCC:  <cc@there.example>\r\n"));
  EXPECT_TRUE(got.content.contains("\r\nSubject: Dinner\r\n"));
  EXPECT_TRUE(got.content.endsWith("\r\n\r\nDinner at eight.\r\n.\r\nBring wine.\r\n\r\n"));
}

TEST(CliSendMail, FailuresExitNonZero) {
  // Nothing listens on this port, and with --timeout 1 the log reports the failure as a time-out.
  const CliRun refused = RunSendMail({"--server", "127.0.0.1", "--port", QString::number(test::UnusedLoopbackPort()),
                                      "--timeout", "1", "--from", "me@home.example", "--to", "you@there.example"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.out.contains("-> ERROR: The Request Timed out!\r\n"));
  EXPECT_TRUE(refused.out.endsWith("There was an error sending the test message: THE SEND TIMED OUT!\n"))
      << refused.out.toStdString();

  // A missing --to is a usage error, with exit 2 before any connection.
  const CliRun missing = RunSendMail({"--server", "127.0.0.1", "--from", "me@home.example"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_TRUE(missing.err.startsWith("send-mail: --server, --from and --to are required"));

  // An unreadable body file is also exit 2, not a send failure.
  const CliRun unreadable = RunSendMail(
      {"--server", "127.0.0.1", "--from", "a@b.c", "--to", "d@e.f", "--body-file", "/nonexistent/body.txt"});
  EXPECT_EQ(unreadable.exitCode, 2);
  EXPECT_TRUE(unreadable.err.startsWith("send-mail: cannot read /nonexistent/body.txt"));
}

TEST(CliSendMail, BodiesOverTenMebibytesAreRefusedUnread) {
  QTemporaryDir dir;
  QFile large(dir.filePath("large.txt"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  // The file is one byte over the 10485760-byte limit.
  ASSERT_TRUE(large.resize(10 * 1024 * 1024 + 1));
  large.close();
  // Nothing listens: a body that were read in full would go on to fail there instead.
  const QString port = QString::number(test::UnusedLoopbackPort());
  // /dev/zero never ends, so the same message for it shows the limit applies to what is read, not
  // only to a reported size. The run must not try to read it in full.
  for (const QString& path : {large.fileName(), QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    const CliRun run = RunSendMail({"--server", "127.0.0.1", "--port", port, "--timeout", "1", "--from", "a@b.c",
                                    "--to", "d@e.f", "--body-file", path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "send-mail: " + path + " is larger than 10 MiB; a message body may hold at most 10485760 bytes\n");
    // Empty stdout means no session was started, so nothing was logged.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
}

// Each byte of the greeting arrives well within the time-out, the whole
// greeting never does.
TEST(CliSendMail, AServerThatDripsItsReplyFailsByTheTimeOut) {
  // The greeting is 24 bytes, each arriving well within the time-out on its own. --timeout 1 has
  // to bound the whole reply rather than each read.
  test::DripServer drip("220 slow.example ESMTP\r\n", 200);
  const CliRun run = RunSendMail({"--server", "127.0.0.1", "--port", QString::number(drip.Port()), "--timeout", "1",
                                  "--from", "me@home.example", "--to", "you@there.example"});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("-> ERROR: The Request Timed out!\r\n")) << run.out.toStdString();
}

TEST(CliSendMail, StartTlsEncryptsTheSessionAndAnUntrustedCertificateEndsItUnsent) {
  test::TestCertificates certificates;
  ASSERT_TRUE(certificates.ok());
  test::TrustedAuthority trusted(certificates.Path("ca.pem"));
  // Five seconds leaves room for the TLS handshakes.
  const QStringList message{"--from", "me@home.example", "--to", "you@there.example", "--timeout", "5"};
  {
    // The fourth and fifth Options fields are the certificate and key. The sixth, when true, makes
    // the server speak TLS from the first byte.
    test::SmtpPeer peer({{}, {}, false, certificates.Path("server.pem"), certificates.Path("server.key")});
    ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();
    const CliRun run = RunSendMail(
        QStringList{"--server", "127.0.0.1", "--port", QString::number(peer.Port()), "--tls", "starttls"} + message);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("-> Connection secured")) << run.out.toStdString();
    ASSERT_TRUE(peer.WaitForMessages(1));

    // The same server with the plain session: it requires TLS, so nothing goes.
    const CliRun plain =
        RunSendMail(QStringList{"--server", "127.0.0.1", "--port", QString::number(peer.Port())} + message);
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_EQ(peer.Messages().size(), 1);
  }
  {
    test::SmtpPeer implicit({{}, {}, false, certificates.Path("server.pem"), certificates.Path("server.key"), true});
    ASSERT_TRUE(implicit.Running()) << implicit.Failure().toStdString();
    const CliRun run = RunSendMail(
        QStringList{"--server", "127.0.0.1", "--port", QString::number(implicit.Port()), "--tls", "implicit"} +
        message);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    ASSERT_TRUE(implicit.WaitForMessages(1));
  }
  {
    // self.pem is expected to fail verification: the run must end with the log naming the
    // certificate and no MAIL command sent.
    test::SmtpPeer untrusted({{}, {}, false, certificates.Path("self.pem"), certificates.Path("self.key")});
    ASSERT_TRUE(untrusted.Running()) << untrusted.Failure().toStdString();
    const CliRun run = RunSendMail(
        QStringList{"--server", "127.0.0.1", "--port", QString::number(untrusted.Port()), "--tls", "starttls"} +
        message);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("-> ERROR: The mail server's certificate cannot be trusted: "))
        << run.out.toStdString();
    EXPECT_FALSE(untrusted.Commands().join(' ').contains("MAIL"));
  }
  {
    test::SmtpPeer withoutTls;  // offers no STARTTLS
    ASSERT_TRUE(withoutTls.Running()) << withoutTls.Failure().toStdString();
    const CliRun run = RunSendMail(
        QStringList{"--server", "127.0.0.1", "--port", QString::number(withoutTls.Port()), "--tls", "starttls"} +
        message);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("-> ERROR: The mail server does not offer STARTTLS!")) << run.out.toStdString();
    EXPECT_TRUE(withoutTls.Messages().isEmpty());
  }
  // "ssl" is not one of the three modes, so it is a usage error before any connection.
  const CliRun wrong = RunSendMail(QStringList{"--server", "127.0.0.1", "--tls", "ssl"} + message);
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.err, "send-mail: --tls takes none, starttls or implicit\n");
}

// The login goes only over the secured session, and a refusal says why.
TEST(CliSendMail, LogsInOnceSecuredAndARefusedLoginSendsNothing) {
  test::TestCertificates certificates;
  ASSERT_TRUE(certificates.ok());
  test::TrustedAuthority trusted(certificates.Path("ca.pem"));
  QTemporaryDir dir;
  QFile secret(dir.filePath("password"));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  // The expected login "ann:s3cret pass" shows that the file's trailing newline is dropped and the
  // inner space kept.
  secret.write("s3cret pass\n");
  secret.close();
  // An empty `login` makes the server refuse every login. Empty `mechanisms` leaves the server's
  // default offer, which these cases expect to lead to AUTH PLAIN.
  const struct {
    const char* name;
    QString login;           // what the server accepts; empty: no login at all
    QStringList mechanisms;  // what it offers
    bool implicitTls;
    const char* tls;
    int exitCode;
    const char* logged;  // in the printed log
    const char* heard;   // the AUTH the server heard; empty: none
  } cases[] = {
      {"plain", "ann:s3cret pass", {}, false, "starttls", 0, "-> Logged in!", "AUTH PLAIN ann"},
      {"login only", "ann:s3cret pass", {"LOGIN"}, false, "starttls", 0, "-> Logged in!", "AUTH LOGIN ann"},
      {"implicit", "ann:s3cret pass", {}, true, "implicit", 0, "-> Logged in!", "AUTH PLAIN ann"},
      {"wrong password",
       "ann:other",
       {},
       false,
       "starttls",
       1,
       "-> ERROR: The mail server refused the user name or password: 535",
       "AUTH PLAIN ann"},
      {"refuses every login",
       {},
       {},
       false,
       "starttls",
       1,
       "-> ERROR: The mail server refused the user name or password: 535",
       "AUTH PLAIN ann"},
      {"offers no usable login",
       "ann:s3cret pass",
       {"CRAM-MD5"},
       false,
       "starttls",
       1,
       "-> ERROR: The mail server offers no login (AUTH PLAIN or LOGIN)!",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fields in order are: two defaults, false, certificate, key, implicit TLS, accepted login and
    // offered mechanisms.
    test::SmtpPeer::Options options{
        {},      {},          false, certificates.Path("server.pem"), certificates.Path("server.key"), c.implicitTls,
        c.login, c.mechanisms};
    test::SmtpPeer peer(options);
    ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();
    const CliRun run = RunSendMail({"--server", "127.0.0.1", "--port", QString::number(peer.Port()), "--tls", c.tls,
                                    "--user", "ann", "--password-file", secret.fileName(), "--timeout", "5", "--from",
                                    "ann@home.example", "--to", "you@there.example"});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(c.logged)) << run.out.toStdString();
    // The password must never appear in the log, whatever the outcome.
    EXPECT_FALSE(run.out.contains("s3cret")) << run.out.toStdString();
    // Exactly one AUTH line is expected, or none when the server offers only CRAM-MD5.
    EXPECT_EQ(peer.Commands().filter("AUTH"), QString(c.heard).isEmpty() ? QStringList() : QStringList{c.heard});
    // A failed login must stop the session before MAIL.
    if (c.exitCode == 0)
      EXPECT_TRUE(peer.WaitForMessages(1));
    else
      EXPECT_FALSE(peer.Commands().join(' ').contains("MAIL"));
  }
}

TEST(CliSendMail, AUserNameWithoutEncryptionIsRefusedBeforeConnecting) {
  test::SmtpPeer peer;
  ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();
  // All refusals below happen before connecting, so the peer hears nothing.
  const QStringList common{"--server", "127.0.0.1", "--port", QString::number(peer.Port()),
                           "--from",   "a@b.c",     "--to",   "d@e.f"};
  // Without --tls, a user name is refused whatever the password file holds.
  const CliRun plain = RunSendMail(common + QStringList{"--user", "ann", "--password-file", "/dev/null"});
  EXPECT_EQ(plain.exitCode, 2);
  EXPECT_EQ(plain.err, "send-mail: --user needs --tls starttls or implicit: a password is never sent unencrypted\n");
  // --user without --password-file is refused even with TLS.
  const CliRun alone = RunSendMail(common + QStringList{"--tls", "starttls", "--user", "ann"});
  EXPECT_EQ(alone.exitCode, 2);
  EXPECT_EQ(alone.err, "send-mail: --user and --password-file go together\n");
  EXPECT_TRUE(peer.Commands().isEmpty());
}

}  // namespace
}  // namespace brindale
