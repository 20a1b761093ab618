// brindale-cli sync against a real Radicale on 127.0.0.1, once with the
// sync-collection report and once comparing ETags, a second client
// (python3-caldav) changing the server's side. After every step both sides
// hold the same events, compared occurrence by occurrence.
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/drip_server.h"
#include "support/peer_support.h"
#include "programs/sync_cli/radicale_sync_fixture.h"
#include "support/radicale_peer.h"
#include "support/row_texts.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;
using test::WallClock;

const QString& kAccount = test::kSyncAccount;
const QString& kPassword = test::kSyncPassword;

using SyncCli = test::RadicaleSyncTest;

// One calendar's life: each step changes one side or both, syncs, and
// names what both sides then hold.
TEST_P(SyncCli, BothSidesEndEachStepWithTheSameEvents) {
  struct Step {
    const char* name;
    std::function<void()> change;
    QStringList both;  // the occurrences both sides hold after the sync
    // With a sync token the server's newer copy is found only when it refuses
    // the change: the sync stops with this message and the next one finishes.
    // Comparing ETags finds it before sending.
    const char* refusal = nullptr;
  };
  const QString berlin = WallClock("2026-12-22 18:00", "Europe/Berlin");
  const Step steps[] = {
      {"sync up",
       [&] {
         AddEvent("daily", "2026-12-20 10:00:00", "Dentist");
         AddEvent("special", "2026-12-23 00:00:00", "Party");
         for (const char* day : {"2026-12-21", "2026-12-28", "2027-01-04"})
           AddEvent("daily", QString(day) + " 09:00:00", "Club");
         Local(
             "UPDATE tblEvents SET BaseID = (SELECT min(EventID) FROM tblEvents WHERE description = 'Club') "
             "WHERE description = 'Club'");
         // One occurrence of the series is moved and renamed on its own.
         Local(
             "UPDATE tblEvents SET description = 'Club (late)', \"Time\" = '2027-01-04 20:00:00' WHERE \"Time\" = "
             "'2027-01-04 09:00:00'");
       },
       {"2026-12-20 10:00 Dentist", "2026-12-21 09:00 Club", "2026-12-23 00:00 Party", "2026-12-28 09:00 Club",
        "2027-01-04 20:00 Club (late)"}},
      {"changed and added on the server",
       [&] {
         SecondClient({"rename", "Dentist", "Dentist moved"});
         SecondClient({"add", "Berlin call", "2026-12-22 18:00", "Europe/Berlin"});
         SecondClient({"add", "Trip", "2026-12-24"});
       },
       {"2026-12-20 10:00 Dentist moved", "2026-12-21 09:00 Club", berlin + " Berlin call", "2026-12-23 00:00 Party",
        "2026-12-24 00:00 Trip", "2026-12-28 09:00 Club", "2027-01-04 20:00 Club (late)"}},
      {"changed on both sides",
       [&] {
         SecondClient({"rename", "Party", "Party at Bob's"});
         Local("UPDATE tblEvents SET description = 'Party at home' WHERE description = 'Party'");
       },
       {"2026-12-20 10:00 Dentist moved", "2026-12-21 09:00 Club", berlin + " Berlin call",
        "2026-12-23 00:00 Party at Bob's", "2026-12-23 00:00 Party at home (conflict)", "2026-12-24 00:00 Trip",
        "2026-12-28 09:00 Club", "2027-01-04 20:00 Club (late)"}},
      {"deleted on each side",
       [&] {
         SecondClient({"delete", "Trip"});
         Local("DELETE FROM tblEvents WHERE description LIKE 'Club%'");
       },
       {"2026-12-20 10:00 Dentist moved", berlin + " Berlin call", "2026-12-23 00:00 Party at Bob's",
        "2026-12-23 00:00 Party at home (conflict)"}},
      {"deleted here and changed on the server",
       [&] {
         Local("DELETE FROM tblEvents WHERE description = 'Dentist moved'");
         SecondClient({"rename", "Dentist moved", "Dentist again"});
         SecondClient({"delete", "Berlin call"});
         Local("UPDATE tblEvents SET description = 'Berlin call, agenda' WHERE description = 'Berlin call'");
       },
       {"2026-12-20 10:00 Dentist again", berlin + " Berlin call, agenda", "2026-12-23 00:00 Party at Bob's",
        "2026-12-23 00:00 Party at home (conflict)"}},
      {"the server refuses a change it holds newer",
       [&] {
         Local("UPDATE tblEvents SET description = 'Dentist again, 2nd' WHERE description = 'Dentist again'");
         Local(
             "UPDATE tblSyncItems SET ETag = '\"not-the-server-one\"' WHERE LocalKey = (SELECT EventID FROM "
             "tblEvents WHERE description = 'Dentist again, 2nd')");
       },
       {"2026-12-20 10:00 Dentist again, 2nd", berlin + " Berlin call, agenda", "2026-12-23 00:00 Party at Bob's",
        "2026-12-23 00:00 Party at home (conflict)"},
       "was changed on the server"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    CliRun run = Sync();
    if (step.refusal && GetParam()) {
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_TRUE(run.err.contains(step.refusal)) << run.err.toStdString();
      run = Sync();
    }
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(GetParam() ? "changes since the last sync" : "every event compared"))
        << run.out.toStdString();
    QStringList both = step.both;
    both.sort();  // zones far east put the call on another day
    EXPECT_EQ(LocalEvents().join('\n').toStdString(), both.join('\n').toStdString());
    EXPECT_EQ(ServerEvents().join('\n').toStdString(), both.join('\n').toStdString());
    // Nothing left to do: a second sync changes nothing on either side.
    const CliRun again = Sync();
    EXPECT_TRUE(again.out.endsWith("Sent 0, received 0, deleted here 0, deleted on the server 0, conflicts 0\n"))
        << again.out.toStdString() << again.err.toStdString();
  }
  QFile database(install_.paths().UserDatabase("ann"));
  ASSERT_TRUE(database.open(QIODevice::ReadOnly));
  EXPECT_FALSE(database.readAll().contains(kPassword.toUtf8())) << "the password was stored";
}

