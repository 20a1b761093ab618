// A request that gets no answer says what happened to the connection, in
// words a user can act on, and marks a connection the server closed, after
// which what was sent may or may not have been taken.
#include <gtest/gtest.h>

#include "core/sync/dav_client.h"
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

}  // namespace
}  // namespace brindale::sync
