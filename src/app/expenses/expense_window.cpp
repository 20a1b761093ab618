/*
 * Adds category, method and amount fields to LedgerEntryWindow's form and passes everything
 * through an ExpenseEditor. NewExpense or EditExpense loads the editor, and ShowForm copies its
 * form into the fields. SaveClicked reads the fields back with Form and hands the editor's outcome
 * to ApplySaveOutcome.
 */
#include "app/expenses/expense_window.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "app/base/dialog_parts.h"
#include "app/base/save_outcome_view.h"
#include "core/util/clock.h"

namespace brindale::app {

ExpenseWindow::ExpenseWindow(const WindowContext& context, storage::Database& db)
    : LedgerEntryWindow(context), db_(db), editor_(db) {
  const auto categories = expenses::CategoryChoices(db);
  const auto methods = expenses::MethodChoices(db);
  category_ = MakeChoiceBox(QStringLiteral("cmbCategory"), categories ? *categories : expenses::FixedCategories());
  method_ = MakeChoiceBox(QStringLiteral("cmbMethod"), methods ? *methods : expenses::FixedMethods());
  amount_ = new QLineEdit(Body());
  amount_->setObjectName(QStringLiteral("txtAmount"));
  for (QComboBox* box : {category_, method_}) {
    WatchForChanges(box);
    // When a box loses focus, its text is rewritten to the spelling the list gives it. The box is
    // written only when that spelling differs.
    OnLeaving(box, [box] {
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      const QString spelled = expenses::ListSpelling(box->currentText(), items);
      if (spelled != box->currentText()) box->setEditText(spelled);
    });
  }
  WatchForChanges(amount_);
  Fields()->addRow(MakeLabel(*this, QStringLiteral("Expense Category:")), category_);
  Fields()->addRow(MakeLabel(*this, QStringLiteral("Payment Method:")), method_);
  Fields()->addRow(MakeLabel(*this, QStringLiteral("Payment Amount:")), amount_);
  Finish(QStringLiteral("Payment Description:"), QStringLiteral("Expense Date:"));
}

// The new expense is dated today.
void ExpenseWindow::NewExpense() {
  editor_.NewExpense(ProgramClock().Today());
  ShowForm(editor_.form());
  show();
}

Status ExpenseWindow::EditExpense(int expenseID) {
  // On failure the window is not shown, and the status goes back to the caller.
  if (Status s = editor_.EditExpense(expenseID); !s) return s;
  ShowForm(editor_.form());
  show();
  return Status::Ok();
}

void ExpenseWindow::ShowForm(const expenses::ExpenseForm& form) {
  SetCaption(editor_.caption());
  category_->setEditText(form.category);
  method_->setEditText(form.method);
  amount_->setText(form.amount);
  ShowDate(form.date, form.description);
}

expenses::ExpenseForm ExpenseWindow::Form() const {
  // Aggregate order: date, category, method, amount, description, which must match ExpenseForm's
  // fields.
  return {DateText(), category_->currentText(), method_->currentText(), amount_->text(), DescriptionText()};
}

void ExpenseWindow::SaveClicked() {
  // Pairs each checked field with its edit box, so ApplySaveOutcome can reach the box of a field
  // named in the outcome.
  const FormBoxes boxes{{expenses::ExpenseField::Amount, amount_},
                        {expenses::ExpenseField::Category, category_->lineEdit()},
                        {expenses::ExpenseField::Method, method_->lineEdit()}};
  if (!ApplySaveOutcome(*this, editor_.Save(Form()), boxes)) return;
  // After a successful save, the changed flag is cleared first and Saved is emitted afterwards.
  ClearChanged();
  emit Saved();
}

}  // namespace brindale::app
