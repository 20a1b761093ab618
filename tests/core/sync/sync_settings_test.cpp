// The sync settings without a window: what Save refuses and keeps (the
// password only in the keyring), where a sync's password comes from, and
// "Sync Now" on a thread of its own against a real Radicale, a closed
// port and a server that never finishes its answer.
#include <QFile>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "core/sync/background_sync.h"
#include "core/sync/sync_settings.h"
#include "core/sync/sync_tables.h"
#include "support/calendar_test_db.h"
#include "support/drip_server.h"
#include "support/fake_platform.h"
#include "support/peer_support.h"
#include "support/radicale_peer.h"

namespace brindale::sync {
namespace {

// Each Settings() call builds a fresh SyncSettings over the same database and fake keyring for
// user "ann", so whatever a test reads back was kept there, not held in an object.
class SyncSettingsTest : public ::testing::Test {
 protected:
  SyncSettings Settings() { return SyncSettings(cal.db(), &keyring, QStringLiteral("ann")); }
  // The four fields are server, user name, password and calendar address, the last left empty; the
  // six-field form further down adds the contacts flag and the address-book address.
  static SyncSettingsForm Form(const QString& server, const QString& password = QStringLiteral("pw")) {
    return {server, QStringLiteral("ann"), password, {}};
  }

