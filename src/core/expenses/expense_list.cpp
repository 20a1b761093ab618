/*
 * Builds the expense tracker's list. A report's filter and date range become a WHERE clause, the
 * matching rows of tblExpenses are read in date order into an ExpenseListing that keeps running
 * totals, and each row is turned into cells and model lines for the list view. ReportToShow
 * decides whether a report is needed at all, and ListExpenses takes its optional result. Remove
 * keeps a listing and its totals in step after DeleteExpense without reading the table again.
 */
#include "core/expenses/expense_list.h"

#include <algorithm>

#include "core/calendar/calendar_text.h"
#include "core/storage/database.h"

namespace brindale::expenses {
namespace {

// The filter text is added exactly as typed, with no trimming or case change.
QString FilterCaption(const ExpenseReport& report) {
  switch (report.filter) {
    case ExpenseReport::Filter::None:
      return QStringLiteral("All Expenses");
    case ExpenseReport::Filter::Category:
      return QStringLiteral("Category: ") + report.text;
    case ExpenseReport::Filter::Method:
      return QStringLiteral("Method: ") + report.text;
  }
  // Reached only for a Filter value outside the enum.
  return {};
}

// The filter term and its one parameter go in before ledger::AddRange is called, so that parameter
// lines up with the first "?" of the clause.
ledger::SqlWhere WhereOf(const ExpenseReport& report, QDate today) {
  ledger::SqlWhere where;
  if (report.filter == ExpenseReport::Filter::Category) where.terms << QStringLiteral("Category = ? COLLATE NOCASE");
  if (report.filter == ExpenseReport::Filter::Method) where.terms << QStringLiteral("Method = ? COLLATE NOCASE");
  // A single parameter serves either filter; None adds neither a term nor a parameter.
  if (report.filter != ExpenseReport::Filter::None) where.params << report.text;
  ledger::AddRange(where, report.range, today);
  return where;
}

}  // namespace

// For example, the Category filter "Travel" gives "Currently Displaying - Category: Travel"
// followed by whatever ledger::RangeCaption returns for the range.
QString ReportCaption(const ExpenseReport& report) {
  return QStringLiteral("Currently Displaying - ") + FilterCaption(report) + ledger::RangeCaption(report.range);
}

// An id that is not in the list changes nothing.
void ExpenseListing::Remove(int expenseID, int currentYear) {
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const ExpenseRow& r) { return r.expenseID == expenseID; });
  if (row == rows.end()) return;
  // The row's own date and amount come out of the totals, with currentYear deciding the
  // year-to-date part. Clearing grouped makes later labels drop thousands separators.
  totals.Remove(row->date, row->amount, currentYear);
  grouped = false;
  // Erased only after totals.Remove has read the row, since erasing invalidates the iterator.
  rows.erase(row);
}

Result<ExpenseListing> ListExpenses(storage::Database& db, const std::optional<ExpenseReport>& report, QDate today) {
  // Without a report the clause is empty, so every row of the table is listed.
  const ledger::SqlWhere where = report ? WhereOf(*report, today) : ledger::SqlWhere{};
  auto set = db.Query(QStringLiteral("SELECT ExpenseID, \"Date\", Category, Description, Amount, Method "
                                     "FROM tblExpenses%1 ORDER BY \"Date\", ExpenseID")
                          .arg(where.Clause()),
                      where.params);
  // If the query fails, its error is returned and no listing is built.
  if (!set) return set.error();
  ExpenseListing listing;
  listing.caption = report ? ReportCaption(*report) : kAllExpensesCaption;
  listing.rows.reserve(set->RecordCount());
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) {
    // The field indexes follow the SELECT column order. The amount is turned from stored dollars
    // into whole cents.
    ExpenseRow row{set->Field(0).toInt(),    set->Field(1).toDateTime().date(), set->Field(2).toString(),
                   set->Field(3).toString(), CentsOfStored(set->Field(4)),      set->Field(5).toString()};
    // Only rows dated in today's year add to the year-to-date total.
    listing.totals.Add(row.date, row.amount, today.year());
    listing.rows.push_back(std::move(row));
  }
  return listing;
}

// The only combination that yields nothing is "No Filter" with "All Time". Any other combination
// is kept, even a filter whose text is empty.
std::optional<ExpenseReport> ReportToShow(const ExpenseReport& report) {
  if (report.filter == ExpenseReport::Filter::None && report.range.range == ledger::DateRange::AllTime)
    return std::nullopt;
  return report;
}

UserMessage DeleteExpenseQuestion() { return ledger::DeleteQuestion(QStringLiteral("Delete Expense Entry?")); }

Status DeleteExpense(storage::Database& db, int expenseID) {
  // Only the table is changed; the caller updates the shown listing with ExpenseListing::Remove.
  return db.Execute(QStringLiteral("DELETE FROM tblExpenses WHERE ExpenseID = ?"), {expenseID});
}

UserMessage NothingToPrintMessage() {
  return ledger::NothingToPrint(QStringLiteral("No expenses are currently being displayed."));
}

// Built once on the first call. The order of the entries is the order of the cells and of the
// kinds in MakeExpenseModel.
const std::vector<ledger::ListColumn>& ExpenseColumns() {
  static const std::vector<ledger::ListColumn> columns = {{QStringLiteral("Date"), 80},
                                                          {QStringLiteral("Category"), 145},
                                                          {QStringLiteral("Description"), 225},
                                                          {QStringLiteral("Amount       "), 85},
                                                          {QStringLiteral("Method"), 145}};
  return columns;
}

// The description is flattened to one line and the amount is ungrouped, so 123456 cents shows as
// "$1234.56".
QStringList ExpenseCells(const ExpenseRow& row) {
  return {calendar::ShortDateText(row.date), row.category, calendar::SingleLineText(row.description),
          DollarText(row.amount, false), row.method};
}

}  // namespace brindale::expenses

namespace brindale::expenses {

std::vector<ledger::LedgerLine> ExpenseLines(const ExpenseListing& listing) {
  std::vector<ledger::LedgerLine> lines;
  lines.reserve(listing.rows.size());
  for (const ExpenseRow& r : listing.rows)
    lines.push_back({r.expenseID, ExpenseCells(r), {double(r.date.toJulianDay()), 0, 0, double(r.amount), 0}});
  return lines;
}

ledger::LedgerModel* MakeExpenseModel(QObject* parent) {
  using K = ledger::ColumnKind;
  // The column kinds are listed in the same order as ExpenseColumns.
  return new ledger::LedgerModel(ExpenseColumns(), {K::Date, K::Text, K::Text, K::Number, K::Text}, parent);
}

}  // namespace brindale::expenses
