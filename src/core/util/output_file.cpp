#include "core/util/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/util/file_helpers.h"

namespace brindale {
namespace {

constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

Error Refused(const QString& path, const char* why) {
  return MakeError(1, QStringLiteral("\"%1\" %2; it is left as it is").arg(path, QLatin1String(why)));
}

Error NotWritten(const QString& path, int error) {
  return MakeError(1, QStringLiteral("\"%1\" cannot be written: %2").arg(path, SystemErrorText(error)));
}

bool IsLink(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Why opening failed, in the user's words: a link the kernel would not let
// us follow is named as such.
Error OpenFailed(const QString& path, int error) {
  if ((error == EACCES || error == EPERM) && IsLink(path))
    return MakeError(1, QStringLiteral("\"%1\" is a link the system does not let this program follow "
                                       "(another user's link in a shared folder); nothing was written")
                            .arg(path));
  return NotWritten(path, error);
}

bool InsideFolder(const QString& file, const QString& folder) {
  if (file.isEmpty() || folder.isEmpty()) return false;
  const QString root = QFileInfo(folder).canonicalFilePath();
  if (root.isEmpty()) return false;
  return file == root || file.startsWith(root + u'/');
}

bool StartsAsDatabase(int fd) {
  static constexpr char kSqliteMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
  char head[sizeof kSqliteMagic] = {};
  return ::pread(fd, head, sizeof head, 0) == ssize_t(sizeof head) && std::memcmp(head, kSqliteMagic, sizeof head) == 0;
}

// Reads the start of what `fd` opened, through a new read-only descriptor of
// the same file (the output descriptor is write-only). False when it cannot
// be read: a file we may not read holds nothing we would recognise.
bool OpenedFileIsDatabase(int fd) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  const int reader = ::open(self.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (reader < 0) return false;
  const bool database = StartsAsDatabase(reader);
  ::close(reader);
  return database;
}

// Where the kernel's open ended, links and all.
QString OpenedFilePath(int fd) {
  char buffer[4096];
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  const ssize_t n = ::readlink(self.constData(), buffer, sizeof buffer - 1);
  return n > 0 ? QFile::decodeName(QByteArray(buffer, n)) : QString();
}

// The refusal for what `fd` opened, if any.
std::optional<Error> RefusalOf(int fd, const OutputFile& target) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return NotWritten(target.path, errno);
  if (!S_ISREG(st.st_mode)) return Refused(target.path, "is not a regular file");
  if (InsideFolder(OpenedFilePath(fd), target.usersFolder))
    return Refused(target.path, "is one of Brindale's own user files");
  if (OpenedFileIsDatabase(fd)) return Refused(target.path, "is a database");
  return std::nullopt;
}

// Claims the disk room the new bytes need before any old byte is touched,
// so a full disk or a quota leaves the file as it was. A file system that
// cannot reserve room is written all the same.
int ReserveRoom(int fd, qsizetype size) {
  if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) == 0) return 0;
  return errno == EOPNOTSUPP || errno == ENOSYS || errno == EINTR ? 0 : errno;
}

// What is written: how many bytes, known before, and how they reach the
// file (0, or the errno of what failed).
struct NewBytes {
  qint64 size = 0;
  std::function<int(int fd)> write;
};

// Overwrites from the start and cuts the old tail last: whatever fails
// first, the file is never left shorter than it was with nothing written.
int Rewrite(int fd, const NewBytes& bytes) {
  if (const int error = ReserveRoom(fd, bytes.size); error != 0) return error;
  if (const int error = bytes.write(fd); error != 0) return error;
  if (::ftruncate(fd, off_t(bytes.size)) != 0) return errno;
  return ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
}

int WritePieces(int fd, QIODevice& source) {
  if (!source.seek(0)) return EIO;
  QByteArray piece;
  while (!source.atEnd()) {
    piece = source.read(qint64(1) << 20);
    if (piece.isEmpty()) return EIO;
    for (qsizetype done = 0; done < piece.size();) {
      const ssize_t n = ::write(fd, piece.constData() + done, size_t(piece.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      done += n;
    }
  }
  return 0;
}

Status WriteNewBytes(const OutputFile& target, const NewBytes& bytes);

}  // namespace

Status CheckOutputFile(const OutputFile& target) {
  if (target.path.isEmpty()) return MakeError(1, QStringLiteral("no output file is named"));
  const QFileInfo info(target.path);
  // A name that does not exist yet (or a link to nothing) is judged by its folder.
  const QString reached = info.exists() ? info.canonicalFilePath()
                                        : QFileInfo(info.absolutePath()).canonicalFilePath() + u'/' + info.fileName();
  if (InsideFolder(reached, target.usersFolder)) return Refused(target.path, "is one of Brindale's own user files");
  if (!info.exists()) return Status::Ok();
  if (!info.isFile()) return Refused(target.path, "is not a regular file");
  const int reader = ::open(QFile::encodeName(target.path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (reader >= 0) {
    const bool database = StartsAsDatabase(reader);
    ::close(reader);
    if (database) return Refused(target.path, "is a database");
  }
  return Status::Ok();
}

Status WriteOutputFile(const OutputFile& target, const QByteArray& bytes) {
  return WriteNewBytes(target, {bytes.size(), [&bytes](int fd) { return WriteAndSync(fd, bytes); }});
}

Status WriteOutputFile(const OutputFile& target, QIODevice& source) {
  return WriteNewBytes(target, {source.size(), [&source](int fd) { return WritePieces(fd, source); }});
}

namespace {

Status WriteNewBytes(const OutputFile& target, const NewBytes& bytes) {
  if (Status checked = CheckOutputFile(target); !checked) return checked;
  const QByteArray name = QFile::encodeName(target.path);
  const mode_t mode = target.ownerOnly ? 0600 : 0666;
  bool made = false;
  int fd = ::open(name.constData(), kOpenFlags);
  if (fd < 0 && errno == ENOENT) {
    // O_EXCL makes a new file only where no name is, so a failed write may
    // remove it by that name. It fails on a link to nothing: a file made
    // through it could not be taken back if it turned out to be refused.
    fd = ::open(name.constData(), kOpenFlags | O_CREAT | O_EXCL, mode);
    made = fd >= 0;
    if (fd < 0 && errno == EEXIST && IsLink(target.path))
      return Refused(target.path, "is a link to a file that does not exist");
  }
  if (fd < 0) return OpenFailed(target.path, errno);

  std::optional<Error> failure = RefusalOf(fd, target);
  if (!failure) {
    if (const int error = Rewrite(fd, bytes); error != 0) failure = NotWritten(target.path, error);
  }
  if (::close(fd) != 0 && !failure && errno != EINTR) failure = NotWritten(target.path, errno);
  if (!failure) return Status::Ok();
  if (made) ::unlink(name.constData());
  return *failure;
}

}  // namespace

}  // namespace brindale
