#include "core/util/file_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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

bool MakePrivateFolder(const QString& path) {
  return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {
// Removes `path` and, for a real folder (not a link to one), all below it.
// The first entry that stayed, or empty when everything went.
QString RemoveTree(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isDir()) return QFile::remove(path) ? QString() : path;
  QString stayed;
  const auto entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    const QString failed = RemoveTree(entry.filePath());
    if (stayed.isEmpty()) stayed = failed;
  }
  if (!QDir().rmdir(path) && stayed.isEmpty()) stayed = path;
  return stayed;
}
}  // namespace

Status DeleteFolderTree(const QString& path) {
  // "link/" would name what the link points to, not the link.
  QString entry = path;
  while (entry.size() > 1 && entry.endsWith(u'/')) entry.chop(1);
  const QFileInfo info(entry);
  if (!info.isSymLink() && !info.exists()) return Status::Ok();
  if (const QString stayed = RemoveTree(entry); !stayed.isEmpty())
    return MakeError(1, QStringLiteral("\"%1\" cannot be deleted.").arg(stayed));
  return Status::Ok();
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

namespace {

// The new file is made with O_EXCL under a name nobody had, so nothing is
// followed to make it; rename(2) then replaces the entry at `path` itself,
// link or not. The kernel applies the umask to `mode`.
Status WriteThroughNewFile(const QString& path, const QByteArray& bytes, mode_t mode) {
  const auto failed = [&](const QString& why) {
    return MakeError(1, QStringLiteral("\"%1\" cannot be written: %2").arg(path, why));
  };
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = QFile::encodeName(path) + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0 && errno != EEXIST) return failed(SystemErrorText(errno));
  }
  if (fd < 0) return failed(SystemErrorText(EEXIST));
  // Written past Qt's buffer, so a full disk is told in the system's words.
  int error = WriteAndSync(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) error = errno;
  if (error == 0) return Status::Ok();
  ::unlink(temporary.constData());
  return failed(SystemErrorText(error));
}

}  // namespace

Status WritePrivateFileAtomically(const QString& path, const QByteArray& bytes) {
  // Not QSaveFile: it would make the file 0666 less the umask until it is
  // renamed.
  return WriteThroughNewFile(path, bytes, 0600);
}

Status ReplaceFileAtName(const QString& path, const QByteArray& bytes) {
  return WriteThroughNewFile(path, bytes, 0666);
}

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

int WriteAndSync(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += n;
  }
  // Some file systems tell of a full disk only here.
  if (::fsync(fd) != 0 && errno != EINVAL) return errno;
  return 0;
}

}  // namespace brindale
