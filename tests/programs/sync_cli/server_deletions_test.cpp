// An event or contact another client deletes on the server is deleted here
// by the next sync, also one a sync had only just sent, against Radicale
// and against xandikos. xandikos tells what changed since a sync token as
// the difference between the collection then and now, so an item sent
// after the token was given and deleted before the next sync is in
// neither: the token kept must be one given after the sync's own changes.
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <gtest/gtest.h>

#include "programs/sync_cli/two_server_fixture.h"
#include "support/peer_support.h"

namespace brindale {
namespace {

using test::CliRun;

using ServerDeletions = test::TwoServerSyncTest;

QString Summary(int sent, int deletedHere) { return test::SyncSummary(sent, 0, deletedHere, 0, 0); }

TEST_P(ServerDeletions, ItemsDeletedElsewhereAreDeletedHereHoweverRecentlyTheyWereSent) {
  const struct {
    const char* name;
    std::function<void()> change;
    QStringList summaries;  // the calendar's and the address book's
    QStringList events;     // both sides' after the sync
    QStringList contacts;
  } steps[] = {
      {"sent by the first sync",
       [&] {
         AddEvent("daily", "2026-12-20 10:00:00", "Dentist");
         AddEvent("daily", "2026-12-21 10:00:00", "Party");
         AddContact("Ann", "ann@example.org/");
         AddContact("Bob", "bob@example.org/");
       },
       {Summary(2, 0), Summary(2, 0)},
       {"2026-12-20 10:00 Dentist", "2026-12-21 10:00 Party"},
       {"Ann|ann@example.org|", "Bob|bob@example.org|"}},
      // One of each is changed here meanwhile: it goes back to the server.
      {"deleted elsewhere",
       [&] {
         SecondClient({"delete", "Dentist"});
         SecondClient({"delete", "Party"});
         Local("UPDATE tblEvents SET description = 'Party at home' WHERE description = 'Party'");
         ContactsClient({"delete", "Ann"});
         ContactsClient({"delete", "Bob"});
         Local("UPDATE tblAddresses SET email = 'bob@new.example/' WHERE display = 'Bob'");
         AddEvent("daily", "2026-12-22 10:00:00", "Club");
         AddContact("Carol", "carol@example.org/");
       },
       {Summary(2, 1), Summary(2, 1)},
       {"2026-12-21 10:00 Party at home", "2026-12-22 10:00 Club"},
       {"Bob|bob@new.example|", "Carol|carol@example.org|"}},
      {"sent by a sync with a token, deleted elsewhere",
       [&] {
         SecondClient({"delete", "Club"});
         SecondClient({"delete", "Party at home"});
         ContactsClient({"delete", "Carol"});
         ContactsClient({"delete", "Bob"});
       },
       {Summary(0, 2), Summary(0, 2)},
       {},
       {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const CliRun run = Sync({"--contacts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Summaries(run), step.summaries) << run.out.toStdString();
    EXPECT_EQ(LocalEvents(), step.events);
    EXPECT_EQ(ServerEvents(), step.events);
    EXPECT_EQ(LocalContacts(), step.contacts);
    EXPECT_EQ(ServerContacts(), step.contacts);
  }
  // No sync in between: one that sends nothing lists the others' changes
  // after the last sync's own, which hid the fault.
  const CliRun again = Sync();
  EXPECT_EQ(Summaries(again), QStringList({Summary(0, 0), Summary(0, 0)})) << again.out.toStdString();
}

// A sync stopped after it sent some events leaves the next one to find
// every event the server no longer has, those it sent among them.
TEST_P(ServerDeletions, AnEventAStoppedSyncSentAndAnotherClientDeletedIsDeletedHere) {
  constexpr int kEvents = 200;
  AddAfterACalendarIsThere(kEvents);
  const QString sent =
      "SELECT description FROM tblEvents JOIN tblSyncItems ON LocalKey = EventID WHERE ETag <> '' AND "
      "description <> 'Event 0' ORDER BY EventID";
  QProcess cli;
  cli.start(BRINDALE_STAGE_DIR "/brindale-cli", QStringList{"sync"} + SyncArgs());
  ASSERT_TRUE(test::SpinEventsUntil([&] { return test::RowTexts(*ann_, sent).size() >= 30; }, 60000));
  ::kill(pid_t(cli.processId()), SIGKILL);
  cli.waitForFinished();
  const QStringList sentBefore = test::RowTexts(*ann_, sent);
  ASSERT_LT(sentBefore.size(), kEvents - 1) << "the sync ended before it was stopped";
  SecondClient({"delete", "Event 0"});
  SecondClient({"delete", sentBefore.front()});
  const CliRun run = Sync();
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(", deleted here 2,")) << run.out.toStdString();
  const QStringList local = LocalEvents();
  EXPECT_EQ(local.size(), kEvents - 2);
  EXPECT_TRUE(local.filter(QRegularExpression(" " + sentBefore.front() + "$")).isEmpty());
  EXPECT_EQ(ServerEvents().join('\n').toStdString(), local.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerDeletions, ::testing::ValuesIn(test::kDavServers), test::ServerName);

}  // namespace
}  // namespace brindale
