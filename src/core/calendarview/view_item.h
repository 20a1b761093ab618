#pragma once
// What a region of the week or the day view stands for. The week keys its
// regions like the month (a kind and a date or event number); the day puts
// the numbers of its status and holiday items in the key of "event"
// regions. Both become one ViewItem, so a click and a context command mean
// the same in either view.
#include <QDate>
#include <QString>
#include <QStringList>

#include "core/calendar/day_items.h"

namespace brindale::calendarview {

enum class ItemKind { None, Journal, Alarm, Reminder, Holiday, Birthday, Event, DayView, NewEvent, OverloadIcons };

struct ViewItem {
  ItemKind kind = ItemKind::None;
  QDate date;       // the day the item belongs to
  int eventID = 0;  // of an Event
  QString text;     // a holiday's name, a birthday's text

  bool operator==(const ViewItem&) const = default;
};

ViewItem WeekItemOf(const calendar::Clickable& region);
// `day` is the day shown: the day view's status items belong to it.
ViewItem DayItemOf(const calendar::Clickable& region, QDate day);
// An entry of the day's list of every special item.
ViewItem DayListItemOf(const calendar::DayIcon& item, QDate day);

// "|" and 14 "»", the week and day menus' separator.
QString ViewMenuSeparator();
// The context menu of a right click on the item (None: empty space, which
// offers the background picture), separator and "|Cancel" included.
QStringList ViewContextMenu(const ViewItem& item);

}  // namespace brindale::calendarview
