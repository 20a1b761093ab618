/*
 * Fills LedgerWindow's lines from an ExpenseListing read from the database and keeps that listing
 * in listing_, so a deletion can update the totals without reading again.
 */
#include "app/expenses/expense_tracker_window.h"

#include "app/base/user_messages.h"
#include "core/ledger/ledger_range.h"
#include "core/util/clock.h"

namespace brindale::app {

ExpenseTrackerWindow::ExpenseTrackerWindow(const WindowContext& context, storage::Database& db)
    : LedgerWindow(
          context, expenses::MakeExpenseModel(nullptr),
          {ledger::LedgerCaption(QStringLiteral("Expense Tracker")), QStringLiteral("lstExpenses"),
           QStringLiteral("YTD Expenses Displayed: "), QStringLiteral("Total Expenses Displayed: "),
           expenses::kPrintTitle, expenses::NothingToPrintMessage(), expenses::DeleteExpenseQuestion(), false}),
      db_(db) {}

void ExpenseTrackerWindow::PopulateExpenses(const std::optional<expenses::ExpenseReport>& report) {
  auto listing = expenses::ListExpenses(db_, report, ProgramClock().Today());
  // On failure the error is reported, and the previous listing and lines stay as they were.
  if (!listing) {
    TellError(*this, listing.error());
    return;
  }
  listing_ = std::move(*listing);
  ShowLines(listing_.caption, expenses::ExpenseLines(listing_), listing_.YtdText(), listing_.TotalText());
}

Status ExpenseTrackerWindow::DeleteRow(int id) { return expenses::DeleteExpense(db_, id); }

// The listing drops the row and recounts with this year as the year-to-date year. The texts handed
// back are the totals after the removal.
LedgerWindow::TotalTexts ExpenseTrackerWindow::RemoveFromListing(int id) {
  listing_.Remove(id, ProgramClock().Today().year());
  return {listing_.YtdText(), listing_.TotalText()};
}

}  // namespace brindale::app
