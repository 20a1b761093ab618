#pragma once
// The expense tracker without widgets: the expenses a report shows, sorted
// by date, with the year-to-date total and the total of what is shown; the
// report settings' refusals and captions; deleting one expense.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/expenses/money.h"
#include "core/ledger/ledger_model.h"
#include "core/ledger/ledger_range.h"
#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::expenses {

struct ExpenseRow {
  int expenseID = 0;
  QDate date;
  QString category;
  QString description;
  Cents amount = 0;
  QString method;
};

struct ExpenseReport {
  enum class Filter { None, Category, Method };
  Filter filter = Filter::None;
  QString text;  // the category or method
  ledger::RangeChoice range;
};

inline const QString kAllExpensesCaption = QStringLiteral("Currently Displaying - All Expenses");

// The list's title line for a report ("Currently Displaying - Category:
// Travel from this year"); everything unfiltered is kAllExpensesCaption.
QString ReportCaption(const ExpenseReport& report);

struct ExpenseListing {
  QString caption;
  std::vector<ExpenseRow> rows;  // by date, then as entered
  ledger::Totals<Cents> totals;
  // After a fill: "$#,##0.00". After a delete the labels are written "$0.00".
  bool grouped = true;

  QString YtdText() const { return DollarText(totals.ytd, grouped); }
  QString TotalText() const { return DollarText(totals.total, grouped); }
  // Takes a deleted row out of the list and its totals (without reading the table).
  void Remove(int expenseID, int currentYear);
};

// The expenses a report shows (all without one); "this year" is `today`'s.
// Category and method match without regard to case, as typed (quotes and all).
Result<ExpenseListing> ListExpenses(storage::Database& db, const std::optional<ExpenseReport>& report, QDate today);

// "Apply Report" once ledger::RangeRefusal has nothing to say: the report
// to show, or nothing ("No Filter" with "All Time" shows everything).
std::optional<ExpenseReport> ReportToShow(const ExpenseReport& report);

UserMessage DeleteExpenseQuestion();
Status DeleteExpense(storage::Database& db, int expenseID);
UserMessage NothingToPrintMessage();

inline const QString kPrintTitle = QStringLiteral("Brindale Expense Tracker");

const std::vector<ledger::ListColumn>& ExpenseColumns();
// One row's cells as the list shows them.
QStringList ExpenseCells(const ExpenseRow& row);
// The rows as the list model holds them, and a model of the list's columns.
std::vector<ledger::LedgerLine> ExpenseLines(const ExpenseListing& listing);
ledger::LedgerModel* MakeExpenseModel(QObject* parent);

}  // namespace brindale::expenses
