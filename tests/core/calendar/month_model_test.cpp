/*
 * Tests building the month view model and the text helpers it uses. Build calls BuildMonthModel
 * over a test calendar with a fixed-width measure, so label widths can be worked out in advance.
 * The model holds numbered cells, each with its items and the icons and labels drawn in it, plus
 * one list of clickable regions in hit order that FindRegion searches. Other tests cover cell
 * dates, label fitting, birthdays, counts at a month's edges, the range of years shown, time zone
 * changes, and the range read of events.
 */
#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/day_model.h"
#include "core/calendar/month_model.h"
#include "core/calendar/view_years.h"
#include "core/calendar/week_model.h"
#include "support/calendar_test_db.h"
#include "support/scoped_time_zone.h"

namespace brindale::calendar {
namespace {

using skins::LayoutClass;
using test::At;
using test::CalendarDb;
using test::FixedWidthMeasure;

// On failure this reports the error through the test and returns an empty model, so the caller's
// checks fail instead of reading a bad result. With no today given, no cell is marked as today.
MonthModel Build(CalendarDb& cal, QDate month, LayoutClass layout = LayoutClass::k1024, QDate today = {}) {
  FixedWidthMeasure measure;
  auto model = BuildMonthModel(cal.db(), cal.paths(), {month, layout, today, {}}, measure);
  EXPECT_TRUE(model.ok()) << (model.ok() ? "" : model.error().message.toStdString());
  return model.ok() ? *model : MonthModel{};
}

// A week row's kind carries the week's key after a prefix. Each one is collapsed to "week" so that
// kinds compare as a short fixed list.
std::vector<QString> Kinds(const std::vector<Clickable>& regions) {
  std::vector<QString> kinds;
  for (const Clickable& r : regions) kinds.push_back(r.kind.startsWith(region_kind::kWeekViewPrefix) ? "week" : r.kind);
  return kinds;
}

TEST(MonthCells, DatesForMonthsStartingOnEveryWeekdayAndBothFebruaries) {
  const struct {
    // firstCell is the cell of the 1st: one plus its weekday counted from Sunday. lastCell is
    // firstCell plus the month's days minus one. For example, March 2004 starts on Monday in cell
    // 2 and ends in cell 32, while January 2005 starts on Saturday in cell 7 and ends in cell 37.
    int year, month, firstCell, lastCell;
  } cases[] = {
      {2004, 8, 1, 31},   // Sunday
      {2004, 3, 2, 32},   // Monday
      {2004, 6, 3, 32},   // Tuesday, 30 days
      {2004, 9, 4, 33},   // Wednesday
      {2004, 4, 5, 34},   // Thursday
      {2004, 10, 6, 36},  // Friday
      {2005, 1, 7, 37},   // Saturday, 31 days: the last cell is used
      {2007, 9, 7, 36},   // Saturday, 30 days
      {2004, 2, 1, 29},   // leap February from Sunday
      {2009, 2, 1, 28},   // common February from Sunday
      {2008, 2, 6, 34},   // leap February from Friday
      {1101, 1, 3, 33},   // once the empty cells' date: the 1st is a day like any
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
    // Any day of the month gives the same grid.
    const auto dates = AssignCellDates(QDate(c.year, c.month, 17));
    for (int n = 1; n <= kMonthCells; ++n) {
      // Cells before the 1st or after the last day hold an invalid QDate.
      const QDate expected = n < c.firstCell || n > c.lastCell ? QDate() : QDate(c.year, c.month, n - c.firstCell + 1);
      EXPECT_EQ(dates[n - 1], expected) << "cell " << n;
    }
  }
}

TEST(MonthCells, DayBoxesAndWeekRowsCoverOnlyTheMonthsDays) {
  CalendarDb cal;
  const struct {
    QDate month;
    int dayBoxes;
    std::vector<std::pair<QString, int>> weekRows;  // key, cells spanned
  } cases[] = {
      {QDate(2009, 2, 1), 28, {{"2/1/2009", 7}, {"2/8/2009", 7}, {"2/15/2009", 7}, {"2/22/2009", 7}}},
      {QDate(2007, 9, 1),
       30,
       {{"9/1/2007", 1}, {"9/2/2007", 7}, {"9/9/2007", 7}, {"9/16/2007", 7}, {"9/23/2007", 7}, {"9/30/2007", 1}}},
  };
  for (const auto& c : cases) {
    const MonthModel model = Build(cal, c.month);
    std::vector<Clickable> boxes, rows;
    for (const Clickable& r : model.regions) {
      // Day boxes and week rows are told apart by their border widths, 3 and 5.
      if (r.borderWidth == 3) boxes.push_back(r);
      if (r.borderWidth == 5) rows.push_back(r);
    }
    ASSERT_EQ(int(boxes.size()), c.dayBoxes);
    EXPECT_EQ(boxes.front().key, ShortDateText(c.month));
    EXPECT_EQ(boxes.front().tooltip, "Go to Day View!");
    ASSERT_EQ(rows.size(), c.weekRows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].key, c.weekRows[i].first);
      EXPECT_EQ(rows[i].kind, "WeekView - " + c.weekRows[i].first);
      // A week row's width is the cell width times the number of cells it spans.
      EXPECT_EQ(rows[i].rect.width(), model.cells[0].rect.width() * c.weekRows[i].second);
      EXPECT_EQ(rows[i].tooltip, "Go to Week View!");
    }
  }
}

