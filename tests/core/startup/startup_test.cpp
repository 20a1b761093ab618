/*
 * Drives the program's start sequence against fake platform services and a temporary install,
 * checking which windows it shows, which companions it launches and what it leaves on disk.
 * RecordingWindows takes the place of every window the start can open: it appends a short label to
 * calls, so each test can compare the order, and its two flags decide how the movie player and DPI
 * checks answer. StartupTest builds a fresh Startup on each Run over the same fakes, so a test can
 * change the fakes and run again. The single-instance tests run a primary on its own thread, or in
 * a forked child, and then probe it from the test thread.
 */
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/startup/run_entries.h"
#include "core/startup/single_instance.h"
#include "core/startup/startup.h"
#include "support/fake_platform.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

class RecordingWindows : public StartupWindows {
 public:
  // An error label is recorded only when the check fails, so a working movie player leaves calls
  // untouched; the first-run test relies on this when it compares the whole list.
  bool CheckMoviePlayer() override {
    if (!moviePlayerWorks) calls << "movie player error";
    return moviePlayerWorks;
  }
  void ShowDatabaseError() override { calls << "db error"; }
  void ShowResolutionError() override { calls << "resolution error"; }
  // The return value is the answer to the DPI warning. True lets the start go on to the login, and
  // false ends it as EndedByCheck, as the ScreenChecks rows expect.
  bool ShowDpiError() override {
    calls << "dpi error";
    return dpiGoesOn;
  }
  // The label tells a quiet update check from one that shows its results; a first run expects the
  // quiet one.
  void CheckForUpdates(bool showResults) override { calls << (showResults ? "updates shown" : "updates quiet"); }
  void LoadDefaultSkin() override { calls << "default skin"; }
  void LoadFontList() override { calls << "font list"; }
  void LoadLogin(const StartupState&) override { calls << "login"; }
  QStringList calls;
  bool dpiGoesOn = false;
  bool moviePlayerWorks = true;
};

