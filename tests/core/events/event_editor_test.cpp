/*
 * Drives the event editor against a fresh test calendar database for each test or case. Each test
 * opens the editor with CreateNewEvent or OpenEventByID, copies its form, changes the copy and
 * hands it to Save. The SaveOutcome gives the ids written, any refusal with the box to focus, and
 * the box texts, while UserEvents reads the stored rows back. The tests cover defaults, refusals,
 * the double-quote rule, the colour encoding, series editing, deleting, and events that are gone
 * or of other types.
 */
#include <gtest/gtest.h>

#include "core/calendar/event_repeats.h"
#include "core/events/event_editor.h"
#include "core/events/event_form.h"
#include "core/storage/database.h"
#include "support/calendar_test_db.h"

namespace brindale::events {
namespace {

using calendar::EventKind;

using test::Stored;
using test::UserEvents;

// Stored times of the user events, ordered by time and then by EventID, so rows at one time keep
// their creation order.
QStringList Times(storage::Database& db) {
  QStringList times;
  for (const Stored& s : UserEvents(db, "\"Time\", EventID")) times << s.time;
  return times;
}

// A new series at 9 AM, saved through the editor; its EventIDs.
std::vector<int> SaveSeries(storage::Database& db, QDate day, const QString& keywords, const QString& repeat,
                            const QString& count) {
  // Builds the new event from the editor's own form, so the series gets the editor's defaults for
  // everything but the fields set here.
  EventEditor maker(db);
  maker.CreateNewEvent(day);
  EventForm form = maker.form();
  form.keywords = keywords;
  form.hour = "9";
  form.repeat = repeat;
  // The count is the number of repeats after the first, so a Daily series with count "2" saves
  // three rows.
  form.count = count;
  return maker.Save(form).ids;
}

TEST(EventEditor, NewEventStartsWithTheEditorsDefaults) {
  test::CalendarDb cal;
  EventEditor editor(cal.db());
  editor.CreateNewEvent(QDate(2026, 3, 15));
  EXPECT_FALSE(editor.Editing());
  EXPECT_FALSE(editor.InSeries());
  const EventForm& f = editor.form();
  // A new event's date label carries four digits of the year, while an opened one shows two, as a
  // later test checks.
  EXPECT_EQ(editor.DateLabel(), "03/15/2026");
  EXPECT_EQ(QStringList({f.hour, f.minute, f.ampm, f.repeat, f.count}),
            QStringList({"12", "00", "AM", "One Time", "0"}));
  EXPECT_EQ(f.kind, EventKind::Daily);
  EXPECT_FALSE(f.customText);
  EXPECT_FALSE(f.customHighlight);
  EXPECT_EQ(f.textColor, 0x000000);
  EXPECT_EQ(f.highlightColor, 0x00FFFF);
  // With "One Time" chosen the count box is disabled.
  EXPECT_FALSE(CountEnabled(f));

  EXPECT_EQ(HourTexts().size(), 12);
  // Quarter hours come first, then every minute from 01 to 59: 4 + 59 = 63 entries, with "15" in
  // both parts and "00" only once.
  const QStringList minutes = MinuteTexts();
  ASSERT_EQ(minutes.size(), 63);
  EXPECT_EQ(minutes.mid(0, 6), QStringList({"00", "15", "30", "45", "01", "02"}));
  EXPECT_EQ(minutes.count("15"), 2);
  EXPECT_EQ(minutes.last(), "59");
  EXPECT_EQ(RepeatTexts(), QStringList({"One Time", "Hourly", "Daily", "Weekly", "Monthly", "Yearly"}));
}

// What Save writes or refuses for a new event, one row per scenario.
TEST(EventEditor, SavingNewEvents) {
  // A double quote is stored as two apostrophes, so 128 quotes become 256 stored characters.
  const QString quote = QStringLiteral("\"");
  // The rows trace the repeat rules. A monthly series from 31 January steps to a shorter month's
  // last day (29 February in 2004) and back to the 31st in March. A count of 0, empty or negative
  // saves one row that still counts as a series, and "One Time" saves one unlinked row but still
  // needs a number in the count box. A count of 32768, or a yearly count past year 9999, is
  // refused. 12 AM stores 00:00 and 1 PM stores 13:05.
  const struct {
    const char* name;
    QDate date;
    const char* hour;
    const char* minute;
    const char* ampm;
    const char* repeat;
    QString count;
    QString keywords;
    QStringList times;  // stored, in time order; empty: refused
    bool series;
    QString message;  // of a refusal
    QString focus;
  } cases[] = {
      {"blank keywords",
       {2004, 3, 15},
       "10",
       "00",
       "AM",
       "Daily",
       "3",
       "   ",
       {},
       false,
       "You must enter some keywords for this event to proceed!",
       EditorField::Keywords},
      {"empty keywords",
       {2004, 3, 15},
       "10",
       "00",
       "AM",
       "One Time",
       "0",
       "",
       {},
       false,
       "You must enter some keywords for this event to proceed!",
       EditorField::Keywords},
      {"weekly from 31 January",
       {2005, 1, 31},
       "10",
       "00",
       "AM",
       "Weekly",
       "3",
       "Gym",
       {"2005-01-31 10:00:00", "2005-02-07 10:00:00", "2005-02-14 10:00:00", "2005-02-21 10:00:00"},
       true,
       {},
       EditorField::None},
      {"monthly from 31 January",
       {2004, 1, 31},
       "12",
       "30",
       "PM",
       "Monthly",
       "3",
       "Rent",
       {"2004-01-31 12:30:00", "2004-02-29 12:30:00", "2004-03-31 12:30:00", "2004-04-30 12:30:00"},
       true,
       {},
       EditorField::None},
      {"count 0 is a series of one",
       {2004, 3, 15},
       "12",
       "00",
       "AM",
       "Daily",
       "0",
       "Once",
       {"2004-03-15 00:00:00"},
       true,
       {},
       EditorField::None},
      {"empty count reads 0",
       {2004, 3, 15},
       "1",
       "05",
       "PM",
       "Hourly",
       "",
       "Once",
       {"2004-03-15 13:05:00"},
       true,
       {},
       EditorField::None},
      {"negative count",
       {2004, 3, 15},
       "9",
       "45",
       "AM",
       "Weekly",
       "-4",
       "Once",
       {"2004-03-15 09:45:00"},
       true,
       {},
       EditorField::None},
      {"one time ignores the count",
       {2004, 3, 15},
       "9",
       "00",
       "AM",
       "One Time",
       "5",
       "Once",
       {"2004-03-15 09:00:00"},
       false,
       {},
       EditorField::None},
      {"count not a number",
       {2004, 3, 15},
       "9",
       "00",
       "AM",
       "Daily",
       "lots",
       "Gym",
       {},
       false,
       "Please enter a valid number in the repeat box to continue...",
       EditorField::Count},
      {"not a number even for one time",
       {2004, 3, 15},
       "9",
       "00",
       "AM",
       "One Time",
       "2x",
       "Gym",
       {},
       false,
       "Please enter a valid number in the repeat box to continue...",
       EditorField::Count},
      {"count over the limit",
       {2004, 3, 15},
       "9",
       "00",
       "AM",
       "Hourly",
       "32768",
       "Gym",
       {},
       false,
       "Please enter a valid number in the repeat box to continue...",
       EditorField::Count},
      {"a series past year 9999",
       {2026, 3, 15},
       "9",
       "00",
       "AM",
       "Yearly",
       "8000",
       "Gym",
       {},
       false,
       "Please enter a valid number in the repeat box to continue...",
       EditorField::Count},
      {"keywords of 255 characters",
       {2004, 3, 15},
       "9",
       "00",
       "AM",
       "One Time",
       "0",
       QString(255, u'k'),
       {"2004-03-15 09:00:00"},
       false,
       {},
       EditorField::None},
      {"keywords of 256 characters",
       {2004, 3, 15},
       "9",
       "00",
       "AM",
       "One Time",
       "0",
       QString(256, u'k'),
       {},
       false,
       "The keywords may be at most 255 characters long (a double quote counts as two).",
       EditorField::Keywords},
      {"128 double quotes store 256 characters",
       {2004, 3, 15},
       "9",
       "00",
       "AM",
       "One Time",
       "0",
       quote.repeated(128),
       {},
       false,
       "The keywords may be at most 255 characters long (a double quote counts as two).",
       EditorField::Keywords},
  };
  // Each case gets its own database, so the stored rows are only its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::CalendarDb cal;
    EventEditor editor(cal.db());
    editor.CreateNewEvent(c.date);
    EventForm form = editor.form();
    form.hour = c.hour;
    form.minute = c.minute;
    form.ampm = c.ampm;
    form.repeat = c.repeat;
    form.count = c.count;
    form.keywords = c.keywords;
    const SaveOutcome out = editor.Save(form);
    // Save reports saved exactly when the case expects rows.
    EXPECT_EQ(out.saved(), !c.times.isEmpty());
    // A refused save stores nothing, so the refused cases expect an empty list of times.
    EXPECT_EQ(Times(cal.db()), c.times);
    EXPECT_EQ(out.focus, c.focus);
    if (c.times.isEmpty()) {
      ASSERT_TRUE(out.refusal);
      EXPECT_EQ(out.refusal->text, c.message);
      continue;
    }
    EXPECT_FALSE(out.refusal);
    // Save returns one id per stored row.
    EXPECT_EQ(int(out.ids.size()), c.times.size());
    // Rows of a series point at the first row's id through baseID, even in a series of one; a
    // one-time event stores 0.
    for (const Stored& row : UserEvents(cal.db())) EXPECT_EQ(row.baseID, c.series ? out.ids.front() : 0);
    if (c.count.isEmpty()) {
      // The outcome's count box shows "0" in place of the empty text, which was read as zero.
      EXPECT_EQ(out.Text(EditorField::Count), "0");
    }
  }
}

TEST(EventEditor, RefusalsTellWithTheirIconsAndTitles) {
  test::CalendarDb cal;
  EventEditor editor(cal.db());
  editor.CreateNewEvent(QDate(2004, 3, 15));
  EventForm form = editor.form();
  // Blank keywords are refused with an information icon before any other field is looked at, so
  // the details keep their double quotes in the outcome.
  form.keywords = " ";
  form.details = "say \"hi\"";
  SaveOutcome out = editor.Save(form);
  EXPECT_EQ(*out.refusal, (UserMessage{"You must enter some keywords for this event to proceed!",
                                       UserMessage::Icon::Information,
                                       "Please enter Keywords",
                                       UserMessage::Buttons::Ok,
                                       {}}));
  EXPECT_EQ(out.Text(EditorField::Details), "say \"hi\"");  // blank keywords stop before the quotes are replaced

  form.keywords = "Say \"cheese\"";
  form.repeat = "Daily";
  // With keywords present, an invalid count is refused with a warning icon, after the quotes have
  // already been replaced.
  form.count = "three";
  out = editor.Save(form);
  EXPECT_EQ(*out.refusal, (UserMessage{"Please enter a valid number in the repeat box to continue...",
                                       UserMessage::Icon::Warning,
                                       "Invalid Entry...",
                                       UserMessage::Buttons::Ok,
                                       {}}));
  // The boxes already show the quotes replaced, as they will be stored.
  EXPECT_EQ(out.Text(EditorField::Keywords), "Say ''cheese''");
  EXPECT_EQ(out.Text(EditorField::Details), "say ''hi''");
  // Neither refusal stores a row.
  EXPECT_TRUE(UserEvents(cal.db()).empty());
}

// Double quotes become two apostrophes in the keywords and details; the
// icon's path is a file name and stays exactly as it is.
TEST(EventEditor, QuotesInEveryTextField) {
  test::CalendarDb cal;
  // The icon path holds an apostrophe and double quotes, so the test shows that the path is stored
  // without the quote rule.
  const QString icon = cal.paths().Root() + "it's \"mine\".png";
  EventEditor editor(cal.db());
  editor.CreateNewEvent(QDate(2004, 3, 15));
  EventForm form = editor.form();
  form.kind = EventKind::Special;
  form.keywords = R"(Bob's "big" day)";
  // Single quotes stay and each double quote turns into two apostrophes, so the quoted "bring
  // 'cake'" is stored as ''bring 'cake'''.
  form.details = R"(He said "bring 'cake'")";
  form.icon = icon;
  ASSERT_TRUE(editor.Save(form).saved());
  const Stored row = UserEvents(cal.db()).at(0);
  EXPECT_EQ(row.description, "Bob's ''big'' day");
  EXPECT_EQ(row.details, "He said ''bring 'cake'''");
  EXPECT_EQ(row.icon.toString(), icon);

  EventEditor reopened(cal.db());
  ASSERT_TRUE(reopened.OpenEventByID(row.eventID).ok());
  // The reopened form shows the stored text with its apostrophes; the double quotes are not
  // restored.
  EXPECT_EQ(reopened.form().keywords, "Bob's ''big'' day");
  EXPECT_EQ(reopened.form().icon, icon);
  EXPECT_EQ(reopened.form().kind, EventKind::Special);
}

// A stored colour of 1 stands for the default, in both the text and highlight columns. An unticked
// box stores 1 whatever its colour, and a ticked one stores its colour, black (0) included. A
// custom colour of 1 therefore reopens as the default.
TEST(EventEditor, ColoursOneAndOneAreTheDefaults) {
  const struct {
    const char* name;
    bool customText;
    qint32 text;
    bool customHighlight;
    qint32 highlight;
    qint32 storedFore, storedBack;
  } cases[] = {
      {"skin default and transparent", false, 255, false, 65280, 1, 1},
      {"custom colours", true, 255, true, 65280, 255, 65280},
      {"custom black text", true, 0, false, 0, 0, 1},
      {"a custom colour of value 1 is the default", true, 1, true, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::CalendarDb cal;
    EventEditor editor(cal.db());
    editor.CreateNewEvent(QDate(2004, 3, 15));
    EventForm form = editor.form();
    form.keywords = "Paint";
    form.customText = c.customText;
    form.textColor = c.text;
    form.customHighlight = c.customHighlight;
    form.highlightColor = c.highlight;
    ASSERT_TRUE(editor.Save(form).saved());
    const Stored row = UserEvents(cal.db()).at(0);
    EXPECT_EQ(row.foreColor.toInt(), c.storedFore);
    EXPECT_EQ(row.backColor.toInt(), c.storedBack);
    // No icon was set, so the icon column stays NULL.
    EXPECT_TRUE(row.icon.isNull());

    EventEditor reopened(cal.db());
    ASSERT_TRUE(reopened.OpenEventByID(row.eventID).ok());
    // Reopening treats any stored colour other than 1 as custom.
    EXPECT_EQ(reopened.form().customText, c.storedFore != 1);
    EXPECT_EQ(reopened.form().customHighlight, c.storedBack != 1);
    // A default keeps the box's starting colour, so "Custom ->" picks a real one.
    EXPECT_EQ(reopened.form().textColor, c.storedFore != 1 ? c.storedFore : kInitialTextColor);
    EXPECT_EQ(reopened.form().highlightColor, c.storedBack != 1 ? c.storedBack : kInitialHighlightColor);
  }
}

TEST(EventEditor, EditingOneOccurrenceOrAllRepeats) {
  test::CalendarDb cal;
  const std::vector<int> ids = SaveSeries(cal.db(), QDate(2004, 3, 15), "Standup", "Daily", "2");
  // Count "2" gives three rows, on the 15th, 16th and 17th.
  ASSERT_EQ(ids.size(), 3u);

  EventEditor one(cal.db());
  ASSERT_TRUE(one.OpenEventByID(ids[1]).ok());
  EXPECT_TRUE(one.Editing());
  EXPECT_TRUE(one.InSeries());
  // An opened event shows a two-digit year in the date label.
  EXPECT_EQ(one.DateLabel(), "03/16/04");
  EXPECT_EQ(QStringList({one.form().hour, one.form().minute, one.form().ampm}), QStringList({"9", "00", "AM"}));
  EventForm form = one.form();
  form.keywords = "Standup (late)";
  form.hour = "11";
  form.minute = "15";
  // Saving one occurrence without allRepeats moves only that row; the 15th and 17th stay at 9:00.
  ASSERT_TRUE(one.Save(form).saved());
  EXPECT_EQ(Times(cal.db()), QStringList({"2004-03-15 09:00:00", "2004-03-16 11:15:00", "2004-03-17 09:00:00"}));

  EventEditor all(cal.db());
  ASSERT_TRUE(all.OpenEventByID(ids[2]).ok());
  form = all.form();
  form.allRepeats = true;
  // With allRepeats the time boxes are disabled, so the hour set below moves no row.
  EXPECT_FALSE(TimeEditable(form));
  form.keywords = "Sync";
  form.customText = true;
  form.textColor = 255;
  form.hour = "3";  // the time lists are disabled; nothing moves
  ASSERT_TRUE(all.Save(form).saved());
  const auto rows = UserEvents(cal.db());
  // The times are unchanged, including the 16th's own 11:15, while the keywords and colour go to
  // all three rows, which still point at the first id.
  EXPECT_EQ(Times(cal.db()), QStringList({"2004-03-15 09:00:00", "2004-03-16 11:15:00", "2004-03-17 09:00:00"}));
  for (const Stored& row : rows) {
    EXPECT_EQ(row.description, "Sync");
    EXPECT_EQ(row.foreColor.toInt(), 255);
    EXPECT_EQ(row.baseID, ids[0]);
  }
}

// The date label of an opened event shows two digits of the year; the
// event keeps its own year when saved.
TEST(EventEditor, AnEventOutsideTheTwoDigitYearsKeepsItsYear) {
  test::CalendarDb cal;
  // AddDaily stores a single daily event at the given hour, outside any series.
  const int id1925 = cal.AddDaily(test::At(1925, 12, 25, 18), "Old");
  const int id2045 = cal.AddDaily(test::At(2045, 1, 2, 6), "New");
  // Both years lie outside what a two-digit label can tell apart, yet the save must write each
  // event back in its own year.
  for (int id : {id1925, id2045}) {
    EventEditor editor(cal.db());
    ASSERT_TRUE(editor.OpenEventByID(id).ok());
    EventForm form = editor.form();
    form.keywords += " (edited)";
    ASSERT_TRUE(editor.Save(form).saved());
  }
  EXPECT_EQ(Times(cal.db()), QStringList({"1925-12-25 18:00:00", "2045-01-02 06:00:00"}));
}

TEST(EventEditor, DeletingOneOrTheSeriesWithItsQuestion) {
  test::CalendarDb cal;
  const std::vector<int> ids = SaveSeries(cal.db(), QDate(2004, 3, 1), "Class", "Weekly", "3");
  // A lone event next to a four-row weekly series (count "3").
  const int single = cal.AddDaily(test::At(2004, 3, 2, 8), "Single");

  // Both questions are critical yes/no questions whose default answer is No.
  const UserMessage one{"Are you sure you want to delete this event?", UserMessage::Icon::Critical, "Delete Event?",
                        UserMessage::Buttons::YesNo, UserMessage::Answer::No};
  const UserMessage series{"Are you sure you want to delete ALL REPEATED OCCURANCES of this event?",
                           UserMessage::Icon::Critical, "Delete Repeated Events?", UserMessage::Buttons::YesNo,
                           UserMessage::Answer::No};
  EventEditor lone(cal.db());
  ASSERT_TRUE(lone.OpenEventByID(single).ok());
  EXPECT_FALSE(lone.InSeries());
  EXPECT_EQ(lone.DeleteQuestion(true), one);  // no series: ticking means nothing

  EventEditor editor(cal.db());
  // The editor holds the second class of the series.
  ASSERT_TRUE(editor.OpenEventByID(ids[1]).ok());
  EXPECT_EQ(editor.DeleteQuestion(false), one);
  EXPECT_EQ(editor.DeleteQuestion(true), series);
  // Deleting just this occurrence leaves the other three classes and the lone event: four rows.
  ASSERT_TRUE(editor.Delete(false).ok());
  EXPECT_EQ(UserEvents(cal.db()).size(), 4u);
  // The same editor can open another event and delete again.
  ASSERT_TRUE(editor.OpenEventByID(ids[2]).ok());
  // Deleting with the series ticked removes the three remaining classes, leaving only the lone
  // event.
  ASSERT_TRUE(editor.Delete(true).ok());
  const auto left = UserEvents(cal.db());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].eventID, single);
}

