#include "core/util/file_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace brindale {

QString InstallFolder() {
  QString folder = QCoreApplication::applicationDirPath();
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

void MakeFolder(const QString& path) {
  QDir().mkdir(path);  // mkdir, not mkpath: a missing parent stays missing
}

bool TryDeleteFile(const QString& path) { return QFile::remove(path); }

int DeleteFolderTree(const QString& path) {
  QDir dir(path);
  if (!dir.exists()) return 0;
  return dir.removeRecursively() ? 0 : 1;
}

QString FileNameOfPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  if (slash <= 0) return path;
  return path.mid(slash + 1);
}

QString DomainOfUrl(const QString& url) {
  // Skip the scheme's own slashes ("http://", "https://", ...).
  qsizetype from = 0;
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
  if (const auto m = scheme.match(url); m.hasMatch()) from = m.capturedLength();
  const qsizetype slash = url.indexOf(u'/', from);
  if (slash < 0) return url;
  const qsizetype dot = url.lastIndexOf(u'.', slash - 1);
  if (dot < 0) return url;
  qsizetype start = dot - 1;
  while (start >= 0 && url[start] != u'/' && url[start] != u'\\' && url[start] != u'.') --start;
  return url.mid(start + 1, slash - start - 1);
}

QString TempFolder() {
  QString folder = QDir::tempPath();
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

bool CopyFileOver(const QString& from, const QString& to) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  return WriteFileAtomically(to, source.readAll());
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace brindale
