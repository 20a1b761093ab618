#pragma once
// The rows a list window shows, owned by core: the texts of each cell and
// the pictures some cells carry. A row's id stays here; a window asks for
// the id of the row the user picked instead of keeping it in the view.
#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <vector>

namespace brindale {

struct ListCell {
  // Most cells are a text, some with a picture; few name the rest.
  ListCell(QString cellText = {}, QString icon = {}, QString typedFile = {}, QString cellTip = {}, bool gone = false)
      : text(std::move(cellText)),
        iconFile(std::move(icon)),
        fileType(std::move(typedFile)),
        tip(std::move(cellTip)),
        faded(gone) {}

  QString text;
  QString iconFile;    // a picture in the install's icons folder; empty: none
  QString fileType;    // a file whose type's icon the cell shows; empty: none
  QString tip;         // shown when the pointer rests on the cell
  bool faded = false;  // what it names is gone: the view greys it
  // Skin colours (RGB as stored) a cell carries as its event does; none: the view's own.
  std::optional<qint32> foreColor;
  std::optional<qint32> backColor;
};

struct ListRow {
  int id = 0;
  std::vector<ListCell> cells;
};

// A row of plain texts.
ListRow TextRow(int id, const QStringList& texts);

// What a cell gives a view for `role`: its text, or the file of its picture
// (ListRowsModel's roles), its tip, whether it is faded, its colours.
QVariant CellData(const std::vector<ListCell>& cells, int column, int role);

class ListRowsModel final : public QAbstractTableModel {
 public:
  enum Role { IconFileRole = Qt::UserRole + 1, FileTypeRole, FadedRole, ForeColorRole, BackColorRole };

  explicit ListRowsModel(QStringList columns, QObject* parent = nullptr);

  void SetRows(std::vector<ListRow> rows);
  void Append(ListRow row);
  // The id of the row at `row`; none outside the list.
  std::optional<int> IdAt(int row) const;
  // Where the row with `id` is; none when it is not listed.
  std::optional<int> RowOf(int id) const;
  // Takes the row with `id` off the list, wherever it is now.
  void RemoveId(int id);
  // The row's cell texts joined by `separator`, as a test or a report reads them.
  QString Line(int row, QChar separator = u'|') const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QStringList columns_;
  std::vector<ListRow> rows_;
};

}  // namespace brindale
