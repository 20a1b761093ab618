#include "core/history/history_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace brindale::history {
namespace {

// One line without its "\n" or "\r\n", at most kMaxLineBytes long; the
// rest of a longer line is read past. Nothing at the end or on an error.
std::optional<QByteArray> ReadLine(QFile& file) {
  QByteArray line(kMaxLineBytes + 1, Qt::Uninitialized);
  const qint64 n = file.readLine(line.data(), line.size());
  if (n <= 0) return std::nullopt;
  line.truncate(n);
  if (line.endsWith('\n')) {
    line.chop(1);
  } else {
    char skipped[512];
    qint64 m = 0;
    while ((m = file.readLine(skipped, sizeof skipped)) > 0 && skipped[m - 1] != '\n') {
    }
  }
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

// Files are written as UTF-8; one kept from an older system may be in a
// single-byte code page, shown then as Latin-1 rather than as broken
// characters. A line cut at the length limit may end in half a character.
QString DecodeLine(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  if (bytes.size() >= kMaxLineBytes) {
    while (text.endsWith(QChar::ReplacementCharacter)) text.chop(1);
    return text;
  }
  return QString::fromLatin1(bytes);
}

}  // namespace

HistoryNote SplitNoteLine(const QString& line) {
  const qsizetype dash = line.indexOf(QLatin1Char('-'));
  if (dash < 0) return {kDefaultHeading, line};
  return {line.left(dash), line.mid(dash + 1)};
}

std::optional<HistoryNote> FindHistoryNote(const QString& path, QDate day) {
  // Opening a pipe or a device could block the login or never end.
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray wanted = day.toString(QStringLiteral("MM/dd")).toLatin1();
  const QByteArray byteOrderMark("\xEF\xBB\xBF");
  bool first = true;
  while (std::optional<QByteArray> line = ReadLine(file)) {
    if (first && line->startsWith(byteOrderMark)) line->remove(0, byteOrderMark.size());
    first = false;
    if (*line != wanted) continue;
    const std::optional<QByteArray> note = ReadLine(file);
    if (!note || note->trimmed().isEmpty()) return std::nullopt;
    return SplitNoteLine(DecodeLine(*note));
  }
  return std::nullopt;
}

}  // namespace brindale::history