// March 2004 in the 1024 class: the 15th is cell 16 (row 2, column 1) at
// 161, 205; the 17th is cell 18 at 437, 205. Cells are 138 by 92.
TEST(MonthModel, PlacesEveryKindOfItemAndListsRegionsInHitOrder) {
  CalendarDb cal;
  cal.ShowOnlyHolidays({"St. Patrick's Day"});
  cal.AddHoliday("Evacuation Day", "Date~03/17");
  cal.AddJournal(At(2004, 3, 15));
  cal.AddJournal(At(2004, 3, 15));
  cal.AddAlarm(At(2004, 3, 15, 9, 30));
  cal.AddReminder(At(2004, 3, 15, 23, 59));
  cal.AddContact("Ann", QDate(1990, 3, 15));
  const int meeting = cal.AddDaily(At(2004, 3, 15, 9), "Staff meeting", 255, 65535);
  const int dentist = cal.AddSpecial(At(2004, 3, 15, 14, 30), "Dentist");

  const MonthModel model = Build(cal, QDate(2004, 3, 9), LayoutClass::k1024, QDate(2004, 3, 15));
  EXPECT_EQ(model.caption, "March 2004 Month View -- Brindale\u2122 v 2.5");
  // Cells number from 1. March 2004 starts in cell 2, so Monday the 15th is cell 16, in row 2 and
  // column 1.
  EXPECT_EQ(model.todayCell, 16);
  const DayCell& c15 = model.Cell(16);
  EXPECT_EQ(c15.date, QDate(2004, 3, 15));
  EXPECT_EQ(c15.rect, QRect(161, 205, 138, 92));
  EXPECT_EQ(c15.journalCount, 2);
  EXPECT_EQ(c15.alarmCount, 1);
  EXPECT_EQ(c15.reminderCount, 1);

  // Status icons from the left along the bottom, 19 apart; special icons
  // along the top, 20 apart, the birthday first.
  ASSERT_EQ(c15.drawnIcons.size(), 5u);
  // The bottom icons sit at y 276, 71 below the cell top of 205, starting 6 in from the left at
  // 167 and then 186 and 205, for the journal, alarm and reminder.
  EXPECT_EQ(c15.drawnIcons[0].rect, QRect(167, 276, 16, 16));
  EXPECT_EQ(c15.drawnIcons[1].rect, QRect(186, 276, 16, 16));
  EXPECT_EQ(c15.drawnIcons[2].rect, QRect(205, 276, 16, 16));
  EXPECT_EQ(c15.drawnIcons[0].file, cal.paths().IconsFolder() + "journal.png");
  // The top icons sit at y 214, 9 below the cell top: the birthday at 194 and the dentist 20
  // further right at 214. The birthday counts 14 years, from 1990 to 2004.
  EXPECT_EQ(c15.drawnIcons[3].rect, QRect(194, 214, 16, 16));
  EXPECT_EQ(c15.drawnIcons[4].rect, QRect(214, 214, 16, 16));
  ASSERT_EQ(c15.specials.size(), 2u);
  EXPECT_EQ(c15.specials[0].text, "Ann's Birthday! (14 years)");
  EXPECT_EQ(c15.specials[1].text, "2:30 PM Dentist");
  // A missing icon file shows the no-icon picture.
  EXPECT_EQ(c15.drawnIcons[4].file, cal.paths().IconsFolder() + "no icon.png");

  ASSERT_EQ(c15.drawnLabels.size(), 1u);
  EXPECT_EQ(c15.drawnLabels[0].text, "9:00 AM Staff meeting");
  // The label starts at y 234, 29 below the top, which is the 1024 class's first line. Its width
  // is the 21 characters of "9:00 AM Staff meeting" at 6 each.
  EXPECT_EQ(c15.drawnLabels[0].rect, QRect(167, 234, 21 * 6, 12));
  EXPECT_EQ(c15.drawnLabels[0].foreColor, 255);
  EXPECT_EQ(c15.drawnLabels[0].backColor, 65535);

  // Holiday icons from the right edge leftwards, 20 apart, in row order.
  const DayCell& c17 = model.Cell(18);
  ASSERT_EQ(c17.drawnIcons.size(), 2u);
  // The first holiday icon starts at 554 and the next sits 20 to its left, in the holiday table's
  // order.
  EXPECT_EQ(c17.drawnIcons[0].rect, QRect(554, 276, 16, 16));
  EXPECT_EQ(c17.drawnIcons[1].rect, QRect(534, 276, 16, 16));

  // The regions come in hit order: the cell icons by kind, then the holidays, then the three event
  // items (the meeting label, the birthday and the dentist), then the 31 day boxes, then the 5
  // week rows covering cells 2 to 32. FindRegion takes the first region that holds the point, so
  // earlier regions win.
  std::vector<QString> expected = {"journal", "alarm", "reminder", "holiday", "holiday", "event", "event", "event"};
  expected.insert(expected.end(), 31, "DayView");
  expected.insert(expected.end(), 5, "week");
  EXPECT_EQ(Kinds(model.regions), expected);
  EXPECT_EQ(model.regions[0].tooltip, "You have 2 journal(s) for this day!");
  EXPECT_EQ(model.regions[1].tooltip, "You have 1 alarm(s) for this day!");
  EXPECT_EQ(model.regions[2].tooltip, "You have 1 email reminder(s) for this day!");
  EXPECT_EQ(model.regions[2].key, "3/15/2004");
  EXPECT_EQ(model.regions[3].tooltip, "St. Patrick's Day");
  EXPECT_EQ(model.regions[4].tooltip, "Evacuation Day");
  EXPECT_EQ(model.regions[5].key, QString::number(meeting));
  EXPECT_EQ(model.regions[5].tooltip, "");  // not shortened
  // The birthday has no event of its own, so its key is "0".
  EXPECT_EQ(model.regions[6].key, "0");
  EXPECT_EQ(model.regions[7].key, QString::number(dentist));

  // Icons and labels win over day boxes, day boxes over week rows; edges
  // are outside.
  EXPECT_EQ(FindRegion(model.regions, QPoint(170, 240)), 5);
  EXPECT_EQ(model.regions[FindRegion(model.regions, QPoint(170, 210))].kind, "DayView");
  // This point lies in the 15th's cell but outside its day box, so it falls through to the week
  // row of the week starting on the 14th.
  EXPECT_EQ(model.regions[FindRegion(model.regions, QPoint(250, 260))].kind, "WeekView - 3/14/2004");
  // On the journal icon's left edge: outside it.
  EXPECT_EQ(model.regions[FindRegion(model.regions, QPoint(167, 280))].kind, "WeekView - 3/14/2004");
  // The notes box takes the five cells right of column 0 in the sixth row, starting at 299, 481.
  EXPECT_EQ(model.notesBox, QRect(161 + 138, 21 + 5 * 92, 5 * 138, 92));
}

