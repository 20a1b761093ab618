/*
 * Finds the real spelling of an absolute path whose letter case may differ from the disk, walking
 * it from the root one part at a time. Each part takes the exact name when present, else the first
 * case-insensitive match in its folder.
 */
#include "core/skins/path_case.h"

#include <QDir>
#include <QFileInfo>

namespace brindale::skins {
namespace {

// The entry of `folder` named `name` without regard to case, preferring the
// exact spelling.
QString MatchEntry(const QString& folder, const QString& name) {
  if (QFileInfo::exists(folder + name)) return name;
  const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  return {};
}

}  // namespace

QString ResolvePathIgnoringCase(const QString& path) {
  // Empty, existing or relative paths come back unchanged, as does any path with a part that
  // nothing matches.
  if (path.isEmpty() || QFileInfo::exists(path) || !path.startsWith('/')) return path;
  const QStringList parts = path.split('/', Qt::SkipEmptyParts);
  QString resolved = "/";
  for (int i = 0; i < parts.size(); ++i) {
    const QString entry = MatchEntry(resolved, parts[i]);
    if (entry.isEmpty()) return path;
    resolved += entry;
    if (i + 1 < parts.size()) resolved += '/';
  }
  return resolved;
}

}  // namespace brindale::skins
