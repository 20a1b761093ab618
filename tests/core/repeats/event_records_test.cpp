/*
 * Tests calendar events and their repeats. OccurrenceTimes expands a first time into clock times,
 * and ParseRepeatCount and the other form helpers turn text into values. SaveNewEvent writes one
 * row per occurrence. The rows are read back in save order through UserEvents, then changed with
 * OpenEventByID, SaveEventChanges, DeleteEvent, DeleteAllRepeats and DeleteSeries. Rows of one
 * series share a baseID equal to the eventID of their first row, while a one-time event gets
 * baseID 0, and the edit and delete tests rely on that link.
 */
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/calendar/event_records.h"
#include "core/calendar/event_repeats.h"
#include "support/calendar_test_db.h"
#include "support/scoped_time_zone.h"

namespace brindale::calendar {
namespace {

using test::At;

using StoredRow = test::Stored;
using test::UserEvents;

// Builds input of event kind Daily, which is stored as type "daily" whatever RepeatKind it is
// saved with; details, colours and icon keep their defaults, so rows saved from it show those
// defaults.
EventInput Daily(const QString& keywords, const QDateTime& when) {
  EventInput in;
  in.kind = EventKind::Daily;
  in.keywords = keywords;
  in.when = when;
  return in;
}

// Every later time is counted from the first, not from the one before: monthly from the 31st gives
// the 29th of February and then the 31st of March, where stepping from the 29th would give the
// 29th; yearly from 29 February falls to the 28th in common years and returns to the 29th in the
// next leap year.
TEST(Repeats, OccurrencesAreStepsFromTheFirst) {
  const struct {
    const char* name;
    QDateTime first;
    RepeatKind kind;
    int count;
    // Holds count + 1 times for a positive count and only the first time for zero, negative or
    // one-time cases.
    std::vector<QDateTime> expected;
  } cases[] = {
      {"monthly from 31 January",
       At(2004, 1, 31, 10),
       RepeatKind::Monthly,
       3,
       {At(2004, 1, 31, 10), At(2004, 2, 29, 10), At(2004, 3, 31, 10), At(2004, 4, 30, 10)}},
      {"monthly in a common year",
       At(2005, 1, 31, 10),
       RepeatKind::Monthly,
       1,
       {At(2005, 1, 31, 10), At(2005, 2, 28, 10)}},
      {"yearly from 29 February",
       At(2004, 2, 29, 8),
       RepeatKind::Yearly,
       4,
       {At(2004, 2, 29, 8), At(2005, 2, 28, 8), At(2006, 2, 28, 8), At(2007, 2, 28, 8), At(2008, 2, 29, 8)}},
      {"weekly on a Monday",
       At(2004, 3, 15, 10),
       RepeatKind::Weekly,
       3,
       {At(2004, 3, 15, 10), At(2004, 3, 22, 10), At(2004, 3, 29, 10), At(2004, 4, 5, 10)}},
      {"daily across the month's end",
       At(2004, 2, 28, 23, 45),
       RepeatKind::Daily,
       2,
       {At(2004, 2, 28, 23, 45), At(2004, 2, 29, 23, 45), At(2004, 3, 1, 23, 45)}},
      {"hourly across midnight",
       At(2004, 12, 31, 22, 30),
       RepeatKind::Hourly,
       2,
       {At(2004, 12, 31, 22, 30), At(2004, 12, 31, 23, 30), At(2005, 1, 1, 0, 30)}},
      {"one time ignores the count", At(2004, 3, 15, 10), RepeatKind::OneTime, 5, {At(2004, 3, 15, 10)}},
      {"count 0", At(2004, 3, 15, 10), RepeatKind::Daily, 0, {At(2004, 3, 15, 10)}},
      {"negative count", At(2004, 3, 15, 10), RepeatKind::Weekly, -3, {At(2004, 3, 15, 10)}},
      // Clock times stay through changes of offset (2004: New York and
      // London change on 4 April / 28 March and 31 October, Lord Howe by
      // half an hour on 28 March and 31 October).
      {"daily into New York's spring gap",
       At(2004, 4, 3, 2, 30),
       RepeatKind::Daily,
       2,
       {At(2004, 4, 3, 2, 30), At(2004, 4, 4, 2, 30), At(2004, 4, 5, 2, 30)}},
      {"hourly through New York's spring gap",
       At(2004, 4, 4, 0, 30),
       RepeatKind::Hourly,
       3,
       {At(2004, 4, 4, 0, 30), At(2004, 4, 4, 1, 30), At(2004, 4, 4, 2, 30), At(2004, 4, 4, 3, 30)}},
      {"hourly through the autumn overlap",
       At(2004, 10, 31, 0, 30),
       RepeatKind::Hourly,
       2,
       {At(2004, 10, 31, 0, 30), At(2004, 10, 31, 1, 30), At(2004, 10, 31, 2, 30)}},
      {"weekly into London's gap",
       At(2004, 3, 21, 1, 15),
       RepeatKind::Weekly,
       1,
       {At(2004, 3, 21, 1, 15), At(2004, 3, 28, 1, 15)}},
      {"monthly into Lord Howe's half-hour gap",
       At(2004, 8, 31, 2, 15),
       RepeatKind::Monthly,
       2,
       {At(2004, 8, 31, 2, 15), At(2004, 9, 30, 2, 15), At(2004, 10, 31, 2, 15)}},
  };
  // Every case runs under every zone in kZonesWithShifts against the same expected list, so the
  // result must not depend on the zone.
  for (const char* zone : test::kZonesWithShifts) {
    test::ScopedTimeZone inZone(zone);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(zone) + ": " + c.name);
      // Hourly through New York's gap still lists 02:30, a clock time that zone skips, so the list
      // holds wall-clock values rather than instants one real hour apart.
      EXPECT_EQ(OccurrenceTimes(c.first, c.kind, c.count), c.expected);
      // A start in the local zone (a skipped time is an invalid QDateTime)
      // counts by its clock.
      EXPECT_EQ(OccurrenceTimes(QDateTime(c.first.date(), c.first.time()), c.kind, c.count), c.expected);
    }
  }
}

