#pragma once
// The expense entry window without widgets: what a new or a stored expense
// starts with, the category and method lists, and what "Save & Close"
// refuses and writes.
#include <QDate>
#include <QString>
#include <QStringList>

#include "core/util/result.h"
#include "core/util/save_outcome.h"

namespace brindale::storage {
class Database;
}

namespace brindale::expenses {

struct ExpenseForm {
  QString date;  // the date label, "mm/dd/yyyy"
  QString category;
  QString method;
  QString amount;
  QString description;
  bool operator==(const ExpenseForm&) const = default;
};

struct ExpenseField {
  static inline const QString Amount{QStringLiteral("amount")};
  static inline const QString Category{QStringLiteral("category")};
  static inline const QString Method{QStringLiteral("method")};
};

const QStringList& FixedCategories();
const QStringList& FixedMethods();

// The 16 fixed categories, then every other stored one (letter case aside).
Result<QStringList> CategoryChoices(storage::Database& db);
// The 3 fixed methods, then every other stored one, leaving out "Check #"
// followed by a cheque number.
Result<QStringList> MethodChoices(storage::Database& db);
// A typed text that equals an item without regard to case takes its spelling.
QString ListSpelling(const QString& text, const QStringList& items);

class ExpenseEditor {
 public:
  explicit ExpenseEditor(storage::Database& db);
  void NewExpense(QDate today);
  Status EditExpense(int expenseID);

  int id() const { return id_; }  // 0 for a new expense
  QString caption() const;        // "Add Expense -- ..." or "Edit Expense -- ..."
  const ExpenseForm& form() const { return form_; }

  // Refuses a non-numeric amount, an empty category or method (in that
  // order), else adds or updates the row; the amount box then shows the
  // amount as stored ("12.50").
  SaveOutcome Save(const ExpenseForm& form);

 private:
  storage::Database& db_;
  int id_ = 0;
  ExpenseForm form_;
};

}  // namespace brindale::expenses
