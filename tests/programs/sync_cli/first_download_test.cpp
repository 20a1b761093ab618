// A first sync down fetches the whole calendar (and address book) with one
// query, against Radicale and against xandikos, through a proxy that can
// refuse or spoil that query as a server might: what the query does not
// bring comes by multiget, and a sync killed half-way through the download
// is taken up by the next, each item here once.
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

#include "programs/sync_cli/two_server_fixture.h"
#include "support/dav_proxy.h"
#include "support/peer_support.h"

namespace brindale {
namespace {

using test::CliRun;

constexpr int kItems = 300;
constexpr int kMarkedEvery = 25;  // items 0, 25, ... 275: 12 of them
const QString kMark = QStringLiteral("(marked)");

QString Received(int items) { return test::SyncSummary(0, items, 0, 0, 0); }

class FirstDownload : public test::TwoServerSyncTest {
 protected:
  QString SyncUrl() const override { return proxy_ ? proxy_->Url() : Server().Url(); }

  void SetUp() override {
    TwoServerSyncTest::SetUp();
    if (HasFatalFailure()) return;
    // The calendar and address book the second clients fill: Radicale has
    // none before a sync makes them.
    const CliRun made = Sync({"--contacts"});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  }

  // A proxy with these faults in front of the server from now on.
  void Through(const QStringList& faults) {
    proxy_ = std::make_unique<test::DavProxy>(Server(), faults);
    ASSERT_TRUE(proxy_->Running()) << proxy_->Failure().toStdString();
  }

  // The multigets the sync sent, and the items they named.
  std::pair<int, int> Multigets(const QString& report) const {
    int requests = 0, items = 0;
    for (const QString& line : proxy_->Requests().filter(QStringLiteral("REPORT ") + report + u' ')) {
      ++requests;
      items += line.section(u' ', 2).toInt();
    }
    return {requests, items};
  }
  int Queries(const QString& report) const {
    return int(proxy_->Requests().filter(QStringLiteral("REPORT ") + report + u' ').size());
  }
  int SyncedItems() const { return Count("tblSyncItems WHERE Kind = 'calendar'"); }
  int Events() const { return Count("tblEvents WHERE type IN ('daily', 'special')"); }
  int Count(const QString& rows) const {
    return test::RowTexts(*ann_, QStringLiteral("SELECT count(*) FROM ") + rows).value(0).toInt();
  }
  // Both sides hold every item once, and a sync after changes nothing.
  void ExpectWholeAndSettled(const QStringList& serverEvents) {
    EXPECT_EQ(LocalEvents(), serverEvents);
    EXPECT_EQ(Events(), kItems);
    EXPECT_EQ(SyncedItems(), kItems);
    const CliRun again = Sync();
    ASSERT_FALSE(Summaries(again).isEmpty()) << again.err.toStdString();
    for (const QString& summary : Summaries(again)) EXPECT_EQ(summary, Received(0));
  }

  std::unique_ptr<test::DavProxy> proxy_;
};

TEST_P(FirstDownload, TakesTheWholeCalendarInOneQueryAndWhatTheQueryDoesNotBringByMultiget) {
  SecondClient({"fill", QString::number(kItems), QString::number(kMarkedEvery), kMark});
  const QStringList serverEvents = ServerEvents();
  ASSERT_EQ(serverEvents.size(), kItems);
  const struct {
    const char* name;
    QStringList faults;
    int fetchedByMultiget;  // -1: some, not all
  } cases[] = {
      {"answered whole", {}, 0},
      {"refused", {"--refuse-query", "403"}, kItems},
      {"answered without some items", {"--leave-out", kMark}, kItems / kMarkedEvery},
      // What was read whole before the break is taken.
      {"broken half-way", {"--break-query"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Another proxy is another server to the sync: what it knew is forgotten, and nothing is here.
    Local("DELETE FROM tblEvents WHERE type IN ('daily', 'special')");
    Through(c.faults);
    const CliRun run = Sync();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(Received(kItems))) << run.out.toStdString();
    EXPECT_EQ(Queries("calendar-query"), 1);
    const auto [multigets, fetched] = Multigets("calendar-multiget");
    if (c.fetchedByMultiget >= 0) {
      EXPECT_EQ(fetched, c.fetchedByMultiget);
    } else {
      EXPECT_GT(fetched, 0);
      EXPECT_LT(fetched, kItems);
    }
    EXPECT_EQ(multigets, (fetched + 99) / 100);
    ExpectWholeAndSettled(serverEvents);
  }
}

TEST_P(FirstDownload, ASyncKilledHalfWayThroughTheFirstDownloadEndsWholeOnTheNext) {
  SecondClient({"fill", QString::number(kItems)});
  const QStringList serverEvents = ServerEvents();
  // The first query's answer stops half-way: the items read whole by then
  // are taken a batch at a time while the sync waits for the rest.
  Through({"--stall-first-query"});
  QProcess cli;
  cli.start(BRINDALE_STAGE_DIR "/brindale-cli", QStringList{"sync"} + SyncArgs());
  ASSERT_TRUE(test::SpinEventsUntil([&] { return SyncedItems() > 0; }, 60000));
  ::kill(pid_t(cli.processId()), SIGKILL);
  cli.waitForFinished();
  const int before = SyncedItems();
  ASSERT_LT(before, kItems);
  EXPECT_EQ(Events(), before);
  const CliRun run = Sync();
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(Received(kItems - before))) << run.out.toStdString();
  ExpectWholeAndSettled(serverEvents);
}

TEST_P(FirstDownload, TakesTheWholeAddressBookInOneQuery) {
  const QStringList added{"Ann|ann@example.org|1980-02-29", "Bob|bob@example.org|", "Carol|carol@example.org|"};
  for (const QString& contact : added) {
    const QStringList fields = contact.split(u'|');
    ContactsClient(QStringList{"add", fields[0], fields[1]} + (fields[2].isEmpty() ? QStringList{} : fields.mid(2)));
  }
  Through({});
  const CliRun run = Sync({"--contacts"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(LocalContacts(), added);
  EXPECT_EQ(Queries("addressbook-query"), 1);
  EXPECT_EQ(Multigets("addressbook-multiget").first, 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, FirstDownload, ::testing::ValuesIn(test::kDavServers), test::ServerName);

}  // namespace
}  // namespace brindale
