#include "app/base/list_pictures.h"

#include "app/events/event_pictures.h"
#include "app/journal/file_icons.h"
#include "core/util/list_rows_model.h"

namespace brindale::app {

ListPictures::ListPictures(QAbstractItemModel& rows, InstallPaths paths, QObject* parent)
    : QIdentityProxyModel(parent), paths_(std::move(paths)) {
  setSourceModel(&rows);
}

QVariant ListPictures::data(const QModelIndex& index, int role) const {
  if (role != Qt::DecorationRole) return QIdentityProxyModel::data(index, role);
  if (const QString file = QIdentityProxyModel::data(index, ListRowsModel::IconFileRole).toString(); !file.isEmpty())
    return Cached(paths_.IconsFolder() + file, ListIcon);
  if (const QString file = QIdentityProxyModel::data(index, ListRowsModel::FileTypeRole).toString(); !file.isEmpty())
    return Cached(file, AttachmentIcon);
  return {};
}

QIcon ListPictures::Cached(const QString& path, QIcon (*make)(const QString&)) const {
  auto found = icons_.find(path);
  if (found == icons_.end()) found = icons_.insert(path, make(path));
  return *found;
}

}  // namespace brindale::app
