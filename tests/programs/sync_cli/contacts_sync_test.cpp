// brindale-cli sync of the address book against a real Radicale on
// 127.0.0.1, with the sync-collection report and comparing ETags, a second
// CardDAV client (contacts_client.py) changing the server's side. After
// every step both sides hold the same contacts, compared card by card.
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/peer_support.h"
#include "programs/sync_cli/radicale_sync_fixture.h"
#include "support/row_texts.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

const QString& kAccount = test::kSyncAccount;

using ContactsSync = test::RadicaleSyncTest;

TEST_P(ContactsSync, BothSidesEndEachStepWithTheSameContacts) {
  struct Step {
    const char* name;
    std::function<void()> change;
    QStringList both;
  };
  const Step steps[] = {
      {"sync up",
       [&] {
         AddContact("Ann", "ann@example.org/ann@work.example/", "1980-01-15");
         AddContact("Bob", "bob@example.org/");
       },
       {"Ann|ann@example.org,ann@work.example|1980-01-15", "Bob|bob@example.org|"}},
      {"changed and added on the server",
       [&] {
         ContactsClient({"rename", "Bob", "Bobby"});
         ContactsClient({"add", "Carol", "carol@example.org", "1990-07-04"});
       },
       {"Ann|ann@example.org,ann@work.example|1980-01-15", "Bobby|bob@example.org|",
        "Carol|carol@example.org|1990-07-04"}},
      {"changed on both sides",
       [&] {
         ContactsClient({"rename", "Ann", "Annie"});
         Local("UPDATE tblAddresses SET email = 'ann@new.example/' WHERE display = 'Ann'");
       },
       {"Ann (conflict)|ann@new.example|1980-01-15", "Annie|ann@example.org,ann@work.example|1980-01-15",
        "Bobby|bob@example.org|", "Carol|carol@example.org|1990-07-04"}},
      {"deleted on each side",
       [&] {
         ContactsClient({"delete", "Carol"});
         Local("DELETE FROM tblAddresses WHERE display = 'Bobby'");
       },
       {"Ann (conflict)|ann@new.example|1980-01-15", "Annie|ann@example.org,ann@work.example|1980-01-15"}},
      {"deleted here and changed on the server, deleted there and changed here",
       [&] {
         Local("DELETE FROM tblAddresses WHERE display = 'Ann (conflict)'");
         ContactsClient({"rename", "Ann (conflict)", "Ann again"});
         ContactsClient({"delete", "Annie"});
         Local("UPDATE tblAddresses SET birthdate = '1981-02-16 00:00:00' WHERE display = 'Annie'");
       },
       {"Ann again|ann@new.example|1980-01-15", "Annie|ann@example.org,ann@work.example|1981-02-16"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const CliRun run = Sync({"--contacts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(GetParam() ? "Address book: " : "(every contact compared)")) << run.out.toStdString();
    EXPECT_EQ(LocalContacts().join('\n').toStdString(), step.both.join('\n').toStdString());
    EXPECT_EQ(ServerContacts().join('\n').toStdString(), step.both.join('\n').toStdString());
    const CliRun again = test::RunCli(
        "sync", {"--user", "ann", "--password-file", dir_.filePath("password"), "--install", install_.root()});
    EXPECT_TRUE(again.out.endsWith("Sent 0, received 0, deleted here 0, deleted on the server 0, conflicts 0\n"))
        << again.out.toStdString() << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("Address book: ")) << "the address book stays chosen";
  }
  // A birthday that came from the server shows on the calendar.
  EXPECT_EQ(test::RowTexts(*ann_, "SELECT showbirthday FROM tblAddresses WHERE display = 'Ann again'"),
            QStringList{"true"});
}

TEST_P(ContactsSync, ASyncKilledHalfWayIsTakenUpWithoutDuplicates) {
  constexpr int kContacts = 200;
  ASSERT_TRUE(ann_->Begin().ok());
  for (int i = 0; i < kContacts; ++i)
    AddContact(QStringLiteral("Person %1").arg(i), QStringLiteral("p%1@example.org/").arg(i));
  ASSERT_TRUE(ann_->Commit().ok());
  QProcess cli;
  cli.start(BRINDALE_STAGE_DIR "/brindale-cli", QStringList{"sync"} + SyncArgs() << "--contacts");
  const auto stored = [&] {
    return QDir(server_.StoragePath(kAccount) + "/brindale-contacts").entryList({"*.vcf"}, QDir::Files).size();
  };
  ASSERT_TRUE(test::SpinEventsUntil([&] { return stored() >= 30; }, 60000));
  ::kill(pid_t(cli.processId()), SIGKILL);
  cli.waitForFinished();
  ASSERT_LT(stored(), kContacts) << "the sync ended before it was stopped";
  ContactsClient({"rename", "Person 0", "Person 0 renamed"});
  const CliRun run = Sync({"--contacts"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(stored(), kContacts);
  const QStringList local = LocalContacts();
  EXPECT_EQ(local.size(), kContacts);
  EXPECT_TRUE(local.contains("Person 0 renamed|p0@example.org|"));
  EXPECT_EQ(ServerContacts().join('\n').toStdString(), local.join('\n').toStdString());
}

// A card a multiget cannot carry stops nothing: the batch is fetched card
// by card, and only a card that cannot be read then is left out, named,
// each time until it changes.
TEST_P(ContactsSync, ACardAMultigetCannotCarryIsFetchedAloneAndOnlyAnUnreadableOneLeftOut) {
  const struct {
    const char* name;
    QString nick;
    const char* leftOut;  // the reason named, where the card is left out
  } cases[] = {
      // Radicale writes it into the multiget's XML as it stands.
      {"an escape character in the name", QStringLiteral("Es\x1b" "cape"), nullptr},
      // The server fails on the multiget, and a GET gives bytes of no UTF-8.
      {"a card in Latin-1", QStringLiteral("Jos\u00e9 ") + test::kLatin1Mark, "its text is not UTF-8"},
  };
  ASSERT_EQ(Sync({"--contacts"}).exitCode, 0);  // makes the address book
  int step = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString odd = QStringLiteral("odd%1@example.org").arg(++step);
    const QString plain = QStringLiteral("plain%1@example.org").arg(step);
    ContactsClient({"add", c.nick, odd});
    ContactsClient({"add", QStringLiteral("Plain %1").arg(step), plain});
    for (int run = 0; run < 2; ++run) {
      const CliRun sync = Sync({"--contacts"});
      ASSERT_EQ(sync.exitCode, 0) << sync.err.toStdString();
      EXPECT_EQ(sync.out.contains("Left out: "), c.leftOut != nullptr) << sync.out.toStdString();
      if (c.leftOut) {
        EXPECT_TRUE(sync.out.contains(QString(".vcf was left out: ") + c.leftOut)) << sync.out.toStdString();
      }
    }
    const QString local = LocalContacts().join('\n');
    EXPECT_TRUE(local.contains(plain)) << local.toStdString();
    EXPECT_EQ(local.contains(odd), c.leftOut == nullptr) << local.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Radicale, ContactsSync, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& param) {
  return std::string(param.param ? "WithSyncCollection" : "ComparingEtags");
});

}  // namespace
}  // namespace brindale
