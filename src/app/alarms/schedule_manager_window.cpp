/*
 * Adds to SearchListWindow what both schedule managers share. The constructor fixes the list and
 * preview sizes and shapes the columns. Create runs the injected callback and reloads the whole
 * list. Each time the window becomes active again, the list is reloaded with the current query.
 * Closing the frame makes the manager forget its state before the base class closes.
 */
#include "app/alarms/schedule_manager_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

namespace brindale::app {
namespace {

constexpr QSize kListSize(460, 220);
constexpr int kPreviewHeight = 110;
constexpr int kCellPadding = 16;

// Every column but the last as wide as a shown time or its heading; the
// last takes the rest.
void ShapeColumns(QTreeView& list) {
  QHeaderView* header = list.header();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(true);
  const QFontMetrics metrics = list.fontMetrics();
  // A shown time's width plus 16 px of padding; every column but the last is at least this wide.
  const int timeWidth = metrics.horizontalAdvance(QStringLiteral("00/00/0000 00:00 PM")) + kCellPadding;
  const int columns = list.model()->columnCount();
  // `column + 1 < columns` skips the last column, which stretches instead. With 3 columns, only
  // columns 0 and 1 are set.
  for (int column = 0; column + 1 < columns; ++column) {
    const QString heading = list.model()->headerData(column, Qt::Horizontal).toString();
    list.setColumnWidth(column, std::max(timeWidth, metrics.horizontalAdvance(heading) + kCellPadding));
  }
}

}  // namespace

ScheduleManagerWindow::ScheduleManagerWindow(const WindowContext& context, storage::Database& db, const ListKind& kind,
                                             ManagerNames names, CreateNew createNew)
    : SearchListWindow(context, db, kind,
                       {names.list, names.preview, names.listName, kListSize, kPreviewHeight, ShapeColumns}),
      createNew_(std::move(createNew)) {
  SizeToBody();
}

void ScheduleManagerWindow::CreateClicked() {
  // When the kind marks the month on Create, ListChanged is emitted before the window opens.
  // Otherwise it is emitted only when the callback reports a Save. Either way the list is then
  // reloaded with an empty query.
  const bool marked = Manager().kind().createMarksMonth;
  if (marked) emit ListChanged();
  if (createNew_ && createNew_() && !marked) emit ListChanged();
  Populate({});
}

void ScheduleManagerWindow::changeEvent(QEvent* event) {
  SearchListWindow::changeEvent(event);
  // Back at the front: rows may have been added or delivered meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Populating() && isVisible())
    Populate(Manager().Query());
}

void ScheduleManagerWindow::FrameCloseRequested() {
  // The manager forgets its state before the base class closes the frame.
  manager().Forget();
  SearchListWindow::FrameCloseRequested();
}

}  // namespace brindale::app