TEST(MonthModel, OverflowMarkersPerLayoutClass) {
  const struct {
    LayoutClass layout;
    int maxLabels, maxIcons, firstLineOffset, lineStep;
  } cases[] = {
      {LayoutClass::k800, 3, 4, 23, 11},
      {LayoutClass::k1024, 3, 5, 29, 13},
      {LayoutClass::k1280, 5, 6, 36, 13},
      {LayoutClass::k1600, 7, 8, 37, 13},
  };
  for (const auto& c : cases) {
    // The trace shows each case as its two limits, e.g. 305 for the 1024 class.
    SCOPED_TRACE(c.maxLabels * 100 + c.maxIcons);
    CalendarDb cal;
    cal.ShowOnlyHolidays({});
    // Two more labels than lines: the last line stands for three.
    for (int i = 0; i < c.maxLabels + 2; ++i) cal.AddDaily(At(2004, 3, 10, 8 + i), QString("e%1").arg(i));
    // One special more than there is room for: the last icon slot becomes the plus picture with
    // the MoreItems role.
    for (int i = 0; i < c.maxIcons + 1; ++i) cal.AddSpecial(At(2004, 3, 10, 8 + i), QString("s%1").arg(i));
    // Exactly as many as there is room for: no marker.
    for (int i = 0; i < c.maxLabels; ++i) cal.AddDaily(At(2004, 3, 11, 8 + i), QString("f%1").arg(i));
    for (int i = 0; i < c.maxIcons; ++i) cal.AddSpecial(At(2004, 3, 11, 8 + i), QString("t%1").arg(i));

    const MonthModel model = Build(cal, QDate(2004, 3, 1), c.layout);
    const DayCell& full = model.Cell(11);
    ASSERT_EQ(int(full.drawnLabels.size()), c.maxLabels);
    for (int k = 0; k < c.maxLabels; ++k)
      EXPECT_EQ(full.drawnLabels[k].rect.y(), full.rect.y() + c.firstLineOffset + k * c.lineStep);
    EXPECT_EQ(full.drawnLabels.back().text, "(3 more...)");
    EXPECT_TRUE(full.drawnLabels.back().overflow);
    EXPECT_EQ(full.drawnLabels[0].text, "8:00 AM e0");
    ASSERT_EQ(int(full.drawnIcons.size()), c.maxIcons);
    EXPECT_EQ(full.drawnIcons.back().role, IconRole::MoreItems);
    EXPECT_EQ(full.drawnIcons.back().file, cal.paths().IconsFolder() + "plus.png");

    const DayCell& exact = model.Cell(12);
    ASSERT_EQ(int(exact.drawnLabels.size()), c.maxLabels);
    EXPECT_FALSE(exact.drawnLabels.back().overflow);
    ASSERT_EQ(int(exact.drawnIcons.size()), c.maxIcons);
    EXPECT_EQ(exact.drawnIcons.back().role, IconRole::SpecialItem);

    // The overflow markers are borderless DayView regions. Only the 10th has them, one for the
    // labels and one for the icons, and the 11th, which fills its space exactly, has none.
    int markers = 0;
    for (const Clickable& r : model.regions) {
      if (r.kind != "DayView" || r.borderWidth != 0) continue;
      ++markers;
      EXPECT_EQ(r.key, "3/10/2004");
      EXPECT_TRUE(r.tooltip == "Go to Day View!" || r.tooltip == "More special events... Click to go to Day View!")
          << r.tooltip.toStdString();
    }
    EXPECT_EQ(markers, 2);
  }
}

