/*
 * Turns a ledger model into a list report and prints it. Headers are trimmed, widths come from the
 * model's column table, and rows are the model's cells taken row by row in the model's order.
 * AskAndPrintList then hands the report's pages to the print options of the given window.
 */
#include "app/ledger/ledger_printing.h"

#include "app/base/skinned_window.h"
#include "app/print/view_printing.h"
#include "core/ledger/ledger_model.h"

namespace brindale::app {

render::ListReport ReportOfList(const ledger::LedgerModel& model, const QString& title) {
  render::ListReport report{title, {}, {}, {}, {}, {}};
  for (int c = 0; c < model.columnCount(); ++c) {
    report.headers << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    report.widths.push_back(model.columns()[size_t(c)].width);
    // Alignment is judged from row 0 only: a column counts as right-aligned when that row's cell
    // returns any alignment value at all.
    report.rightAligned.push_back(model.data(model.index(0, c), Qt::TextAlignmentRole).isValid());
  }
  report.rows.reserve(size_t(model.rowCount()));
  for (int r = 0; r < model.rowCount(); ++r) report.rows.push_back(model.LineAt(r).cells);
  return report;
}

void AskAndPrintList(SkinnedWindow& window, const ledger::LedgerModel& model, const QString& title) {
  AskAndPrint(window.context(), &window, render::ListReportPages(ReportOfList(model, title)));
}

}  // namespace brindale::app
