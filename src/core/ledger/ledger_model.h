#pragma once
// The rows of the expense and mileage lists as an item model the windows'
// list views show: typed columns (a date sorts by its day, a number by its
// value, a text without regard to case), the row's id as item data, and
// rows taken out one at a time after a delete.
#include <QAbstractTableModel>
#include <QDate>
#include <QStringList>
#include <vector>

#include "core/ledger/ledger_range.h"

namespace brindale::ledger {

enum class ColumnKind { Date, Number, Text };

struct LedgerLine {
  int id = 0;
  QStringList cells;
  std::vector<double> sortKeys;  // per column: the day number, the value, or unused for text
};

class LedgerModel final : public QAbstractTableModel {
 public:
  // Role of the row's id (the list's item data).
  static constexpr int kIdRole = Qt::UserRole;

  LedgerModel(std::vector<ListColumn> columns, std::vector<ColumnKind> kinds, QObject* parent = nullptr);

  void SetLines(std::vector<LedgerLine> lines);
  void RemoveId(int id);
  int IdAt(int row) const;
  const LedgerLine& LineAt(int row) const { return lines_[size_t(row)]; }
  const std::vector<ListColumn>& columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  std::vector<ListColumn> columns_;
  std::vector<ColumnKind> kinds_;
  std::vector<LedgerLine> lines_;
};

}  // namespace brindale::ledger
