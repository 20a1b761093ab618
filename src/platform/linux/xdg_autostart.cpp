/*
 * Keeps autostart entries as desktop-entry files, one per entry name, in the folder given at
 * construction or else the user's config autostart folder. Add writes the whole file atomically
 * through QSaveFile, Remove deletes it, and Entry reads the program back from its Exec= line;
 * QuoteExec and UnquoteExec are the matching pair for that line. Add and Remove clear lastError_
 * first and set it through Fail on each failure, so LastError tells only about the latest call.
 */
#include "platform/linux/xdg_autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace brindale::platform {
namespace {
// Exec= needs quoting when the path holds blanks or the desktop-entry
// reserved characters.
QString QuoteExec(const QString& path) {
  QString escaped = path;
  // Backslash is escaped first, so the backslashes added for the other characters are not doubled.
  // Example: /opt/a$b becomes "/opt/a\$b".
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
  // An unquoted value comes back as written, with no unescaping.
  return exec;
}

// An entry name becomes a file name: keep it to one path segment.
QString SafeFileName(const QString& entryName) {
  QString name = entryName;
  // Example: "a/b" gives a_b.desktop, ".hidden" gives _.hidden.desktop and ".." gives _...desktop,
  // all inside the folder.
  name.replace(u'/', u'_');
  if (name.startsWith(u'.')) name.prepend(u'_');
  return name;
}
}  // namespace

QString XdgAutostart::Folder() const {
  // An empty folder_ means the default location.
  if (!folder_.isEmpty()) return folder_;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString XdgAutostart::FileOf(const QString& entryName) const {
  return Folder() + "/" + SafeFileName(entryName) + ".desktop";
}

bool XdgAutostart::Fail(const QString& why) {
  lastError_ = why;
  return false;
}

bool XdgAutostart::Add(const QString& entryName, const QString& programPath) {
  lastError_.clear();
  if (!QDir().mkpath(Folder())) return Fail(Folder() + QStringLiteral(" cannot be made."));
  const QString path = FileOf(entryName);
  // The entry is replaced as a whole; a link or a folder in its place is
  // something the user put there, so it is left alone and reported.
  const QFileInfo existing(path);
  // isSymLink is checked first because isDir follows a link to its target.
  if (existing.isSymLink()) return Fail(path + QStringLiteral(" is a link."));
  if (existing.isDir()) return Fail(path + QStringLiteral(" is a folder."));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return Fail(path + QStringLiteral(": ") + file.errorString());
  QTextStream out(&file);
  out << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Name=" << entryName << "\n"
      << "Exec=" << QuoteExec(programPath) << "\n"
      << "X-GNOME-Autostart-enabled=true\n";
  out.flush();
  // Until commit succeeds the old file stays as it was; commit then puts the new one in place.
  if (!file.commit()) return Fail(path + QStringLiteral(": ") + file.errorString());
  return true;
}

bool XdgAutostart::Remove(const QString& entryName) {
  lastError_.clear();
  const QString path = FileOf(entryName);
  const QFileInfo existing(path);
  // A dangling link counts as not existing for exists(), so isSymLink keeps it from being skipped.
  if (!existing.exists() && !existing.isSymLink()) return true;
  // A link to a folder is removed as a link; only a real folder is refused.
  if (existing.isDir() && !existing.isSymLink()) return Fail(path + QStringLiteral(" is a folder."));
  QFile file(path);
  if (!file.remove()) return Fail(path + QStringLiteral(": ") + file.errorString());
  return true;
}

QString XdgAutostart::Entry(const QString& entryName) const {
  QFile file(FileOf(entryName));
  // A missing or unreadable file reads as no entry.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    // The first Exec= line wins; 5 is the length of "Exec=".
    if (line.startsWith("Exec=")) return UnquoteExec(line.mid(5));
  }
  return {};
}

}  // namespace brindale::platform