TEST(MonthModel, OneLineInputDropsControlsAndTerminalLinesEscapeThem) {
  const struct {
    QString text;
    QString input;
    QString terminal;
  } cases[] = {
      {"a\tb\r\nc", "a b c", "a b c"},
      {QString("n") + QChar(0) + "ul\a\x1b[2J\x7f", "nul[2J", "n\\x00ul\\x07\\x1b[2J\\x7f"},
      {QString("abc") + QChar(0x202E) + "fed" + QChar(0x2066), QString("abc") + QChar(0x202E) + "fed" + QChar(0x2066),
       "abc\\u202efed\\u2066"},
      {"Zoë ✓", "Zoë ✓", "Zoë ✓"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OneLineInput(c.text), c.input) << c.text.toStdString();
    EXPECT_EQ(TerminalLine(c.text), c.terminal) << c.text.toStdString();
  }
}

// Line ends and tabs in the user's texts show as spaces, so a label is
// measured and fitted as the one line that is drawn.
TEST(MonthModel, LineEndsInTextsShowAsSpaces) {
  const struct {
    const char* text;
    // CR LF becomes one space, but LF CR becomes two. CR, tab, vertical tab, form feed, U+2028 and
    // U+0085 each become one space.
    const char* line;
  } cases[] = {{"a\r\nb", "a b"},    {"a\n\rb", "a  b"},           {"a\rb\tc", "a b c"},
               {"a\vb\fc", "a b c"}, {"a\u2028b\u0085c", "a b c"}, {"plain", "plain"}};
  for (const auto& c : cases) EXPECT_EQ(SingleLineText(QString::fromUtf8(c.text)), c.line) << c.text;

  CalendarDb cal;
  cal.AddDaily(At(2004, 3, 10, 9), "Tea\r\nat\t4");
  cal.AddDaily(At(2004, 3, 10, 10), "Quarterly\r\nplanning\r\nwith\r\nthe\r\nwhole\r\nregional team");
  cal.AddSpecial(At(2004, 3, 10, 14, 30), "Dentist\nbring card");
  cal.AddHoliday("Two\r\nlines", "Date~03/10");
  const MonthModel model = Build(cal, QDate(2004, 3, 1));
  const DayCell& tenth = model.Cell(11);
  ASSERT_EQ(tenth.events.size(), 2u);
  EXPECT_EQ(tenth.events[0].caption, "9:00 AM Tea at 4");
  ASSERT_EQ(tenth.drawnLabels.size(), 2u);
  EXPECT_EQ(tenth.drawnLabels[0].text, tenth.events[0].caption);
  // "9:00 AM Tea at 4" is 16 characters, and FixedWidthMeasure gives each character the same
  // width.
  EXPECT_EQ(tenth.drawnLabels[0].rect.width(), 16 * FixedWidthMeasure::kCharWidth);
  // The multi-line caption is joined first and then fitted, so it is cut after "Quarterly" rather
  // than at its first line end.
  EXPECT_EQ(tenth.drawnLabels[1].text, "10:00 AM Quarterly...");  // fitted as one line
  EXPECT_EQ(tenth.specials[0].text, "2:30 PM Dentist bring card");
  const auto holiday = std::find_if(model.regions.begin(), model.regions.end(), [](const Clickable& r) {
    return r.kind == region_kind::kHoliday && r.key == "3/10/2004";
  });
  ASSERT_NE(holiday, model.regions.end());
  EXPECT_EQ(holiday->tooltip, "Two lines");
}

