#include "app/journal/journal_manager_window.h"

#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

#include "app/events/event_pictures.h"
#include "app/journal/file_icons.h"
#include "core/journal/journal_list.h"
#include "core/paths/install_paths.h"

namespace brindale::app {
namespace {

constexpr QSize kListSize(520, 220);
constexpr int kPreviewHeight = 160;
constexpr int kIconColumnWidth = 30;
enum ListColumn { kAtt, kEvt, kDate, kSubject };

// The pictures core's rows name, each file loaded once: a long list shows
// few different ones.
class ListPictures final : public QIdentityProxyModel {
 public:
  ListPictures(QAbstractItemModel& rows, InstallPaths paths, QObject* parent)
      : QIdentityProxyModel(parent), paths_(std::move(paths)) {
    setSourceModel(&rows);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DecorationRole) return QIdentityProxyModel::data(index, role);
    if (const QString file = QIdentityProxyModel::data(index, ListRowsModel::IconFileRole).toString(); !file.isEmpty())
      return Cached(paths_.IconsFolder() + file, ListIcon);
    if (const QString file = QIdentityProxyModel::data(index, ListRowsModel::FileTypeRole).toString(); !file.isEmpty())
      return Cached(file, AttachmentIcon);
    return {};
  }

 private:
  QIcon Cached(const QString& path, QIcon (*make)(const QString&)) const {
    auto found = icons_.find(path);
    if (found == icons_.end()) found = icons_.insert(path, make(path));
    return *found;
  }

  const InstallPaths paths_;
  mutable QHash<QString, QIcon> icons_;
};

// Fixed widths: sizing columns to their contents reads thousands of rows.
void ShapeColumns(QTreeView& list) {
  QHeaderView* header = list.header();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(kSubject, QHeaderView::Stretch);
  header->resizeSection(kAtt, kIconColumnWidth);
  header->resizeSection(kEvt, kIconColumnWidth);
  header->resizeSection(kDate, list.fontMetrics().horizontalAdvance(QStringLiteral("12/28/2026")) + 16);
}

}  // namespace

JournalManagerWindow::JournalManagerWindow(const WindowContext& context, storage::Database& db)
    : SearchListWindow(context, db, journal::JournalManagerKind(),
                       {"lstJournals", "rtbJournalText", kListSize, kPreviewHeight, ShapeColumns,
                        [paths = context.paths](QAbstractItemModel& rows, QObject* parent) {
                          return new ListPictures(rows, paths, parent);
                        }}) {
  KeepSize();
  SizeToBody();
}

void JournalManagerWindow::PopulateJournals(const QString& query) {
  if (!isVisible()) show();
  Populate(query);
  if (Manager().rows().rowCount() == 0) return;
  raise();
  activateWindow();
}

}  // namespace brindale::app
