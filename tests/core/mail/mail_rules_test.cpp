// The control's rules that need no server: who receives a message, what its
// text looks like on the wire, and how the log keeps itself short.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/mail/mail_log.h"
#include "core/mail/mail_message.h"
#include "core/mail/mail_server.h"
#include "core/mail/message_text.h"
#include "core/mail/mime_text.h"
#include "core/mail/recipient_list.h"
#include "core/mail/smtp_reply_reader.h"
#include "qt_printers.h"

namespace brindale::mail {
namespace {

// The name labels a failure in the output; expected holds the recipients in the order
// BuildRecipientList must return them.
struct RecipientCase {
  const char* name;
  QString to, cc, bcc;
  QStringList expected;
};

// ParseMailServer trims the text, takes the port after the last colon, and strips the brackets
// around an IPv6 host. A bare "::1" stays a host with the default port. A port of 0, one above
// 65535, or one that is not a number falls back to 25.
TEST(MailServerBox, HostAloneMeansPort25AndHostPortNamesThePort) {
  const struct {
    const char* written;
    MailServer server;
  } cases[] = {
      {"smtp.example.org", {"smtp.example.org", 25}},
      {" smtp.example.org:587 ", {"smtp.example.org", 587}},
      {"127.0.0.1:2525", {"127.0.0.1", 2525}},
      {"[::1]:465", {"::1", 465}},
      {"[::1]", {"::1", 25}},
      {"::1", {"::1", 25}},
      {"smtp.example.org:0", {"smtp.example.org", 25}},
      {"smtp.example.org:99999", {"smtp.example.org", 25}},
      {"smtp.example.org:abc", {"smtp.example.org", 25}},
      {"", {"", 25}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMailServer(QString::fromLatin1(c.written)), c.server) << c.written;
  // The second argument replaces 25 as the port used when none is written.
  EXPECT_EQ(ParseMailServer("mail.example", 2500).port, 2500);
}

// Each comma-separated part is kept only if it looks like an address, with at least one character
// before the "@", between the "@" and a dot, and after the last dot. "c@nodot" and "a@b." both
// fail this.
TEST(RecipientList, KeepsOnlyAddressShapedPartsInToCcBccOrder) {
  const RecipientCase cases[] = {
      {"only the complete address of three", "a@b.com,nobody.com,c@nodot", "", "", {"a@b.com"}},
      {"display name gives the bracketed address", "Ann Smith <ann@x.org>", "", "", {"ann@x.org"}},
      {"an open bracket with no close drops the part", "Ann <ann@x.org", "", "", {}},
      {"to, then cc, then bcc", "t@x.org", "c@x.org,d@x.org", "b@x.org", {"t@x.org", "c@x.org", "d@x.org", "b@x.org"}},
      {"blank-only cc adds nothing", "t@x.org", "   ", "", {"t@x.org"}},
      {"parts are not trimmed", "t@x.org, u@x.org", "", "", {"t@x.org", " u@x.org"}},
      {"no valid address at all", "nobody,also@nodot", "", "", {}},
      {"one character on each side is enough", "a@b.c", "", "", {"a@b.c"}},
      {"nothing after the last dot", "a@b.", "", "", {}},
  };
  for (const RecipientCase& c : cases) EXPECT_EQ(BuildRecipientList(c.to, c.cc, c.bcc), c.expected) << c.name;
}

// A minimal message with plain ASCII fields; each test changes only the fields it is about.
MailMessage Sample() {
  MailMessage m;
  m.FromName = "Brindale";
  m.FromEmail = "me@home.example.org";
  m.ToNames = "Ann";
  m.ToEmails = "ann@x.example";
  m.Subject = "Hello";
  m.BodyData = "line one";
  return m;
}

// The header ends at the first empty line (CRLF CRLF), so only the text before it is split into
// header lines. The default instant keeps the Date header fixed.
QStringList HeaderLines(const MailMessage& m, const QDateTime& when = {}) {
  const QDateTime now = when.isValid() ? when : QDateTime(QDate(2005, 3, 7), QTime(14, 3, 9));
  const QString text = QString::fromUtf8(ComposeMessageText(m, "ID", now).bytes);
  return text.left(text.indexOf("\r\n\r\n")).split("\r\n");
}

// The Bcc address never appears in the headers, and the headers always come in this order.
TEST(MessageText, HeadersInOrderWithoutBccLine) {
  MailMessage m = Sample();
  m.BCCEmails = "hid@y.example";
  EXPECT_EQ(HeaderLines(m),
            (QStringList{"Message-ID: ID", "Date: 7 Mar 05 14:03:09", "To: Ann <ann@x.example>",
                         "From: Brindale <me@home.example.org>", "Subject: Hello", "Mime-Version: 1.0"}));
}

TEST(MessageText, ToCcAndExtraHeaderVariants) {
  MailMessage m = Sample();
  m.ToNames = "";
  // An empty display name still leaves the space before the bracket, so two blanks follow "To:".
  EXPECT_EQ(HeaderLines(m)[2], "To:  <ann@x.example>");
  m.ToEmails = "Ann <ann@x.example>";
  // An address that already carries a display name is used as it is, not wrapped a second time.
  EXPECT_EQ(HeaderLines(m)[2], "To: Ann <ann@x.example>");

  m.CCEmails = "   ";
  // A CC field holding only blanks produces no CC header.
  EXPECT_FALSE(HeaderLines(m).join("|").contains("CC:"));
  m.CCNames = "Cee";
  m.CCEmails = "cc@z.example";
  EXPECT_EQ(HeaderLines(m)[3], "CC: Cee <cc@z.example>");

  m.AdditionalHeaders = "X-One: 1\r\nX-Two: 2\r\n";
  // The extra headers come after Mime-Version, and their trailing CRLF does not add an empty line,
  // so they do not end the header early.
  EXPECT_EQ(HeaderLines(m).mid(6), (QStringList{"Mime-Version: 1.0", "X-One: 1", "X-Two: 2"}));
}

// The year has two digits, the day and hour have no padding, and minutes and seconds do.
TEST(MessageText, DateHasNoLeadingZerosOnDayOrHour) {
  EXPECT_EQ(FormatDateHeader(QDateTime(QDate(2010, 11, 3), QTime(9, 5, 7))), "3 Nov 10 9:05:07");
  EXPECT_EQ(FormatDateHeader(QDateTime(QDate(1999, 12, 31), QTime(0, 0, 0))), "31 Dec 99 0:00:00");
}

// Seeding the generator makes the 200 ids repeat from run to run. Each must have a 14-digit and a
// 5-digit number, neither starting with zero.
TEST(MessageText, MessageIdIsFourteenAndFiveDigitsAtTheSenderDomain) {
  QRandomGenerator64 random(42);
  const QRegularExpression form("^[1-9]\\d{13}\\.[1-9]\\d{4}\\.tpmail@home\\.example\\.org$");
  for (int i = 0; i < 200; ++i) {
    const QString id = MakeMessageId(SenderDomain("me@home.example.org"), random);
    ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
  }
  // SenderDomain keeps everything after the first "@", and returns the whole text when there is no
  // "@".
  EXPECT_EQ(SenderDomain("me@a@b.org"), "a@b.org");
  EXPECT_EQ(SenderDomain("localuser"), "localuser");
}

TEST(MessageText, BodyLinesEndInCrLfAndLeadingDotsAreDoubled) {
  MailMessage m = Sample();
  // "\n", "\r\n" and a lone "\r" each become CRLF, and a line that starts with "." gains a second
  // one.
  m.BodyData = "first\n.hidden\r\n.\rlast";
  const MessageText text = ComposeMessageText(m, "ID", QDateTime::currentDateTime());
  const QByteArray body = text.bytes.mid(text.bytes.indexOf("\r\n\r\n") + 4);
  EXPECT_EQ(body, "first\r\n..hidden\r\n..\r\nlast\r\n\r\n.\r\n");
  // progressTotal is the converted body plus 7 bytes: the body's own CRLF (2), the empty line (2)
  // and the end marker ".\r\n" (3).
  EXPECT_EQ(text.progressTotal, QByteArray("first\r\n..hidden\r\n..\r\nlast").size() + 7);
}

// For an all-ASCII message there is no Content-Type header, "=" stays as typed, and a 90-character
// line is not wrapped.
TEST(MessageText, AsciiMessagesGoOutExactlyAsTheyAlwaysDid) {
  MailMessage m = Sample();
  m.CCNames = "Cee";
  m.CCEmails = "cc@z.example";
  m.Subject = "Price = 10";
  m.BodyData = "a = b\n.dot\n" + QString(90, 'x');
  m.AdditionalHeaders = "X-One: 1\r\n";
  const QByteArray expected =
      "Message-ID: ID\r\nDate: 7 Mar 05 14:03:09\r\nTo: Ann <ann@x.example>\r\n"
      "CC: Cee <cc@z.example>\r\nFrom: Brindale <me@home.example.org>\r\nSubject: Price = 10\r\n"
      "Mime-Version: 1.0\r\nX-One: 1\r\n\r\na = b\r\n..dot\r\n" +
      QByteArray(90, 'x') + "\r\n\r\n.\r\n";
  EXPECT_EQ(ComposeMessageText(m, "ID", QDateTime(QDate(2005, 3, 7), QTime(14, 3, 9))).bytes, expected);
}

TEST(MessageText, TextOutsideAsciiIsEncodedWhereItStands) {
  MailMessage m = Sample();
  m.ToNames = "Zoë";
  m.Subject = "Grüße";
  QStringList lines = HeaderLines(m);
  EXPECT_EQ(lines[2], "To: =?UTF-8?B?Wm/Dqw==?= <ann@x.example>");
  EXPECT_EQ(lines[4], "Subject: =?UTF-8?B?R3LDvMOfZQ==?=");
  // Non-ASCII header text becomes encoded words, but an ASCII body still adds no content headers.
  EXPECT_EQ(lines.last(), "Mime-Version: 1.0") << "an ASCII body declares nothing";

  m.BodyData = "Köln";
  lines = HeaderLines(m);
  // A non-ASCII body adds the charset and quoted-printable headers after Mime-Version.
  EXPECT_EQ(lines.mid(5), (QStringList{"Mime-Version: 1.0", "Content-Type: text/plain; charset=UTF-8",
                                       "Content-Transfer-Encoding: quoted-printable"}));
  // The quotes around a display name are dropped before it is encoded; the ASCII name Bob is left
  // unchanged.
  EXPECT_EQ(HeaderAddressList("\"Zoë\" <z@x.example>, Bob <b@x.example>"),
            "=?UTF-8?B?Wm/Dqw==?= <z@x.example>, Bob <b@x.example>");
}

// An "=" is escaped, a blank or tab at the end of a line is escaped, and a blank inside the line
// is kept. An empty line gives one empty line. Long lines end in a soft "=" break, and an escape
// is moved whole to the next line rather than split across the break.
TEST(MimeText, QuotedPrintableKeepsLinesShortAndBlanksVisible) {
  const std::pair<QByteArray, QList<QByteArray>> rows[] = {
      {"Café", {"Caf=C3=A9"}},
      {"a=b", {"a=3Db"}},
      {"a b", {"a b"}},
      {"end ", {"end=20"}},
      {"tab\t", {"tab=09"}},
      {"", {""}},
      {QByteArray(80, 'x'), {QByteArray(75, 'x') + "=", "xxxxx"}},
      {QByteArray(74, 'x') + "é", {QByteArray(74, 'x') + "=", "=C3=A9"}},
  };
  for (const auto& [line, expected] : rows) EXPECT_EQ(QuotedPrintableLines(line), expected) << line.toStdString();
}

// WithoutLineBreaks strips CR and LF from the header and command fields, so their text cannot
// start a new header or command. The body and the extra headers keep their line breaks.
TEST(MailMessageFields, LineBreaksLeaveHeaderAndCommandFieldsButNotTheBody) {
  MailMessage m = Sample();
  m.Subject = "Hi\r\nBcc: evil@x.example";
  m.FromEmail = "me@home.example>\r\nRCPT TO:<evil@x.example";
  m.ToNames = "Ann\nX-Evil: 1";
  m.BCCEmails = "hid@y.example\r\n";
  m.BodyData = "a\r\nb";
  m.AdditionalHeaders = "X-One: 1\r\n";
  const MailMessage clean = WithoutLineBreaks(m);
  EXPECT_EQ(clean.Subject, "HiBcc: evil@x.example");
  EXPECT_EQ(clean.FromEmail, "me@home.example>RCPT TO:<evil@x.example");
  EXPECT_EQ(clean.ToNames, "AnnX-Evil: 1");
  EXPECT_EQ(clean.BCCEmails, "hid@y.example");
  EXPECT_EQ(clean.BodyData, m.BodyData);
  EXPECT_EQ(clean.AdditionalHeaders, m.AdditionalHeaders);
}

// A reply is handed out only once a line ends in LF. Lines of the form "NNN-" gather until the
// final "NNN " line, and a line that is not a reply is still handed out when it ends.
TEST(SmtpReplyReader, HandsOutOnlyWholeReplies) {
  struct Row {
    const char* name;
    QList<QByteArray> pieces;  // as the socket delivers them
    QList<QByteArray> replies;
  };
  // One byte over the limit, with no line end, so the reader must give the line up anyway.
  const QByteArray longLine(SmtpReplyReader::kMaxReplyBytes + 1, 'x');
  const Row rows[] = {
      {"one reply, one piece", {"220 hi\r\n"}, {"220 hi\r\n"}},
      {"a byte at a time", {"2", "2", "0", " ", "h", "i", "\r", "\n"}, {"220 hi\r\n"}},
      {"no line end yet", {"220 hi"}, {}},
      {"continued lines make one reply",
       {"220-first\r\n220-second\r\n", "220 last\r\n"},
       {"220-first\r\n220-second\r\n220 last\r\n"}},
      {"two replies in one piece", {"250 OK\r\n354 go\r\n"}, {"250 OK\r\n", "354 go\r\n"}},
      {"a line that is no reply still ends", {"garbage\n"}, {"garbage\n"}},
      {"an endless line stands as it is", {longLine}, {longLine}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SmtpReplyReader reader;
    QList<QByteArray> replies;
    for (const QByteArray& piece : row.pieces) {
      reader.Append(piece);
      while (const std::optional<QByteArray> reply = reader.TakeReply()) replies << *reply;
    }
    EXPECT_EQ(replies, row.replies);
  }
}

// Each entry is one "time-> text" line with CRLF, the newest on top, and the time is in 12-hour
// form.
TEST(MailLog, NewestFirstAndCutBackToTheNewestFiveThousand) {
  MailLog log;
  const QDateTime at(QDate(2005, 3, 7), QTime(14, 3, 9));
  log.Add("first", at);
  log.Add("second", at.addSecs(1));
  EXPECT_EQ(log.Text(), "3/7/2005 2:03:10 PM-> second\r\n3/7/2005 2:03:09 PM-> first\r\n");

  int entry = 0;
  qsizetype longest = 0;
  bool cut = false;
  // Entries are added until the text gets shorter, which marks the one cut. Along the way the text
  // must never grow past kCutAbove.
  while (!cut) {
    const qsizetype before = log.Text().size();
    log.Add(QStringLiteral("entry %1 ").arg(++entry) + QString(60, 'x'), at);
    longest = std::max(longest, log.Text().size());
    cut = log.Text().size() < before;
  }
  // After the cut, the text is exactly kKeep characters, with the newest entry first.
  EXPECT_EQ(log.Text().size(), MailLog::kKeep);
  EXPECT_LE(longest, MailLog::kCutAbove);
  EXPECT_TRUE(log.Text().startsWith(QStringLiteral("3/7/2005 2:03:09 PM-> entry %1 ").arg(entry)));
}

}  // namespace
}  // namespace brindale::mail
