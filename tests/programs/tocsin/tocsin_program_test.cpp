/*
 * Runs the staged tocsin program as a process, offscreen, over a temporary install and checks how
 * long it lives and what it does to user databases. SetUp points the shared program settings at
 * the temporary install before any test starts the program in first_. Creating the update marker
 * file is what the tests expect to end it, and TearDown stops it if it is still running.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/alarms/alarm_rows.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/peer_support.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

const QString kProgram = QStringLiteral(BRINDALE_STAGE_DIR "/extras/tocsin");

// The staged alarm clock as a process, offscreen (so without a tray), over
// a throw-away install the main program's settings point at.
class TocsinProgram : public ::testing::Test {
 protected:
  // This must run before the program starts, since the started process finds the install only
  // through these settings.
  void SetUp() override { ProgramSettings().SetText(QLatin1String(settings_keys::kInstallPath), install_.root()); }
  void TearDown() override { test::StopPeerProcess(first_); }

  // Opening for writing creates the file empty; nothing is written to it.
  void BeginUpdate() {
    QFile marker(install_.paths().UpdateMarker());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  }

  test::TempInstall install_;
  QProcess first_;
};

TEST_F(TocsinProgram, RunsOnceOnlyWithoutATrayAndEndsWhenAnUpdateBegins) {
  first_.start(kProgram);
  ASSERT_TRUE(first_.waitForStarted(10000));
  // A false result after 1.5 seconds means the program is still running.
  EXPECT_FALSE(first_.waitForFinished(1500)) << "it should keep running with no tray";

  QProcess second;
  second.start(kProgram);
  ASSERT_TRUE(second.waitForFinished(10000)) << "a second copy should end at once";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first_.state(), QProcess::Running);

  QElapsedTimer sinceMarker;
  sinceMarker.start();
  BeginUpdate();
  ASSERT_TRUE(first_.waitForFinished(5000)) << "the update marker should end it";
  // The time from marker to exit is stored as a property in the test report.
  RecordProperty("ms_from_marker_to_exit", static_cast<int>(sinceMarker.elapsed()));
  EXPECT_EQ(first_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first_.exitCode(), 0);
}

TEST_F(TocsinProgram, MarksTheDueAlarmsOfEveryUserDelivered) {
  std::vector<std::pair<QString, int>> alarms;
  const QDateTime now = QDateTime::currentDateTime();
  for (const QString user : {"ann", "bob"}) {
    auto db = storage::Database::Open(install_.AddUser(user));
    ASSERT_TRUE(db.ok());
    alarms::AlarmRow row;
    row.user = user;
    row.subject = "Now";
    // Each alarm is due now, so the running program should deliver it without waiting.
    row.deliverTime = storage::FloatingDateTime(now.date(), now.time());
    alarms.emplace_back(user, *alarms::AddAlarm(**db, row));
  }
  // Each check reopens the databases, so it sees what the other process has written since.
  const auto delivered = [&] {
    for (const auto& [user, id] : alarms)
      if (!alarms::ReadAlarm(**storage::Database::Open(install_.paths().UserDatabase(user)), id)->delivered)
        return false;
    return true;
  };
  first_.start(kProgram);
  ASSERT_TRUE(first_.waitForStarted(10000));
  EXPECT_TRUE(test::SpinEventsUntil(delivered, 20000));
  // Ending the program here leaves TearDown nothing to stop.
  BeginUpdate();
  EXPECT_TRUE(first_.waitForFinished(5000));
}

}  // namespace
}  // namespace brindale