TEST_P(SyncCli, ASyncKilledHalfWayIsTakenUpWithoutDuplicates) {
  constexpr int kEvents = 200;
  AddAfterACalendarIsThere(kEvents);
  QProcess cli;
  cli.start(BRINDALE_STAGE_DIR "/brindale-cli", QStringList{"sync"} + SyncArgs());
  ASSERT_TRUE(test::SpinEventsUntil([&] { return server_.StoredItems(kAccount) >= 30; }, 60000));
  ::kill(pid_t(cli.processId()), SIGKILL);
  cli.waitForFinished();
  ASSERT_LT(server_.StoredItems(kAccount), kEvents) << "the sync ended before it was stopped";
  // The server gets a change of its own meanwhile.
  SecondClient({"rename", "Event 0", "Event 0 renamed"});
  const CliRun run = Sync();
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(server_.StoredItems(kAccount), kEvents);
  const QStringList local = LocalEvents();
  EXPECT_EQ(local.size(), kEvents);
  EXPECT_TRUE(local.contains("2027-01-01 08:00 Event 0 renamed"));
  EXPECT_EQ(ServerEvents().join('\n').toStdString(), local.join('\n').toStdString());
}

// A second sync of the same user while one runs would send every new
// event a second time: it does not start, and says why.
TEST_P(SyncCli, ASecondSyncOfTheUserDoesNotStartWhileOneRuns) {
  constexpr int kEvents = 150;
  AddAfterACalendarIsThere(kEvents);
  QProcess first;
  first.start(BRINDALE_STAGE_DIR "/brindale-cli", QStringList{"sync"} + SyncArgs());
  ASSERT_TRUE(test::SpinEventsUntil([&] { return server_.StoredItems(kAccount) >= 10; }, 60000));
  const CliRun second = Sync();
  EXPECT_EQ(second.exitCode, 1) << second.out.toStdString();
  EXPECT_TRUE(second.err.contains("Another sync of this user is running")) << second.err.toStdString();
  ASSERT_TRUE(first.waitForFinished(120000));
  EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
  EXPECT_EQ(server_.StoredItems(kAccount), kEvents);
  const CliRun again = Sync();
  EXPECT_TRUE(again.out.endsWith("Sent 0, received 0, deleted here 0, deleted on the server 0, conflicts 0\n"))
      << again.out.toStdString() << again.err.toStdString();
}