// Blank text reads as 0, halves go to the even neighbour (2.5 to 2, 3.5 to 4, -0.5 to 0) and
// exponent form such as 1e2 is read, while 1e9 is refused although 32767 passes; every refusal has
// the same title and message.
TEST(Repeats, CountBoxReadsWholeNumbersRoundingHalvesToEven) {
  const struct {
    const char* text;
    int expected;  // -999: refused
  } cases[] = {{"", 0},     {"  ", 0},  {"3", 3},     {" 7 ", 7},    {"2.5", 2},   {"3.5", 4},    {"2.4", 2},
               {"-0.5", 0}, {"-2", -2}, {"1e2", 100}, {"abc", -999}, {"3x", -999}, {"1e9", -999}, {"32767", 32767}};
  for (const auto& c : cases) {
    const Result<int> count = ParseRepeatCount(c.text);
    if (c.expected == -999) {
      ASSERT_FALSE(count.ok()) << c.text;
      EXPECT_EQ(count.error().message, "Please enter a valid number in the repeat box to continue...");
      EXPECT_EQ(count.error().title, "Invalid Entry...");
    } else {
      ASSERT_TRUE(count.ok()) << c.text;
      EXPECT_EQ(*count, c.expected) << c.text;
    }
  }
  // RepeatKindFromText needs the exact spelling, so lower-case text gives no kind.
  EXPECT_EQ(RepeatKindFromText("Weekly"), RepeatKind::Weekly);
  EXPECT_EQ(RepeatKindFromText("weekly"), std::nullopt);
  // ComposeEventTime takes a 12-hour clock and a PM flag: 12 without PM is midnight (00:05 here),
  // 12 with PM stays noon, and 9:30 with PM becomes 21:30.
  EXPECT_EQ(ComposeEventTime(QDate(2004, 3, 15), 12, 5, false), At(2004, 3, 15, 0, 5));
  EXPECT_EQ(ComposeEventTime(QDate(2004, 3, 15), 12, 0, true), At(2004, 3, 15, 12));
  EXPECT_EQ(ComposeEventTime(QDate(2004, 3, 15), 9, 30, true), At(2004, 3, 15, 21, 30));
}