TEST(MonthModel, LongCaptionsAreShortenedToTheCellWithTheFullTextAsTooltip) {
  const struct {
    LayoutClass layout;
    // With 6 per character, keptChars is the largest n whose (n + 3) * 6 stays below the cell
    // width minus 10. In the 1024 class, cells are 138 wide, so the limit is 128: 18 gives 126,
    // while 19 would give 132.
    int keptChars;  // (n + 3) * 6 below the cell width - 10
  } cases[] = {{LayoutClass::k800, 13}, {LayoutClass::k1024, 18}, {LayoutClass::k1280, 24}, {LayoutClass::k1600, 31}};
  for (const auto& c : cases) {
    CalendarDb cal;
    const QString text = "Quarterly planning with the whole regional team";
    const int id = cal.AddDaily(At(2004, 3, 10, 9), text);
    const MonthModel model = Build(cal, QDate(2004, 3, 1), c.layout);
    const QString caption = "9:00 AM " + text;
    ASSERT_EQ(model.Cell(11).drawnLabels.size(), 1u);
    EXPECT_EQ(model.Cell(11).drawnLabels[0].text, caption.left(c.keptChars) + "...");
    const auto region = std::find_if(model.regions.begin(), model.regions.end(),
                                     [&](const Clickable& r) { return r.key == QString::number(id); });
    ASSERT_NE(region, model.regions.end());
    EXPECT_EQ(region->tooltip, caption);
    EXPECT_EQ(region->rect.width(), (c.keptChars + 3) * 6);
  }
}

