#pragma once
// A list of rows the user ticks, owned by core: each row's texts, whether
// it is ticked and the value a tick stands for (an id, an address). The
// window shows it and the user ticks in it; what is ticked is read here,
// never from the widget.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "core/util/list_rows_model.h"

namespace brindale {

struct TickRow {
  QVariant value;  // what the tick stands for
  std::vector<ListCell> cells;
  bool ticked = false;
  bool tickable = true;  // a note in the list has no box
  QString details;       // shown for the current row, where a window shows it
};

class TickListModel final : public QAbstractTableModel {
 public:
  explicit TickListModel(QStringList columns, QObject* parent = nullptr);

  void SetRows(std::vector<TickRow> rows);
  void Append(TickRow row);
  const std::vector<TickRow>& rows() const { return rows_; }
  void SetAll(bool ticked);
  void SetTicked(int row, bool ticked);
  // The values of the ticked rows, in list order.
  QVariantList TickedValues() const;
  QString Details(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QStringList columns_;
  std::vector<TickRow> rows_;
};

}  // namespace brindale