  test::CalendarDb cal;
  test::FakeSecretStore keyring;
};

TEST_F(SyncSettingsTest, RefusesWhatCannotBeUsedAndWritesNothingThen) {
  const struct {
    SyncSettingsForm form;
    bool keyringRuns;
    // focus names the field the dialog returns to; says is a piece of the refusal text.
    QString focus;
    QString says;
  } cases[] = {
      {Form(""), true, SyncField::Server, "Enter the address"},
      {Form("http://calendar.example.org"), true, SyncField::Server, "without encryption"},
      {Form("ftp://calendar.example.org"), true, SyncField::Server, "no server address"},
      {{"dav.example.org", "ann", "", "http://dav.example.org/cal/"}, true, SyncField::Calendar, "without encryption"},
      {{"dav.example.org", "  ", "pw", ""}, true, SyncField::UserName, "user name"},
      {Form("dav.example.org"), false, SyncField::Password, "No secret service"},
  };
  for (const auto& c : cases) {
    // Only the last case stops the secret service.
    keyring.running = c.keyringRuns;
    const SaveOutcome out = Settings().Save(c.form);
    ASSERT_FALSE(out.saved()) << c.form.server.toStdString();
    EXPECT_EQ(out.focus, c.focus) << c.form.server.toStdString();
    EXPECT_TRUE(out.refusal->text.contains(c.says)) << out.refusal->text.toStdString();
    EXPECT_EQ(out.refusal->title, kSyncSettingsTitle);
  }
  // No refusal wrote a password or an account.
  EXPECT_TRUE(keyring.kept.isEmpty());
  EXPECT_TRUE(Settings().Load()->server.isEmpty());
}

TEST_F(SyncSettingsTest, KeepsTheAccountInTheDatabaseAndThePasswordOnlyInTheKeyring) {
  // Blanks round the server and calendar address are trimmed before saving.
  const SaveOutcome out = Settings().Save({" dav.example.org ", "ann", "Pa55-word!", " /ann/cal/ "});
  ASSERT_TRUE(out.saved());
  EXPECT_EQ(out.Text(SyncField::Server), "dav.example.org");
  // The form handed back empties the password box.
  EXPECT_EQ(out.Text(SyncField::Password), "");
  EXPECT_EQ(keyring.kept.value(PasswordKey("ann")), "Pa55-word!");
  // Loading never returns a password, since it lives only in the keyring.
  EXPECT_EQ(*Settings().Load(), (SyncSettingsForm{"dav.example.org", "ann", "", "/ann/cal/"}));
  // The raw database file, and its write-ahead log when one exists, must not hold the password's
  // bytes.
  QFile file(cal.db().path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("Pa55-word!"));
  EXPECT_FALSE(QFile::exists(cal.db().path() + "-wal") && [&] {
    QFile wal(cal.db().path() + "-wal");
    return wal.open(QIODevice::ReadOnly) && wal.readAll().contains("Pa55-word!");
  }());

  // An empty box keeps the kept password; the sync takes the typed one first.
  ASSERT_TRUE(Settings().Save({"dav.example.org", "ann", "", "/ann/cal/"}).saved());
  EXPECT_EQ(keyring.kept.value(PasswordKey("ann")), "Pa55-word!");
  // A loaded form has an empty password, so Password falls back to the keyring.
  EXPECT_EQ(*Settings().Password(*Settings().Load()), "Pa55-word!");
  EXPECT_EQ(*Settings().Password(Form("dav.example.org", "typed")), "typed");
}

TEST_F(SyncSettingsTest, TheAddressBookIsChosenWithItsOwnAddressAndLeftOutAgain) {
  SyncSettingsForm form{"dav.example.org", "ann", "pw", "", true, "/ann/book/"};
  ASSERT_TRUE(Settings().Save(form).saved());
  // Cleared because Load never gives a password back.
  form.password.clear();
  EXPECT_EQ(*Settings().Load(), form);
  // The contacts account shares the calendar's server.
  EXPECT_EQ(ReadAccount(cal.db(), kContactsKind)->server, "dav.example.org");
  // A contact item is written so that leaving the address book out can be seen to drop it.
  ASSERT_TRUE(WriteItem(cal.db(), kContactsKind, {"/ann/book/a.vcf", "a", "\"1\"", 7, "d", {}}).ok());

  form.contacts = false;
  const SaveOutcome out = Settings().Save(form);
  // Leaving the address book out also empties its address in the form handed back.
  EXPECT_EQ(out.Text(SyncField::AddressBook), "");
  EXPECT_FALSE(Settings().Load()->contacts);
  // Taken in again later, every contact is compared afresh.
  EXPECT_TRUE(ReadItems(cal.db(), kContactsKind)->empty());
  form.addressBook = "http://dav.example.org/ann/book/";
  form.contacts = true;
  // A plain-http address-book address is refused with the focus on that field.
  EXPECT_EQ(Settings().Save(form).focus, SyncField::AddressBook);
}

TEST_F(SyncSettingsTest, AnotherServerForgetsWhatWasKnownOfTheOld) {
  // A token and an item are planted so that what a later save keeps or drops shows.
  ASSERT_TRUE(Settings().Save(Form("dav.example.org")).saved());
  SyncAccount account = *ReadAccount(cal.db(), kCalendarKind);
  account.syncToken = "token-1";
  ASSERT_TRUE(WriteAccount(cal.db(), kCalendarKind, account).ok());
  ASSERT_TRUE(WriteItem(cal.db(), kCalendarKind, {"/ann/cal/a.ics", "a", "\"1\"", 7, "d", {}}).ok());

  // An empty password keeps the kept one, so saving the same server succeeds and keeps the token.
  ASSERT_TRUE(Settings().Save(Form("dav.example.org", "")).saved());
  EXPECT_EQ(ReadAccount(cal.db(), kCalendarKind)->syncToken, "token-1");
  ASSERT_TRUE(Settings().Save(Form("other.example.org", "")).saved());
  // A new server address empties the token and every calendar item.
  EXPECT_EQ(ReadAccount(cal.db(), kCalendarKind)->syncToken, "");
  EXPECT_TRUE(ReadItems(cal.db(), kCalendarKind)->empty());
}

TEST_F(SyncSettingsTest, APasswordComesFromTheKeyringOrSaysWhyNot) {
  const SyncSettingsForm form = Form("dav.example.org", "");
  // Nothing typed and nothing kept.
  EXPECT_TRUE(Settings().Password(form).error().message.contains("holds no password"));
  keyring.running = false;
  EXPECT_TRUE(Settings().Password(form).error().message.contains("No secret service"));
  // A SyncSettings with no secret store says the same as one whose service is not running.
  EXPECT_TRUE(SyncSettings(cal.db(), nullptr, "ann").Password(form).error().message.contains("No secret service"));
}

// Waits for the sync's outcome, the event loop running meanwhile.
std::optional<SyncRunResult> Outcome(BackgroundSync& running) {
  std::optional<SyncRunResult> outcome;
  QObject::connect(&running, &BackgroundSync::Finished, [&](const SyncRunResult& r) { outcome = r; });
  // Gives up after 60 seconds, returning an empty result.
  EXPECT_TRUE(test::SpinEventsUntil([&] { return outcome.has_value(); }, 60000));
  return outcome;
}

TEST_F(SyncSettingsTest, SyncNowRunsBesideTheEventLoopAndTellsTheOutcome) {
  test::RadicalePeer server("ann", "pw");
  ASSERT_TRUE(server.Running()) << server.Failure().toStdString();
  // One local event, so the first sync sends exactly one item.
  cal.AddDaily(QDateTime({2026, 3, 4}, {9, 0}), "Dentist");
  ASSERT_TRUE(Settings().Save({server.Url(), "ann", "pw", ""}).saved());

  BackgroundSync running;
  // Start takes only the database path and a password; the server and account come from what Save
  // kept there.
  ASSERT_TRUE(running.Start(cal.db().path(), "pw"));
  EXPECT_TRUE(running.running());
  EXPECT_FALSE(running.Start(cal.db().path(), "pw"));  // one at a time
  const auto outcome = Outcome(running);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->ok) << outcome->text.toStdString();
  // The one event sent, nothing new on the server.
  EXPECT_TRUE(outcome->text.contains("Sent 1, received 0")) << outcome->text.toStdString();
  EXPECT_EQ(server.StoredItems("ann"), 1);
  EXPECT_FALSE(running.running());

