/*
 * The journal manager builds on SearchListWindow, giving it the journal list kind, widget names,
 * sizes and a column-shaping function. Columns get fixed widths so the header never measures rows.
 * PopulateJournals shows the window if it is hidden and fills it for a query. It brings the window
 * forward only when the query finds something.
 */
#include "app/journal/journal_manager_window.h"

#include <QHeaderView>
#include <QTreeView>

#include "core/journal/journal_list.h"

namespace brindale::app {
namespace {

constexpr QSize kListSize(520, 220);
constexpr int kPreviewHeight = 160;
constexpr int kIconColumnWidth = 30;
// Column indexes used by ShapeColumns: the two picture columns, the date, and the subject, which
// takes the remaining width.
enum ListColumn { kAtt, kEvt, kDate, kSubject };

// Fixed widths: sizing columns to their contents reads thousands of rows.
void ShapeColumns(QTreeView& list) {
  QHeaderView* header = list.header();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(kSubject, QHeaderView::Stretch);
  header->resizeSection(kAtt, kIconColumnWidth);
  header->resizeSection(kEvt, kIconColumnWidth);
  // The date column fits a ten-character sample date in the list's font plus 16 pixels of padding.
  header->resizeSection(kDate, list.fontMetrics().horizontalAdvance(QStringLiteral("12/28/2026")) + 16);
}

}  // namespace

JournalManagerWindow::JournalManagerWindow(const WindowContext& context, storage::Database& db)
    : SearchListWindow(context, db, journal::JournalManagerKind(),
                       {"lstJournals", "rtbJournalText", "Journal Entries", kListSize, kPreviewHeight, ShapeColumns}) {
  KeepSize();
  SizeToBody();
}

void JournalManagerWindow::PopulateJournals(const QString& query) {
  if (!isVisible()) show();
  Populate(query);
  // When nothing is found, the window is shown but is neither raised nor activated.
  if (Manager().rows().rowCount() == 0) return;
  raise();
  activateWindow();
}

}  // namespace brindale::app
