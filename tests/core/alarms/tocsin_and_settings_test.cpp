/*
 * Tests starting the alarm clock program and the mail settings row. EnsureTocsinRuns is given the
 * install paths, a fake autostart, a shell and the program settings. WatchingShell records what it
 * is asked to start and, at that moment, whether the run entry and the setting already exist,
 * which fixes the order as entry, then program, then setting. The mail settings test writes four
 * values to tblUserSettings and reads them back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/alarms/mail_settings.h"
#include "core/alarms/tocsin_start.h"
#include "core/settings/program_settings.h"
#include "core/startup/run_entries.h"
#include "support/calendar_test_db.h"
#include "support/fake_platform.h"

namespace brindale::alarms {
namespace {

// Starting the alarm clock notes what was already in place.
class WatchingShell final : public platform::Shell {
 public:
  // The shell keeps references, so the autostart and settings objects must outlive it.
  WatchingShell(const test::FakeAutostart& autostart, const ProgramSettings& settings)
      : autostart_(autostart), settings_(settings) {}
  bool Open(const QString&) override { return true; }
  bool Start(const QString& program, const QStringList&) override {
    started << program;
    entryBeforeStart = !autostart_.Entry(kTocsinRunEntry).isEmpty();
    settingBeforeStart = settings_.Contains(settings_keys::kTocsin);
    return true;
  }
  bool RunAndWait(const QString&, const QStringList&) override { return true; }
  QStringList started;
  bool entryBeforeStart = false;
  // This starts as true, so the check below passes only when Start ran while the setting was still
  // absent.
  bool settingBeforeStart = true;

 private:
  const test::FakeAutostart& autostart_;
  const ProgramSettings& settings_;
};

TEST(TocsinStart, EntryThenProgramThenSetting) {
  test::TempInstall install;
  ProgramSettings settings;
  settings.Remove(settings_keys::kTocsin);
  test::FakeAutostart autostart;
  WatchingShell shell(autostart, settings);

  // Not in the install: nothing to start, the entry and setting all the same.
  EnsureTocsinRuns(install.paths(), autostart, shell, settings);
  EXPECT_TRUE(shell.started.isEmpty());
  // Even with no program file present, the run entry points at the program's path and the setting
  // reads "True".
  EXPECT_EQ(autostart.Entry(kTocsinRunEntry), install.paths().Tocsin());
  EXPECT_EQ(settings.Text(settings_keys::kTocsin), "True");

  settings.Remove(settings_keys::kTocsin);
  autostart.entries.clear();
  QDir().mkpath(install.root() + "extras");
  QFile program(install.paths().Tocsin());
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  // An empty file with the owner's execute permission at the program path is enough for
  // EnsureTocsinRuns to start it.
  program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EnsureTocsinRuns(install.paths(), autostart, shell, settings);
  EXPECT_EQ(shell.started, QStringList{install.paths().Tocsin()});
  // The run entry was written before Start, and the setting only after it.
  EXPECT_TRUE(shell.entryBeforeStart);
  EXPECT_FALSE(shell.settingBeforeStart);
  EXPECT_EQ(settings.Text(settings_keys::kTocsin), "True");
}

TEST(MailSettingsRow, NullsReadAsNothingAndAllFourAreWritten) {
  test::CalendarDb cal;
  auto settings = *cal.db().OpenTable("tblUserSettings");
  // A fresh settings table reads as a default MailSettings.
  EXPECT_EQ(ReadMailSettings(settings), MailSettings{});
  // One field is left unset. Reading back gives the same struct, and the FromAddress column holds
  // null rather than text.
  const MailSettings mail{"ann@home.net", "mail.home.net", std::nullopt, "Reminder!"};
  ASSERT_TRUE(SaveMailSettings(settings, mail).ok());
  auto reread = *cal.db().OpenTable("tblUserSettings");
  EXPECT_EQ(ReadMailSettings(reread), mail);
  EXPECT_TRUE(cal.db().Scalar("SELECT FromAddress FROM tblUserSettings")->isNull());
}

}  // namespace
}  // namespace brindale::alarms
