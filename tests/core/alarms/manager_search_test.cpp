/*
 * Tests the alarm and reminder list managers against a test calendar database. Helpers store alarm
 * rows and flatten a listing's rows into cell texts. Each test builds a ListManager of one kind,
 * calls Populate with a query, and checks the rows, captions, notices and remembered query it gets
 * back. The first test ties the SQL form of the shown time to ShownTime, so that a search on a
 * typed date or time finds exactly the rows the list shows with that text. Preview is checked only
 * after Populate, because its highlights follow the last query populated.
 */
#include <gtest/gtest.h>

#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/alarms/schedule_lists.h"
#include "core/alarms/shown_time.h"
#include "support/calendar_test_db.h"

namespace brindale::alarms {
namespace {

using test::At;

// Stores one alarm through AddAlarm and gives back the new row's id, which Preview and Delete take
// later.
int Alarm(test::CalendarDb& cal, const QDateTime& when, const QString& subject, const QString& details = {}) {
  AlarmRow row;
  row.subject = subject;
  row.details = details;
  row.deliverTime = when;
  return *AddAlarm(cal.db(), row);
}

// Collects a row's cell texts in column order. For alarms this is the shown time and then the
// subject, which the checks below compare as a whole.
QStringList Texts(const ListRow& row) {
  QStringList texts;
  for (const ListCell& cell : row.cells) texts << cell.text;
  return texts;
}

// The subject is the last column of both lists.
QStringList Subjects(const ListShown& listing) {
  QStringList subjects;
  for (const ListRow& row : listing.items) subjects << Texts(row).last();
  return subjects;
}

// The search writes the shown time in SQL: it must be the list's text to
// the letter, in every form a time is stored.
TEST(ShownTimeText, SqlWritesWhatTheListShows) {
  // Each stored form is covered: midnight, a time in the first hour, a time with seconds just
  // before noon, noon, afternoon, year end, a three-digit year written with a leading zero, a bare
  // date, and an ISO form with a T. Each string is bound as ?1 into a plain SELECT of
  // ShownTimeSql, and the result must equal ShownTime of the same moment.
  test::CalendarDb cal;
  const struct {
    const char* stored;
    QDateTime when;
  } cases[] = {
      {"2026-03-15 00:00:00", At(2026, 3, 15, 0, 0)},
      {"2026-03-15 00:59:00", At(2026, 3, 15, 0, 59)},
      {"2026-03-15 11:59:59", QDateTime(QDate(2026, 3, 15), QTime(11, 59, 59))},
      {"2026-03-15 12:00:00", At(2026, 3, 15, 12, 0)},
      {"2026-03-15 13:05:00", At(2026, 3, 15, 13, 5)},
      {"2026-12-31 23:59:00", At(2026, 12, 31, 23, 59)},
      {"0999-01-02 09:30:00", At(999, 1, 2, 9, 30)},
      {"2026-03-15", At(2026, 3, 15)},
      {"2026-03-15T21:30:00", At(2026, 3, 15, 21, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto sql = cal.db().Scalar("SELECT " + ShownTimeSql("?1"), {QString::fromLatin1(c.stored)});
    ASSERT_TRUE(sql.ok());
    EXPECT_EQ(sql->toString(), ShownTime(c.when));
  }
  // These two fixed outputs pin the format: month/day/year with leading zeros and a 12-hour clock
  // with no leading zero. So 21:30 shows as 9:30 PM and 00:05 shows as 12:05 AM.
  EXPECT_EQ(ShownTime(At(2026, 3, 15, 21, 30)), "03/15/2026 9:30 PM");
  EXPECT_EQ(ShownTime(At(2026, 3, 15, 0, 5)), "03/15/2026 12:05 AM");
}

// A search finds what the list shows, and the query is plain text: the
// characters SQL or the old patterns would read as wildcards or quotes
// match only themselves.
TEST(ManagerSearch, QueriesMatchLiterallyWhatTheListShows) {
  test::CalendarDb cal;
  // The subjects and details hold a percent sign, an underscore, doubled apostrophes, a single
  // apostrophe, a star, brackets and SQL text. Each of these must match only as itself.
  Alarm(cal, At(2026, 3, 15, 21, 30), "Pay 100% of rent");
  Alarm(cal, At(2026, 3, 16, 0, 5), "file_name check");
  Alarm(cal, At(2026, 3, 17, 12, 0), "Say ''hi''", "quoted");
  Alarm(cal, At(2026, 4, 1, 9, 0), "it's mine", "star * and [brackets]");
  Alarm(cal, At(2026, 4, 2, 9, 0), "plain", "nothing special; DROP TABLE tblAlarms");
  struct Case {
    QString query;
    QStringList found;
  };
  // Each expected list is in delivery order, the order Populate returns. For example, "'" finds
  // the doubled apostrophes of the third alarm and the single one of the fourth, and "04/0"
  // matches the shown date text of both April alarms.
  const Case cases[] = {
      {"%", {"Pay 100% of rent"}},
      {"_", {"file_name check"}},
      {"\"hi\"", {"Say ''hi''"}},  // a typed double quote looks for two apostrophes
      {"'", {"Say ''hi''", "it's mine"}},
      {"*", {"it's mine"}},
      {"[b", {"it's mine"}},
      {"PAY", {"Pay 100% of rent"}},
      {"03/15/2026", {"Pay 100% of rent"}},  // a day's date text lists that day
      {"9:30 PM", {"Pay 100% of rent"}},
      {"12:05 AM", {"file_name check"}},  // midnight shows as 12
      {"12:00 PM", {"Say ''hi''"}},
      {"04/0", {"it's mine", "plain"}},
      {"DROP TABLE", {"plain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query.toStdString());
    // A fresh manager for each case, so no remembered query carries from one case into the next.
    ListManager manager(AlarmManagerKind(), cal.db());
    const auto listing = manager.Populate(c.query);
    ASSERT_TRUE(listing.ok());
    // A search that matches leaves told empty; told carries only the no-match notice checked in
    // the next test.
    EXPECT_FALSE(listing->told.has_value());
    EXPECT_EQ(Subjects(*listing), c.found);
  }
  // The table still holds all five rows, so the DROP TABLE text was only searched for.
  EXPECT_EQ(cal.db().Scalar("SELECT count(*) FROM tblAlarms")->toInt(), 5);
}

TEST(ManagerSearch, CaptionsNoMatchAndNothingScheduled) {
  test::CalendarDb cal;
  ListManager alarms(AlarmManagerKind(), cal.db());
  EXPECT_EQ(alarms.LoadCaption(), "Alarm Manager -- Brindale\u2122 v 2.5");
  // With no rows and no query, the search is hidden and the preview holds the invitation to create
  // a first alarm.
  const ListShown none = *alarms.Populate({});
  EXPECT_FALSE(none.searchShown);
  EXPECT_EQ(none.preview,
            "You don't have any alarms scheduled yet!  Click the 'Create' button to create your first Alarm.");

  // The alarms are stored out of date order, so the list order below comes from the delivery time
  // and not from the order of insertion.
  Alarm(cal, At(2026, 3, 16, 9), "b");
  Alarm(cal, At(2026, 3, 15, 9), "a");
  const ListShown all = *alarms.Populate({});
  EXPECT_EQ(all.caption, "Showing All Alarms -- Brindale\u2122 v 2.5");
  EXPECT_EQ(Subjects(all), QStringList({"a", "b"}));  // in delivery order
  EXPECT_EQ(Texts(all.items[0]), QStringList({"03/15/2026 9:00 AM", "a"}));
  EXPECT_EQ(alarms.Populate("b")->caption, "Alarms Containing b -- Brindale\u2122 v 2.5");

  // Nothing matches: told, then every alarm, and the query is forgotten.
  const ListShown missed = *alarms.Populate("zebra");
  ASSERT_TRUE(missed.told.has_value());
  EXPECT_EQ(missed.told->text, "No Alarms Matched That Search!");
  EXPECT_EQ(missed.told->title, "No Alarms Match!");
  EXPECT_EQ(missed.told->icon, UserMessage::Icon::Information);
  EXPECT_EQ(missed.caption, "Showing All Alarms -- Brindale\u2122 v 2.5");
  EXPECT_EQ(missed.items.size(), 2u);
  // After a missed search the manager holds an empty query, so the next Populate and Preview act
  // as if no search was made.
  EXPECT_EQ(alarms.Query(), "");

  // The reminder manager remembers and shows the query as it searched.
  ReminderRow mail;
  mail.eventName = QStringLiteral("Party");
  mail.subject = QStringLiteral("Bring ''cake''");
  ASSERT_TRUE(AddReminders(cal.db(), mail, {At(2026, 3, 18, 18)}).ok());
  ListManager reminders(ReminderManagerKind(), cal.db());
  // The typed double quotes become two apostrophes, both in the caption and in the remembered
  // query, matching the way the subject was stored.
  const ListShown cake = *reminders.Populate("\"cake\"");
  EXPECT_EQ(cake.caption, "Reminders Containing ''cake'' -- Brindale\u2122 v 2.5");
  EXPECT_EQ(Texts(cake.items[0]), QStringList({"03/18/2026 6:00 PM", "Party", "Bring ''cake''"}));
  EXPECT_EQ(reminders.Query(), "''cake''");
  // A lower-case "party" finds the event name "Party", so the match ignores case.
  EXPECT_EQ(reminders.Populate("party")->items.size(), 1u);  // the event name is searched too
}

TEST(ManagerPreview, MarksEveryOccurrenceOfTheQuery) {
  test::CalendarDb cal;
  // The details hold "Tea", "TEA" and the "tea" of teahouse at offsets 0, 10 and 21, each three
  // characters long.
  const int id = Alarm(cal, At(2026, 3, 15, 9), "s", "Tea, then TEA at the teahouse");
  ListManager manager(AlarmManagerKind(), cal.db());
  ASSERT_TRUE(manager.Populate("tea").ok());
  const ListPreview preview = *manager.Preview(id);
  EXPECT_EQ(preview.text, "Tea, then TEA at the teahouse");
  EXPECT_EQ(preview.highlights, (std::vector<TextSpan>{{0, 3}, {10, 3}, {21, 3}}));
  // Matches never overlap: after each match the search resumes past it, so "aa" in "aaaa" gives
  // spans at 0 and 2 but none at 1.
  EXPECT_EQ(FindTextSpans("aaaa", "aa"), (std::vector<TextSpan>{{0, 2}, {2, 2}}));
  // Populating with no query clears the highlights of the next preview.
  ASSERT_TRUE(manager.Populate({}).ok());
  EXPECT_TRUE(manager.Preview(id)->highlights.empty());
  // After Delete, Preview of that id fails rather than returning an empty preview.
  ASSERT_TRUE(manager.Delete(id).ok());
  EXPECT_FALSE(manager.Preview(id).ok());
}

}  // namespace
}  // namespace brindale::alarms
