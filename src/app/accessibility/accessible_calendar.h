#pragma once
// The month picture as assistive technology sees it: a table of seven
// columns whose cells are the days, each named by its full date and
// holding what the day shows; the day the keys are on is selected and,
// while the calendar has the keys, focused.
#include "app/accessibility/accessible_pieces.h"

namespace brindale::app {
class CalendarBox;
}

namespace brindale::app::accessible {

class AccessibleCalendar final : public PieceOwner, public QAccessibleTableInterface {
 public:
  explicit AccessibleCalendar(CalendarBox* box);

  // The month was drawn anew: readers re-read the table.
  static void Refresh(CalendarBox* box);
  // The keys moved to `cell`: readers say it.
  static void AnnounceDay(CalendarBox* box, int cell);

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  int PieceCount(const PiecePath& path) const override;
  PieceInfo Info(const PiecePath& path) const override;
  QPoint CellPlace(const PiecePath& path) const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  int columnCount() const override;
  QString rowDescription(int) const override { return {}; }
  int rowCount() const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  CalendarBox* Box() const;
};

}  // namespace brindale::app::accessible