// Count 0, a negative count and empty text each still give one row that belongs to a series, with
// baseID set to its own eventID; only RepeatKind::OneTime leaves baseID at 0, even with a count
// given.
TEST(EventRecords, NewEventsAndTheirSeries) {
  const struct {
    const char* name;
    RepeatKind kind;
    const char* count;
    int rows;
    bool series;
  } cases[] = {
      {"weekly, 3 more", RepeatKind::Weekly, "3", 4, true},
      {"daily, count 0: a series of one", RepeatKind::Daily, "0", 1, true},
      {"one time with a count", RepeatKind::OneTime, "5", 1, false},
      {"negative count", RepeatKind::Monthly, "-2", 1, true},
      {"empty count", RepeatKind::Yearly, "", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::CalendarDb cal;
    auto ids = SaveNewEvent(cal.db(), Daily("Staff meeting", At(2004, 3, 15, 10)), c.kind, c.count);
    ASSERT_TRUE(ids.ok());
    const auto rows = UserEvents(cal.db());
    ASSERT_EQ(int(rows.size()), c.rows);
    // SaveNewEvent returns one new eventID for each row it wrote.
    ASSERT_EQ(int(ids->size()), c.rows);
    for (const StoredRow& r : rows) {
      EXPECT_EQ(r.baseID, c.series ? rows[0].eventID : 0);
      EXPECT_EQ(r.type, "daily");
      // Empty details are stored as a single space.
      EXPECT_EQ(r.details, " ");
    }
    EXPECT_EQ(rows[0].time, "2004-03-15 10:00:00");
  }
}

// Double quotes in keywords and details are stored as two single quotes, and OpenEventByID hands
// back that stored text without turning it back.
TEST(EventRecords, SavedTextsAndKinds) {
  test::CalendarDb cal;
  EventInput special;
  special.kind = EventKind::Special;
  special.keywords = R"(Say "cheese")";
  special.details = R"(a "quoted" note)";
  special.when = At(2004, 3, 15, 14, 30);
  special.icon = "/home/ann/pics/camera.png";
  ASSERT_TRUE(SaveNewEvent(cal.db(), special, RepeatKind::OneTime, "0").ok());
  EventInput daily = Daily("Plain", At(2004, 3, 16, 9));
  daily.foreColor = 255;
  ASSERT_TRUE(SaveNewEvent(cal.db(), daily, RepeatKind::OneTime, "0").ok());

  const auto rows = UserEvents(cal.db());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].type, "special");
  EXPECT_EQ(rows[0].description, "Say ''cheese''");
  EXPECT_EQ(rows[0].details, "a ''quoted'' note");
  EXPECT_EQ(rows[0].icon.toString(), "/home/ann/pics/camera.png");
  EXPECT_EQ(rows[1].foreColor.toInt(), 255);
  // An unset colour is stored as 1 and an unset icon as NULL.
  EXPECT_EQ(rows[1].backColor.toInt(), 1);
  EXPECT_TRUE(rows[1].icon.isNull());

  auto opened = OpenEventByID(cal.db(), rows[0].eventID);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened->when, At(2004, 3, 15, 14, 30));
  EXPECT_EQ(opened->description, "Say ''cheese''");
  // An eventID with no row gives an error, not an empty event.
  EXPECT_FALSE(OpenEventByID(cal.db(), 99999).ok());
}

