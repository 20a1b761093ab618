#include "platform/linux/xdg_autostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace brindale::platform {
namespace {
// Exec= needs quoting when the path holds blanks or the desktop-entry
// reserved characters.
QString QuoteExec(const QString& path) {
  QString escaped = path;
  for (const QString& c : {QStringLiteral("\\"), QStringLiteral("\""), QStringLiteral("`"), QStringLiteral("$")})
    escaped.replace(c, QStringLiteral("\\") + c);
  return QStringLiteral("\"") + escaped + QStringLiteral("\"");
}

QString UnquoteExec(QString exec) {
  if (exec.size() >= 2 && exec.startsWith(u'"') && exec.endsWith(u'"')) {
    exec = exec.mid(1, exec.size() - 2);
    QString out;
    for (int i = 0; i < exec.size(); ++i) {
      if (exec[i] == u'\\' && i + 1 < exec.size()) ++i;
      out += exec[i];
    }
    return out;
  }
  return exec;
}

// An entry name becomes a file name: keep it to one path segment.
QString SafeFileName(const QString& entryName) {
  QString name = entryName;
  name.replace(u'/', u'_');
  if (name.startsWith(u'.')) name.prepend(u'_');
  return name;
}
}  // namespace

QString XdgAutostart::Folder() const {
  if (!folder_.isEmpty()) return folder_;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString XdgAutostart::FileOf(const QString& entryName) const {
  return Folder() + "/" + SafeFileName(entryName) + ".desktop";
}

void XdgAutostart::Add(const QString& entryName, const QString& programPath) {
  QDir().mkpath(Folder());
  QSaveFile file(FileOf(entryName));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  QTextStream out(&file);
  out << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Name=" << entryName << "\n"
      << "Exec=" << QuoteExec(programPath) << "\n"
      << "X-GNOME-Autostart-enabled=true\n";
  out.flush();
  file.commit();
}

void XdgAutostart::Remove(const QString& entryName) { QFile::remove(FileOf(entryName)); }

QString XdgAutostart::Entry(const QString& entryName) const {
  QFile file(FileOf(entryName));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith("Exec=")) return UnquoteExec(line.mid(5));
  }
  return {};
}

}  // namespace brindale::platform
