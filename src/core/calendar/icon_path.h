#pragma once
// Where an event's icon is found: a bare name in the install's icons
// folder, a full path as it stands, and "no icon.png" when the file is not
// there.
#include <QHash>
#include <QString>

#include "core/paths/install_paths.h"

namespace brindale::calendar {

inline const QString kNoIconFile = QStringLiteral("no icon.png");
inline const QString kPlusIconFile = QStringLiteral("plus.png");
inline const QString kBirthdayIconFile = QStringLiteral("birthday.png");
inline const QString kJournalIconFile = QStringLiteral("journal.png");
inline const QString kAlarmIconFile = QStringLiteral("alarm clock.png");
inline const QString kReminderIconFile = QStringLiteral("email reminder.png");

// True for an icon text that names a full path rather than a file in the
// icons folder. Paths written on other systems keep their backslashes.
bool IsFullIconPath(const QString& icon);

QString ResolveIconPath(const InstallPaths& paths, const QString& icon);

// ResolveIconPath for many items at once: each name's file is looked for
// only once.
class IconResolver {
 public:
  explicit IconResolver(const InstallPaths& paths) : paths_(paths) {}
  QString Resolve(const QString& icon);
  // The icons folder's file of that name, found or not.
  QString InIconsFolder(const QString& name) const { return paths_.IconsFolder() + name; }

 private:
  const InstallPaths& paths_;
  QHash<QString, QString> resolved_;
};

}  // namespace brindale::calendar
