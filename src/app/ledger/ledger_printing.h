#pragma once
// Printing the expense and mileage lists: the print options, then the
// rows as the list shows them (in its order) as a report with the title
// and an empty sub-title.
#include <QString>

#include "render/list_report.h"

namespace brindale::ledger {
class LedgerModel;
}

namespace brindale::app {

class SkinnedWindow;

render::ListReport ReportOfList(const ledger::LedgerModel& model, const QString& title);
void AskAndPrintList(SkinnedWindow& window, const ledger::LedgerModel& model, const QString& title);

}  // namespace brindale::app
