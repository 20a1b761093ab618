#pragma once
// A private desktop for tests that run the staged main program as a person
// would: an Xvfb display of its own, a copy of the install tree with users
// made through brindale-cli, private home, config, runtime and temp folders,
// and the window system's own input (xdotool) to find and click windows.
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace brindale::test {

// Xvfb on a display number it picks itself. -noreset keeps the server up
// when the last client leaves, so a program that ends does not take the
// display with it.
class PrivateDisplay {
 public:
  explicit PrivateDisplay(const QString& screen = QStringLiteral("1024x768x24"));
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  bool ok() const { return !name_.isEmpty(); }
  const QString& name() const { return name_; }  // ":N"

 private:
  QProcess server_;
  QString name_;
};

struct ShownWindow {
  QString id;
  QString title;
  QRect geometry;
};

class DesktopSession {
 public:
  DesktopSession();
  ~DesktopSession();

  // Empty when the session is ready, else what is missing.
  QString Problem() const { return problem_; }
  QString InstallRoot() const;

  // A user made by brindale-cli add-user, without Today in History at login
  // so the month view is the next window. With `database`, the user's
  // database is then replaced by a copy of that one.
  bool AddUser(const QString& name, const QString& password = QStringLiteral("secret"), const QString& database = {});

  // Starts the copied brindale on the private display.
  QProcess& StartProgram(const QStringList& args = {});
  // Waits for the program to end by itself; its exit code, -1 if it did not.
  static int WaitForExit(QProcess& program, int timeoutMs = 20000);
  // Stops what it started and the companions those started.
  void StopPrograms();

  // Visible windows whose title holds the text, as the window system sees
  // them; with `pid`, only those of that process.
  std::vector<ShownWindow> ShownWindows(const QString& titleHolds, qint64 pid = 0) const;
  bool WaitForWindow(const QString& titleHolds, int timeoutMs = 20000, qint64 pid = 0) const;
  // A left click at a point of the window, through the X server's input.
  bool Click(const ShownWindow& window, QPoint at) const;

  // What a program started on the private desktop sees: its display and
  // private home, config, runtime and temp folders.
  QProcessEnvironment Environment() const;

 private:
  QString Xdotool(const QStringList& args) const;
  void StopCompanions() const;

  QTemporaryDir dir_;
  std::unique_ptr<PrivateDisplay> display_;
  std::vector<std::unique_ptr<QProcess>> programs_;
  QString problem_;
};

// Clicks the Enter button of the login window on screen (of that process,
// with `pid`); false when none is.
bool ClickLoginEnter(const DesktopSession& desktop, qint64 pid = 0);
// Clicks the close button of the frame of the window shown first whose
// title holds the text; false when none is shown.
bool ClickFrameClose(const DesktopSession& desktop, const QString& titleHolds);
// Logs the user shown first in the login window in by clicking its Enter
// button; true once a month view is shown.
bool LogInByClick(const DesktopSession& desktop);

}  // namespace brindale::test
