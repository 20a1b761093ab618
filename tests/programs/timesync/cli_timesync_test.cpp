/*
 * Runs the timesync command-line program as a child process against a server on the loopback
 * address and checks what it prints. Each test passes a server and port, mostly with --print-only,
 * then matches standard output against a regular expression or checks the exit code and the start
 * of standard error. The failure table expects exit code 1 for connection and name failures, 2 for
 * argument errors, and empty standard output in every case.
 */
#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/timesync/time_reply.h"
#include "support/cli_run.h"
#include "support/drip_server.h"
#include "support/time_peer.h"

namespace brindale {
namespace {

using test::CliRun;

// Every test runs the same program, so only the arguments change from call to call.
CliRun RunCli(const QStringList& args) { return test::RunCli(QStringLiteral("timesync"), args); }

TEST(CliTimeSync, PrintOnlyShowsTheServersTimeAndTheOffset) {
  test::XinetdTimeServer server;
  ASSERT_TRUE(server.Running()) << server.Failure().toStdString();
  const CliRun run = RunCli({"--server", "127.0.0.1", "--port", QString::number(server.Port()), "--print-only"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The pattern is anchored at both ends, so the output must be exactly two lines; capture 1 is
  // the date and time, capture 2 a signed whole number, and any note may follow the number.
  const QRegularExpressionMatch shown =
      QRegularExpression(R"(^Server time: (\S+ \S+) UTC\nSeconds off: (-?\d+)[^\n]*\n$)").match(run.out);
  ASSERT_TRUE(shown.hasMatch()) << run.out.toStdString();
  const QDateTime serverTime = QDateTime::fromString(shown.captured(1), "yyyy-MM-dd HH:mm:ss");
  EXPECT_TRUE(serverTime.isValid());
  // Server and program read the same machine clock.
  EXPECT_LE(qAbs(shown.captured(2).toInt()), 5);
}

TEST(CliTimeSync, AServerInTheNextEraShowsTheWholeOffset) {
  const QDateTime nextEra(QDate(2126, 2, 7), QTime(6, 28, 15), Qt::UTC);
  // The encoding is pinned to fixed bytes first, so a change in EncodeTimeReply fails here rather
  // than showing up as a wrong date below.
  ASSERT_EQ(timesync::EncodeTimeReply(nextEra), QByteArray::fromHex("a9491bff"));
  test::DripServer server(timesync::EncodeTimeReply(nextEra), 1, test::DripServer::After::kClose);
  const CliRun run = RunCli({"--server", "127.0.0.1", "--port", QString::number(server.Port()), "--print-only"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QRegularExpressionMatch shown =
      QRegularExpression(R"(^Server time: 2126-02-07 06:28:1\d UTC\nSeconds off: (-\d+) \(local clock behind\)\n$)")
          .match(run.out);
  ASSERT_TRUE(shown.hasMatch()) << run.out.toStdString();
  // nextEra lies about a hundred years ahead, so secsTo gives a negative count near minus 3.2
  // billion seconds, beyond int, hence toLongLong; a 5 second slack allows for run time.
  EXPECT_LE(qAbs(shown.captured(1).toLongLong() - nextEra.secsTo(QDateTime::currentDateTimeUtc())), 5);
}

TEST(CliTimeSync, FailuresAndBadArgumentsSayWhy) {
  struct Row {
    const char* name;
    QStringList args;
    int exitCode;
    const char* err;
  };
  const Row rows[] = {
      {"nobody listening",
       {"--server", "127.0.0.1", "--port", QString::number(test::UnusedLoopbackPort()), "--print-only"},
       1,
       "timesync: Error Number: 111 -> Connection refused\n"},
      {"no server named", {"--server", " ", "--print-only"}, 1, "timesync: Invalid Server ->  \n"},
      {"a name that does not resolve",
       {"--server", "no such host", "--print-only"},
       1,
       "timesync: Invalid Server -> no such host\n"},
      {"port out of range", {"--server", "127.0.0.1", "--port", "70000", "--print-only"}, 2, "timesync: --port"},
      {"unknown option", {"--print-only", "--frobnicate"}, 2, "timesync: unexpected argument --frobnicate"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CliRun run = RunCli(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode);
    // Only the start of standard error is compared, so the port row matches whatever follows
    // "--port".
    EXPECT_TRUE(run.err.startsWith(row.err)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
}

}  // namespace
}  // namespace brindale
