/*
 * Gives the picture files in the install's icons folder, the entries of an event's icon list, and
 * a check that a file's opening bytes match one of the picture formats the browse filter offers.
 * IconChoices builds on IconFiles; IsPictureFile stands alone and reads at most the first 64
 * bytes.
 */
#include "core/events/event_icons.h"

#include <QDir>

#include "core/util/regular_file.h"

namespace brindale::events {

QStringList IconFiles(const InstallPaths& paths) {
  static const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.ico"),
                                    QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.wmf")};
  // The listing is case-insensitive by name and skips directories. A folder that does not exist
  // gives an empty list.
  return QDir(paths.IconsFolder()).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList IconChoices(const InstallPaths& paths, const QString& current) {
  QStringList choices = IconFiles(paths);
  // An empty icon is never listed. The membership test is case-sensitive.
  if (!current.isEmpty() && !choices.contains(current)) choices << current;
  return choices;
}

bool IsPictureFile(const QString& path) {
  const auto head = ReadRegularFileStart(path, 64);
  if (!head) return false;
  const QByteArray& b = *head;
  // QByteArray::mid past the end gives fewer bytes, so a short file fails the comparison instead
  // of reading beyond its data.
  const auto at = [&](qsizetype offset, QByteArrayView bytes) { return b.mid(offset, bytes.size()) == bytes; };
  // Reads four bytes at offset as a little-endian number, or 0 when the file is too short. For
  // example, bytes 40,0,0,0 at offset 14 read as 40, which lies in 12..124 and passes the BMP
  // check.
  const auto littleWord = [&](qsizetype offset) {
    return b.size() < offset + 4 ? 0u
                                 : quint32(quint8(b[offset])) | quint32(quint8(b[offset + 1])) << 8 |
                                       quint32(quint8(b[offset + 2])) << 16 | quint32(quint8(b[offset + 3])) << 24;
  };
  return at(0, "\x89PNG\r\n\x1a\n") || at(0, "\xff\xd8\xff") || at(0, "GIF87a") || at(0, "GIF89a") ||
         (at(0, "BM") && littleWord(14) >= 12 && littleWord(14) <= 124) ||  // its header's size
         at(0, QByteArrayView("\0\0\1\0", 4)) || at(0, "II*\0") || at(0, QByteArrayView("MM\0*", 4)) ||
         at(0, "\xd7\xcd\xc6\x9a") || at(0, QByteArrayView("\1\0\x09\0", 4)) ||  // placeable and plain WMF
         at(0, QByteArrayView("\2\0\x09\0", 4)) || (littleWord(0) == 1 && at(40, " EMF"));
}

}  // namespace brindale::events