TEST(FitTextWithEllipsis, KeepsWhatFitsAndCutsWhatDoesNot) {
  FixedWidthMeasure measure;
  const TextFont font{"Verdana", 8, true};
  const struct {
    const char* text;
    double maxWidth;
    const char* expected;
  } cases[] = {
      {"abcdef", 36, "abcdef"},  // exactly as wide: fits
      {"abcdefg", 36, "ab..."},  // 30 < 36; "abc..." is 36, not below
      {"abcdefg", 37, "abc..."},
      {"abcdefg", 24, "abcdefg"},  // not even "a..." is below 24: unchanged
      {"", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitTextWithEllipsis(measure, font, c.text, c.maxWidth), c.expected) << c.text << " " << c.maxWidth;
}

// Widths that differ per character, as real fonts' do.
class ProportionalMeasure final : public TextMeasure {
 public:
  // Widths are 2.5 for "i" and ".", 9.25 for capitals and 6 for any other character.
  QSizeF TextSize(const TextFont&, const QString& text) const override {
    double width = 0;
    for (QChar c : text) width += c == u'i' || c == u'.' ? 2.5 : c.isUpper() ? 9.25 : 6;
    return {width, 12};
  }
};

// The definition: try every length from the longest down.
QString FitByTryingEveryLength(const TextMeasure& m, const TextFont& f, const QString& text, double maxWidth) {
  if (m.TextSize(f, text).width() <= maxWidth) return text;
  for (qsizetype n = text.size(); n >= 1; --n)
    if (m.TextSize(f, text.left(n) + "...").width() < maxWidth) return text.left(n) + "...";
  return text;
}

TEST(FitTextWithEllipsis, AgreesWithTryingEveryLength) {
  ProportionalMeasure measure;
  const TextFont font{"Verdana", 8, true};
  // Widths stepping by 0.75 from 0 up to 320 fall on both sides of each text's cut points.
  for (const QString text : {"9:00 AM Quarterly planning With the WHOLE team", "iiiiiiiiWWWW", "W", "Tax Day"})
    for (double width = 0; width < 320; width += 0.75)
      ASSERT_EQ(FitTextWithEllipsis(measure, font, text, width), FitByTryingEveryLength(measure, font, text, width))
          << text.toStdString() << " " << width;
}

TEST(MonthModel, BirthdaysShowFromTheBirthYearOnInTableOrder) {
  CalendarDb cal;
  // Zed is added before Amy and is listed first, so birthdays follow table order and not age.
  cal.AddContact("Zed", QDate(1980, 2, 10));
  cal.AddContact("Amy", QDate(1975, 2, 10));
  cal.AddContact("Kid", QDate(2009, 2, 10));  // born after the shown year
  cal.AddContact("Shy", QDate(1970, 2, 10), false);
  cal.AddContact("Leap", QDate(1996, 2, 29));
  cal.AddContact("None", QDate());
  cal.AddSpecial(At(2008, 2, 10, 8), "Early", "star.png");

  const MonthModel leap = Build(cal, QDate(2008, 2, 1));
  const DayCell* tenth = nullptr;
  const DayCell* last = nullptr;
  for (const DayCell& c : leap.cells) {
    if (c.date == QDate(2008, 2, 10)) tenth = &c;
    if (c.date == QDate(2008, 2, 29)) last = &c;
  }
  ASSERT_TRUE(tenth && last);
  // The two birthdays come first and are followed by the timed special. Kid, born in 2009, the
  // contact added with false, and the contact with no date add nothing in 2008.
  ASSERT_EQ(tenth->specials.size(), 3u);
  EXPECT_EQ(tenth->specials[0].text, "Zed's Birthday! (28 years)");
  EXPECT_EQ(tenth->specials[1].text, "Amy's Birthday! (33 years)");
  EXPECT_EQ(tenth->specials[0].eventID, 0);
  EXPECT_EQ(tenth->specials[0].iconFile, "birthday.png");
  EXPECT_EQ(tenth->specials[2].text, "8:00 AM Early");
  ASSERT_EQ(last->specials.size(), 1u);
  // A 29 February birthday from 1996 counts 12 years in 2008.
  EXPECT_EQ(last->specials[0].text, "Leap's Birthday! (12 years)");

  // Kid's birthday shows once the shown year reaches the birth year; a
  // 29 February birthday has no day in a common year.
  const MonthModel common = Build(cal, QDate(2009, 2, 1));
  int leapItems = 0, kidItems = 0;
  for (const DayCell& c : common.cells)
    for (const DayIcon& item : c.specials) {
      leapItems += item.text.startsWith("Leap");
      // In 2009, Kid's birthday appears with 0 years, and the leap-day birthday has no day to
      // appear on.
      kidItems += item.text == "Kid's Birthday! (0 years)";
    }
  EXPECT_EQ(leapItems, 0);
  EXPECT_EQ(kidItems, 1);
}

TEST(MonthModel, CountsBelongToTheirDayAtTheMonthsEdges) {
  CalendarDb cal;
  cal.AddJournal(At(2004, 3, 1));
  // Journals count only entries at midnight. Items on 29 February or 1 April fall outside March,
  // and the alarm at 23:59 on the 31st stays in cell 32.
  cal.AddJournal(At(2004, 3, 1, 10));  // not at midnight: not the day's entry
  cal.AddJournal(At(2004, 2, 29));
  cal.AddAlarm(At(2004, 3, 31, 23, 59));
  cal.AddAlarm(At(2004, 4, 1));
  cal.AddReminder(At(2004, 2, 29, 23, 59));
  cal.AddReminder(At(2004, 3, 1, 0, 0));
  const MonthModel model = Build(cal, QDate(2004, 3, 1));
  int journals = 0, alarms = 0, reminders = 0;
  for (const DayCell& c : model.cells) {
    journals += c.journalCount;
    alarms += c.alarmCount;
    reminders += c.reminderCount;
  }
  EXPECT_EQ(model.Cell(2).journalCount, 1);
  EXPECT_EQ(model.Cell(32).alarmCount, 1);
  EXPECT_EQ(model.Cell(2).reminderCount, 1);
  EXPECT_EQ(journals, 1);
  EXPECT_EQ(alarms, 1);
  EXPECT_EQ(reminders, 1);
}

// The views show 1753 to 9999: the edge months are whole, with their
// holidays on the right cells and nothing in the empty ones; past them
// every way into a view is refused.
TEST(ViewYears, EdgeMonthsAreWholeAndBeyondIsRefused) {
  CalendarDb cal;
  // Cell 1 is empty and carries no icons, while cell 2 holds the 1st and a holiday icon.
  const MonthModel first = Build(cal, QDate(1753, 1, 1));  // a Monday: cell 2
  EXPECT_TRUE(first.IsEmptyCell(1));
  EXPECT_TRUE(first.Cell(1).drawnIcons.empty());
  EXPECT_EQ(first.Cell(2).date, QDate(1753, 1, 1));
  ASSERT_FALSE(first.Cell(2).drawnIcons.empty());
  EXPECT_EQ(first.Cell(2).drawnIcons[0].role, IconRole::Holiday);
  const MonthModel last = Build(cal, QDate(9999, 12, 1));  // a Wednesday: cell 4
  EXPECT_EQ(last.Cell(34).date, QDate(9999, 12, 31));
  EXPECT_EQ(last.Cell(34).drawnIcons.back().role, IconRole::Holiday);
  EXPECT_TRUE(last.IsEmptyCell(35));

  FixedWidthMeasure measure;
  const QString message = "The calendar shows the years 1753 to 9999.";
  // The day 1101-01-01 is a valid date but lies outside the range; an invalid date is refused too.
  // The week and day models refuse the same dates.
  for (QDate outside : {QDate(1752, 12, 31), QDate(10000, 1, 1), QDate(1101, 1, 1), QDate()}) {
    SCOPED_TRACE(outside.toString(Qt::ISODate).toStdString());
    auto month = BuildMonthModel(cal.db(), cal.paths(), {outside, LayoutClass::k1024, {}, {}}, measure);
    ASSERT_FALSE(month.ok());
    EXPECT_EQ(month.error().code, kDateOutsideViewYears);
    EXPECT_EQ(month.error().message, message);
    EXPECT_FALSE(BuildWeekModel(cal.db(), cal.paths(), outside, measure).ok());
    EXPECT_FALSE(BuildDayModel(cal.db(), cal.paths(), outside, measure).ok());
  }
  // The first week reaches back into 1752 for its Sunday.
  auto week = BuildWeekModel(cal.db(), cal.paths(), QDate(1753, 1, 1), measure);
  ASSERT_TRUE(week.ok());
  // The week built for 1 January 1753 still starts on Sunday 31 December 1752.
  EXPECT_EQ(week->weekStart, QDate(1752, 12, 31));

  // Previous and next month stop at the edges.
  EXPECT_EQ(*ShiftMonth(QDate(2004, 1, 31), 1), QDate(2004, 2, 1));
  EXPECT_EQ(*ShiftMonth(QDate(2004, 1, 15), -1), QDate(2003, 12, 1));
  EXPECT_EQ(*ShiftMonth(QDate(1753, 2, 28), -1), QDate(1753, 1, 1));
  EXPECT_EQ(ShiftMonth(QDate(1753, 1, 1), -1).error().message, message);
  EXPECT_EQ(ShiftMonth(QDate(9999, 12, 31), 1).error().message, message);
}

// Items at times a zone skips or repeats land on their day with their
// clock time, and the counts of the days around the change are whole.
TEST(MonthCells, ItemsNearAChangeOfOffsetInEveryZone) {
  for (const char* zone : test::kZonesWithShifts) {
    SCOPED_TRACE(zone);
    test::ScopedTimeZone inZone(zone);
    CalendarDb cal;
    cal.AddJournal(At(2004, 4, 4));
    cal.AddAlarm(At(2004, 4, 4, 2, 30));
    cal.AddAlarm(At(2004, 4, 3, 23, 59));
    cal.AddDaily(At(2004, 4, 4, 2, 30), "Gap");
    cal.AddDaily(At(2004, 4, 5, 0, 0), "Next");
    cal.AddReminder(At(2004, 10, 31, 1, 30));
    cal.AddDaily(At(2004, 10, 31, 1, 30), "Twice");
    cal.AddSpecial(At(2004, 3, 28, 1, 30), "Clocks");

    // April 2004 starts in cell 5, so the 3rd, 4th and 5th are cells 7, 8 and 9.
    const MonthModel april = Build(cal, QDate(2004, 4, 1));  // the 1st is cell 5
    const DayCell& fourth = april.Cell(8);
    EXPECT_EQ(fourth.journalCount, 1);
    EXPECT_EQ(fourth.alarmCount, 1);
    ASSERT_EQ(fourth.events.size(), 1u);
    EXPECT_EQ(fourth.events[0].caption, "2:30 AM Gap");
    // The alarm at 23:59 on the 3rd stays on the 3rd and does not slip onto the 4th.
    EXPECT_EQ(april.Cell(7).alarmCount, 1);
    ASSERT_EQ(april.Cell(9).events.size(), 1u);
    EXPECT_EQ(april.Cell(9).events[0].caption, "12:00 AM Next");

    const MonthModel october = Build(cal, QDate(2004, 10, 1));  // the 31st is cell 36
    EXPECT_EQ(october.Cell(36).reminderCount, 1);
    ASSERT_EQ(october.Cell(36).events.size(), 1u);
    EXPECT_EQ(october.Cell(36).events[0].caption, "1:30 AM Twice");

    const MonthModel march = Build(cal, QDate(2004, 3, 1));  // the 28th is cell 29
    ASSERT_EQ(march.Cell(29).specials.size(), 1u);
    EXPECT_EQ(march.Cell(29).specials[0].text, "1:30 AM Clocks");
  }
}

// The range read must give what reading every row of the type and keeping
// the month's shown rows in time order gives.
TEST(EventReads, RangeReadMatchesReadingEveryRow) {
  CalendarDb cal;
  // The fixed seed makes the random rows the same on every run.
  QRandomGenerator random(20040315);
  const QStringList types = {"daily", "special"};
  for (int i = 0; i < 600; ++i) {
    // Few distinct minutes, so equal times are common.
    const QDateTime when = At(2003, 11, 1).addDays(random.bounded(150)).addSecs(900 * random.bounded(6));
    cal.AddEvent(types[random.bounded(2)], when, QString("e%1").arg(i), 1, 1, {}, random.bounded(5) != 0);
  }
  for (const QString& type : types) {
    auto all = cal.db().Query("SELECT EventID, \"Time\", showoncalendar FROM tblEvents WHERE type = ?", {type});
    ASSERT_TRUE(all.ok());
    for (QDate month(2003, 11, 1); month < QDate(2004, 4, 1); month = month.addMonths(1)) {
      std::vector<std::pair<QDateTime, int>> expected;
      for (all->MoveFirst(); !all->Eof(); all->MoveNext()) {
        const QDateTime when = storage::FromDbText(all->Field(1).toString());
        if (all->Field(2).toBool() && when.date().year() == month.year() && when.date().month() == month.month())
          expected.emplace_back(when, all->Field(0).toInt());
      }
      // Pairs sort by time and then by id, so rows with equal times must come back in id order.
      std::sort(expected.begin(), expected.end());
      // The range runs from the 1st to the last day of the month, both included.
      auto read = ReadShownEvents(cal.db(), type, month, month.addDays(month.daysInMonth() - 1));
      ASSERT_TRUE(read.ok());
      ASSERT_EQ(read->size(), expected.size());
      for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*read)[i].eventID, expected[i].second);
        EXPECT_EQ((*read)[i].Time(), expected[i].first);
      }
    }
  }
}

}  // namespace
}  // namespace brindale::calendar
