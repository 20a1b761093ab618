#pragma once
// The expense tracker: the expenses (all, or those of a report) sorted by
// date, this year's total and the total shown; Add New, Edit, Delete,
// Print, Reports and Close.
#include <optional>

#include "app/ledger/ledger_window.h"
#include "core/expenses/expense_list.h"

namespace brindale::app {

class ExpenseTrackerWindow final : public LedgerWindow {
  Q_OBJECT

 public:
  ExpenseTrackerWindow(const WindowContext& context, storage::Database& db);
  // Fills the list with what the report shows (everything without one).
  void PopulateExpenses(const std::optional<expenses::ExpenseReport>& report = std::nullopt);

 protected:
  Status DeleteRow(int id) override;
  TotalTexts RemoveFromListing(int id) override;

 private:
  storage::Database& db_;
  expenses::ExpenseListing listing_;
};

}  // namespace brindale::app
