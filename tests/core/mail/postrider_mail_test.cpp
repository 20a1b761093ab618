// The mail control against a real SMTP server (aiosmtpd) on 127.0.0.1. Its
// timers are stepped by hand, so time-outs are counted in ticks, not waited.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/mail/mime_text.h"
#include "core/mail/postrider_mail.h"
#include "core/util/clock.h"
#include "manual_mail_timers.h"
#include "qt_printers.h"
#include "support/drip_server.h"
#include "support/smtp_peer.h"

namespace brindale::mail {
namespace {

using brindale::test::SmtpPeer;
using brindale::test::SpinEventsUntil;
using test::ManualMailTimers;

// ManualMailTimers finds a timer only by its interval, so these two constants are how the tests
// reach the control's time-out timer and its idle timer.
constexpr int kTick = PostriderMail::kTimeoutTickMs;
constexpr int kIdle = PostriderMail::kIdleMs;

// What the control told its host, in order: "working 7 Sent HELO",
// "success 7", "error 7 THE SEND TIMED OUT!".
struct HostView {
  // Every signal the control emits, in arrival order. Working stages are kept too, so a test can
  // compare the whole conversation.
  QStringList events;
  // Reading State inside the handler shows whether the control has already settled on Success or
  // Error when it tells the host. Queued messages still report Active.
  QList<MailState> stateInOutcome;  // State as read inside OnSuccess/OnError
  // Each BodyProgress report as (current, total). Only the last one is checked.
  QList<QPair<qint32, qint32>> progress;
  int outcomes = 0;
  // Counted apart from outcomes because a connection can close well after the outcome, for example
  // once QUIT is answered.
  int connectionsClosed = 0;

  // Must run before any message is sent so that no early signal is missed. The fixture's SetUp
  // calls it once per test.
  void Watch(PostriderMail& mail) {
    QObject::connect(&mail, &PostriderMail::OnWorking, [this](qint32 id, const QString& stage) {
      events << QStringLiteral("working %1 %2").arg(id).arg(stage);
    });
    QObject::connect(&mail, &PostriderMail::OnSuccess, [this, &mail](qint32 id) {
      events << QStringLiteral("success %1").arg(id);
      stateInOutcome << mail.State();
      ++outcomes;
    });
    QObject::connect(&mail, &PostriderMail::OnError, [this, &mail](qint32 id, const QString& text) {
      events << QStringLiteral("error %1 %2").arg(id).arg(text);
      stateInOutcome << mail.State();
      ++outcomes;
    });
    QObject::connect(&mail, &PostriderMail::ConnectionsClosed, [this] { ++connectionsClosed; });
    QObject::connect(&mail, &PostriderMail::BodyProgress,
                     [this](qint32 current, qint32 total) { progress << qMakePair(current, total); });
  }
  // Drops the working stages and keeps only the lines that end a message, still in order.
  QStringList Outcomes() const { return events.filter(QRegularExpression("^(success|error) ")); }
};

class PostriderMailTest : public ::testing::Test {
 protected:
  // Points the control at the peer's loopback port. A peer that failed to start stops this helper
  // with its failure text.
  void Use(SmtpPeer& peer) {
    ASSERT_TRUE(peer.Running()) << peer.Failure().toStdString();
    mail.SetSMTPHost("127.0.0.1");
    mail.SetSMTPPort(peer.Port());
  }
  // A minimal message with one To name and no CC or BCC. Tests change single fields on the result.
  static MailMessage Message(qint32 id, const QString& to, const QString& subject = "Hello",
                             const QString& body = "Body text") {
    MailMessage m;
    m.MessageID = id;
    m.FromName = "Brindale";
    m.FromEmail = "me@home.example.org";
    m.ToNames = "Ann";
    m.ToEmails = to;
    m.Subject = subject;
    m.BodyData = body;
    return m;
  }
  void Send(qint32 id, const QString& to, const QString& subject = "Hello", const QString& body = "Body text",
            const QString& bcc = {}) {
    MailMessage m = Message(id, to, subject, body);
    m.BCCEmails = bcc;
    mail.SendMessage(m);
  }
  // Spins the event loop until at least count outcomes have arrived. It returns false if
  // SpinEventsUntil gives up first.
  bool WaitForOutcomes(int count) {
    return SpinEventsUntil([&] { return host.outcomes >= count; });
  }
  // Waits for a log line, so that a test can start ticking only after a given server reply has
  // been read.
  bool WaitForLog(const QString& text) {
    return SpinEventsUntil([&] { return mail.LogText().contains(text); });
  }
  // Ticks the one-second timer until the message fails; how many it took.
  int TicksUntilOutcome() {
    // Only an outcome that arrives after this call stops the loop.
    const int before = host.outcomes;
    // The loop ends at an outcome, after 1000 ticks, or when no timer with interval kTick is
    // running. The count includes the tick that ended the message, so SetTimeOut(3) gives 4.
    int ticks = 0;
    while (host.outcomes == before && ticks < 1000 && timers.Tick(kTick)) ++ticks;
    return ticks;
  }

