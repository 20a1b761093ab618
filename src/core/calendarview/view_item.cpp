/*
 * Turns the clickable regions of the week and day views into ViewItems and builds the context menu
 * for an item. A week region's key is a short date, or an event number for event regions. A day
 * region's key is a number, and the day comes from the caller. NumberedItem maps item numbers so
 * that the status and holiday numbers, 0 and real event IDs become different kinds.
 */
#include "core/calendarview/view_item.h"

#include "core/calendar/calendar_text.h"

namespace brindale::calendarview {
namespace {

namespace region = calendar::region_kind;

constexpr int kSeparatorLength = 14;
const QChar kSeparatorMark(0x00BB);  // »

// These region kinds carry only a date; any other kind gives None, which WeekItemOf turns into an
// empty item.
ItemKind DatedKind(const QString& kind) {
  if (kind == region::kJournal) return ItemKind::Journal;
  if (kind == region::kAlarm) return ItemKind::Alarm;
  if (kind == region::kReminder) return ItemKind::Reminder;
  if (kind == region::kDayView) return ItemKind::DayView;
  if (kind == region::kNewEvent) return ItemKind::NewEvent;
  if (kind == region::kOverloadIcons) return ItemKind::OverloadIcons;
  return ItemKind::None;
}

// An event number of a day item: the status and holiday numbers, a
// birthday's 0, or a real event.
ViewItem NumberedItem(int number, const QString& text, QDate day) {
  // The status and holiday numbers are checked before 0 and the default, so only a number matching
  // none of them becomes an Event carrying its ID; 0 is a birthday.
  switch (number) {
    case calendar::kJournalItem:
      return {ItemKind::Journal, day, 0, text};
    case calendar::kAlarmItem:
      return {ItemKind::Alarm, day, 0, text};
    case calendar::kReminderItem:
      return {ItemKind::Reminder, day, 0, text};
    case calendar::kHolidayItem:
      return {ItemKind::Holiday, day, 0, text};
    case 0:
      return {ItemKind::Birthday, day, 0, text};
    default:
      return {ItemKind::Event, day, number, text};
  }
}

QStringList ItemEntries(ItemKind kind) {
  switch (kind) {
    case ItemKind::Journal:
      return {"|Journal Manager"};
    case ItemKind::Alarm:
      return {"|Alarm Manager"};
    case ItemKind::Reminder:
      return {"|Reminder Manager"};
    case ItemKind::Holiday:
      return {"|Hide Holiday", "|Holiday Details"};
    case ItemKind::Birthday:
      return {"|Open Contact", "|Email Contact", "|Hide Birthday"};
    case ItemKind::Event:
      return {"|Edit Event", "|Delete Event", "|Delete All Repeats"};
    case ItemKind::DayView:
      return {"|Open Day View", "|Schedule Event", "|Journal Entry"};
    case ItemKind::NewEvent:
      return {"|Schedule Event"};
    case ItemKind::OverloadIcons:
      return {"|Toggle List"};
    case ItemKind::None:
      break;
  }
  // None, the menu for empty space, offers setting or removing the background picture.
  return {"|Set Picture...", "|Remove Picture..."};
}

}  // namespace

ViewItem WeekItemOf(const calendar::Clickable& region) {
  if (region.kind == region::kHoliday)
    return {ItemKind::Holiday, calendar::FromShortDateText(region.key), 0, region.tooltip};
  // A week event region carries no date, so the item's date stays null.
  if (region.kind == region::kEvent) return NumberedItem(region.key.toInt(), region.tooltip, {});
  const ItemKind kind = DatedKind(region.kind);
  if (kind == ItemKind::None) return {};
  return {kind, calendar::FromShortDateText(region.key), 0, region.tooltip};
}

ViewItem DayItemOf(const calendar::Clickable& region, QDate day) {
  // Only event and overload-icon regions act in the day view; every other region gives an empty
  // item.
  if (region.kind == region::kEvent) return NumberedItem(region.key.toInt(), region.tooltip, day);
  if (region.kind == region::kOverloadIcons) return {ItemKind::OverloadIcons, day, 0, region.tooltip};
  return {};
}

ViewItem DayListItemOf(const calendar::DayIcon& item, QDate day) { return NumberedItem(item.eventID, item.text, day); }

QString ViewMenuSeparator() { return u'|' + QString(kSeparatorLength, kSeparatorMark); }

QStringList ViewContextMenu(const ViewItem& item) {
  // The item's entries come first, then the separator, then Cancel; an Event, for example, gives
  // five entries in all.
  return ItemEntries(item.kind) << ViewMenuSeparator() << QStringLiteral("|Cancel");
}

}  // namespace brindale::calendarview
