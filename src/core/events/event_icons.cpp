#include "core/events/event_icons.h"

#include <QDir>

namespace brindale::events {

QStringList IconFiles(const InstallPaths& paths) {
  static const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.ico"),
                                    QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.wmf")};
  return QDir(paths.IconsFolder()).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList IconChoices(const InstallPaths& paths, const QString& current) {
  QStringList choices = IconFiles(paths);
  if (!current.isEmpty() && !choices.contains(current)) choices << current;
  return choices;
}

}  // namespace brindale::events
