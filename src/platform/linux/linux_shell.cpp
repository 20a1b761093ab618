/*
 * Opens targets through Qt's desktop URL handling and starts programs with QProcess, either
 * detached or waited on while window events keep running.
 */
#include "platform/linux/linux_shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace brindale::platform {

bool LinuxShell::Open(const QString& target) {
  // An existing path is always taken as a local file, so its characters are not read as URL
  // syntax; anything else goes through Qt's user-input parsing.
  const bool isLocal = QFileInfo::exists(target);
  const QUrl url = isLocal ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
  return url.isValid() && QDesktopServices::openUrl(url);
}

bool LinuxShell::Start(const QString& program, const QStringList& args) {
  return QProcess::startDetached(program, args);
}

bool LinuxShell::RunAndWait(const QString& program, const QStringList& args) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, args);
  if (!process.waitForStarted(10000)) return false;
  // Polls in 50 ms slices with events run between them; waitForFinished also returns false for a
  // process that is not running, so the state check ends the loop. The exit code is not looked at.
  while (!process.waitForFinished(50)) {
    if (process.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents();
  }
  return true;
}

}  // namespace brindale::platform
