/*
 * Tests the user options window, the single-option window and the restore-from-backup window
 * against a test install with one user's database. Autostart and shell services are faked, and
 * message answers are scripted. The fixture removes the program settings it touches and opens the
 * user's settings table, which Options() hands to each window with the paths and the fakes. Tests
 * tick boxes and click buttons by object name, then read the results back through new
 * ProgramSettings objects, the database or the fakes, so a saved value must really have been
 * written out.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/options/options_window.h"
#include "app/options/restore_backup_window.h"
#include "app/options/windbreak_options_window.h"
#include "core/accounts/user_accounts.h"
#include "core/monthview/window_availability.h"
#include "core/settings/program_settings.h"
#include "core/startup/run_entries.h"
#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "core/upgrade/automatic_backups.h"
#include "core/upgrade/restore_at_login.h"
#include "support/peer_support.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;

class OptionsWindowTest : public ::testing::Test {
 protected:
  // Removed first because settings are read back through fresh objects and would otherwise carry
  // values over from an earlier test.
  OptionsWindowTest() {
    for (const char* key : {"AutoLoginName", "AutoUpdate", "Startup", "Tocsin", "Windbreak", "CacheControl"})
      settings.Remove(key);
    db = *storage::Database::Open(bench.install.AddUser("ann"));
    userSettings = *db->OpenTable("tblUserSettings");
  }
  options::OptionsSetup Options() {
    return {bench.install.paths(), settings, userSettings, bench.fakes.autostart, bench.fakes.shell, "ann", 1024};
  }
  QCheckBox* Box(QWidget& window, const char* name) { return Child<QCheckBox>(window, name); }
  // Closing may finish in the event loop after the click, so this waits up to 2000 ms for the
  // window to hide.
  void Closed(QWidget& window) {
    EXPECT_TRUE(test::SpinEventsUntil([&] { return !window.isVisible(); }, 2000));
  }

  test::WindowBench bench;
  ProgramSettings settings;
  std::shared_ptr<storage::Database> db;
  storage::RecordSet userSettings;
};

TEST_F(OptionsWindowTest, ShowsTheStoredOptionsAndSavesWhatIsTicked) {
  // Stored as the text False, which the box shows as unticked.
  settings.SetText("AutoUpdate", "False");
  OptionsWindow window(bench.Context(), Options());
  window.show();
  EXPECT_EQ(window.windowTitle(), "User Options -- Brindale v 2.5");
  EXPECT_FALSE(Box(window, "chkAutoUpdate")->isChecked());
  EXPECT_TRUE(Box(window, "chkTocsin")->isChecked());
  EXPECT_EQ(Child<QComboBox>(window, "cmbCache")->count(), 5);
  EXPECT_EQ(Child<QComboBox>(window, "cmbCache")->currentText(), "1 Year From Date (10 MB)");
  EXPECT_EQ(test::Caption(window, "cmdCancel"), "Cancel Changes");
  auto* skinButton = Child<moviebutton::MovieButton>(window, "cmdSkin");
  EXPECT_EQ(skinButton->isEnabled(), !monthview::WindowPending(monthview::Request::SkinEditor));

  // This Yes answers the Proceed? question asked the moment the auto-login box is ticked.
  bench.messages.Script({MessageAnswer::Yes});
  Box(window, "chkLogMeIn")->setChecked(true);
  EXPECT_EQ(bench.messages.asked().back().title, "Proceed?");
  Box(window, "chkStartup")->setChecked(true);
  Box(window, "chkShow")->setChecked(false);
  EXPECT_TRUE(Box(window, "chkAutoBackup")->isChecked());
  EXPECT_TRUE(Child<QLabel>(window, "lblBackups")->text().endsWith("None has been taken yet."));
  Box(window, "chkAutoBackup")->setChecked(false);
  // Saving stores the user name for auto-login and True for start-up, and adds the main program's
  // run entry. The unticked boxes are written as false in the user's table.
  ClickButton(window, "cmdSave");
  Closed(window);
  EXPECT_FALSE(db->Scalar("SELECT AutoBackup FROM tblUserSettings")->toBool());
  EXPECT_EQ(ProgramSettings().Text("AutoLoginName"), "ann");
  EXPECT_EQ(ProgramSettings().Text("Startup"), "True");
  EXPECT_EQ(bench.fakes.autostart.entries.value(kMainRunEntry), bench.install.paths().MainProgram());
  EXPECT_FALSE(db->Scalar("SELECT showdayinhist FROM tblUserSettings")->toBool());
}

TEST_F(OptionsWindowTest, AnsweringNoUndoesTheTickAndCancelStoresNothing) {
  OptionsWindow window(bench.Context(), Options());
  window.show();
  // Two Noes: one refuses auto-login, which unticks the box again; the other refuses turning the
  // alarm off, which ticks it again.
  bench.messages.Script({MessageAnswer::No, MessageAnswer::No});
  Box(window, "chkLogMeIn")->setChecked(true);
  EXPECT_FALSE(Box(window, "chkLogMeIn")->isChecked());
  Box(window, "chkTocsin")->setChecked(false);
  EXPECT_TRUE(Box(window, "chkTocsin")->isChecked());
  EXPECT_TRUE(bench.messages.asked().back().text.startsWith("Warning:  If you disable the alarm clock"));

  auto* cache = Child<QComboBox>(window, "cmbCache");
  // Choosing the first cache entry warns on activation, and the window keeps that choice; Cancel
  // afterwards stores neither it nor the start-up tick.
  cache->setCurrentIndex(0);
  emit cache->activated(0);
  EXPECT_EQ(bench.messages.asked().back().title, "Warning!");
  EXPECT_EQ(cache->currentIndex(), 0);
  Box(window, "chkStartup")->setChecked(true);
  ClickButton(window, "cmdCancel");
  Closed(window);
  EXPECT_FALSE(ProgramSettings().Contains("Startup"));
  EXPECT_FALSE(ProgramSettings().Contains("CacheControl"));
  EXPECT_TRUE(bench.fakes.autostart.entries.isEmpty());
}

TEST_F(OptionsWindowTest, ClearingTheCacheAsksThenTellsAndTheMailSetupIsOneClickAway) {
  OptionsWindow window(bench.Context(), Options());
  int cleared = 0, mailSetups = 0, syncSetups = 0;
  QObject::connect(&window, &OptionsWindow::CacheCleared, [&] { ++cleared; });
  QObject::connect(&window, &OptionsWindow::MailSetupRequested, [&] { ++mailSetups; });
  QObject::connect(&window, &OptionsWindow::SyncSetupRequested, [&] { ++syncSetups; });
  // The first clearing is refused, so CacheCleared is not emitted; after a Yes it is emitted once
  // and the clearing is reported.
  bench.messages.Script({MessageAnswer::No});
  ClickButton(window, "cmdClearCache");
  EXPECT_EQ(cleared, 0);
  bench.messages.Script({MessageAnswer::Yes});
  ClickButton(window, "cmdClearCache");
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(bench.messages.asked().back().text, "Cache cleared!");
  ClickButton(window, "cmdPersonalSetup");
  EXPECT_EQ(mailSetups, 1);
  ClickButton(window, "cmdSync");
  EXPECT_EQ(syncSetups, 1);
}

TEST_F(OptionsWindowTest, AFailedAutostartEntryIsToldAfterSaving) {
  OptionsWindow window(bench.Context(), Options());
  window.show();
  // With the autostart fake failing, Save reports the error text, and the start-up setting is not
  // stored.
  bench.fakes.autostart.failing = true;
  Box(window, "chkStartup")->setChecked(true);
  ClickButton(window, "cmdSave");
  EXPECT_EQ(bench.messages.asked().back().title, "Some Options Were Not Saved");
  EXPECT_TRUE(bench.messages.asked().back().text.contains("Permission denied"));
  EXPECT_FALSE(ProgramSettings().Contains("Startup"));
}

// The window base stops the buttons of a closing window: a second click on
// Save saves (and tells what failed) no second time.
TEST_F(OptionsWindowTest, ASecondClickOnSaveDoesNothing) {
  OptionsWindow options(bench.Context(), Options());
  Box(options, "chkStartup")->setChecked(true);
  WindbreakOptionsWindow windbreak(bench.Context(), Options());
  bench.fakes.autostart.failing = true;
  // Both windows use the same failing autostart fake. Each gets two clicks on Save, yet must
  // report only once and then close.
  for (SkinnedWindow* window : std::initializer_list<SkinnedWindow*>{&options, &windbreak}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    window->show();
    const qsizetype before = bench.messages.asked().size();
    ClickButton(*window, "cmdSave");
    ClickButton(*window, "cmdSave");
    ASSERT_EQ(bench.messages.asked().size(), before + 1);
    EXPECT_EQ(bench.messages.asked().back().title, "Some Options Were Not Saved");
    Closed(*window);
  }
}

TEST_F(OptionsWindowTest, TheWindbreakerWindowSavesItsOneOption) {
  WindbreakOptionsWindow window(bench.Context(), Options());
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Windbreaker\u2122 -- Brindale v 2.5"));
  auto* box = Box(window, "chkWindbreak");
  // With no stored setting the box starts ticked. Unticking it stores False and leaves no run
  // entry.
  EXPECT_TRUE(box->isChecked());
  box->setChecked(false);
  ClickButton(window, "cmdSave");
  Closed(window);
  EXPECT_EQ(ProgramSettings().Text("Windbreak"), "False");
  EXPECT_FALSE(bench.fakes.autostart.entries.contains(kWindbreakRunEntry));
}

// The kept copies listed newest first; a restore is noted for the next
// login only after a Yes and the user's own password.
TEST_F(OptionsWindowTest, RestoreFromBackupNeedsTheUsersPasswordAndWaitsForTheNextLogin) {
  const QString database = bench.install.paths().UserDatabase("ann");
  // Two daily backups are taken of the user's database before the window lists the copies.
  for (const QDate day : {QDate(2026, 12, 7), QDate(2026, 12, 14)}) ASSERT_TRUE(TakeDailyBackup(database, day).ok());
  UserAccounts accounts(bench.install.paths(), settings_keys::kDefaultAccountKey);
  RestoreBackupWindow window(bench.Context(), accounts, "ann");
  window.show();
  ASSERT_EQ(window.Copies().rowCount(), 4);
  // Fields from the second on: the kind of copy, then 0 written events.
  EXPECT_EQ(window.Copies().Line(0).section(u'|', 1), "Daily copy|0") << "a new user has written no event yet";
  EXPECT_FALSE(Child<QWidget>(window, "cmdKeep")->isVisible());

  // After a Yes, the wrong password is refused and nothing is scheduled.
  window.Pick(0);
  bench.messages.Script({MessageAnswer::Yes, MessageAnswer::Ok});
  Child<QLineEdit>(window, "txtPassword")->setText("wrong");
  ClickButton(window, "cmdRestore");
  EXPECT_EQ(bench.messages.asked().back().text, "The password you entered was invalid!");
  EXPECT_FALSE(ScheduledRestore(bench.install.paths(), "ann"));

  // With the right password, a No schedules nothing.
  bench.messages.Script({MessageAnswer::No});
  Child<QLineEdit>(window, "txtPassword")->setText("secret");
  ClickButton(window, "cmdRestore");
  EXPECT_FALSE(ScheduledRestore(bench.install.paths(), "ann")) << "No leaves everything as it was";

  bench.messages.Script({MessageAnswer::Yes, MessageAnswer::Ok});
  Child<QLineEdit>(window, "txtPassword")->setText("secret");
  ClickButton(window, "cmdRestore");
  EXPECT_TRUE(bench.messages.asked().back().text.endsWith("will be restored when you next log in."));
  EXPECT_TRUE(ScheduledRestore(bench.install.paths(), "ann"));
  Closed(window);

  // A new window finds the scheduled restore and shows Keep, which cancels it.
  RestoreBackupWindow again(bench.Context(), accounts, "ann");
  again.show();
  EXPECT_TRUE(Child<QWidget>(again, "cmdKeep")->isVisible());
  ClickButton(again, "cmdKeep");
  EXPECT_FALSE(ScheduledRestore(bench.install.paths(), "ann"));
}

}  // namespace
}  // namespace brindale::app
