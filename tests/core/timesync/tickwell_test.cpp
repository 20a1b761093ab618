/*
 * Tests Tickwell against time servers on loopback: one real server shared by the whole suite,
 * OddTimeServer peers that send fixed bytes or nothing, and ports with no listener. Tickwell never
 * touches the machine: the time it would set goes into clock_.requested, and the time it compares
 * against comes from now_. Recorder turns the signals of a sync into "Event code message" lines
 * and a list of statuses, and Sync() starts DoSync and spins until Error or SyncComplete arrives.
 * A test that syncs more than once calls recorder_.Clear() in between, or the next wait returns at
 * once with the old lines.
 */
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>

#include "core/timesync/tickwell.h"
#include "core/timesync/time_reply.h"
#include "core/util/clock.h"
#include "support/fake_platform.h"
#include "support/peer_support.h"
#include "support/time_peer.h"

namespace brindale::timesync {
namespace {

using test::OddTimeServer;

// The bound only keeps a broken build from hanging.
bool RunUntil(const std::function<bool()>& done) { return test::SpinEventsUntil(done, 60000); }
using test::XinetdTimeServer;

// What one synchronisation raised, in order, as "Event code message".
struct Recorder {
  // Error and SyncComplete each end a sync and set ended; UsingBackupServer only records the
  // switch, since the backup attempt still follows.
  explicit Recorder(Tickwell& tickwell) {
    QObject::connect(&tickwell, &Tickwell::UsingBackupServer, [this](int code, const QString& message) {
      events << QStringLiteral("UsingBackupServer %1 %2").arg(code).arg(message);
    });
    QObject::connect(&tickwell, &Tickwell::Error, [this](int code, const QString& message) {
      events << QStringLiteral("Error %1 %2").arg(code).arg(message);
      ended = true;
    });
    QObject::connect(&tickwell, &Tickwell::SyncComplete, [this](qint64 off) {
      events << QStringLiteral("SyncComplete");
      secondsOff = off;
      ended = true;
    });
    // Statuses are kept apart from events so a test sees every change, including the later return
    // to Idle.
    QObject::connect(&tickwell, &Tickwell::StatusChanged, [this](SyncStatus status) { statuses.push_back(status); });
  }
  void WaitForEnd() {
    RunUntil([this] { return ended; });
  }
  // Needed between syncs: ended stays true otherwise and WaitForEnd would not wait.
  void Clear() {
    events.clear();
    statuses.clear();
    secondsOff = 0;
    ended = false;
  }

  QStringList events;
  std::vector<SyncStatus> statuses;
  qint64 secondsOff = 0;
  bool ended = false;
};

class TickwellTest : public ::testing::Test {
 protected:
  // Started once for the suite; SetUp fails each test early if it did not come up.
  static void SetUpTestSuite() { real_ = new XinetdTimeServer; }
  static void TearDownTestSuite() {
    delete real_;
    real_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(real_->Running()) << real_->Failure().toStdString();
    // The offset is measured against now_, not this machine's clock.
    tickwell_.SetNowSource(&now_);
    tickwell_.SetTimeServer("127.0.0.1");
    tickwell_.SetBackupServer("127.0.0.1");
    tickwell_.SetTimeOut(5);
  }
  // Both server names point at loopback from SetUp, so a test picks a peer by its port alone.
  void UseServer(quint16 port) { tickwell_.SetTimeServerPort(port); }
  void UseBackup(quint16 port) { tickwell_.SetBackupServerPort(port); }
  QStringList Sync() {
    tickwell_.DoSync();
    recorder_.WaitForEnd();
    return recorder_.events;
  }

