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

// 1 in ForeColor / BackColor: the skin's event text colour / no background.
inline constexpr qint32 kNoColor = 1;
inline constexpr int kIconSize = 16;

// A special event or birthday of a day (the day view adds its status and
// holiday items with negative numbers).
struct DayIcon {
  QString Text;      // tooltip
  QString IconFile;  // as stored: a name in the icons folder or a full path
  int EventID = 0;   // 0 for a birthday
};

// A daily event of a day.
struct DayLabel {
  QString Caption;  // "9:00 AM Staff meeting"
  qint32 BackColor = kNoColor;
  qint32 ForeColor = kNoColor;
  int EventID = 0;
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
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  QString Tooltip;
  QString Kind;
  QString Key;
  int BorderWidth = 0;  // 0 draws as 1

  bool Contains(QPoint p) const { return X < p.x() && p.x() < X + Width && Y < p.y() && p.y() < Y + Height; }
  int DrawnBorderWidth() const { return BorderWidth == 0 ? 1 : BorderWidth; }
};

// Index of the first region containing the point, or -1.
int FindRegion(const std::vector<Clickable>& regions, QPoint p);

enum class IconRole {
  Journal,      // status icons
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
  qint32 ForeColor = kNoColor;
  qint32 BackColor = kNoColor;
  bool overflow = false;
};

// One day of a view.
struct DayCell {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  QDate Date;  // EmptyCellDate() for a cell outside the month
  int JournalCount = 0;
  int AlarmCount = 0;
  int ReminderCount = 0;
  int NextIconX = 0;   // from Left
  int NextLabelY = 0;  // on the drawing
  int HolidayIconCount = 0;
  std::vector<DayIcon> SpecialItems;
  std::vector<DayLabel> Labels;
  // What the view draws on the cell, in drawing order.
  std::vector<PlacedIcon> icons;
  std::vector<PlacedLabel> labels;

  QRect Rect() const { return {Left, Top, Width, Height}; }
};

}  // namespace brindale::calendar
