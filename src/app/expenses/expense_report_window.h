#pragma once
// The expense report settings: a filter (none, a category or a method) and
// a date range; "Apply Report" hands the report to the tracker.
#include <optional>

#include "app/base/skinned_window.h"
#include "core/expenses/expense_list.h"

class QButtonGroup;
class QComboBox;

namespace brindale::app {

class RangePart;

class ExpenseReportWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  ExpenseReportWindow(const WindowContext& context, storage::Database& db, QWidget* parent = nullptr);
  expenses::ExpenseReport Report() const;
  RangePart& Range() const { return *range_; }

 signals:
  // Nothing: show every expense.
  void ReportChosen(const std::optional<expenses::ExpenseReport>& report);

 private:
  void FollowFilter();
  void ApplyClicked();

  QButtonGroup* filters_ = nullptr;  // by ExpenseReport::Filter
  QComboBox* category_ = nullptr;
  QComboBox* method_ = nullptr;
  RangePart* range_ = nullptr;
};

}  // namespace brindale::app
