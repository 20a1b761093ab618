/*
 * A table model whose rows carry a check box in the first column, with tick state kept in the rows
 * vector. Windows fill it through SetRows or Append. User clicks come in through setData, which
 * passes them on to SetTicked. Callers read the result with TickedValues. A row with tickable
 * false shows no box, refuses setData, and is skipped by SetAll and TickedValues.
 */
#include "core/util/tick_list_model.h"

namespace brindale {

TickListModel::TickListModel(QStringList columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void TickListModel::SetRows(std::vector<TickRow> rows) {
  // The reset signals let attached views drop every index before the vector is replaced.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void TickListModel::Append(TickRow row) {
  const int at = rowCount();
  // The insert signals bracket the push, so views add the one row without a full reset.
  beginInsertRows({}, at, at);
  rows_.push_back(std::move(row));
  endInsertRows();
}

void TickListModel::SetAll(bool ticked) {
  for (TickRow& row : rows_)
    if (row.tickable) row.ticked = ticked;
  // One signal covers column 0 of every row, for the check role only. An empty list emits nothing,
  // because index(0, 0) would be invalid.
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void TickListModel::SetTicked(int row, bool ticked) {
  // Rows out of range and rows without a box are ignored, with no signal.
  if (row < 0 || row >= rowCount() || !rows_[size_t(row)].tickable) return;
  rows_[size_t(row)].ticked = ticked;
  emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

QVariantList TickListModel::TickedValues() const {
  QVariantList values;
  for (const TickRow& row : rows_)
    if (row.tickable && row.ticked) values << row.value;
  return values;
}

QString TickListModel::Details(int row) const {
  return row >= 0 && row < rowCount() ? rows_[size_t(row)].details : QString();
}

int TickListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TickListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_.size(); }

QVariant TickListModel::data(const QModelIndex& index, int role) const {
  // checkIndex confirms the index is this model's and inside the rows and columns before the
  // vector is read.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const TickRow& row = rows_[size_t(index.row())];
  if (role == Qt::CheckStateRole) {
    // Giving no value here is what leaves other columns and untickable rows without a box.
    if (index.column() != 0 || !row.tickable) return {};
    return row.ticked ? Qt::Checked : Qt::Unchecked;
  }
  return CellData(row.cells, index.column(), role);
}

bool TickListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != 0 ||
      !rows_[size_t(index.row())].tickable)
    return false;
  // Any state other than Qt::Checked counts as unticked, Qt::PartiallyChecked included.
  SetTicked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags TickListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // The flag is added exactly where data reports a check state, so the view toggles only those
  // cells.
  if (index.isValid() && index.column() == 0 && rows_[size_t(index.row())].tickable) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant TickListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display headers are given, taken from the column names passed to the
  // constructor.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size()) return {};
  return columns_[section];
}

}  // namespace brindale
