#include "core/util/regular_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/util/file_helpers.h"

namespace brindale {
namespace {

Error ReadError(const QString& why) { return MakeError(1, why); }

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Up to `limit` bytes (kNoSizeLimit: all); a longer file is an error when
// `refuseLonger`, else only its start is read.
Result<QByteArray> ReadRegular(const QString& path, qint64 limit, bool refuseLonger) {
  // Non-blocking, so opening a FIFO returns at once; what was opened is then
  // checked, not the name, so nothing can be swapped in between.
  const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return ReadError(SystemErrorText(errno));
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return ReadError(SystemErrorText(errno));
  if (!S_ISREG(st.st_mode)) return ReadError("it is not a regular file");
  const bool limited = limit != kNoSizeLimit;
  if (limited && refuseLonger && st.st_size > limit) return ReadError("the file is too large");

  QByteArray bytes;
  bytes.reserve(qsizetype(limited ? std::min<qint64>(st.st_size, limit) : st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const size_t wanted =
        limited && !refuseLonger ? size_t(std::min<qint64>(sizeof buffer, limit - bytes.size())) : sizeof buffer;
    if (wanted == 0) break;
    const ssize_t n = ::read(file.get(), buffer, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadError(SystemErrorText(errno));
    if (n == 0) break;
    bytes.append(buffer, qsizetype(n));
    // A file that grows while it is read is still held to the limit.
    if (limited && bytes.size() > limit) return ReadError("the file is too large");
  }
  return bytes;
}

}  // namespace

Result<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) { return ReadRegular(path, maxBytes, true); }

Result<QByteArray> ReadRegularFileStart(const QString& path, qint64 bytes) { return ReadRegular(path, bytes, false); }

}  // namespace brindale