  static XinetdTimeServer* real_;
  test::FakeSystemClock clock_;
  // Declared in this order so clock_ and now_ exist before tickwell_ is built on clock_, and
  // recorder_ connects to a built tickwell_.
  FixedClock now_{QDateTime::currentDateTime()};
  Tickwell tickwell_{clock_};
  Recorder recorder_{tickwell_};
};
XinetdTimeServer* TickwellTest::real_ = nullptr;

// Each expected line must begin the event raised at its place.
void ExpectEvents(const QStringList& got, const QStringList& expected) {
  // Counts must match exactly; within a line only the start is compared, so a message may carry
  // more after it.
  ASSERT_EQ(got.size(), expected.size()) << got.join(" | ").toStdString();
  for (int i = 0; i < got.size(); ++i)
    EXPECT_TRUE(got[i].startsWith(expected[i])) << got[i].toStdString() << " vs " << expected[i].toStdString();
}

TEST_F(TickwellTest, SetsTheClockToTheRealServersTime) {
  // now_ runs an hour ahead, so the reported offset is about 3600 seconds.
  now_.Set(QDateTime::currentDateTime().addSecs(3600));
  UseServer(real_->Port());
  ExpectEvents(Sync(), {"SyncComplete"});
  ASSERT_EQ(clock_.requested.size(), 1u);
  const QDateTime asked = clock_.requested.front();
  // The server reads this machine's clock too.
  EXPECT_LE(qAbs(asked.secsTo(QDateTime::currentDateTimeUtc())), 5);
  // Whole seconds only, since the reply holds a count of seconds.
  EXPECT_EQ(asked.time().msec(), 0);
  // Positive when the local clock runs ahead: now_ minus the time set.
  EXPECT_EQ(recorder_.secondsOff, asked.secsTo(now_.Now()));
  EXPECT_EQ(tickwell_.Status(), SyncStatus::Succeeded);
}

TEST_F(TickwellTest, ReportsHowFarOffTheClockWas) {
  struct Row {
    const char* name;
    QDateTime server;
    // Seconds this machine's clock runs ahead of the server, negative when behind.
    qint64 clockAhead;
  };
  const QDateTime day(QDate(2024, 12, 8), QTime(11, 22, 40), Qt::UTC);
  const QDateTime afterWrap(QDate(2036, 2, 7), QTime(6, 28, 20), Qt::UTC);
  // A count just short of 1990 is read as the next era: the offset is over a
  // century, far past what a 32-bit number holds.
  const QDateTime nextEra(QDate(2126, 2, 7), QTime(6, 28, 15), Qt::UTC);
  const Row rows[] = {
      {"server in the next era", nextEra, nextEra.secsTo(day)},
      {"clock 5 seconds slow", day, -5},
      {"clock 5 seconds fast", day, 5},
      {"clock right", day, 0},
      {"clock a day fast", day, 86400},
      {"server past the 2036 wrap", afterWrap, -3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OddTimeServer server(EncodeTimeReply(row.server));
    UseServer(server.Port());
    // now_ reads the server time plus clockAhead, in local time, as this machine's clock would.
    now_.Set(row.server.addSecs(row.clockAhead).toLocalTime());
    clock_.requested.clear();
    recorder_.Clear();
    ExpectEvents(Sync(), {"SyncComplete"});
    // Whatever delay Tickwell allows for the trip is added to the time set and taken from the
    // offset: with a delay of 1, the five-seconds-fast row expects the server time plus 1 and an
    // offset of 4.
    const int delay = tickwell_.AppliedDelaySeconds();
    ASSERT_EQ(clock_.requested.size(), 1u);
    EXPECT_EQ(clock_.requested.front(), row.server.addSecs(delay));
    EXPECT_EQ(recorder_.secondsOff, row.clockAhead - delay);
  }
}

TEST_F(TickwellTest, RepliesOfAnyOtherLengthAreInvalid) {
  // Without the backup each bad reply ends in Error rather than a switch.
  tickwell_.SetUseBackupServer(false);
  const std::pair<const char*, QByteArray> rows[] = {
      {"3 bytes", QByteArray::fromHex("eb0000")},
      {"5 bytes", QByteArray::fromHex("eb00000000")},
      {"closed at once", QByteArray()},
  };
  // Three bytes, five bytes and a connection closed with nothing sent all get code 3, and the
  // clock is left alone.
  for (const auto& [name, reply] : rows) {
    SCOPED_TRACE(name);
    OddTimeServer server(reply);
    UseServer(server.Port());
    recorder_.Clear();
    ExpectEvents(Sync(), {"Error 3 Invalid Response from Server..."});
    EXPECT_TRUE(clock_.requested.empty());
    EXPECT_EQ(tickwell_.Status(), SyncStatus::Failed);
  }
}

TEST_F(TickwellTest, ATimeOutOfZeroWaitsOneSecond) {
  // Zero and negative time-outs both become one second.
  for (const int asked : {0, -4}) {
    tickwell_.SetTimeOut(asked);
    EXPECT_EQ(tickwell_.TimeOut(), 1);
  }
  tickwell_.SetUseBackupServer(false);
  // A peer that accepts and never answers; its single connection shows no retry after the
  // time-out.
  OddTimeServer silent(std::nullopt);
  UseServer(silent.Port());
  ExpectEvents(Sync(), {"Error 2 The connection to the server timed out..."});
  EXPECT_EQ(silent.Connections(), 1);
  EXPECT_TRUE(clock_.requested.empty());
}

TEST_F(TickwellTest, TheBackupServerIsTriedOnceAfterAFirstFailure) {
  enum Peer { kReal, kRefused, kThreeBytes, kFiveBytes };
  struct Row {
    const char* name;
    const char* server;
    Peer first;
    const char* backup;
    Peer second;
    bool useBackup;
    QStringList expected;
  };
  // Code 4 is the connection refused by the closed port; several rows expect this line.
  const QString refused = "UsingBackupServer 4 Error Number: 111 -> Connection refused";
  // Code 1 marks a name that cannot be used, 3 a bad reply, 4 a failed connection; a failing
  // backup ends in Error, never a further switch.
  const Row rows[] = {
      {"refused, backup answers", "127.0.0.1", kRefused, "127.0.0.1", kReal, true, {refused, "SyncComplete"}},
      {"no server named, backup answers",
       "  ",
       kRefused,
       "127.0.0.1",
       kReal,
       true,
       {"UsingBackupServer 1 Invalid Server ->   ", "SyncComplete"}},
      // A name with blanks fails to resolve without asking any name server.
      {"a name that does not resolve, backup answers",
       "no such host",
       kRefused,
       "127.0.0.1",
       kReal,
       true,
       {"UsingBackupServer 1 Invalid Server -> no such host", "SyncComplete"}},
      {"backup name does not resolve",
       "127.0.0.1",
       kRefused,
       "no such host",
       kReal,
       true,
       {refused, "Error 1 Invalid Backup Server -> no such host"}},
      // The failed server's bytes must not spoil the backup's reply.
      {"short reply, backup answers",
       "127.0.0.1",
       kThreeBytes,
       "127.0.0.1",
       kReal,
       true,
       {"UsingBackupServer 3 Invalid Response from Server...", "SyncComplete"}},
      {"no backup named", "127.0.0.1", kRefused, " ", kReal, true, {refused, "Error 1 Invalid Backup Server ->  "}},
      {"both fail",
       "127.0.0.1",
       kRefused,
       "127.0.0.1",
       kFiveBytes,
       true,
       {refused, "Error 3 Invalid Response from Server..."}},
      {"backup not wanted",
       "127.0.0.1",
       kRefused,
       "127.0.0.1",
       kReal,
       false,
       {"Error 4 Error Number: 111 -> Connection refused"}},
  };
  OddTimeServer three(QByteArray::fromHex("eb0000"));
  OddTimeServer five(QByteArray::fromHex("eb00000000"));
  // Nothing listens there, so connecting is refused.
  const quint16 refusedPort = test::UnusedLoopbackPort();
  // Maps a peer to its port; the final 0 is reached by no Peer, since each has a case.
  auto port = [&](Peer peer) -> quint16 {
    switch (peer) {
      case kReal:
        return real_->Port();
      case kRefused:
        return refusedPort;
      case kThreeBytes:
        return three.Port();
      case kFiveBytes:
        return five.Port();
    }
    return 0;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every setting is set afresh each row, because tickwell_ keeps them between rows.
    tickwell_.SetTimeServer(row.server);
    tickwell_.SetBackupServer(row.backup);
    tickwell_.SetUseBackupServer(row.useBackup);
    UseServer(port(row.first));
    UseBackup(port(row.second));
    recorder_.Clear();
    ExpectEvents(Sync(), row.expected);
    // UsingBackup reports the flag set for this row, whether the backup was asked or not.
    EXPECT_EQ(tickwell_.UsingBackup(), row.useBackup);
  }
}

TEST_F(TickwellTest, AClockThatCannotBeSetIsAnErrorAndNoBackupIsAsked) {
  // Setting the clock fails as if not permitted.
  clock_.succeeds = false;
  OddTimeServer backup(EncodeTimeReply(QDateTime::currentDateTimeUtc()));
  UseServer(real_->Port());
  UseBackup(backup.Port());
  // Code 5: the clock failure ends the sync with no backup attempt, though the backup would answer
  // well.
  ExpectEvents(Sync(), {"Error 5 Couldn't set the system clock -> Operation not permitted"});
  // One attempt to set the clock was still made.
  EXPECT_EQ(clock_.requested.size(), 1u);
  EXPECT_EQ(backup.Connections(), 0);
  EXPECT_EQ(tickwell_.Status(), SyncStatus::Failed);
}

TEST_F(TickwellTest, TheStatusSquareShowsTheResultThenTurnsBlack) {
  // The status falls back to Idle after an interval of 100, keeping the wait short.
  tickwell_.SetStatusResetInterval(100);
  tickwell_.SetUseBackupServer(false);
  const quint16 refusedPort = test::UnusedLoopbackPort();
  const std::pair<quint16, SyncStatus> rows[] = {
      {real_->Port(), SyncStatus::Succeeded},
      {refusedPort, SyncStatus::Failed},
  };
  for (const auto& [serverPort, result] : rows) {
    UseServer(serverPort);
    recorder_.Clear();
    tickwell_.DoSync();
    // DoSync sets Connecting before it returns.
    EXPECT_EQ(tickwell_.Status(), SyncStatus::Connecting);
    // Waits for both the end and the later return to Idle, then checks the whole sequence.
    RunUntil([&] { return recorder_.ended && tickwell_.Status() == SyncStatus::Idle; });
    EXPECT_EQ(recorder_.statuses, (std::vector<SyncStatus>{SyncStatus::Connecting, result, SyncStatus::Idle}));
  }
}

TEST_F(TickwellTest, DoSyncDuringASyncStartsOver) {
  OddTimeServer silent(std::nullopt);
  tickwell_.SetTimeOut(1);
  UseServer(silent.Port());
  tickwell_.DoSync();
  // Waits until the first attempt reaches the silent peer, so it is truly under way when the
  // second DoSync comes.
  RunUntil([&] { return silent.Connections() == 1; });
  UseServer(real_->Port());
  ExpectEvents(Sync(), {"SyncComplete"});
  // Long enough for the dropped attempt's time-out to fire, had it survived.
  test::SpinEventsUntil([] { return false; }, 1500);
  // recorder_ was never cleared, so this covers everything since the first DoSync: the dropped
  // attempt raised no Error.
  ExpectEvents(recorder_.events, {"SyncComplete"});
  // The clock was set once, by the second attempt.
  EXPECT_EQ(clock_.requested.size(), 1u);
}

}  // namespace
}  // namespace brindale::timesync
