#pragma once
// The records the month, week and day views are built from: a day cell with
// its items, the clickable regions, and what is placed on a cell (icons and
// text lines with their geometry). Plain values; the views draw them as
// they stand and hit-test the regions in list order.
#include <QDate>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace brindale::calendar {

// 1 in foreColor / backColor: the skin's event text colour / no background.
inline constexpr qint32 kNoColor = 1;
inline constexpr int kIconSize = 16;

// A special event or birthday of a day (the day view adds its status and
// holiday items with negative numbers).
struct DayIcon {
  QString text;      // tooltip
  QString iconFile;  // as stored: a name in the icons folder or a full path
  int eventID = 0;   // 0 for a birthday
};

// A daily event of a day.
struct DayLabel {
  QString caption;  // "9:00 AM Staff meeting"
  qint32 backColor = kNoColor;
  qint32 foreColor = kNoColor;
  int eventID = 0;
};

// Item numbers of the day view's status and holiday icons.
inline constexpr int kJournalItem = -10;
inline constexpr int kAlarmItem = -9;
inline constexpr int kReminderItem = -8;
inline constexpr int kHolidayItem = -5;

// Region kinds. A week row's kind is kWeekViewKindPrefix + the row's first
// date.
namespace region_kind {
inline const QString kJournal = QStringLiteral("journal");
inline const QString kAlarm = QStringLiteral("alarm");
inline const QString kReminder = QStringLiteral("reminder");
inline const QString kHoliday = QStringLiteral("holiday");
inline const QString kEvent = QStringLiteral("event");
inline const QString kDayView = QStringLiteral("DayView");
inline const QString kWeekViewPrefix = QStringLiteral("WeekView - ");
inline const QString kNewEvent = QStringLiteral("NewEvent");
inline const QString kOverloadIcons = QStringLiteral("OverloadIcons");
}  // namespace region_kind

// A place on the drawing that reacts to the mouse. A point is inside when it
// lies strictly within all four sides; where regions overlap the earlier
// one in the list wins.
struct Clickable {
  QRect rect;
  QString tooltip;
  QString kind;
  QString key;
  int borderWidth = 0;  // 0 draws as 1

  bool Contains(QPoint p) const {
    return rect.x() < p.x() && p.x() < rect.x() + rect.width() && rect.y() < p.y() && p.y() < rect.y() + rect.height();
  }
  int DrawnBorderWidth() const { return borderWidth == 0 ? 1 : borderWidth; }
};

// Index of the first region containing the point, or -1.
int FindRegion(const std::vector<Clickable>& regions, QPoint p);

enum class IconRole {
  Journal,  // status icons
  Alarm,
  Reminder,
  Holiday,
  SpecialItem,  // special event, birthday, or a day view status/holiday item
  MoreItems,    // the plus icon that stands for items without room
  NewEvent,     // the week view's "schedule event" spot
};

// An icon placed on the drawing. `file` is the full path to draw; a file
// that cannot be loaded draws nothing.
struct PlacedIcon {
  QRect rect;
  QString file;
  IconRole role = IconRole::SpecialItem;
};

// A text line placed on the drawing: the text as drawn (perhaps shortened),
// its rectangle (text width by text height, rounded), its colours with the
// kNoColor sentinel, and whether it is the "(n more...)" line.
struct PlacedLabel {
  QRect rect;
  QString text;
  qint32 foreColor = kNoColor;
  qint32 backColor = kNoColor;
  bool overflow = false;
};

// One day of a view.
struct DayCell {
  QRect rect;  // on the drawing
  QDate date;  // null for a cell outside the month: no real day is
  int journalCount = 0;
  int alarmCount = 0;
  int reminderCount = 0;
  int nextIconX = 0;   // from the left side
  int nextLabelY = 0;  // on the drawing
  int holidayIconCount = 0;
  // The day's items, in the order the view lists them.
  std::vector<DayIcon> specials;  // special events and birthdays
  std::vector<DayLabel> events;   // daily events
  // What the view draws on the cell, in drawing order.
  std::vector<PlacedIcon> drawnIcons;
  std::vector<PlacedLabel> drawnLabels;

  // One past the cell's last column and row (QRect's right() and bottom()
  // are the last ones).
  int RightEdge() const { return rect.x() + rect.width(); }
  int BottomEdge() const { return rect.y() + rect.height(); }
};

}  // namespace brindale::calendar
