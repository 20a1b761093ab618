/*
 * Writes bytes to a path the user named, using POSIX calls directly. The file is opened without
 * truncation, checked to be a regular file, and only then emptied, written in full and synced.
 * Every return after the open goes through `done`, which closes the descriptor.
 */
#include "core/exchange/output_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brindale::exchange {
namespace {

Error CannotWrite(const QString& path, const QString& why) {
  return MakeError(1, QStringLiteral("\"%1\" cannot be written: %2").arg(path, why));
}

QString SystemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

Status WriteOutputFile(const QString& path, const QByteArray& bytes) {
  // Non-blocking: a pipe without a reader fails at once instead of hanging.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return CannotWrite(path, SystemWords(errno));
  const auto done = [fd](Status status) {
    ::close(fd);
    return status;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return done(CannotWrite(path, SystemWords(errno)));
  if (!S_ISREG(st.st_mode)) return done(CannotWrite(path, QStringLiteral("it is not a regular file")));
  if (::ftruncate(fd, 0) != 0) return done(CannotWrite(path, SystemWords(errno)));
  for (qsizetype written = 0; written < bytes.size();) {
    // A partial write advances `written`, and the loop writes the rest.
    const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return done(CannotWrite(path, SystemWords(errno)));
    written += n;
  }
  // EINVAL means the file cannot be synced, so it is not counted as a failure.
  if (::fsync(fd) != 0 && errno != EINVAL) return done(CannotWrite(path, SystemWords(errno)));
  return done(Status::Ok());
}

}  // namespace brindale::exchange
