/*
 * Builds a throwaway desktop for running the staged program. PrivateDisplay starts Xvfb and learns
 * the display number from what it prints; DesktopSession makes private folders in one temporary
 * folder, copies the staged install there and then starts the display. Programs started from the
 * copy get Environment(), which points DISPLAY, HOME and the XDG and temp variables into that
 * folder, and windows are found and clicked by running xdotool against the same display, polled
 * through Wait. Teardown goes in order: started programs, then companions found through /proc,
 * then the display, and the folder last.
 */
#include "support/desktop_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <functional>

#include "build_paths.h"
#include "core/paths/install_paths.h"
#include "core/storage/database.h"
#include "core/storage/schema.h"
#include "support/cli_run.h"
#include "support/peer_support.h"

namespace brindale::test {
namespace {

// The step between checks in Wait and the longest single read wait in PrivateDisplay; a 10000 ms
// wait is roughly 200 checks, fewer when each check takes time itself.
constexpr int kPollMs = 50;

// Runs a program to its end within 20 seconds; true only for a normal exit with code 0. A tool
// that hangs is killed and reaped and gives false with out untouched; otherwise stdout is handed
// back even when the tool failed.
bool RunTool(const QString& program, const QStringList& args, QString* out = nullptr,
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess tool;
  tool.setProcessEnvironment(env);
  tool.start(program, args);
  if (!tool.waitForFinished(20000)) {
    tool.kill();
    tool.waitForFinished();
    return false;
  }
  if (out) *out = QString::fromUtf8(tool.readAllStandardOutput());
  return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// done is checked before the clock, so a condition already true returns at once and a timeout of 0
// still checks once. Since done may itself take time (ShownWindows runs xdotool several times),
// the real wait can pass timeoutMs by one check plus kPollMs.
bool Wait(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QThread::msleep(kPollMs);
  }
  return true;
}

}  // namespace

PrivateDisplay::PrivateDisplay(const QString& screen) {
  // -displayfd 1: the server picks a free number and prints it once it serves.
  server_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                 screen, QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp"), QStringLiteral("-noreset")});
  // If Xvfb does not start within 5 s, name_ stays empty and ok() is false.
  if (!server_.waitForStarted(5000)) return;
  QByteArray printed;
  // Reads stdout until the number's line has ended or the server has stopped, for at most 10 s;
  // each turn blocks up to kPollMs for data, then Wait sleeps kPollMs more. A timeout is not
  // treated apart: what was read so far is parsed below.
  Wait(
      [&] {
        server_.waitForReadyRead(kPollMs);
        printed += server_.readAllStandardOutput();
        return printed.contains('\n') || server_.state() != QProcess::Running;
      },
      10000);
  // A server that died or printed nothing yields no number and name_ stays empty; printed "7\n"
  // trims to 7 and gives ":7".
  bool number = false;
  const int display = printed.trimmed().toInt(&number);
  if (number) name_ = QStringLiteral(":%1").arg(display);
}

PrivateDisplay::~PrivateDisplay() { StopPeerProcess(server_); }

DesktopSession::DesktopSession() {
  if (!dir_.isValid()) {
    problem_ = QStringLiteral("no temporary folder");
    return;
  }
  // "install" is left out on purpose: cp -a below creates it as the copy of the stage folder
  // itself rather than a folder inside it.
  for (const char* folder : {"home", "config", "runtime", "tmp", "brindale"})
    QDir(dir_.path()).mkpath(QString::fromLatin1(folder));
  // The runtime folder is made owner-only (0700), the mode the XDG spec asks of XDG_RUNTIME_DIR.
  QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The program keeps its users beside itself, so it runs from a copy.
  if (!RunTool(QStringLiteral("cp"), {QStringLiteral("-a"), QStringLiteral(BRINDALE_STAGE_DIR), InstallRoot()})) {
    problem_ = QStringLiteral("the staged install could not be copied");
    return;
  }
  // The display starts only once the copy has succeeded; after an earlier failure display_ stays
  // null, which Environment turns into an empty DISPLAY.
  display_ = std::make_unique<PrivateDisplay>();
  if (!display_->ok()) problem_ = QStringLiteral("Xvfb did not start");
}

DesktopSession::~DesktopSession() {
  // Programs and their companions are stopped before the display goes, so none still runs on a
  // vanished X server; dir_, declared first, is destroyed last, after the display.
  StopPrograms();
  display_.reset();
}

QString DesktopSession::InstallRoot() const { return dir_.filePath(QStringLiteral("install")); }

QProcessEnvironment DesktopSession::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Keeps a platform chosen for the test runner itself from carrying over to the started program.
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("DISPLAY"), display_ ? display_->name() : QString());
  env.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("runtime")));
  env.insert(QStringLiteral("TMPDIR"), dir_.filePath(QStringLiteral("tmp")));
  env.insert(QStringLiteral("BRINDALE_CONFIG_DIR"), dir_.filePath(QStringLiteral("brindale")));
  return env;
}

