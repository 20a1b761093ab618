/*
 * Turns the month, week and day models into JSON objects for scripts and into plain text for a
 * terminal. The JSON writers share CellJson, which copies one day cell's rectangle, counts, placed
 * icons and labels, special items and daily events, numbering cells from 1. Each model writer then
 * adds its own caption, label font, holidays and clickable regions around those cells. The text
 * writers go through DayLines, which turns one cell and its holiday names into indented lines
 * passed through TerminalLine, and list a day's details only when it has some.
 */
#include "model_output.h"

#include <QJsonArray>
#include <QLocale>
#include <QStringList>

#include "core/calendar/calendar_text.h"

namespace brindale::calendar {
namespace {

// An invalid date is written as JSON null; a valid one as an ISO yyyy-MM-dd string.
QJsonValue DateJson(QDate date) {
  if (!date.isValid()) return QJsonValue::Null;
  return date.toString(Qt::ISODate);
}

QJsonObject RectJson(const QRect& r) {
  return {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

// A role outside these cases falls through to an empty string.
QString RoleName(IconRole role) {
  switch (role) {
    case IconRole::Journal:
      return QStringLiteral("journal");
    case IconRole::Alarm:
      return QStringLiteral("alarm");
    case IconRole::Reminder:
      return QStringLiteral("reminder");
    case IconRole::Holiday:
      return QStringLiteral("holiday");
    case IconRole::SpecialItem:
      return QStringLiteral("item");
    case IconRole::MoreItems:
      return QStringLiteral("more");
    case IconRole::NewEvent:
      return QStringLiteral("newEvent");
  }
  return {};
}

QJsonObject FontJson(const TextFont& f) { return {{"family", f.family}, {"pointSize", f.pointSize}, {"bold", f.bold}}; }

// Each region is flat: its rectangle's four numbers sit beside kind, key, tooltip and border
// width, not under a nested rect object.
QJsonArray RegionsJson(const std::vector<Clickable>& regions) {
  QJsonArray out;
  for (const Clickable& r : regions)
    out.append(QJsonObject{{"x", r.rect.x()},
                           {"y", r.rect.y()},
                           {"width", r.rect.width()},
                           {"height", r.rect.height()},
                           {"kind", r.kind},
                           {"key", r.key},
                           {"tooltip", r.tooltip},
                           {"borderWidth", r.borderWidth}});
  return out;
}

// Used both for a cell's specials and for the day model's listed items.
QJsonArray ItemsJson(const std::vector<DayIcon>& items) {
  QJsonArray out;
  for (const DayIcon& i : items)
    out.append(QJsonObject{{"eventId", i.eventID}, {"text", i.text}, {"iconFile", i.iconFile}});
  return out;
}

// `index` is the cell's 1-based position, written as "index". The cell's own rectangle fields sit
// at the top level beside the arrays.
QJsonObject CellJson(const DayCell& cell, int index) {
  QJsonArray icons, labels, events;
  for (const PlacedIcon& i : cell.drawnIcons) {
    QJsonObject o = RectJson(i.rect);
    o["role"] = RoleName(i.role);
    o["file"] = i.file;
    icons.append(o);
  }
  for (const PlacedLabel& l : cell.drawnLabels) {
    QJsonObject o = RectJson(l.rect);
    o["text"] = l.text;
    o["foreColor"] = l.foreColor;
    o["backColor"] = l.backColor;
    o["overflow"] = l.overflow;
    labels.append(o);
  }
  for (const DayLabel& l : cell.events)
    events.append(QJsonObject{
        {"eventId", l.eventID}, {"caption", l.caption}, {"foreColor", l.foreColor}, {"backColor", l.backColor}});
  QJsonObject o = RectJson(cell.rect);
  o["index"] = index;
  o["date"] = DateJson(cell.date);
  o["journalCount"] = cell.journalCount;
  o["alarmCount"] = cell.alarmCount;
  o["reminderCount"] = cell.reminderCount;
  o["icons"] = icons;
  o["labels"] = labels;
  o["specialItems"] = ItemsJson(cell.specials);
  o["dailyEvents"] = events;
  return o;
}

QJsonArray HolidaysJson(const std::vector<HolidayItem>& holidays) {
  QJsonArray out;
  for (const HolidayItem& h : holidays)
    out.append(QJsonObject{{"date", DateJson(h.date)}, {"name", h.description}, {"icon", h.icon}});
  return out;
}

// Writes the pixel width of the layout class, not the class itself.
int LayoutWidthOf(skins::LayoutClass c) { return skins::LayoutFor(c).layoutWidth; }

// One day's items as indented lines; nothing for a day without any.
QStringList DayLines(const DayCell& cell, const QStringList& holidays) {
  // With journalCount 1 and alarmCount 2 the first line reads "  [1 journal entry, 2 alarm(s)]". A
  // count of 3 journals gives "3 journal entries".
  QStringList lines;
  QStringList counts;
  if (cell.journalCount > 0)
    counts << QStringLiteral("%1 journal entr%2").arg(cell.journalCount).arg(cell.journalCount == 1 ? "y" : "ies");
  if (cell.alarmCount > 0) counts << QStringLiteral("%1 alarm(s)").arg(cell.alarmCount);
  if (cell.reminderCount > 0) counts << QStringLiteral("%1 email reminder(s)").arg(cell.reminderCount);
  if (!counts.isEmpty()) lines << QStringLiteral("  [") + counts.join(QStringLiteral(", ")) + u']';
  for (const QString& h : holidays) lines << QStringLiteral("  holiday: ") + h;
  // Specials with a negative event id are left out of the text.
  for (const DayIcon& i : cell.specials)
    if (i.eventID >= 0) lines << QStringLiteral("  * ") + i.text;
  for (const DayLabel& l : cell.events) lines << QStringLiteral("  - ") + l.caption;
  // The user's texts never start a line of their own.
  for (QString& line : lines) line = TerminalLine(line);
  return lines;
}

// Keeps every holiday whose date equals the day exactly, duplicates included, in list order.
QStringList HolidayNamesOn(const std::vector<HolidayItem>& holidays, QDate day) {
  QStringList names;
  for (const HolidayItem& h : holidays)
    if (h.date == day) names << h.description;
  return names;
}

// The C locale keeps the month abbreviation the same on every system, e.g. "Mar 5" after the
// weekday.
QString DayHeading(QDate day) {
  return ShortWeekdayText(day) + u' ' + QLocale::c().toString(day, QStringLiteral("MMM d"));
}

}  // namespace

QJsonObject MonthModelJson(const MonthModel& model) {
  QJsonArray cells;
  // model.Cell takes n from 1 to kMonthCells, the same 1-based number written as each cell's
  // index.
  for (int n = 1; n <= kMonthCells; ++n) cells.append(CellJson(model.Cell(n), n));
  // todayCell and selectedCell use 0 for none, which is written as null.
  return {{"month", model.monthDate.toString(QStringLiteral("yyyy-MM"))},
          {"layout", LayoutWidthOf(model.layoutClass)},
          {"caption", model.caption},
          {"labelFont", FontJson(model.labelFont)},
          {"todayCell", model.todayCell == 0 ? QJsonValue::Null : QJsonValue(model.todayCell)},
          {"selectedCell", model.selectedCell == 0 ? QJsonValue::Null : QJsonValue(model.selectedCell)},
          {"notesBox", RectJson(model.notesBox)},
          {"holidays", HolidaysJson(model.holidays)},
          {"cells", cells},
          {"regions", RegionsJson(model.regions)}};
}

QJsonObject WeekModelJson(const WeekModel& model) {
  QJsonArray cells;
  // headings and cells are read at n - 1, so both must hold kWeekDays entries.
  for (int n = 1; n <= kWeekDays; ++n) {
    QJsonObject cell = CellJson(model.cells[n - 1], n);
    cell["heading"] = model.headings[n - 1];
    cells.append(cell);
  }
  return {
      {"weekStart", DateJson(model.weekStart)},   {"caption", model.caption}, {"labelFont", FontJson(model.labelFont)},
      {"holidays", HolidaysJson(model.holidays)}, {"cells", cells},           {"regions", RegionsJson(model.regions)}};
}

// The single cell goes into a one-element array with index 1, so "cells" has the same shape as in
// the month and week output.
QJsonObject DayModelJson(const DayModel& model) {
  return {{"day", DateJson(model.day)},
          {"caption", model.caption},
          {"title", model.title},
          {"labelFont", FontJson(model.labelFont)},
          {"cells", QJsonArray{CellJson(model.cell, 1)}},
          {"listedItems", ItemsJson(model.listedItems)},
          {"eventListShown", model.eventListShown},
          {"regions", RegionsJson(model.regions)}};
}

QString MonthModelText(const MonthModel& model) {
  QStringList out;
  const QString title = MonthYearText(model.monthDate);
  out << QString((28 - title.size()) / 2, u' ') + title;
  out << QStringLiteral(" Su  Mo  Tu  We  Th  Fr  Sa");
  QStringList days;
  // Six rows of seven cells, with the last row's end clamped to kMonthCells. A row whose cells are
  // all empty prints no line.
  for (int row = 0; row < 6; ++row) {
    QString line;
    bool any = false;
    for (int n = row * 7 + 1; n <= std::min(row * 7 + 7, kMonthCells); ++n) {
      const DayCell& cell = model.Cell(n);
      if (model.IsEmptyCell(n)) {
        line += QStringLiteral("    ");
        continue;
      }
      any = true;
      const QStringList lines = DayLines(cell, HolidayNamesOn(model.holidays, cell.date));
      // Each day takes four columns: the day number right-aligned in three, then '*' if DayLines
      // found anything, else a space. Day 5 with an alarm prints "  5*". Empty cells add four
      // spaces so later days stay under their weekday.
      line += QStringLiteral("%1%2").arg(cell.date.day(), 3).arg(QChar(lines.isEmpty() ? u' ' : u'*'));
      if (!lines.isEmpty()) days << DayHeading(cell.date) << lines;
    }
    while (line.endsWith(u' ')) line.chop(1);
    if (any) out << line;
  }
  // A blank line separates the grid from the day details, and appears only when some day has
  // details.
  if (!days.isEmpty()) out << QString() << days;
  return out.join(u'\n') + u'\n';
}

QString WeekModelText(const WeekModel& model) {
  // Every day of the week gets a heading; a day with no lines shows "  (nothing)".
  QStringList out{QStringLiteral("Week of ") + ShortDateText(model.weekStart)};
  for (const DayCell& cell : model.cells) {
    out << QString() << DayHeading(cell.date);
    const QStringList lines = DayLines(cell, HolidayNamesOn(model.holidays, cell.date));
    out << (lines.isEmpty() ? QStringList{QStringLiteral("  (nothing)")} : lines);
  }
  return out.join(u'\n') + u'\n';
}

QString DayModelText(const DayModel& model) {
  QStringList holidays;
  // The day text takes its holiday names from listed items marked kHolidayItem.
  for (const DayIcon& i : model.listedItems)
    if (i.eventID == kHolidayItem) holidays << i.text;
  QStringList out{model.title};
  const QStringList lines = DayLines(model.cell, holidays);
  out << (lines.isEmpty() ? QStringList{QStringLiteral("  (nothing)")} : lines);
  return out.join(u'\n') + u'\n';
}

}  // namespace brindale::calendar