// A calendar the sync makes goes up in one PUT where the server takes a
// whole calendar; a server that refuses it gets the events one by one.
TEST_P(SyncCli, AFirstSyncOfManyEventsSendsTheWholeCalendarWhereTheServerTakesIt) {
  constexpr int kEvents = 120;
  ASSERT_TRUE(ann_->Begin().ok());
  for (int i = 0; i < kEvents; ++i)
    AddEvent(i % 10 ? "daily" : "special",
             QDateTime(QDate(2027, 1, 1), QTime(8, 0)).addSecs(3600 * i).toString("yyyy-MM-dd HH:mm:ss"),
             QStringLiteral("Event %1").arg(i));
  ASSERT_TRUE(ann_->Commit().ok());
  for (const char* day : {"2027-02-01", "2027-02-08", "2027-02-15"})
    AddEvent("daily", QString(day) + " 09:00:00", "Club");
  Local(
      "UPDATE tblEvents SET BaseID = (SELECT min(EventID) FROM tblEvents WHERE description = 'Club') "
      "WHERE description = 'Club'");
  const CliRun run = Sync();
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.endsWith("Sent 121, received 0, deleted here 0, deleted on the server 0, conflicts 0\n"))
      << run.out.toStdString();
  const QStringList puts = server_.Puts();
  ASSERT_FALSE(puts.isEmpty());
  EXPECT_EQ(puts.front(), "/ann/brindale/");
  EXPECT_EQ(puts.size(), GetParam() ? 1 : 1 + kEvents + 1);
  const QStringList local = LocalEvents();
  EXPECT_EQ(local.size(), kEvents + 3);
  EXPECT_EQ(ServerEvents().join('\n').toStdString(), local.join('\n').toStdString());
  const CliRun again = Sync();
  EXPECT_TRUE(again.out.endsWith("Sent 0, received 0, deleted here 0, deleted on the server 0, conflicts 0\n"))
      << again.out.toStdString() << again.err.toStdString();
  EXPECT_EQ(LocalEvents(), local);

  // A server (or a proxy before it) that answers the whole calendar before
  // reading it and closes the connection on the rest: it may have kept
  // nothing, so the events go one by one.
  test::RadicalePeer closing(kAccount, kPassword, GetParam(), {"--close-on-whole-put"});
  ASSERT_TRUE(closing.Running()) << closing.Failure().toStdString();
  QStringList args = SyncArgs();
  args[args.indexOf(server_.Url())] = closing.Url();
  const CliRun moved = test::RunCli("sync", args);
  ASSERT_EQ(moved.exitCode, 0) << moved.err.toStdString();
  EXPECT_TRUE(moved.out.endsWith("Sent 121, received 0, deleted here 0, deleted on the server 0, conflicts 0\n"))
      << moved.out.toStdString();
  EXPECT_EQ(closing.Puts().filter(QRegularExpression("\\.ics$")).size(), kEvents + 1);
  EXPECT_EQ(closing.StoredItems(kAccount), kEvents + 1);
}

// Radicale puts an event's text into its multiget answer as it stands, so a
// control character in one subject makes the whole answer unreadable XML:
// that batch is fetched event by event instead, and the sync goes on.
TEST_P(SyncCli, AnEventAMultigetCannotCarryIsFetchedAlone) {
  AddAfterACalendarIsThere(1);
  SecondClient({"add", "Bell\x07 and escape\x1b", "2026-12-20 10:00"});
  SecondClient({"add", "Dentist", "2026-12-21 10:00"});
  const CliRun run = Sync();
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(run.out.contains("Left out:")) << run.out.toStdString();
  EXPECT_TRUE(run.out.endsWith("Sent 0, received 2, deleted here 0, deleted on the server 0, conflicts 0\n"))
      << run.out.toStdString();
  // The second client reads no such answer either: the events are looked at here.
  EXPECT_TRUE(LocalEvents().contains("2026-12-21 10:00 Dentist"));
  EXPECT_EQ(test::RowTexts(*ann_, "SELECT count(*) FROM tblEvents WHERE description LIKE 'Bell%escape%'"),
            QStringList{"1"});
  const CliRun again = Sync();
  EXPECT_TRUE(again.out.endsWith("Sent 0, received 0, deleted here 0, deleted on the server 0, conflicts 0\n"))
      << again.out.toStdString() << again.err.toStdString();
}