bool DesktopSession::AddUser(const QString& name, const QString& password, const QString& database) {
  const CliRun made =
      RunCli(QStringLiteral("add-user"),
             {name, QStringLiteral("--password"), password, QStringLiteral("--question"), QStringLiteral("Pet"),
              QStringLiteral("--answer"), QStringLiteral("Rex"), QStringLiteral("--install"), InstallRoot()});
  // The security question and answer are fixed; only exit code 0 counts as made.
  if (made.exitCode != 0) return false;
  const QString path = InstallPaths(InstallRoot()).UserDatabase(name);
  // QFile::copy does not overwrite, so the freshly made database must be removed first; either
  // step failing gives false.
  if (!database.isEmpty() && !(QFile::remove(path) && QFile::copy(database, path))) return false;
  auto db = storage::Database::Open(path);
  if (!db.ok()) return false;
  // Turns Today in History off in every row of the user settings table of whichever database ended
  // up at the path, so a copied database is changed too.
  const auto off = (*db)->Execute(QStringLiteral("UPDATE %1 SET %2 = 0")
                                      .arg(QLatin1String(storage::user_settings::kTable),
                                           QLatin1String(storage::user_settings::kShowDayInHistory)));
  return off.ok();
}

QProcess& DesktopSession::StartProgram(const QStringList& args) {
  // Each process lives on the heap so the returned reference stays valid as programs_ grows, and
  // StopPrograms can reach every one.
  programs_.push_back(std::make_unique<QProcess>());
  QProcess& program = *programs_.back();
  program.setProcessEnvironment(Environment());
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // stdout is thrown away while stderr goes to the test's own.
  program.setStandardOutputFile(QProcess::nullDevice());
  program.start(QDir(InstallRoot()).filePath(QStringLiteral("brindale")), args);
  // A failed start is not reported here; the caller sees it in the returned process's state.
  program.waitForStarted(10000);
  return program;
}

int DesktopSession::WaitForExit(QProcess& program, int timeoutMs) {
  // A timeout and a crash both give -1; on a timeout the program is left running until
  // StopPrograms.
  if (!program.waitForFinished(timeoutMs) || program.exitStatus() != QProcess::NormalExit) return -1;
  return program.exitCode();
}

void DesktopSession::StopPrograms() {
  // Clearing destroys the QProcess objects only after each was stopped; companions are then
  // searched for separately, as they are not held here.
  for (auto& program : programs_) StopPeerProcess(*program);
  programs_.clear();
  StopCompanions();
}

// The main program starts its companions from the install; they outlive it
// by design, so they are found by where their program file is.
void DesktopSession::StopCompanions() const {
  // The trailing slash keeps a sibling folder whose name merely starts with "install" from
  // matching.
  const QString root = InstallRoot() + u'/';
  const auto running = [&] {
    std::vector<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
      bool number = false;
      const pid_t pid = entry.toInt(&number);
      // Each numeric /proc entry is a process, and its exe link names the file it runs, so only
      // processes running a file under the copied install count; a link that cannot be read gives
      // an empty target and is skipped.
      if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().startsWith(root))
        found.push_back(pid);
    }
    return found;
  };
  // All found get SIGTERM and up to 3 s to go; those still found on a fresh scan then get SIGKILL,
  // and nothing waits after that.
  for (pid_t pid : running()) ::kill(pid, SIGTERM);
  if (!Wait([&] { return running().empty(); }, 3000))
    for (pid_t pid : running()) ::kill(pid, SIGKILL);
}

