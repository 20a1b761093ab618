/*
 * Presents a CalendarBox to assistive technology as a table: each entry of Days() is a cell piece,
 * seven to a row, and each text of a day's reading is a child piece under that cell. PieceOwner
 * creates and caches the pieces, and they read their names, rectangles and states from the box
 * through Info on every query.
 */
#include "app/accessibility/accessible_calendar.h"

#include <QLocale>
#include <algorithm>

#include "app/monthview/calendar_box.h"

namespace brindale::app::accessible {
namespace {

constexpr int kWeekDays = 7;

AccessibleCalendar* InterfaceOf(CalendarBox* box) {
  // Checking isActive first keeps Refresh and AnnounceDay from building interfaces when no reader
  // is listening; the cast gives null if the box's interface is of another type.
  return QAccessible::isActive() ? dynamic_cast<AccessibleCalendar*>(QAccessible::queryAccessibleInterface(box))
                                 : nullptr;
}

}  // namespace

AccessibleCalendar::AccessibleCalendar(CalendarBox* box) : PieceOwner(box, QAccessible::Table) {}

CalendarBox* AccessibleCalendar::Box() const { return static_cast<CalendarBox*>(widget()); }

void AccessibleCalendar::Refresh(CalendarBox* box) {
  if (AccessibleCalendar* calendar = InterfaceOf(box)) {
    QAccessibleTableModelChangeEvent event(calendar, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
}

void AccessibleCalendar::AnnounceDay(CalendarBox* box, int cell) {
  if (AccessibleCalendar* calendar = InterfaceOf(box)) {
    QAccessibleEvent selection(calendar->Piece({cell}), QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    calendar->AnnounceFocus({cell});
  }
}

QString AccessibleCalendar::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return QStringLiteral("Calendar");
  return PieceOwner::text(t);
}

void* AccessibleCalendar::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return PieceOwner::interface_cast(type);
}

int AccessibleCalendar::PieceCount(const PiecePath& path) const {
  const auto& days = Box()->Days();
  if (path.isEmpty()) return int(days.size());
  // Indexes at or past the day count have no children, and neither do paths deeper than one level.
  if (path.size() == 1 && path[0] < int(days.size())) return int(days[size_t(path[0])].reading.items.size());
  return 0;
}

PieceInfo AccessibleCalendar::Info(const PiecePath& path) const {
  PieceInfo info;
  const auto& days = Box()->Days();
  // A day index past the list gives an empty PieceInfo; item pieces share their day's rectangle,
  // and value() gives an empty name for an index past the items.
  if (path[0] >= int(days.size())) return info;
  const CalendarBox::Day& day = days[size_t(path[0])];
  info.rect = day.rect;
  if (path.size() > 1) {
    info.role = QAccessible::StaticText;
    info.name = day.reading.items.value(path[1]);
    return info;
  }
  info.role = QAccessible::Cell;
  info.name = day.reading.name;
  QStringList notes;
  if (day.today) notes << QStringLiteral("today");
  if (day.selected) notes << QStringLiteral("selected day");
  // With both flags set the description reads "today, selected day"; with neither it is empty.
  info.description = notes.join(QStringLiteral(", "));
  const bool onKeys = path[0] == Box()->KeyDay();
  // A day with an empty name can be neither selected nor focused; selection follows the key day,
  // and focus also needs the box to hold the keys.
  info.state.selectable = !day.reading.name.isEmpty();
  info.state.focusable = info.state.selectable;
  info.state.selected = onKeys;
  info.state.focused = onKeys && Box()->hasFocus();
  return info;
}

QPoint AccessibleCalendar::CellPlace(const PiecePath& path) const {
  if (path.size() != 1) return {-1, -1};
  // Item paths get (-1,-1), so they are not table cells. The row goes in x and the column in y:
  // cell 16 is row 2, column 2.
  return {path[0] / kWeekDays, path[0] % kWeekDays};
}

QAccessibleInterface* AccessibleCalendar::cellAt(int row, int column) const {
  const int cell = row * kWeekDays + column;
  // Row 5, column 3 is cell 38, which gives null when the month holds 35 days.
  if (row < 0 || column < 0 || column >= kWeekDays || cell >= int(Box()->Days().size())) return nullptr;
  return const_cast<AccessibleCalendar*>(this)->Piece({cell});
}

int AccessibleCalendar::selectedCellCount() const { return Box()->KeyDay() >= 0 ? 1 : 0; }

QList<QAccessibleInterface*> AccessibleCalendar::selectedCells() const {
  if (Box()->KeyDay() < 0) return {};
  return {const_cast<AccessibleCalendar*>(this)->Piece({Box()->KeyDay()})};
}

// QLocale counts Monday as 1 and Sunday as 7, so column 0 becomes 7 and columns 1 to 6 name Monday
// to Saturday.
QString AccessibleCalendar::columnDescription(int column) const {
  // Sunday first, as the month is drawn.
  return QLocale(QLocale::English).dayName(column == 0 ? 7 : column);
}

int AccessibleCalendar::columnCount() const { return std::min(kWeekDays, int(Box()->Days().size())); }

// Rounds up: 35 days give 5 rows and 36 give 6.
int AccessibleCalendar::rowCount() const { return (int(Box()->Days().size()) + kWeekDays - 1) / kWeekDays; }

}  // namespace brindale::app::accessible
