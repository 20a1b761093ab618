#include "app/journal/file_icons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "core/journal/journal_attachments.h"

namespace brindale::app {

namespace {

// Outside a desktop session no icon theme is named, or only "hicolor",
// which has no file-type icons: the desktop's usual theme stands in then.
// (Named as the theme: a fallback named later is not seen by a theme Qt
// has already read.)
void FindFileTypeIcons() {
  static const bool checked = [] {
    // Without a desktop's platform theme Qt knows no folder of icon themes.
    QStringList folders = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory))
      if (!folders.contains(folder)) folders << folder;
    QIcon::setThemeSearchPaths(folders);
    if (QIcon::themeName().isEmpty() || !QIcon::hasThemeIcon(QStringLiteral("text-x-generic")))
      QIcon::setThemeName(QStringLiteral("Adwaita"));
    return true;
  }();
  (void)checked;
}

}  // namespace

QIcon AttachmentIcon(const QString& path) {
  FindFileTypeIcons();
  // Looked up once per type: a long list shows few kinds of file.
  static QHash<QString, QIcon> byType;
  const QString key = journal::FileTypeKey(path);
  if (const auto found = byType.constFind(key); found != byType.constEnd()) return *found;
  QIcon icon;
  if (key == QStringLiteral("exe")) icon = QApplication::windowIcon();
  if (icon.isNull()) {
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + key, QMimeDatabase::MatchExtension);
    icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
  }
  if (icon.isNull()) icon = QFileIconProvider().icon(QFileIconProvider::File);
  byType.insert(key, icon);
  return icon;
}

}  // namespace brindale::app