// Two editors on one event: once one deletes it, the other's Save says so
// and brings nothing back.
TEST(EventEditor, SavingAnEventDeletedMeanwhileIsRefused) {
  test::CalendarDb cal;
  const int id = cal.AddDaily(test::At(2004, 3, 2, 8), "Shared");
  EventEditor first(cal.db()), second(cal.db());
  ASSERT_TRUE(first.OpenEventByID(id).ok());
  ASSERT_TRUE(second.OpenEventByID(id).ok());
  // The first editor deletes the event while the second still holds it open.
  ASSERT_TRUE(first.Delete(false).ok());
  EventForm form = second.form();
  form.keywords = "Still here?";
  // The second Save is refused as not found and does not write the event back.
  const SaveOutcome out = second.Save(form);
  EXPECT_FALSE(out.saved());
  ASSERT_TRUE(out.refusal);
  EXPECT_EQ(out.refusal->title, "Event Not Found");
  EXPECT_TRUE(UserEvents(cal.db()).empty());
}

TEST(EventEditor, OnlyDailyAndSpecialEventsOpen) {
  test::CalendarDb cal;
  // One of the holiday rows already in the test database, which the editor must not open.
  const int holiday = cal.db().Scalar("SELECT EventID FROM tblEvents WHERE type = 'holiday' LIMIT 1")->toInt();
  EventEditor editor(cal.db());
  editor.CreateNewEvent(QDate(2004, 3, 2));
  // A holiday and an unknown id both fail to open.
  EXPECT_FALSE(editor.OpenEventByID(holiday).ok());
  EXPECT_FALSE(editor.OpenEventByID(999999).ok());
  // After the failed opens the editor stays in the new-event state it had.
  EXPECT_FALSE(editor.Editing());
}

}  // namespace
}  // namespace brindale::events
