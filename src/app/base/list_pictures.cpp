/*
 * Wraps a core list model so its view gets fonts, colours and icons from ListRowsModel's roles,
 * while every other role passes through. Each icon is made once per path and kept in icons_ for
 * the model's life.
 */
#include "app/base/list_pictures.h"

#include <QDir>
#include <QWidget>

#include "app/base/window_look.h"

#include "app/events/event_pictures.h"
#include "app/journal/file_icons.h"
#include "core/util/list_rows_model.h"
#include "render/colors.h"

namespace brindale::app {

ListPictures::ListPictures(QAbstractItemModel& rows, InstallPaths paths, QWidget& view)
    : QIdentityProxyModel(&view), paths_(std::move(paths)), view_(view) {
  setSourceModel(&rows);
}

QVariant ListPictures::data(const QModelIndex& index, int role) const {
  // Fading is checked first, so a faded row shows the disabled grey and italics even when it has
  // its own ForeColorRole.
  if ((role == Qt::FontRole || role == Qt::ForegroundRole) &&
      QIdentityProxyModel::data(index, ListRowsModel::FadedRole).toBool()) {
    if (role == Qt::ForegroundRole) return DisabledFieldText(view_.palette());
    QFont font = view_.font();
    font.setItalic(true);
    return font;
  }
  if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
    const QVariant colour = QIdentityProxyModel::data(
        index, role == Qt::ForegroundRole ? ListRowsModel::ForeColorRole : ListRowsModel::BackColorRole);
    // A row with no colour of its own gives an empty variant, so the view's palette applies.
    return colour.isValid() ? QVariant(render::SkinColor(colour.toInt())) : QVariant();
  }
  if (role != Qt::DecorationRole) return QIdentityProxyModel::data(index, role);
  // A list of files kept elsewhere (an import's icons) names them in full.
  if (const QString file = QIdentityProxyModel::data(index, ListRowsModel::IconFileRole).toString(); !file.isEmpty())
    return Cached(QDir::isAbsolutePath(file) ? file : paths_.IconsFolder() + file, ListIcon);
  // Without an icon file, a file type yields an attachment icon, cached under the type text.
  if (const QString file = QIdentityProxyModel::data(index, ListRowsModel::FileTypeRole).toString(); !file.isEmpty())
    return Cached(file, AttachmentIcon);
  return {};
}

// make runs only the first time a path is asked for; icons_ is mutable so the const data() can
// fill it.
QIcon ListPictures::Cached(const QString& path, QIcon (*make)(const QString&)) const {
  auto found = icons_.find(path);
  if (found == icons_.end()) found = icons_.insert(path, make(path));
  return *found;
}

}  // namespace brindale::app
