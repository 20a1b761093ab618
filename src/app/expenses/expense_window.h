#pragma once
// The expense entry window: a new expense or a stored one, with its date,
// category, method, amount and description. Several can be open at once.
#include "app/ledger/entry_window.h"
#include "core/expenses/expense_editor.h"

class QLineEdit;

namespace brindale::app {

class ExpenseWindow final : public LedgerEntryWindow {
  Q_OBJECT

 public:
  ExpenseWindow(const WindowContext& context, storage::Database& db);
  void NewExpense();
  Status EditExpense(int expenseID);

  expenses::ExpenseForm Form() const;

 protected:
  void SaveClicked() override;

 private:
  void ShowForm(const expenses::ExpenseForm& form);

  storage::Database& db_;
  expenses::ExpenseEditor editor_;
  QComboBox* category_ = nullptr;
  QComboBox* method_ = nullptr;
  QLineEdit* amount_ = nullptr;
};

}  // namespace brindale::app
