/*
 * Holds a list window's rows behind Qt's table model interface. SetRows replaces every row with a
 * model reset, while Append and RemoveId add or remove a single row inside Qt's begin/end insert
 * and remove calls. data hands each request to CellData, which turns one cell into the value for a
 * role. A row keeps its id, so IdAt and RowOf map between view positions and ids.
 */
#include "core/util/list_rows_model.h"

namespace brindale {

ListRow TextRow(int id, const QStringList& texts) {
  ListRow row{id, {}};
  row.cells.reserve(static_cast<size_t>(texts.size()));
  for (const QString& text : texts) row.cells.push_back({text, {}, {}});
  return row;
}

ListRowsModel::ListRowsModel(QStringList columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void ListRowsModel::SetRows(std::vector<ListRow> rows) {
  // The reset tells every attached view to drop its indexes and read all rows again.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void ListRowsModel::Append(ListRow row) {
  // The row count is taken before the push, so the new row's index is the old size: 3 rows give
  // index 3.
  const int at = rowCount();
  beginInsertRows({}, at, at);
  rows_.push_back(std::move(row));
  endInsertRows();
}

std::optional<int> ListRowsModel::IdAt(int row) const {
  if (row < 0 || row >= rowCount()) return std::nullopt;
  return rows_[static_cast<size_t>(row)].id;
}

std::optional<int> ListRowsModel::RowOf(int id) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].id == id) return static_cast<int>(i);
  return std::nullopt;
}

void ListRowsModel::RemoveId(int id) {
  const std::optional<int> row = RowOf(id);
  // An id that is not listed changes nothing and sends no signal.
  if (!row) return;
  beginRemoveRows({}, *row, *row);
  rows_.erase(rows_.begin() + *row);
  endRemoveRows();
}

QString ListRowsModel::Line(int row, QChar separator) const {
  QStringList texts;
  // Goes through data(), so a row with fewer cells than columns gives empty texts: cells "a","b"
  // under three columns give "a|b|".
  for (int column = 0; column < columnCount(); ++column) texts << data(index(row, column)).toString();
  return texts.join(separator);
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: any valid parent has no child rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_.size(); }

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
  // Indexes from another model, or past the rows, are refused before rows_ is indexed.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  return CellData(rows_[static_cast<size_t>(index.row())].cells, index.column(), role);
}

QVariant CellData(const std::vector<ListCell>& cells, int column, int role) {
  // A column past the row's last cell yields an empty value rather than reading out of range.
  if (column < 0 || static_cast<size_t>(column) >= cells.size()) return {};
  const ListCell& cell = cells[static_cast<size_t>(column)];
  switch (role) {
    case Qt::DisplayRole:
      return cell.text;
    case ListRowsModel::IconFileRole:
      // Empty fields give a null variant, not an empty string, so a view can test for absence.
      return cell.iconFile.isEmpty() ? QVariant() : QVariant(cell.iconFile);
    case ListRowsModel::FileTypeRole:
      return cell.fileType.isEmpty() ? QVariant() : QVariant(cell.fileType);
    case Qt::ToolTipRole:
      return cell.tip.isEmpty() ? QVariant() : QVariant(cell.tip);
    case ListRowsModel::FadedRole:
      // An unfaded cell gives null, not false.
      return cell.faded ? QVariant(true) : QVariant();
    case ListRowsModel::ForeColorRole:
      return cell.foreColor ? QVariant(*cell.foreColor) : QVariant();
    case ListRowsModel::BackColorRole:
      return cell.backColor ? QVariant(*cell.backColor) : QVariant();
    default:
      return {};
  }
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display headings are given; a section past the headings gets nothing.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size()) return {};
  return columns_[section];
}

}  // namespace brindale
