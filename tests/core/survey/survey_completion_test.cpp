/*
 * Checks the local close address that reports a finished survey, the survey page address that
 * carries it, and the two stored survey flags. Get opens a raw socket to the listener and sends
 * one request line with a Host header. It collects the reply until the server disconnects or the
 * closing html tag arrives.
 */
#include <QTcpSocket>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "core/settings/product_site.h"
#include "core/survey/survey_completion.h"
#include "support/calendar_test_db.h"
#include "support/peer_support.h"

namespace brindale::survey {
namespace {

// Sends one request line to the completion address and returns the reply.
QByteArray Get(quint16 port, const QByteArray& requestLine) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(socket.waitForConnected(5000));
  socket.write(requestLine + "\r\nHost: 127.0.0.1\r\n\r\n");
  QByteArray reply;
  test::SpinEventsUntil([&] {
    reply += socket.readAll();
    return socket.state() == QAbstractSocket::UnconnectedState || reply.contains("</html>");
  });
  return reply;
}

TEST(SurveyCompletion, OnlyThisRunsCloseAddressCompletesTheSurvey) {
  SurveyCompletion completion;
  ASSERT_TRUE(completion.Listen());
  int completed = 0;
  QObject::connect(&completion, &SurveyCompletion::Completed, [&] { ++completed; });
  const QUrl close = completion.CloseAddress();
  EXPECT_EQ(close.host(), "127.0.0.1");
  EXPECT_TRUE(close.path().toLower().endsWith("close"));
  const auto port = quint16(close.port());

  // Only a GET of this run's exact path counts. A bare /close, a guessed prefix, a POST or an
  // extra trailing character each get a 404 and leave the count at 0.
  for (const QByteArray& wrong :
       {QByteArray("GET /close HTTP/1.1"), QByteArray("GET /guess/close HTTP/1.1"),
        "POST " + close.path().toLatin1() + " HTTP/1.1", "GET " + close.path().toLatin1() + "x HTTP/1.1"}) {
    EXPECT_TRUE(Get(port, wrong).startsWith("HTTP/1.1 404")) << wrong.toStdString();
  }
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Get(port, "GET " + close.path().toLatin1() + " HTTP/1.1").startsWith("HTTP/1.1 200"));
  EXPECT_EQ(completed, 1);
  // A repeated correct GET does not raise Completed again, and a second listener gets a different
  // path.
  Get(port, "GET " + close.path().toLatin1() + " HTTP/1.1");
  EXPECT_EQ(completed, 1);

  SurveyCompletion another;
  ASSERT_TRUE(another.Listen());
  EXPECT_NE(another.CloseAddress().path(), close.path());
}

TEST(SurveyCompletion, TheSurveyPageIsToldWhereToComeBack) {
  ProgramSettings settings;
  settings.SetText(kProductSiteSetting, "https://site.example/");
  SurveyCompletion completion;
  ASSERT_TRUE(completion.Listen());
  // The page is the site setting joined with asp/survey.asp, and its done item holds the full
  // close address. The setting is removed at the end so later tests see no site set here.
  const QUrl page = completion.SurveyAddress(settings);
  EXPECT_EQ(page.toString(QUrl::RemoveQuery), "https://site.example/asp/survey.asp");
  EXPECT_EQ(QUrlQuery(page).queryItemValue("done", QUrl::FullyDecoded), completion.CloseAddress().toString());
  settings.Remove(kProductSiteSetting);
}

TEST(SurveyFlags, OfferedAndDoneAreStoredForTheUser) {
  test::CalendarDb cal;
  // Marking the survey offered sets AutoSurvey and leaves DoneSurvey unset; marking it done then
  // sets DoneSurvey.
  ASSERT_TRUE(MarkSurveyOffered(cal.db()).ok());
  EXPECT_TRUE(cal.db().Scalar("SELECT AutoSurvey FROM tblUserSettings")->toBool());
  EXPECT_FALSE(cal.db().Scalar("SELECT DoneSurvey FROM tblUserSettings")->toBool());
  ASSERT_TRUE(MarkSurveyDone(cal.db()).ok());
  EXPECT_TRUE(cal.db().Scalar("SELECT DoneSurvey FROM tblUserSettings")->toBool());
}

}  // namespace
}  // namespace brindale::survey
