/*
 * Tests how an update check turns the product site's update page into one answer. A pure text rule
 * (AnswerOfText) is tested directly. A fixture then runs a real UpdateCheck against local test
 * servers, waits on the event loop for its Answered signal and compares the result. The later
 * cases cover redirects, silent, slow, oversized and absent sites. The last test checks that
 * starting an update opens the page through the shell and writes a time marker.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

#include "core/settings/program_settings.h"
#include "core/settings/product_site.h"
#include "core/update/update_check.h"
#include "core/update/update_start.h"
#include "support/drip_server.h"
#include "support/fake_platform.h"
#include "support/page_server.h"
#include "support/peer_support.h"

namespace brindale::update {
namespace {

// Tags out, as a browser shows the text; enough for these pages.
QString Text(const QByteArray& html) { return QString::fromUtf8(html).remove(QRegularExpression("<[^>]*>")); }

// Builds a fresh UpdateCheck for every question, so no case inherits state from the last one; the
// page server stays up across cases and only its reply changes.
class UpdateCheckTest : public ::testing::Test {
 protected:
  std::optional<UpdateAnswer> Ask(const QString& url, bool connected = true) {
    // The Text function strips tags before the text rule sees the page.
    UpdateCheck check(QUrl(url), Text, limits);
    std::optional<UpdateAnswer> answer;
    // Connected before Start, so an answer given during Start itself is still caught; an empty
    // optional returned after the wait runs out fails any EXPECT_EQ against an answer.
    QObject::connect(&check, &UpdateCheck::Answered, [&](UpdateAnswer a) { answer = a; });
    check.Start(connected);
    test::SpinEventsUntil([&] { return answer.has_value(); }, 15000);
    return answer;
  }
  std::optional<UpdateAnswer> AskServer() { return Ask(server.Url(kUpdatePage)); }

  test::PageServer server;
  // The oversize case depends on its 200 * 1024 byte body being larger than the second value here.
  UpdateLimits limits{1500, 64 * 1024};
};

// A current message counts only when no error words appear beside it, and an empty page counts as
// Newer; "404" or "error" anywhere gives SiteError.
TEST(UpdateAnswers, ThePagesTextDecides) {
  const struct {
    const char* text;
    UpdateAnswer answer;
  } cases[] = {
      {"your brindale\u2122 version is current!", UpdateAnswer::Current},
      {"version 2.6 is out", UpdateAnswer::Newer},
      {"", UpdateAnswer::Newer},
      {"not found (404)", UpdateAnswer::SiteError},
      {"an error occurred. your brindale\u2122 version is current!", UpdateAnswer::SiteError},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswerOfText(QString::fromUtf8(c.text)), c.answer) << c.text;
}

// The HTTP status decides first: 404 and 500 are SiteUnreachable whatever the body says. A 200
// reply is judged by its stripped text. The JSON reply is SiteError although its text alone would
// read as Newer, so a non-HTML reply is refused.
TEST_F(UpdateCheckTest, AnswersFromTheUpdatePage) {
  const struct {
    int status;
    QByteArray body;
    QByteArray type;
    UpdateAnswer answer;
  } cases[] = {
      {200, "<html><body><h1>Your Brindale\u2122 Version Is Current!</h1></body></html>", "text/html",
       UpdateAnswer::Current},
      {200, "<html><body>Brindale 2.6 is here: <a href='/dl'>download</a></body></html>", "text/html; charset=utf-8",
       UpdateAnswer::Newer},
      {200, "<html><body>Page 404</body></html>", "text/html", UpdateAnswer::SiteError},
      {200, "<html><body>Server ERROR</body></html>", "text/html", UpdateAnswer::SiteError},
      {200, "{\"version\": \"2.6\"}", "application/json", UpdateAnswer::SiteError},
      {404, "<html><body>gone</body></html>", "text/html", UpdateAnswer::SiteUnreachable},
      {500, "", "text/html", UpdateAnswer::SiteUnreachable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.toStdString());
    server.Reply(c.status, c.body, c.type);
    EXPECT_EQ(AskServer(), c.answer);
  }
  EXPECT_EQ(server.Paths().last(), kUpdatePage);
}

// A redirect is followed only to the same host name. Another port on the same host is accepted.
// localhost, though the same machine, counts as another host, and a file URL and a redirect back
// to the page itself also end as SiteUnreachable.
TEST_F(UpdateCheckTest, RedirectsStayOnTheSitesHost) {
  test::PageServer current;
  current.Reply(200, "<body>Your Brindale\u2122 version is current!</body>");
  // Same host, another port: the product site's host still.
  server.Reply(302, {}, "text/html", {"Location: " + current.Url("/updates/moved.html").toLatin1()});
  EXPECT_EQ(AskServer(), UpdateAnswer::Current);

  server.Reply(302, {}, "text/html", {"Location: http://localhost:" + QByteArray::number(current.Port()) + "/x"});
  EXPECT_EQ(AskServer(), UpdateAnswer::SiteUnreachable);
  server.Reply(302, {}, "text/html", {"Location: file:///etc/passwd"});
  EXPECT_EQ(AskServer(), UpdateAnswer::SiteUnreachable);
  // Following this would never end, so the loop must be caught rather than followed forever.
  server.Reply(302, {}, "text/html", {"Location: " + server.Url(kUpdatePage).toLatin1()});  // a loop
  EXPECT_EQ(AskServer(), UpdateAnswer::SiteUnreachable);
}

// Every failure must still produce an answer within Ask's 15000 wait. Not connected answers
// NoConnection without any request, an oversize page gives SiteError, and silence or a slow drip
// gives SiteUnreachable.
TEST_F(UpdateCheckTest, SilentDrippingHugeAndAbsentSitesEndInTime) {
  EXPECT_EQ(Ask(server.Url(kUpdatePage), false), UpdateAnswer::NoConnection);
  EXPECT_TRUE(server.Paths().isEmpty());

  server.Reply(200, "<body>" + QByteArray(200 * 1024, 'a') + "</body>");
  EXPECT_EQ(AskServer(), UpdateAnswer::SiteError);

  server.Silent();
  EXPECT_EQ(AskServer(), UpdateAnswer::SiteUnreachable);

  // A byte at a time, never silent for long: only the whole time-out ends it.
  test::DripServer drip("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n<body>", 100);
  // Content-Length promises 100000 bytes but bytes keep trickling in, so an idle time-out alone
  // never fires.
  EXPECT_EQ(Ask(QStringLiteral("http://127.0.0.1:%1/updates/brindale2-5.html").arg(drip.Port())),
            UpdateAnswer::SiteUnreachable);

  // Nothing listens on this port, so the connection itself fails.
  EXPECT_EQ(Ask(QStringLiteral("http://127.0.0.1:%1/").arg(test::UnusedLoopbackPort())), UpdateAnswer::SiteUnreachable);
}

// UpdatePageUrl appends the fixed page path to the product site setting. BeginUpdate hands that
// URL to the shell as the program to open, and writes the given moment in ISO form into the marker
// file. The fake shell means port 9 is never contacted.
TEST(UpdateStart, OpensThePageAndLeavesTheMarker) {
  ProgramSettings settings;
  settings.SetText(kProductSiteSetting, "http://127.0.0.1:9/");
  EXPECT_EQ(UpdatePageUrl(settings).toString(), "http://127.0.0.1:9/updates/brindale2-5.html");
  const InstallPaths paths(QDir::tempPath() + "/update-start/");
  QDir().mkpath(paths.Root());
  test::FakeShell shell;
  ASSERT_TRUE(BeginUpdate(paths, settings, shell, QDateTime(QDate(2004, 3, 15), QTime(10, 0))));
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].program, "http://127.0.0.1:9/updates/brindale2-5.html");
  QFile marker(paths.UpdateMarker());
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll(), "2004-03-15T10:00:00");
  // Removed so the changed setting does not outlive this test.
  settings.Remove(kProductSiteSetting);
}

}  // namespace
}  // namespace brindale::update
