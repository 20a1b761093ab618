// A request that gets no answer says what happened to the connection, in
// words a user can act on, and marks a connection the server closed, after
// which what was sent may or may not have been taken. A successful answer's
// body can be taken as it arrives.
#include <gtest/gtest.h>

#include "core/sync/dav_client.h"
#include "core/util/result.h"
#include "support/drip_server.h"
#include "support/peer_support.h"

namespace brindale::sync {
namespace {

TEST(DavClient, AConnectionWithoutAnAnswerSaysWhatHappenedToIt) {
  test::DripServer closing("", 1, test::DripServer::After::kClose);
  test::DripServer resetting("", 1, test::DripServer::After::kReset);
  const struct {
    const char* name;
    quint16 port;
    const char* says;
    int code;
  } cases[] = {
      {"nothing listens", test::UnusedLoopbackPort(), "the connection was refused", 1},
      {"closed without a word", closing.Port(), "the connection was closed by the server", kConnectionClosed},
      // Qt's own words for this are "Unknown error".
      {"reset", resetting.Port(), "the connection was closed by the server", kConnectionClosed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DavClient client(QStringLiteral("ann"), QStringLiteral("pw"), 10000);
    const auto r = client.Send("PUT", QUrl(QStringLiteral("http://127.0.0.1:%1/ann/cal/").arg(c.port)), "BEGIN:");
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().message.startsWith(QStringLiteral("Cannot reach the server 127.0.0.1:%1: ").arg(c.port)));
    EXPECT_TRUE(r.error().message.contains(c.says)) << r.error().message.toStdString();
    EXPECT_EQ(r.error().code, c.code);
  }
}

QByteArray HttpAnswer(const char* status, const QByteArray& body) {
  return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: application/xml\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

TEST(DavClient, ASuccessfulAnswerGoesToTheSinkAsItArrivesAndAnyOtherIntoTheResponse) {
  const QByteArray body = QByteArray("<d:multistatus xmlns:d=\"DAV:\">") + QByteArray(200, ' ') + "</d:multistatus>";
  const struct {
    const char* name;
    const char* status;
    bool refuse;
  } cases[] = {
      {"taken", "207 Multi-Status", false},
      {"refused by the sink", "207 Multi-Status", true},
      {"a failure", "403 Forbidden", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One byte at a time: the body comes in many pieces.
    test::DripServer server(HttpAnswer(c.status, body), 1, test::DripServer::After::kClose);
    DavClient client(QStringLiteral("ann"), QStringLiteral("pw"), 10000);
    QByteArray taken;
    int pieces = 0;
    const auto r = client.Send("REPORT", QUrl(QStringLiteral("http://127.0.0.1:%1/ann/cal/").arg(server.Port())),
                               "<x/>", {}, 0, [&](const QByteArray& piece) {
                                 taken += piece;
                                 ++pieces;
                                 return c.refuse && taken.size() > 50 ? Status(MakeError(7, "the disk is full"))
                                                                      : Status::Ok();
                               });
    if (c.refuse) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().code, 7);
      EXPECT_LT(taken.size(), body.size());
      continue;
    }
    ASSERT_TRUE(r) << r.error().message.toStdString();
    if (r->status == 207) {
      EXPECT_EQ(taken, body);
      EXPECT_GT(pieces, 1);
      EXPECT_TRUE(r->body.isEmpty());
    } else {
      EXPECT_EQ(r->status, 403);
      EXPECT_TRUE(taken.isEmpty());
      EXPECT_EQ(r->body, body);
    }
  }
}

}  // namespace
}  // namespace brindale::sync
