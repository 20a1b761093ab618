#include "core/util/regular_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brindale {
namespace {

Error ReadError(const QString& why) { return MakeError(1, why); }

QString SystemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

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

}  // namespace

Result<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
  // Non-blocking, so opening a FIFO returns at once; what was opened is then
  // checked, not the name, so nothing can be swapped in between.
  const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return ReadError(SystemWords(errno));
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return ReadError(SystemWords(errno));
  if (!S_ISREG(st.st_mode)) return ReadError("it is not a regular file");
  if (maxBytes != kNoSizeLimit && st.st_size > maxBytes) return ReadError("the file is too large");

  QByteArray bytes;
  bytes.reserve(qsizetype(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadError(SystemWords(errno));
    if (n == 0) break;
    bytes.append(buffer, qsizetype(n));
    // A file that grows while it is read is still held to the limit.
    if (maxBytes != kNoSizeLimit && bytes.size() > maxBytes) return ReadError("the file is too large");
  }
  return bytes;
}

}  // namespace brindale
