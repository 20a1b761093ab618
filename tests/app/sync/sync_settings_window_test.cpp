// The sync window: Save keeps the boxes (the password in the keyring) and
// closes; Sync Now keeps them, syncs beside the event loop and tells the
// outcome; a refusal keeps the window open with the box focused.
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/sync/sync_settings_window.h"
#include "core/storage/database.h"
#include "core/sync/sync_tables.h"
#include "support/peer_support.h"
#include "support/radicale_peer.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;
using test::Type;

class SyncSettingsWindowTest : public ::testing::Test {
 protected:
  // Opens a database for a user newly added to the bench install, dereferencing the result on the
  // expectation that Open succeeds.
  SyncSettingsWindowTest() { db = *storage::Database::Open(bench.install.AddUser("ann")); }
  // Types into the server, user name and password boxes in that order, always with the same user
  // name.
  void Fill(QWidget& window, const QString& server, const QString& password) {
    Type(window, "txtServer", server);
    Type(window, "txtUserName", "ann");
    Type(window, "txtPassword", password);
  }
  QString Status(QWidget& window) { return Child<QLabel>(window, "lblStatus")->text(); }

  test::WindowBench bench;
  std::shared_ptr<storage::Database> db;
};

TEST_F(SyncSettingsWindowTest, SaveKeepsTheSettingsAndRefusalsKeepTheWindowOpen) {
  SyncSettingsWindow window(bench.Context(), *db, "ann");
  window.show();
  EXPECT_EQ(window.windowTitle(), "Calendar Server Sync -- Brindale v 2.5");
  Fill(window, "http://dav.example.org", "pw");
  // A server written with a plain http scheme is refused with a warning about missing encryption,
  // so the window stays open and nothing reaches the keyring.
  ClickButton(window, "cmdSave");
  EXPECT_TRUE(bench.messages.asked().back().text.contains("without encryption"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(bench.fakes.secrets.kept.isEmpty());

  // Without a scheme the server is accepted. Save keeps the password under the user's keyring key
  // and the server in the calendar account, then closes the window through the event loop.
  Type(window, "txtServer", "dav.example.org");
  ClickButton(window, "cmdSave");
  EXPECT_TRUE(test::SpinEventsUntil([&] { return !window.isVisible(); }, 2000));
  EXPECT_EQ(bench.fakes.secrets.kept.value(sync::PasswordKey("ann")), "pw");
  EXPECT_EQ(sync::ReadAccount(*db, sync::kCalendarKind)->server, "dav.example.org");

  // A fresh window reads the saved account back. The address book box is enabled only while
  // chkContacts is checked, and the password box stays empty, with a placeholder in its place.
  SyncSettingsWindow again(bench.Context(), *db, "ann");
  EXPECT_FALSE(Child<QWidget>(again, "txtAddressBook")->isEnabled());
  Child<QCheckBox>(again, "chkContacts")->setChecked(true);
  EXPECT_TRUE(Child<QWidget>(again, "txtAddressBook")->isEnabled());
  Child<QCheckBox>(again, "chkContacts")->setChecked(false);
  EXPECT_EQ(again.Form(), (sync::SyncSettingsForm{"dav.example.org", "ann", "", ""}));
  EXPECT_EQ(Child<QLineEdit>(again, "txtPassword")->placeholderText(), "as kept in your keyring");
}

TEST_F(SyncSettingsWindowTest, SyncNowTellsTheOutcomeAndTheWindowStaysUsable) {
  // Starts a local calendar server that accepts one user name and password, and stops the test
  // with the server's reason if it failed to start.
  test::RadicalePeer server("ann", "pw");
  ASSERT_TRUE(server.Running()) << server.Failure().toStdString();
  SyncSettingsWindow window(bench.Context(), *db, "ann");
  window.show();
  int synced = 0;
  QObject::connect(&window, &SyncSettingsWindow::Synced, [&] { ++synced; });
  Fill(window, server.Url(), "wrong");
  // Sync Now runs beside the event loop. Right after the click, Syncing is true and the button is
  // disabled until Synced fires.
  ClickButton(window, "cmdSyncNow");
  EXPECT_TRUE(window.Syncing());
  EXPECT_FALSE(Child<QWidget>(window, "cmdSyncNow")->isEnabled());
  // A real exchange with the server takes place, so the wait allows up to 60 s.
  ASSERT_TRUE(test::SpinEventsUntil([&] { return synced == 1; }, 60000));
  EXPECT_TRUE(Status(window).contains("refused the user name or password")) << Status(window).toStdString();
  EXPECT_EQ(bench.messages.asked().back().title, "Calendar Server Sync");
  // After a refusal the button is enabled again and the window stays open for another try.
  EXPECT_TRUE(Child<QWidget>(window, "cmdSyncNow")->isEnabled());
  EXPECT_TRUE(window.isVisible());

  // Only the password is retyped. The second sync succeeds with nothing sent or received, keeps
  // the password in the keyring and clears the box.
  Type(window, "txtPassword", "pw");
  ClickButton(window, "cmdSyncNow");
  ASSERT_TRUE(test::SpinEventsUntil([&] { return synced == 2; }, 60000));
  EXPECT_TRUE(Status(window).contains("Sent 0, received 0")) << Status(window).toStdString();
  EXPECT_EQ(bench.fakes.secrets.kept.value(sync::PasswordKey("ann")), "pw");
  EXPECT_EQ(Child<QLineEdit>(window, "txtPassword")->text(), "");
}

}  // namespace
}  // namespace brindale::app