// The rows of a series keep the clock time the user gave, in any zone: no
// occurrence is lost in a spring gap or moved by an autumn overlap.
TEST(EventRecords, SeriesKeepTheirClockTimeInEveryZone) {
  // Per zone: a daily series of two rows into New York's gap, an hourly series of four rows
  // through it, and a one-time event in the autumn overlap.
  for (const char* zone : test::kZonesWithShifts) {
    SCOPED_TRACE(zone);
    test::ScopedTimeZone inZone(zone);
    test::CalendarDb cal;
    ASSERT_TRUE(SaveNewEvent(cal.db(), Daily("Feed cat", At(2004, 4, 3, 2, 30)), RepeatKind::Daily, "1").ok());
    ASSERT_TRUE(SaveNewEvent(cal.db(), Daily("Log", At(2004, 4, 4, 0, 30)), RepeatKind::Hourly, "3").ok());
    ASSERT_TRUE(SaveNewEvent(cal.db(), Daily("Back", At(2004, 10, 31, 1, 30)), RepeatKind::OneTime, "").ok());
    QStringList stored;
    for (const StoredRow& r : UserEvents(cal.db())) stored << r.time;
    // The list follows save order, not time order: the daily series' 02:30 on the gap day comes
    // before the hourly 00:30.
    EXPECT_EQ(stored,
              QStringList({"2004-04-03 02:30:00", "2004-04-04 02:30:00", "2004-04-04 00:30:00", "2004-04-04 01:30:00",
                           "2004-04-04 02:30:00", "2004-04-04 03:30:00", "2004-10-31 01:30:00"}));
    const auto rows = UserEvents(cal.db());
    // rows[1] is the gap-day row of the daily series; opening it and turning it back into text
    // must give the same clock time.
    auto opened = OpenEventByID(cal.db(), rows[1].eventID);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened->when, At(2004, 4, 4, 2, 30));
    EXPECT_EQ(storage::ToDbText(opened->when), "2004-04-04 02:30:00");
  }
}

// Whitespace-only keywords count as blank; the blank case is checked by title and message, the bad
// count by its error code.
TEST(EventRecords, RefusalsWriteNothing) {
  test::CalendarDb cal;
  auto blank = SaveNewEvent(cal.db(), Daily("   ", At(2004, 3, 15, 10)), RepeatKind::Daily, "3");
  ASSERT_FALSE(blank.ok());
  EXPECT_EQ(blank.error().message, "You must enter some keywords for this event to proceed!");
  EXPECT_EQ(blank.error().title, "Please enter Keywords");
  auto badCount = SaveNewEvent(cal.db(), Daily("Gym", At(2004, 3, 15, 10)), RepeatKind::Daily, "often");
  ASSERT_FALSE(badCount.ok());
  EXPECT_EQ(badCount.error().code, kEventBadRepeatCount);
  // Neither refusal leaves a row behind.
  EXPECT_TRUE(UserEvents(cal.db()).empty());
}