// Creates any missing parent folders, then writes a one-line shell script and makes it
// owner-executable. A failed ASSERT here only returns from this helper; the calling test keeps
// running.
void MakeExecutable(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class StartupTest : public ::testing::Test {
 protected:
  // Deleting the settings file first makes each test begin from default settings instead of values
  // an earlier test saved. Both companions get an executable file so the launch expectations have
  // programs to point at.
  void SetUp() override {
    QFile::remove(settings.FilePath());
    MakeExecutable(install.paths().Tocsin());
    MakeExecutable(install.paths().Windbreak());
  }
  // Each call builds a new Startup over the same fakes and windows, so recorded calls and shell
  // launches pile up across calls unless a test clears them. The state is copied out because the
  // Startup object ends with this function.
  StartupOutcome Run() {
    Startup startup(install.paths(), settings, fakes.services(), nullptr, windows);
    const StartupOutcome outcome = startup.Run();
    state = startup.state();
    return outcome;
  }
  test::TempInstall install;
  ProgramSettings settings;
  test::FakeServices fakes;
  RecordingWindows windows;
  StartupState state;
};

TEST_F(StartupTest, AFirstRunStartsBothCompanionsAndEndsAtTheLogin) {
  // 1152x864 at 32 bits and 96 dpi on both axes, which this test expects to be classed as the 1024
  // layout.
  fakes.display.screen = {1152, 864, 32, 96, 96};
  // An empty update marker is created so the test can check that the start deletes it.
  QFile marker(install.paths().UpdateMarker());
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();

  EXPECT_EQ(Run(), StartupOutcome::LoginLoaded);
  // Comparing the exact list also shows that no check window appeared and that the skin and fonts
  // load before the login.
  EXPECT_EQ(windows.calls, (QStringList{"default skin", "updates quiet", "font list", "login"}));
  EXPECT_EQ(settings.Text("InstallPath"), install.root());
  EXPECT_FALSE(QFileInfo::exists(install.paths().UpdateMarker()));
  EXPECT_EQ(state.layoutClass, skins::LayoutClass::k1024);
  EXPECT_TRUE(state.firstLogin);
  EXPECT_EQ(state.cacheControl, QStringLiteral("1 Year From Date (10 MB)"));
  // Tocsin is launched before Windbreak, and each one also gains its autostart entry.
  ASSERT_EQ(fakes.shell.calls.size(), 2u);
  EXPECT_EQ(fakes.shell.calls[0].program, install.paths().Tocsin());
  EXPECT_EQ(fakes.shell.calls[1].program, install.paths().Windbreak());
  EXPECT_EQ(fakes.autostart.Entry(kTocsinRunEntry), install.paths().Tocsin());
  EXPECT_EQ(fakes.autostart.Entry(kWindbreakRunEntry), install.paths().Windbreak());
  for (const QString& folder : {install.paths().GlobalCacheFolder(), install.paths().ExportedFolder(),
                                install.paths().ImportedFolder(), install.paths().ReadMesFolder()})
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

// Lists every file and folder below folder, hidden ones included, as full paths. Sorting them lets
// two snapshots compare equal whatever order the iterator walked in.
QStringList TreeBelow(const QString& folder) {
  QStringList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) entries << it.next();
  entries.sort();
  return entries;
}

// In the packaged layout, the tree snapshot taken before the start must match the one taken after,
// and every folder the start needs must lie under WritableRoot.
TEST(PackagedStartup, WritesOnlyInTheDataFolder) {
  const test::TempInstall install(test::TempInstall::Layout::Packaged);
  const InstallPaths& paths = install.paths();
  ProgramSettings settings;
  QFile::remove(settings.FilePath());
  test::FakeServices fakes;
  fakes.display.screen = {1152, 864, 32, 96, 96};
  RecordingWindows windows;
  MakeExecutable(paths.Tocsin());
  QFile marker(paths.UpdateMarker());
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  const QStringList programTree = TreeBelow(paths.Root());
  // Reads a whole file, or yields an empty array if it cannot be opened, so a missing template
  // compares unequal to the shipped one instead of failing the test.
  const auto bytes = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray shippedTemplate = bytes(paths.TemplateDatabase());
  // Bytes 18 and 19 of the header: 1 is a rollback journal, 2 write-ahead
  // logging, which needs files beside the database even to read it.
  ASSERT_GE(shippedTemplate.size(), 20);
  EXPECT_EQ(shippedTemplate.mid(18, 2), QByteArray("\x01\x01", 2));

  Startup startup(paths, settings, fakes.services(), nullptr, windows);
  EXPECT_EQ(startup.Run(), StartupOutcome::LoginLoaded);
  // Byte-for-byte equality shows the start used the shipped template without writing to it.
  EXPECT_EQ(bytes(paths.TemplateDatabase()), shippedTemplate);
  EXPECT_EQ(settings.Text("InstallPath"), paths.Root());
  EXPECT_FALSE(QFileInfo::exists(paths.UpdateMarker()));
  for (const QString& folder : {paths.UsersFolder(), paths.GlobalCacheFolder(), paths.ExportedFolder(),
                                paths.ImportedFolder(), paths.ReadMesFolder()}) {
    EXPECT_TRUE(folder.startsWith(paths.WritableRoot())) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
  }
  EXPECT_EQ(TreeBelow(paths.Root()), programTree);
}

TEST_F(StartupTest, SettingsTurnOffUpdatesAndCompanions) {
  // AutoUpdate and Tocsin are written in different letter cases and both read as off. No update
  // check runs, only Windbreak is launched, and Tocsin has no autostart entry. The CacheControl
  // text passes into the state unchanged.
  settings.SetText("AutoUpdate", "FALSE");
  settings.SetText("Tocsin", "false");
  settings.SetText("CacheControl", "Never");
  EXPECT_EQ(Run(), StartupOutcome::LoginLoaded);
  EXPECT_FALSE(windows.calls.contains("updates quiet"));
  ASSERT_EQ(fakes.shell.calls.size(), 1u);
  EXPECT_EQ(fakes.shell.calls[0].program, install.paths().Windbreak());
  EXPECT_TRUE(fakes.autostart.Entry(kTocsinRunEntry).isEmpty());
  EXPECT_EQ(state.cacheControl, QStringLiteral("Never"));
}

TEST_F(StartupTest, ScreenChecks) {
  struct Row {
    platform::ScreenInfo screen;
    bool dpiGoesOn;
    StartupOutcome outcome;
    const char* window;  // the check window shown, if any
  };
  // The rows probe each boundary. 800x600 at 16 bits is the smallest accepted screen, while one
  // pixel less in either direction, or 15 bits, shows the resolution error. A 120 dpi reading, on
  // both axes or on the second alone, shows the DPI warning, and only the answer to it decides
  // whether the login follows.
  const Row rows[] = {
      {{800, 600, 16, 96, 96}, false, StartupOutcome::LoginLoaded, nullptr},
      {{800, 600, 15, 96, 96}, false, StartupOutcome::EndedByCheck, "resolution error"},
      {{799, 600, 32, 96, 96}, false, StartupOutcome::EndedByCheck, "resolution error"},
      {{800, 599, 32, 96, 96}, false, StartupOutcome::EndedByCheck, "resolution error"},
      {{1024, 768, 32, 120, 120}, false, StartupOutcome::EndedByCheck, "dpi error"},
      {{1024, 768, 32, 96, 120}, true, StartupOutcome::LoginLoaded, "dpi error"},
  };
  for (const Row& r : rows) {
    windows.calls.clear();
    windows.dpiGoesOn = r.dpiGoesOn;
    fakes.display.screen = r.screen;
    EXPECT_EQ(Run(), r.outcome) << r.screen.width << "x" << r.screen.height << "x" << r.screen.colourDepth;
    EXPECT_EQ(windows.calls.contains(QLatin1String(r.window ? r.window : "none")), r.window != nullptr);
    // The login is shown exactly when the outcome is LoginLoaded, so a check that ends the start
    // must also stop before the login.
    EXPECT_EQ(windows.calls.contains("login"), r.outcome == StartupOutcome::LoginLoaded);
  }
}

TEST_F(StartupTest, AMissingOrForeignTemplateShowsTheDatabaseError) {
  // Two bad templates are tried. Empty content means the file is only removed, and 4096 bytes of x
  // are not a database. Both must end the start with the database error alone and before any
  // companion is launched.
  for (const QByteArray& content : {QByteArray(), QByteArray(4096, 'x')}) {
    windows.calls.clear();
    QFile::remove(install.paths().TemplateDatabase());
    if (!content.isEmpty()) {
      QFile f(install.paths().TemplateDatabase());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    EXPECT_EQ(Run(), StartupOutcome::EndedByCheck);
    EXPECT_EQ(windows.calls, QStringList{"db error"});
    EXPECT_TRUE(fakes.shell.calls.empty());
  }
}

TEST_F(StartupTest, AMissingMoviePlayerEndsTheStartBeforeAnyOtherCheck) {
  // The template is gone and the screen fails every check as well, yet only the movie player error
  // appears, so that check comes first. The install path is still written, so recording it happens
  // before the checks.
  QFile::remove(install.paths().TemplateDatabase());
  fakes.display.screen = {640, 480, 8, 120, 120};
  windows.moviePlayerWorks = false;
  EXPECT_EQ(Run(), StartupOutcome::EndedByCheck);
  EXPECT_EQ(windows.calls, QStringList{"movie player error"});
  EXPECT_EQ(settings.Text("InstallPath"), install.root());
}

TEST_F(StartupTest, APendingUpgraderRunsToItsEndAndIsRemoved) {
  // A pending upgrader must be the first shell call, made as a wait, while its file still exists.
  // The file is deleted afterwards, so the next Run makes no wait call.
  MakeExecutable(install.paths().PendingUpgrader());
  bool existedWhileRunning = false;
  // onRun fires during the fake launch, so it sees the file as it is while the upgrader runs.
  fakes.shell.onRun = [&](const QString& program) { existedWhileRunning = QFileInfo::exists(program); };
  Run();
  ASSERT_FALSE(fakes.shell.calls.empty());
  EXPECT_EQ(fakes.shell.calls[0].what, QStringLiteral("wait"));
  EXPECT_EQ(fakes.shell.calls[0].program, install.paths().PendingUpgrader());
  EXPECT_TRUE(existedWhileRunning);
  EXPECT_FALSE(QFileInfo::exists(install.paths().PendingUpgrader()));
  fakes.shell.calls.clear();
  Run();  // the next start finds none
  for (const auto& call : fakes.shell.calls) EXPECT_NE(call.what, QStringLiteral("wait"));
}

// The running instance lives on its own thread with its own event loop, as
// a separate program would.
class RunningInstance {
 public:
  // Starts a thread that claims or listens on the brindale-test name and answers show requests
  // with hasMonthView. The constructor returns only once the thread has set ready_, after the show
  // handler is in place, so the caller's probe cannot run ahead of the setup.
  explicit RunningInstance(bool hasMonthView) {
    thread_ = QThread::create([this, hasMonthView] {
      SingleInstance primary(QStringLiteral("brindale-test"));
      became_ = primary.TryBecomePrimary();
      if (!became_) primary.Listen();  // a later copy that started all the same
      primary.SetShowHandler([hasMonthView] { return hasMonthView; });
      QEventLoop loop;
      QTimer poll;
      // The destructor only sets stop_. This 10 ms poll is what turns that flag into a quit of the
      // loop running on this thread.
      QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stop_) loop.quit();
      });
      poll.start(10);
      ready_ = true;
      loop.exec();
    });
    thread_->start();
    while (!ready_) QThread::msleep(5);
  }
  // Waits for the thread to leave its loop before deleting it, so the SingleInstance inside is
  // destroyed on the thread that made it.
  ~RunningInstance() {
    stop_ = true;
    thread_->wait();
    delete thread_;
  }
  bool became() const { return became_; }

 private:
  QThread* thread_;
  std::atomic<bool> ready_{false}, stop_{false}, became_{false};
};

