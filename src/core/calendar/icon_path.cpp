/*
 * Maps an event's icon text to a file path, falling back to the icons folder's no-icon file, with
 * IconResolver caching results by icon text.
 */
#include "core/calendar/icon_path.h"

#include <QFileInfo>

namespace brindale::calendar {

bool IsFullIconPath(const QString& icon) { return icon.contains(u'/') || icon.contains(u'\\'); }

QString ResolveIconPath(const InstallPaths& paths, const QString& icon) {
  const QString path = IsFullIconPath(icon) ? icon : paths.IconsFolder() + icon;
  if (!icon.isEmpty() && QFileInfo(path).isFile()) return path;
  return paths.IconsFolder() + kNoIconFile;
}

QString IconResolver::Resolve(const QString& icon) {
  // A cached path is returned as is, even if the file changed since.
  auto found = resolved_.constFind(icon);
  if (found != resolved_.constEnd()) return *found;
  const QString path = ResolveIconPath(paths_, icon);
  resolved_.insert(icon, path);
  return path;
}

}  // namespace brindale::calendar