// Another program holds the write lock while the save starts and lets go
// straight after: the save fails, and none of its rows may be written
// outside a transaction meanwhile.
TEST(EventRecords, ASaveThatCannotLockTheDatabaseWritesNothing) {
  test::CalendarDb cal;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(cal.db().path()).constData(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once on the second connection, before any write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  // The lambda has no captures, so it converts to the plain function pointer sqlite3_busy_handler
  // needs; the other connection reaches it through the void* argument.
  sqlite3_busy_handler(
      cal.db().handle(),
      [](void* holder, int) {
        // Committing the empty transaction frees the lock from inside the handler.
        sqlite3_exec(static_cast<sqlite3*>(holder), "COMMIT;", nullptr, nullptr, nullptr);
        return 0;  // give up at once, with the lock now free
      },
      other);
  auto saved = SaveNewEvent(cal.db(), Daily("Gym", At(2004, 3, 15, 10)), RepeatKind::Weekly, "2");
  // The handler refers to this connection, so it is closed only after the save has returned.
  sqlite3_close(other);
  EXPECT_FALSE(saved.ok());
  // A save writing rows one by one could find the lock free after its first refusal; an empty
  // table shows no row of the series got in.
  EXPECT_TRUE(UserEvents(cal.db()).empty());
}

// rows[0] is an unrelated event saved first that must come through both edits unchanged; the three
// Standup rows follow at rows[1] to rows[3].
TEST(EventRecords, EditingOneOccurrenceOrTheWholeSeries) {
  test::CalendarDb cal;
  const int other = *SaveNewEvent(cal.db(), Daily("Other", At(2004, 3, 15, 8)), RepeatKind::OneTime, "0")->begin();
  auto ids = SaveNewEvent(cal.db(), Daily("Standup", At(2004, 3, 15, 10)), RepeatKind::Daily, "2");
  ASSERT_TRUE(ids.ok());

  // One occurrence: only it moves and changes.
  auto second = OpenEventByID(cal.db(), (*ids)[1]);
  ASSERT_TRUE(second.ok());
  EventInput moved = Daily("Standup (moved)", At(2004, 3, 16, 11, 15));
  moved.backColor = 65535;
  // With false only this occurrence takes the new keywords, time and background; its siblings keep
  // theirs.
  ASSERT_TRUE(SaveEventChanges(cal.db(), *second, false, moved).ok());
  auto rows = UserEvents(cal.db());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].description, "Standup");
  EXPECT_EQ(rows[2].description, "Standup (moved)");
  EXPECT_EQ(rows[2].time, "2004-03-16 11:15:00");
  EXPECT_EQ(rows[2].backColor.toInt(), 65535);
  EXPECT_EQ(rows[3].time, "2004-03-17 10:00:00");

  // The whole series: texts and colours of every row, no time changes.
  auto first = OpenEventByID(cal.db(), (*ids)[0]);
  EventInput renamed = Daily("Daily sync", At(2005, 1, 1, 1));
  renamed.foreColor = 255;
  // With true, keywords and colours go to every row of the series, but each row keeps its own
  // time, so the moved row stays at 11:15 and the new time is used nowhere.
  ASSERT_TRUE(SaveEventChanges(cal.db(), *first, true, renamed).ok());
  rows = UserEvents(cal.db());
  const char* times[] = {"2004-03-15 10:00:00", "2004-03-16 11:15:00", "2004-03-17 10:00:00"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(rows[i].description, "Daily sync");
    EXPECT_EQ(rows[i].foreColor.toInt(), 255);
    EXPECT_EQ(rows[i].time, times[i - 1]);
    EXPECT_EQ(rows[i].baseID, (*ids)[0]);
  }
  EXPECT_EQ(rows[0].eventID, other);
  EXPECT_EQ(rows[0].description, "Other");
}

// Starts with seven user rows: one single event, a weekly series of four and a daily series of
// two; holiday rows are counted apart so the last check shows no delete touches them.
TEST(EventRecords, DeletingOneRowOrASeries) {
  test::CalendarDb cal;
  const int single = (*SaveNewEvent(cal.db(), Daily("Single", At(2004, 3, 1, 8)), RepeatKind::OneTime, "0"))[0];
  const auto series = *SaveNewEvent(cal.db(), Daily("Series", At(2004, 3, 2, 8)), RepeatKind::Weekly, "3");
  const auto keep = *SaveNewEvent(cal.db(), Daily("Keep", At(2004, 3, 3, 8)), RepeatKind::Daily, "1");
  const int holidays = cal.db().Scalar("SELECT count(*) FROM tblEvents WHERE type = 'holiday'")->toInt();

  // "Delete All Repeats" on an event of no series deletes that event only.
  ASSERT_TRUE(DeleteAllRepeats(cal.db(), single).ok());
  EXPECT_EQ(UserEvents(cal.db()).size(), 6u);
  // DeleteEvent removes only the given row, even inside a series.
  ASSERT_TRUE(DeleteEvent(cal.db(), series[2]).ok());
  EXPECT_EQ(UserEvents(cal.db()).size(), 5u);
  // DeleteAllRepeats on any member removes its whole series, here the three rows still left, so
  // only the Keep series remains.
  ASSERT_TRUE(DeleteAllRepeats(cal.db(), series[1]).ok());
  const auto left = UserEvents(cal.db());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].eventID, keep[0]);
  // Series number 0 is no series: nothing else goes.
  ASSERT_TRUE(DeleteSeries(cal.db(), 0).ok());
  EXPECT_EQ(UserEvents(cal.db()).size(), 2u);
  EXPECT_EQ(cal.db().Scalar("SELECT count(*) FROM tblEvents WHERE type = 'holiday'")->toInt(), holidays);
}

}  // namespace
}  // namespace brindale::calendar