TEST(SingleInstance, ASecondStartAsksTheRunningOneToShowItsMonthView) {
  // Both answers of the show handler are carried back to the asking copy.
  for (bool hasMonthView : {true, false}) {
    RunningInstance running(hasMonthView);
    ASSERT_TRUE(running.became());
    SingleInstance second(QStringLiteral("brindale-test"));
    EXPECT_FALSE(second.TryBecomePrimary());
    EXPECT_EQ(second.AskRunningToShow(),
              hasMonthView ? SingleInstance::Running::ShownMonthView : SingleInstance::Running::NoMonthView);
  }
}

TEST(SingleInstance, AThirdStartFindsTheMonthViewOfTheSecondCopy) {
  // The primary sits at login with no month view, and a later copy that failed to become primary
  // listens anyway and has one. The third start must be told ShownMonthView.
  RunningInstance atLogin(false);
  ASSERT_TRUE(atLogin.became());
  RunningInstance showingMonth(true);
  ASSERT_FALSE(showingMonth.became());
  SingleInstance third(QStringLiteral("brindale-test"));
  EXPECT_FALSE(third.TryBecomePrimary());
  EXPECT_EQ(third.AskRunningToShow(), SingleInstance::Running::ShownMonthView);
}

TEST(SingleInstance, AKilledInstanceDoesNotBlockTheNextStart) {
  // The child claims the name and leaves through _exit, which skips destructors, so the lock is
  // left as a killed process would leave it.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SingleInstance dying(QStringLiteral("brindale-killed"));
    _exit(dying.TryBecomePrimary() ? 0 : 1);  // ends holding the lock
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Exit code 0 means the child really became primary before dying, so the parent's claim is
  // tested against a lock that was held.
  ASSERT_EQ(WEXITSTATUS(status), 0);
  SingleInstance next(QStringLiteral("brindale-killed"));
  EXPECT_TRUE(next.TryBecomePrimary());
}

}  // namespace
}  // namespace brindale