  // A fixed instant makes the log timestamps and the Date header exact strings.
  FixedClock clock{QDateTime(QDate(2005, 3, 7), QTime(14, 3, 9))};
  // Declared before mail, so it is built first and destroyed last. Each timer's destructor erases
  // itself from this source's list, which must still exist.
  ManualMailTimers timers;
  // The null first argument is passed as it stands. The control takes its timers and its time only
  // from the fixture's objects.
  PostriderMail mail{nullptr, &timers, &clock};
  // Connected in SetUp, after mail exists.
  HostView host;

  void SetUp() override { host.Watch(mail); }
};

// One message through every stage, then the wire content, the command list, the progress reports,
// the log order and the idle timer.
TEST_F(PostriderMailTest, DeliversAMessageStageByStage) {
  SmtpPeer peer;
  Use(peer);
  ASSERT_EQ(mail.State(), MailState::Inactive);
  // Lines that start with a dot must arrive unchanged at the peer even though they are dot-stuffed
  // on the wire.
  MailMessage message = Message(7, "ann@x.example", "Hello", "first\n.hidden\n.\nlast");
  message.BCCEmails = "hid@y.example";
  // Extra headers end in CRLF and appear as their own line after Mime-Version.
  message.AdditionalHeaders = "X-Test: 1\r\n";
  mail.SendMessage(message);
  // SendMessage switches to Active at once, before any event is processed.
  EXPECT_EQ(mail.State(), MailState::Active);
  ASSERT_TRUE(WaitForOutcomes(1)) << mail.LogText().toStdString();

  EXPECT_EQ(host.events,
            (QStringList{"working 7 Connecting to mail server...", "working 7 Green Light OK from Mail Server",
                         "working 7 Sent HELO", "working 7 HELO OK!", "working 7 Sending FROM Information",
                         "working 7 FROM Accepted!", "working 7 Sending TO Information", "working 7 TO Accepted!",
                         "working 7 Sending DATA Command", "working 7 Server Ready for Message Body!",
                         "working 7 Sending Data!", "working 7 Message Accepted!", "success 7"}));
  EXPECT_EQ(mail.State(), MailState::Success);
  EXPECT_EQ(mail.Stage(), MessageStage::Idle);
  // The time-out timer is stopped once the message succeeds.
  EXPECT_FALSE(timers.IsActive(kTick));

  ASSERT_TRUE(peer.WaitForMessages(1));
  const SmtpPeer::Message got = peer.Messages().first();
  EXPECT_EQ(got.mailFrom, "me@home.example.org");
  // The BCC address becomes a RCPT, but no header line shows it.
  EXPECT_EQ(got.rcptTos, (QStringList{"ann@x.example", "hid@y.example"}));
  const QStringList lines = got.content.split("\r\n");
  // The Message-ID line plus the 13 lines compared below.
  ASSERT_GE(lines.size(), 14) << got.content.toStdString();
  // The Message-ID is made of digits and the sender's domain, so only its shape is checked.
  EXPECT_TRUE(
      QRegularExpression("^Message-ID: \\d{14}\\.\\d{5}\\.tpmail@home\\.example\\.org$").match(lines[0]).hasMatch())
      << lines[0].toStdString();
  // The Date header comes from the fixed clock. The two empty strings at the end show that the
  // content ends with CRLF CRLF after the body.
  EXPECT_EQ(lines.mid(1), (QStringList{"Date: 7 Mar 05 14:03:09", "To: Ann <ann@x.example>",
                                       "From: Brindale <me@home.example.org>", "Subject: Hello", "Mime-Version: 1.0",
                                       "X-Test: 1", "", "first", ".hidden", ".", "last", "", ""}));

  // The connection stays until QUIT is answered.
  EXPECT_TRUE(SpinEventsUntil([&] { return host.connectionsClosed == 1; }));
  // Once the connection has closed, the control is no longer closing.
  EXPECT_FALSE(mail.IsClosing());
  // Only one HELO and QUIT after the RCPTs: the session ends after a single message.
  EXPECT_EQ(peer.Commands(), (QStringList{"HELO home.example.org", "MAIL me@home.example.org", "RCPT ann@x.example",
                                          "RCPT hid@y.example", "QUIT"}));

  // Progress counts the dot-stuffed body with CRLF line ends, so the doubled dots count toward the
  // total.
  const qint32 total = QByteArray("first\r\n..hidden\r\n..\r\nlast").size() + 7;
  ASSERT_FALSE(host.progress.isEmpty());
  EXPECT_EQ(host.progress.last(), qMakePair(total, total));

  // The log is newest first. Its first line is the last event and its last line is the first.
  const QStringList log = mail.LogText().split("\r\n", Qt::SkipEmptyParts);
  EXPECT_EQ(log.first(), "3/7/2005 2:03:09 PM-> Connection Closed... idle");
  EXPECT_EQ(log.last(), "3/7/2005 2:03:09 PM-> Connecting to mail server...");
  EXPECT_TRUE(mail.LogText().contains("-> Message accepted by server, our work is done!"));

  // The idle tick takes the control from Success back to Inactive, and the idle timer does not
  // restart.
  ASSERT_TRUE(timers.Tick(kIdle));
  EXPECT_EQ(mail.State(), MailState::Inactive);
  EXPECT_FALSE(timers.IsActive(kIdle));
}

// Three queued messages must leave in the order sent, each on its own connection, which makes
// three HELOs.
TEST_F(PostriderMailTest, QueuedMessagesGoOutInOrderOneConnectionEach) {
  SmtpPeer peer;
  Use(peer);
  Send(1, "a@x.example", "first");
  Send(2, "b@x.example", "second");
  Send(3, "c@x.example", "third");
  // Right after sending, all three are counted as queued.
  EXPECT_EQ(mail.QueuedMessages(), 3);
  ASSERT_TRUE(WaitForOutcomes(3)) << mail.LogText().toStdString();

  EXPECT_EQ(host.Outcomes(), (QStringList{"success 1", "success 2", "success 3"}));
  // While messages are still queued the control stays Active. Only the last outcome sees Success.
  EXPECT_EQ(host.stateInOutcome, (QList<MailState>{MailState::Active, MailState::Active, MailState::Success}));
  ASSERT_TRUE(peer.WaitForMessages(3));
  QStringList subjects;
  // The subject is the text between "Subject: " and the next CRLF.
  for (const SmtpPeer::Message& m : peer.Messages())
    subjects << m.content.section("Subject: ", 1).section("\r\n", 0, 0);
  EXPECT_EQ(subjects, (QStringList{"first", "second", "third"}));
  EXPECT_EQ(peer.Commands().filter(QRegularExpression("^HELO ")).size(), 3);
}

// Addresses without an @ or without a dot in the domain are dropped. A BCC given as "Name
// <address>" is reduced to its address. A message left with no recipient fails after MAIL and
// sends no RCPT.
TEST_F(PostriderMailTest, InvalidRecipientsAreDroppedAndNoneLeftFailsAfterMailFrom) {
  SmtpPeer peer;
  Use(peer);
  Send(1, "good@x.example,bad,worse@nodot", "some", "Body", "Bob <bob@y.example>");
  Send(2, "nobody,also@nodot");
  ASSERT_TRUE(WaitForOutcomes(2)) << mail.LogText().toStdString();

  // Each failure here reaches the host with the same text, so the cause is checked in the log.
  EXPECT_EQ(host.Outcomes(), (QStringList{"success 1", "error 2 THE SEND TIMED OUT!"}));
  ASSERT_TRUE(peer.WaitForMessages(1));
  EXPECT_EQ(peer.Messages().first().rcptTos, (QStringList{"good@x.example", "bob@y.example"}));
  // Only the commands of the last session, from its HELO on.
  const QStringList second = peer.Commands().mid(peer.Commands().lastIndexOf(QRegularExpression("HELO .*")));
  EXPECT_EQ(second, (QStringList{"HELO home.example.org", "MAIL me@home.example.org"}));
  EXPECT_TRUE(mail.LogText().startsWith("3/7/2005 2:03:09 PM-> ERROR: No Recipients!\r\n"));
  EXPECT_EQ(mail.State(), MailState::Error);
  // The idle tick also clears Error back to Inactive.
  ASSERT_TRUE(timers.Tick(kIdle));
  EXPECT_EQ(mail.State(), MailState::Inactive);
}

// A 550 refusal is only logged, so the message ends through the time-out. The next queued message
// still goes out on a new connection.
TEST_F(PostriderMailTest, RefusedRecipientFailsOnTheTickAfterTheTimeOutAndTheQueueGoesOn) {
  SmtpPeer::Options refusing;
  refusing.rejectedRecipients = {"gone@x.example"};
  SmtpPeer peer(refusing);
  Use(peer);
  mail.SetTimeOut(3);
  Send(1, "gone@x.example");
  Send(2, "here@x.example");
  // Ticking starts only once the refusal has been read, so the count starts at the reply.
  ASSERT_TRUE(WaitForLog("-> Unaccounted for response recieved: 550")) << mail.LogText().toStdString();

  // A time-out of 3 ticks ends on the tick after it, the fourth.
  EXPECT_EQ(TicksUntilOutcome(), 4);
  EXPECT_EQ(host.Outcomes(), QStringList{"error 1 THE SEND TIMED OUT!"});
  // Still Active because message 2 is waiting.
  EXPECT_EQ(host.stateInOutcome.first(), MailState::Active);
  EXPECT_TRUE(mail.LogText().contains("-> ERROR: The Request Timed out!"));

  ASSERT_TRUE(WaitForOutcomes(2)) << mail.LogText().toStdString();
  EXPECT_EQ(host.Outcomes().last(), "success 2");
  ASSERT_TRUE(peer.WaitForMessages(1));
  EXPECT_EQ(peer.Messages().first().rcptTos, QStringList{"here@x.example"});
}

// A 500 reply to MAIL ends the message at once, without any tick.
TEST_F(PostriderMailTest, A500ReplyFailsAtOnce) {
  SmtpPeer::Options failing;
  failing.failingCommand = "MAIL";
  SmtpPeer peer(failing);
  Use(peer);
  Send(4, "ann@x.example");
  ASSERT_TRUE(WaitForOutcomes(1)) << mail.LogText().toStdString();

  EXPECT_EQ(host.Outcomes(), QStringList{"error 4 THE SEND TIMED OUT!"});
  const QStringList log = mail.LogText().split("\r\n", Qt::SkipEmptyParts);
  // Newest first: the error line comes before the state line.
  EXPECT_TRUE(log[0].endsWith("-> ERROR: 500 ERROR RECIEVED!"));
  EXPECT_TRUE(log[1].endsWith("-> There was an error, my state was 6"));
  EXPECT_EQ(mail.State(), MailState::Error);
  // The time-out timer is stopped when the message fails this way.
  EXPECT_FALSE(timers.IsActive(kTick));
}

// A user name on a plain session is refused before any connection is made, so the peer records no
// command.
TEST_F(PostriderMailTest, AUserNameOverThePlainSessionIsRefusedWithoutConnecting) {
  SmtpPeer peer;
  Use(peer);
  mail.SetUserName("ann");
  mail.SetPassword("secret");
  Send(5, "ann@x.example");
  ASSERT_TRUE(WaitForOutcomes(1));
  EXPECT_EQ(host.Outcomes(), QStringList{"error 5 THE SEND TIMED OUT!"});
  EXPECT_TRUE(mail.LogText().contains(
      "-> ERROR: A user name is set but the connection is not secure: choose STARTTLS or TLS to log in!"));
  EXPECT_TRUE(peer.Commands().isEmpty());
}

TEST_F(PostriderMailTest, UnreachableServerFailsOnTheTickAfterTheTimeOut) {
  mail.SetSMTPHost("127.0.0.1");
  // No server listens on this port, so the connection is refused.
  mail.SetSMTPPort(brindale::test::UnusedLoopbackPort());
  // Time-out 2, so the message ends on the third tick.
  mail.SetTimeOut(2);
  Send(9, "ann@x.example");
  // Let the refusal arrive first: it must not end the message by itself.
  SpinEventsUntil([] { return false; }, 300);
  // The refusal alone does not end the message. Only the ticks do.
  EXPECT_EQ(host.outcomes, 0);

  EXPECT_EQ(TicksUntilOutcome(), 3);
  EXPECT_EQ(host.Outcomes(), QStringList{"error 9 THE SEND TIMED OUT!"});
  EXPECT_TRUE(mail.LogText().startsWith("3/7/2005 2:03:09 PM-> ERROR: The Request Timed out!"));
}

// What a receiving program shows must be what was sent, read by another
// mail reader than ours (Python's).
TEST_F(PostriderMailTest, TextOutsideAsciiArrivesAsItWasSent) {
  SmtpPeer peer;
  Use(peer);
  // Non-ASCII text goes in every name, in the subject and in the body. The body also has a line
  // that starts with a dot, a trailing space and a long run of one letter.
  MailMessage m = Message(3, "ann@x.example");
  m.FromName = "Jörg Brindale";
  m.ToNames = "Zoë";
  m.CCNames = "Ōtani";
  m.CCEmails = "cc@x.example";
  m.Subject = "Erinnerung: Grüße aus Köln – 10 € für das Frühstück im Café";
  m.BodyData =
      "Grüße aus Köln — 10 € = zehn Euro\n.Punkt am Anfang\nLeerzeichen am Ende \n" + QString(100, QChar(0x00E4));
  mail.SendMessage(m);
  ASSERT_TRUE(WaitForOutcomes(1)) << mail.LogText().toStdString();
  ASSERT_EQ(host.Outcomes(), QStringList{"success 3"});
  ASSERT_TRUE(peer.WaitForMessages(1));

  const SmtpPeer::Message got = peer.Messages().first();
  // The raw content seen by the peer must be all 7-bit, which means every non-ASCII field was
  // encoded.
  EXPECT_TRUE(IsAscii(got.content)) << "the message must be 7-bit on the wire";
  const SmtpPeer::Parsed& read = got.parsed;
  // The peer's parser must accept the message before the fields are compared.
  ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
  EXPECT_EQ(read.subject, m.Subject);
  EXPECT_EQ(read.fromNames, QStringList{m.FromName});
  EXPECT_EQ(read.toNames, QStringList{m.ToNames});
  EXPECT_EQ(read.ccNames, QStringList{m.CCNames});
  // Line feeds become CRLF, and the body ends with CRLF CRLF, as in the first test.
  EXPECT_EQ(read.body, QString(m.BodyData).replace("\n", "\r\n") + "\r\n\r\n");
}

// A server that never answers QUIT: the outcome is reported first, and the connection is dropped
// after the time-out instead of being held open.
TEST_F(PostriderMailTest, AServerThatNeverAnswersQuitIsLeftAfterTheTimeOut) {
  SmtpPeer::Options mute;
  mute.silentOnQuit = true;
  SmtpPeer peer(mute);
  Use(peer);
  // A time-out of one tick.
  mail.SetTimeOut(1);
  Send(1, "ann@x.example");
  ASSERT_TRUE(WaitForOutcomes(1)) << mail.LogText().toStdString();
  EXPECT_EQ(host.Outcomes(), QStringList{"success 1"});
  EXPECT_TRUE(SpinEventsUntil([&] { return host.connectionsClosed == 1; }));
  EXPECT_FALSE(mail.IsClosing());
  EXPECT_EQ(peer.Commands().last(), "QUIT");
}

// Complete replies that lead nowhere ("421" is only logged) keep resetting
// the silence; the session's own deadline ends the message.
TEST_F(PostriderMailTest, AServerThatTalksWithoutEndFailsAtTheSessionDeadline) {
  // A server that keeps repeating a complete 421 reply.
  brindale::test::DripServer chatter("421 busy\r\n", 1);
  mail.SetSMTPHost("127.0.0.1");
  mail.SetSMTPPort(chatter.Port());
  mail.SetTimeOut(2);
  Send(5, "ann@x.example");
  int ticks = 0;
  // Each round waits for a new log line, then gives one tick. The silence is reset on every round,
  // so only the session deadline can end the message.
  while (host.outcomes == 0 && ticks < 1000) {
    const QString before = mail.LogText();
    ASSERT_TRUE(SpinEventsUntil([&] { return mail.LogText() != before; })) << "no reply came";
    ASSERT_TRUE(timers.Tick(kTick));
    ++ticks;
  }
  // The deadline is kSessionTimeOuts time-outs of 2 ticks each, and the message ends on the tick
  // after it.
  EXPECT_EQ(ticks, PostriderMail::kSessionTimeOuts * 2 + 1);
  EXPECT_EQ(host.Outcomes(), QStringList{"error 5 THE SEND TIMED OUT!"});
  EXPECT_TRUE(mail.LogText().startsWith("3/7/2005 2:03:09 PM-> ERROR: The session took longer than 20 seconds!"))
      << mail.LogText().left(300).toStdString();
}

// CR and LF are removed from header fields and from the sender address. The text joins onto one
// line and cannot start a new header or SMTP command.
TEST_F(PostriderMailTest, LineBreaksCannotAddHeadersOrCommands) {
  SmtpPeer peer;
  Use(peer);
  // The line break in the subject disappears, leaving "HiBcc: ..." on the Subject line.
  MailMessage forged = Message(1, "ann@x.example", "Hi\r\nBcc: evil@x.example", "Body");
  forged.FromName = "Brindale\r\nX-Evil: 1";
  forged.ToNames = "Ann\nX-Evil: 2";
  mail.SendMessage(forged);
  // Without the mend this sender would be accepted and slip in a recipient.
  MailMessage smuggler = Message(2, "ann@x.example", "Two", "Body");
  // With its line breaks gone, the whole string is a single MAIL argument. The server answers with
  // a reply the control does not handle, and the time-out ends the message.
  smuggler.FromEmail = "me@home.example.org>\r\nRCPT TO:<evil@x.example";
  smuggler.ToNames = "";
  mail.SendMessage(smuggler);
  ASSERT_TRUE(WaitForOutcomes(1)) << mail.LogText().toStdString();
  // Waits for that unhandled reply before ticking.
  ASSERT_TRUE(WaitForLog("-> Unaccounted for response recieved: ")) << mail.LogText().toStdString();
  // Only the outcome matters here, not the tick count.
  TicksUntilOutcome();

  EXPECT_EQ(host.Outcomes(), (QStringList{"success 1", "error 2 THE SEND TIMED OUT!"}));
  ASSERT_TRUE(peer.WaitForMessages(1));
  const QString content = peer.Messages().first().content;
  EXPECT_TRUE(content.contains("\r\nSubject: HiBcc: evil@x.example\r\n"));
  EXPECT_TRUE(content.contains("\r\nTo: AnnX-Evil: 2 <ann@x.example>\r\n"));
  EXPECT_TRUE(content.contains("\r\nFrom: BrindaleX-Evil: 1 <me@home.example.org>\r\n"));
  // Across both sessions only the real recipient got a RCPT.
  EXPECT_EQ(peer.Commands().filter(QRegularExpression("^RCPT ")), QStringList{"RCPT ann@x.example"});
}

}  // namespace
}  // namespace brindale::mail