// A calendar address is kept only once it answers as a calendar; a kept
// calendar another client deleted is said so and looked for anew. Neither
// makes every later sync fail the same way.
TEST_P(SyncCli, ADryRunTellsWhatASyncWouldDoAndChangesNothing) {
  AddEvent("daily", "2026-12-20 10:00:00", "Dentist");
  const CliRun dry = test::RunCli("sync", SyncArgs() << "--dry-run");
  ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
  EXPECT_TRUE(dry.out.contains("would make the calendar /ann/brindale/\n")) << dry.out.toStdString();
  EXPECT_TRUE(dry.out.contains("would send \"Dentist\" to the server\n")) << dry.out.toStdString();
  EXPECT_EQ(server_.StoredItems(kAccount), 0);
  EXPECT_EQ(test::RowTexts(*ann_, "SELECT (SELECT count(*) FROM tblSyncAccount) + (SELECT count(*) FROM tblSyncItems)"),
            QStringList{"0"});
}

INSTANTIATE_TEST_SUITE_P(Radicale, SyncCli, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& param) {
  return std::string(param.param ? "WithSyncCollection" : "ComparingEtags");
});

// Servers that fail: each ends the sync with a message that says why, and
// nothing is written.
TEST(SyncCliFaults, AFailingServerEndsTheSyncWithAClearMessage) {
  struct Row {
    const char* name;
    QByteArray answer;
    int pauseMs;
    const char* message;
    const char* server = nullptr;  // instead of the dripping one
  };
  const QByteArray broken = "<multistatus xmlns=\"DAV:\"><response><href>/a/</href>";
  const Row rows[] = {
      {"server error", "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 0,
       "answered 503"},
      {"malformed XML",
       "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: " +
           QByteArray::number(broken.size()) + "\r\nConnection: close\r\n\r\n" + broken,
       0, "no WebDAV answer Brindale can read"},
      {"redirect to another host",
       "HTTP/1.1 301 Moved Permanently\r\nLocation: http://127.0.0.2:8/dav/\r\nContent-Length: 0\r\nConnection: "
       "close\r\n\r\n",
       0, "sent the request on to another server (http://127.0.0.2:8/dav/)"},
      {"a silent server", "HTTP/1.1 207 Multi-Status\r\nContent-Length: 100000\r\n\r\n<multistatus", 1000,
       "did not answer within the time-out of 0.5 s"},
      // Short headers, so the dripping body is what the time-out meets.
      {"a server that drips", "HTTP/1.1 207 X\r\n\r\n<multistatus xmlns=\"DAV:\"><response>", 10,
       "answers too slowly: its answer was not whole after 5 s"},
      {"the password in the clear to another computer", "", 0, "reached without encryption (http)",
       "http://192.0.2.1/"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::TempInstall install;
    install.AddUser("ann");
    test::DripServer server(row.answer, row.pauseMs,
                            row.pauseMs ? test::DripServer::After::kRepeat : test::DripServer::After::kClose);
    const CliRun run = test::RunCli(
        "sync", {"--user", "ann", "--server",
                 row.server ? QString(row.server) : QStringLiteral("http://127.0.0.1:%1/").arg(server.Port()),
                 "--account", "ann", "--password-file", "/dev/null", "--timeout", "0.5", "--install", install.root()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(row.message)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
}

// An address no sync could use is told before any password is looked for,
// and it does not replace the kept one.
TEST(SyncCliFaults, AnUnusableAddressIsRefusedAndNotKept) {
  test::TempInstall install;
  install.AddUser("ann");
  for (const char* server : {"not an address", "ftp://dav.example.org/"}) {
    SCOPED_TRACE(server);
    const CliRun refused =
        test::RunCli("sync", {"--user", "ann", "--server", server, "--account", "ann", "--install", install.root()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("is no server address")) << refused.err.toStdString();
  }
  const CliRun again = test::RunCli("sync", {"--user", "ann", "--install", install.root()});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(again.err.contains("No calendar server is set up for this user")) << again.err.toStdString();
}

// Without --password-file the password comes from the desktop's keyring; with
// no keyring running the message says what to do instead.
TEST(SyncCliFaults, WithoutAKeyringThePasswordFileIsAskedFor) {
  test::TempInstall install;
  install.AddUser("ann");
  const bool hadBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brindale-test-bus");
  const QStringList args{"--user",    "ann", "--server",  "http://127.0.0.1:9/",
                         "--account", "ann", "--install", install.root()};
  const CliRun asked = test::RunCli("sync", args);
  const CliRun kept = test::RunCli("sync", QStringList(args) << "--password-file"
                                                             << "/dev/null"
                                                             << "--store-password");
  if (hadBus)
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
  else
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  for (const CliRun& run : {asked, kept}) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("No secret service (GNOME Keyring, KWallet) answers on this desktop"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("--password-file FILE")) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace brindale