QString DesktopSession::Xdotool(const QStringList& args) const {
  QString out;
  // Output even when xdotool failed; empty when it hung and was killed.
  RunTool(QStringLiteral("xdotool"), args, &out, Environment());
  return out;
}

std::vector<ShownWindow> DesktopSession::ShownWindows(const QString& titleHolds, qint64 pid) const {
  std::vector<ShownWindow> shown;
  QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
  // A pid of 0 or below searches windows of every process.
  if (pid > 0) search << QStringLiteral("--pid") << QString::number(pid);
  // xdotool reads --name as a regular expression, so the text is escaped to match literally:
  // "(Draft)" becomes "\(Draft\)".
  search << QStringLiteral("--name") << QRegularExpression::escape(titleHolds);
  const QStringList ids = Xdotool(search).split(u'\n', Qt::SkipEmptyParts);
  for (const QString& id : ids) {
    // Each found id costs two more xdotool runs, for title and geometry; the geometry field is
    // filled just below.
    ShownWindow window{id, Xdotool({QStringLiteral("getwindowname"), id}).trimmed(), {}};
    const QStringList lines =
        Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}).split(u'\n');
    QMap<QString, int> values;
    // --shell prints lines like WIDTH=640; each is split at the first '=', key left and number
    // right, and a line without '=', such as the empty last one, maps to 0.
    for (const QString& line : lines) values[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    // Keys that were not printed read as 0, so a window gone before its geometry was read shows as
    // an empty rectangle at 0,0.
    window.geometry = QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
    shown.push_back(window);
  }
  return shown;
}

bool DesktopSession::WaitForWindow(const QString& titleHolds, int timeoutMs, qint64 pid) const {
  // Polls the full window search every kPollMs until one matches, so each round runs xdotool once
  // plus twice per window found.
  return Wait([&] { return !ShownWindows(titleHolds, pid).empty(); }, timeoutMs);
}

bool DesktopSession::Click(const ShownWindow& window, QPoint at) const {
  // at is relative to the window's top left: a window at (100,50) clicked at (20,10) gets the
  // click at screen (120,60).
  const QPoint screen = window.geometry.topLeft() + at;
  // No --sync: it waits for the pointer to move, forever when it is there
  // already. The server takes the move and the click in order anyway.
  QString out;
  return RunTool(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
                  QStringLiteral("click"), QStringLiteral("1")},
                 &out, Environment());
}

bool ClickLoginEnter(const DesktopSession& desktop, qint64 pid) {
  const std::vector<ShownWindow> shown = desktop.ShownWindows(QStringLiteral("Please Log In"), pid);
  if (shown.empty()) return false;
  // With several login windows, the first xdotool listed is used; for a 400x300 window the click
  // lands at (280,274) within it.
  const ShownWindow& login = shown.front();
  // The Enter button sits in the bottom right corner of the login window.
  return desktop.Click(login, QPoint(login.geometry.width() - 120, login.geometry.height() - 26));
}

bool ClickFrameClose(const DesktopSession& desktop, const QString& titleHolds) {
  const std::vector<ShownWindow> shown = desktop.ShownWindows(titleHolds);
  // width-17 and 14 are the middle of that button: 6 + 2 + 9 pixels from the right edge, 5 + 9
  // from the top; a 640-wide window is clicked at (623,14).
  if (shown.empty()) return false;
  // The suite's frame skin puts its 18-pixel close button 5 pixels down,
  // left of the 6-pixel top right corner and a 2-pixel gap.
  return desktop.Click(shown.front(), QPoint(shown.front().geometry.width() - 17, 14));
}

bool LogInByClick(const DesktopSession& desktop) {
  // Each step runs only if the one before succeeded; both waits take the default 20 s and match
  // windows of any process.
  return desktop.WaitForWindow(QStringLiteral("Please Log In")) && ClickLoginEnter(desktop) &&
         desktop.WaitForWindow(QStringLiteral("Month View"));
}

}  // namespace brindale::test
