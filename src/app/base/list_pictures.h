#pragma once
// The pictures a core list names by file (ListRowsModel's roles), made
// into icons for its view, each file loaded once: a long list shows few
// different ones. A faded cell reads as unavailable: grey italics, in the
// readable grey of the windows' disabled fields. A cell's own skin colours
// become its text and background.
#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>

#include "core/paths/install_paths.h"

namespace brindale::app {

class ListPictures final : public QIdentityProxyModel {
 public:
  // Shown in `view`, which owns it.
  ListPictures(QAbstractItemModel& rows, InstallPaths paths, QWidget& view);

  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QIcon Cached(const QString& path, QIcon (*make)(const QString&)) const;

  const InstallPaths paths_;
  const QWidget& view_;
  mutable QHash<QString, QIcon> icons_;
};

}  // namespace brindale::app
