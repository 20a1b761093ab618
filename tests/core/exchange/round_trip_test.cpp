// Ten thousand events exported and imported into another calendar come
// back exactly, in both formats: types, texts with quotes and non-ASCII,
// times, colours, series.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_import.h"
#include "core/exchange/ical_file.h"
#include "support/calendar_test_db.h"
#include "support/row_texts.h"

namespace brindale::exchange {
namespace {

constexpr int kEvents = 10000;

// Series of 1 to 9 rows with every repeat step, singles, and rows of a
// series edited on their own.
void FillCalendar(test::CalendarDb& calendar) {
  storage::Database& db = calendar.db();
  // All inserts run in one transaction.
  ASSERT_TRUE(db.Begin().ok());
  // Quotes, ampersand, angle brackets, apostrophes, non-ASCII, emoji, iCalendar's comma, semicolon
  // and backslash, and an empty subject.
  const QStringList subjects = {
      "Plain", "Say \"hi\" & <go>", "It's O'Brien's", "Fête — Zürich", "東京 🎉 meeting", "comma, semi; back\\slash",
      ""};
  int made = 0;
  for (int series = 0; made < kEvents; ++series) {
    // Series sizes cycle from 1 to 9 rows, and the last series is cut so that exactly kEvents rows
    // are made.
    const int rows = std::min(1 + series % 9, kEvents - made);
    const bool special = series % 3 == 0;
    // The day stays between 1 and 28, valid in every month. Series 40 starts in 1990 on 10 May at
    // 16:40.
    const QDateTime start =
        test::At(1990 + series % 40, 1 + series % 12, 1 + series % 31 % 28, series % 24, series % 60);
    int base = 0;
    for (int i = 0; i < rows; ++i, ++made) {
      // The step comes from series % 5: a month, a week, an hour, or a year. The fifth kind has
      // gaps of 0, 2, 6 and 12 days, which no rule follows.
      const QDateTime when = series % 5 == 0   ? start.addMonths(i)
                             : series % 5 == 1 ? start.addDays(7 * i)
                             : series % 5 == 2 ? start.addSecs(3600 * i)
                             : series % 5 == 3 ? start.addYears(i)
                                               : start.addDays(i * (i + 1));  // no rule: dates
      // The third row of every fourth series gets its own subject, as if edited alone; series
      // shorter than three rows are untouched.
      const QString subject = subjects[series % subjects.size()] + (i == 2 && series % 4 == 0 ? " (moved)" : "");
      const int id =
          calendar.AddEvent(special ? "special" : "daily", when, subject, special ? 1 : series * 77 % 0xFFFFFF,
                            special ? 1 : 1 + series % 2, special ? "cake.png" : QString(), true, base);
      calendar.Run("UPDATE tblEvents SET details = ? WHERE EventID = ?",
                   {QStringLiteral("line %1\r\n\"quoted\" \u00e9\t<tab>").arg(series), id});
      if (special) calendar.Run("UPDATE tblEvents SET ForeColor = NULL, BackColor = NULL WHERE EventID = ?", {id});
      // A series' first row becomes its base, pointing at itself, and later rows receive it
      // through AddEvent. Single rows keep base 0.
      if (rows > 1 && i == 0) {
        base = id;
        calendar.Run("UPDATE tblEvents SET BaseID = ? WHERE EventID = ?", {id, id});
      }
    }
  }
  ASSERT_TRUE(db.Commit().ok());
}

// The first row where two calendars differ, to show it alone.
void ExpectSameCalendars(const QStringList& got, const QStringList& want) {
  ASSERT_EQ(got.size(), want.size());
  // ASSERT stops at the first differing row, so only that one is reported.
  for (qsizetype i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "row " << i;
}

// Every event with its series as the place of the series' first row, so
// two calendars compare whatever numbers they gave.
QStringList Calendar(storage::Database& db) {
  // SQLite takes the description from the row holding min("Time"), so a series is named by its
  // first row's time and subject. Calendars that gave different EventIDs still compare equal.
  return test::RowTexts(
      db,
      "SELECT e.type, e.description, e.details, e.\"Time\", ifnull(e.ForeColor, 'null'), ifnull(e.BackColor, 'null'), "
      "CASE WHEN e.BaseID = 0 THEN '-' ELSE (SELECT min(\"Time\") || description FROM tblEvents f "
      "WHERE f.BaseID = e.BaseID) END FROM tblEvents e WHERE e.type <> 'holiday' ORDER BY e.\"Time\", e.description, e.details");
}

class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // The icon file exists before any event names cake.png.
    QDir().mkpath(from_.paths().IconsFolder());
    QFile icon(from_.paths().IconsFolder() + "cake.png");
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write("cake");
    FillCalendar(from_);
  }
  std::vector<int> AllIds() {
    std::vector<int> ids;
    const auto choices = ReadEventChoices(from_.db());
    EXPECT_TRUE(choices.ok());
    if (choices)
      for (const EventChoice& c : *choices) ids.push_back(c.eventID);
    return ids;
  }
  void ImportAll(const Result<ExchangeFile>& file) {
    ASSERT_TRUE(file.ok()) << file.error().message.toStdString();
    std::vector<int> all;
    for (const EventChoice& c : ImportChoices(*file)) all.push_back(c.eventID);
    auto added = ImportEvents(to_.db(), to_.paths(), *file, all, {false, {}});
    ASSERT_TRUE(added.ok()) << added.error().message.toStdString();
    // Every exported event must be added again, none merged or skipped.
    EXPECT_EQ(added->added, kEvents);
  }

  test::CalendarDb from_, to_;
  QTemporaryDir dir_;
};

TEST_F(RoundTrip, ExchangeFileKeepsTenThousandEvents) {
  const QString path = dir_.filePath("all.cxm");
  auto written = ExportExchangeFile(from_.db(), from_.paths(), AllIds(), {path, {}});
  ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
  EXPECT_EQ(*written, kEvents);
  ImportAll(LoadExchangeFile(path));
  const QStringList original = Calendar(from_.db());
  // The non-holiday rows must number kEvents, so the comparison covers every event made.
  ASSERT_EQ(original.size(), kEvents);
  ExpectSameCalendars(Calendar(to_.db()), original);
}

TEST_F(RoundTrip, ICalendarKeepsTenThousandEvents) {
  const QString path = dir_.filePath("all.ics");
  auto written = ExportIcsFile(from_.db(), {}, {}, QDateTime::currentDateTimeUtc(), {path, {}});
  ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
  EXPECT_EQ(*written, kEvents);
  ImportAll(LoadIcsFile(path));
  ExpectSameCalendars(Calendar(to_.db()), Calendar(from_.db()));
}

}  // namespace
}  // namespace brindale::exchange
