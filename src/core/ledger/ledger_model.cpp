/*
 * Holds the ledger lines a list view shows. SetLines replaces them all with a model reset,
 * RemoveId drops one row with row-removal signals, and sort reorders them in place between
 * layout-change signals. Each line carries its display cells and a numeric sort key per column.
 * The column kinds decide whether sorting uses the keys or case-insensitive text, and which cells
 * align right.
 */
#include "core/ledger/ledger_model.h"

#include <algorithm>

namespace brindale::ledger {

LedgerModel::LedgerModel(std::vector<ListColumn> columns, std::vector<ColumnKind> kinds, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), kinds_(std::move(kinds)) {}

void LedgerModel::SetLines(std::vector<LedgerLine> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

void LedgerModel::RemoveId(int id) {
  const auto at = std::find_if(lines_.begin(), lines_.end(), [id](const LedgerLine& l) { return l.id == id; });
  // An id that is not in the list changes nothing; only the first line with the id is removed.
  if (at == lines_.end()) return;
  const int row = int(at - lines_.begin());
  beginRemoveRows({}, row, row);
  lines_.erase(at);
  endRemoveRows();
}

// Rows outside the list give id 0.
int LedgerModel::IdAt(int row) const { return row >= 0 && row < rowCount() ? lines_[size_t(row)].id : 0; }

int LedgerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

int LedgerModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const LedgerLine& line = lines_[size_t(index.row())];
  // QStringList::value gives an empty string for a column that has no cell in this line.
  if (role == Qt::DisplayRole) return line.cells.value(index.column());
  if (role == kIdRole) return line.id;
  if (role == Qt::TextAlignmentRole && kinds_[size_t(index.column())] == ColumnKind::Number)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= int(columns_.size())) return {};
  return columns_[size_t(section)].header;
}

void LedgerModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount()) return;
  const bool text = kinds_[size_t(column)] == ColumnKind::Text;
  const auto less = [&](const LedgerLine& a, const LedgerLine& b) {
    if (text) return a.cells[column].compare(b.cells[column], Qt::CaseInsensitive) < 0;
    return a.sortKeys[size_t(column)] < b.sortKeys[size_t(column)];
  };
  emit layoutAboutToBeChanged();
  // Both sorts are stable, so lines with equal keys keep their previous order; descending swaps
  // the comparison's arguments rather than reversing the result.
  if (order == Qt::AscendingOrder)
    std::stable_sort(lines_.begin(), lines_.end(), less);
  else
    std::stable_sort(lines_.begin(), lines_.end(),
                     [&](const LedgerLine& a, const LedgerLine& b) { return less(b, a); });
  emit layoutChanged();
}

}  // namespace brindale::ledger
