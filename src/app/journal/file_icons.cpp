#include "app/journal/file_icons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QHash>
#include <QMimeDatabase>

#include "core/journal/journal_attachments.h"

namespace brindale::app {

namespace {

// Outside a desktop session no icon theme is named and Qt looks in
// "hicolor" alone, which has no file-type icons: the desktop's usual theme
// stands in then. A session's own theme is still asked first.
void FindFileTypeIcons() {
  static const bool checked = [] {
    if (!QIcon::hasThemeIcon(QStringLiteral("text-x-generic"))) QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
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