  // A wrong password still starts; the refusal comes back as the outcome.
  ASSERT_TRUE(running.Start(cal.db().path(), "wrong"));
  const auto refused = Outcome(running);
  EXPECT_FALSE(refused->ok);
  EXPECT_TRUE(refused->text.contains("refused the user name or password")) << refused->text.toStdString();
}

TEST_F(SyncSettingsTest, SyncNowTellsAnUnreachableServerAndStopsWhenItsOwnerGoes) {
  // A loopback port with nothing listening, so connecting is refused.
  const quint16 closed = test::UnusedLoopbackPort();
  ASSERT_TRUE(Settings().Save({QStringLiteral("http://127.0.0.1:%1/").arg(closed), "ann", "pw", ""}).saved());
  BackgroundSync running;
  ASSERT_TRUE(running.Start(cal.db().path(), "pw"));
  const auto outcome = Outcome(running);
  EXPECT_FALSE(outcome->ok);
  EXPECT_TRUE(outcome->text.contains("Cannot reach the server 127.0.0.1")) << outcome->text.toStdString();

  // A server that never finishes: the owner going away ends the sync, not the time-out.
  test::DripServer drip("HTTP/1.1 207 Multi-Status\r\n", 50);
  // The password is saved empty; the sync gets its password from Start.
  ASSERT_TRUE(Settings().Save({QStringLiteral("http://127.0.0.1:%1/").arg(drip.Port()), "ann", "", ""}).saved());
  auto owner = std::make_unique<BackgroundSync>();
  ASSERT_TRUE(owner->Start(cal.db().path(), "pw", {false, 600000}));
  // Gives the sync 300 ms to connect and start reading the answer that never ends.
  test::SpinEventsUntil([] { return false; }, 300);
  owner.reset();  // returns once the thread has ended
  // Passing means only that the destructor returned.
  SUCCEED();
}

}  // namespace
}  // namespace brindale::sync
