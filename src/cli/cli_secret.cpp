/*
 * Gets a secret from an option's value, or from the first line of a file, standard input or a
 * terminal with echo turned off. TakeSecretOption only collects --NAME and --NAME-file.
 * ReadSecret, called later, refuses both forms at once, returns a given value unchanged, or reads
 * the named file.
 */
#include "cli_secret.h"

#include <fcntl.h>
#include <cerrno>
#include <termios.h>
#include <unistd.h>

#include <QFile>

namespace brindale::cli {
namespace {

// Bytes kept per line; a 4097th byte before the newline makes ReadLine give nothing.
constexpr int kLongestLine = 4096;

// Byte by byte, so two secrets read from one pipe take a line each.
std::optional<QByteArray> ReadLine(int fd) {
  QByteArray line;
  char c = 0;
  for (;;) {
    const ssize_t got = ::read(fd, &c, 1);
    // A read interrupted by a signal is retried, not treated as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    // End of input also ends the line, so a last line without a newline is still read.
    if (got == 0 || c == '\n') break;
    if (line.size() >= kLongestLine) return std::nullopt;
    line += c;
  }
  // CRLF endings lose the carriage return: "pw\r\n" gives "pw".
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

// Asks on the terminal with its echo off, restoring it afterwards.
std::optional<QByteArray> AskWithoutEcho(int fd, const QString& prompt, QTextStream& err) {
  err << prompt << ": " << Qt::flush;
  termios saved{};
  const bool terminal = tcgetattr(fd, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    // TCSAFLUSH drops input typed before the prompt appeared.
    tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  auto line = ReadLine(fd);
  // Echo is restored before anything else, even when the read failed.
  if (terminal) tcsetattr(fd, TCSAFLUSH, &saved);
  // The newline the hidden input did not echo.
  err << "\n" << Qt::flush;
  return line;
}

Result<QString> ReadSecretFile(const QString& path, const QString& prompt, QTextStream& err) {
  const auto unreadable = [&] { return MakeError(1, QStringLiteral("\"%1\" cannot be read").arg(path)); };
  // "-" and /dev/stdin both read the already open standard input, which is therefore not closed
  // below.
  const bool standardInput = path == QStringLiteral("/dev/stdin") || path == QStringLiteral("-");
  const int fd = standardInput ? STDIN_FILENO : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return unreadable();
  // Only a terminal gets the prompt; a file or pipe is read silently.
  const auto line = isatty(fd) ? AskWithoutEcho(fd, prompt, err) : ReadLine(fd);
  if (!standardInput) ::close(fd);
  if (!line) return unreadable();
  return QString::fromUtf8(*line);
}

}  // namespace

SecretOption TakeSecretOption(CliArgs& args, const QString& name) {
  SecretOption option{name, args.Take(name), {}};
  option.file = args.Take(name + QStringLiteral("-file"));
  return option;
}

Result<QString> ReadSecret(const SecretOption& option, const QString& prompt, QTextStream& err) {
  if (option.value && option.file)
    return MakeError(1, QStringLiteral("give --%1 or --%1-file, not both").arg(option.name));
  // A value from the command line is used exactly as given, with nothing trimmed.
  if (option.value) return *option.value;
  return ReadSecretFile(option.file.value_or(QString()), prompt, err);
}

}  // namespace brindale::cli
