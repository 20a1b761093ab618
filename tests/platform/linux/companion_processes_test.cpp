// The options' companions as processes: the staged alarm clock and popup
// stopper, copied into a throw-away install, started (or not) through the
// desktop's launcher by what the options window stores, and found running
// by their program files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/options/user_options.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/xdg_autostart.h"
#include "support/peer_support.h"
#include "support/temp_install.h"

namespace brindale::options {
namespace {

// The processes whose program file is `program`.
QList<pid_t> Running(const QString& program) {
  QList<pid_t> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = entry.toInt(&number);
    if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == program) found << pid;
  }
  return found;
}

class CompanionProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(install_.root() + QStringLiteral("/extras")));
    for (const char* name : {"tocsin", "brindalewindbreak"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(BRINDALE_STAGE_DIR "/extras/") + QLatin1String(name),
                              install_.root() + QStringLiteral("/extras/") + QLatin1String(name)));
    settings_.SetText(QLatin1String(settings_keys::kInstallPath), install_.root());
    settings_.SetBool(QLatin1String(settings_keys::kTocsin), false);
    settings_.SetBool(QLatin1String(settings_keys::kWindbreak), false);
    db_ = *storage::Database::Open(install_.AddUser(QStringLiteral("ann")));
    row_ = *db_->OpenTable(QStringLiteral("tblUserSettings"));
    row_.MoveFirst();
  }
  void TearDown() override {
    for (const QString& program : {Tocsin(), Windbreak()})
      for (pid_t pid : Running(program)) ::kill(pid, SIGTERM);
    test::SpinEventsUntil([&] { return Running(Tocsin()).isEmpty() && Running(Windbreak()).isEmpty(); }, 5000);
  }
  QString Tocsin() const { return QFileInfo(install_.paths().Tocsin()).canonicalFilePath(); }
  QString Windbreak() const { return QFileInfo(install_.paths().Windbreak()).canonicalFilePath(); }
  OptionsSetup Here() { return {install_.paths(), settings_, row_, autostart_, shell_, QStringLiteral("ann"), 1024}; }
  // Waits until `program` runs in `copies` copies: a start is not waited
  // for, and a second copy needs a moment to see the first and end.
  bool Settles(const QString& program, int copies) {
    return test::SpinEventsUntil([&] { return Running(program).size() == copies; }, 10000);
  }

  test::TempInstall install_;
  ProgramSettings settings_;
  std::shared_ptr<storage::Database> db_;
  storage::RecordSet row_;
  platform::XdgAutostart autostart_;  // the test's own $XDG_CONFIG_HOME/autostart
  platform::LinuxShell shell_;
};

TEST_F(CompanionProcesses, RunOnlyWhenTheirOptionIsOnAndOnceEach) {
  OptionsForm form = OpenOptions(Here());
  EXPECT_FALSE(form.tocsin);
  EXPECT_FALSE(form.windbreak);
  const struct { bool tocsin, windbreak; } steps[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "tocsin " << step.tocsin << ", windbreak " << step.windbreak);
    form.tocsin = step.tocsin;
    form.windbreak = step.windbreak;
    EXPECT_TRUE(SaveOptions(Here(), form, QDateTime::currentDateTime()).isEmpty());
    // Off means not started; a running copy is ended from its own tray menu.
    EXPECT_TRUE(Settles(Tocsin(), step.tocsin ? 1 : 0));
    EXPECT_TRUE(Settles(Windbreak(), step.windbreak ? 1 : 0));
    // Opening the window again starts what is on (the start has happened
    // once it returns); each second copy ends itself.
    OpenOptions(Here());
    EXPECT_TRUE(Settles(Tocsin(), step.tocsin ? 1 : 0));
    EXPECT_TRUE(Settles(Windbreak(), step.windbreak ? 1 : 0));
  }
}

}  // namespace
}  // namespace brindale::options
