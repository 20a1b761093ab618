// iCalendar written and read back, and files of other calendars landing on
// the right wall-clock day and time.
#include <gtest/gtest.h>

#include "core/exchange/ical_file.h"
#include "core/storage/db_datetime.h"
#include "support/scoped_time_zone.h"

namespace brindale::exchange {
namespace {

// Daily rows get colours 255 and 1 and no icon. Other rows get an icon name with a comma, a space
// and a semicolon, which iCalendar text has to escape.
StoredEvent Row(int id, int base, const QString& type, const QString& subject, const QString& time) {
  StoredEvent e;
  e.eventID = id;
  e.baseID = base;
  e.type = type;
  e.description = subject;
  e.details = " ";
  e.time = time;
  if (type == "daily") {
    e.foreColor = 255;
    e.backColor = 1;
  } else {
    e.icon = "cake, big; one.png";
  }
  return e;
}

// Rows as text: type|subject|details|time|fore|back|icon|series place.
QStringList Texts(const std::vector<ImportRow>& rows) {
  // One text per imported row in the layout above; a missing colour or icon gives an empty field.
  QStringList out;
  for (const ImportRow& r : rows)
    out << QStringList{r.type,
                       r.description,
                       r.details,
                       storage::ToDbText(r.when),
                       r.foreColor ? QString::number(*r.foreColor) : "",
                       r.backColor ? QString::number(*r.backColor) : "",
                       r.icon ? r.icon->name : "",
                       QString::number(r.baseID)}
               .join('|');
  return out;
}

// The same layout for written rows, but with the series number taken from the parallel list
// series, since the numbers an import assigns need not equal the written baseIDs.
QStringList Texts(const std::vector<StoredEvent>& rows, const QList<int>& series) {
  QStringList out;
  for (size_t i = 0; i < rows.size(); ++i) {
    const StoredEvent& e = rows[i];
    out << QStringList{e.type,
                       e.description,
                       e.details,
                       e.time,
                       e.foreColor.isNull() ? "" : e.foreColor.toString(),
                       e.backColor.isNull() ? "" : e.backColor.toString(),
                       e.icon,
                       QString::number(series[int(i)])}
               .join('|');
  }
  return out;
}

// A fixed creation stamp keeps the written document the same from run to run.
const QDateTime kStamp = storage::FloatingDateTime(QDate(2024, 1, 1), QTime(12, 0));

TEST(IcalFile, EventsAndSeriesReadBackAsWritten) {
  // The subject mixes quotes, a comma, a semicolon, a backslash and non-ASCII text, and the
  // details below hold a CR LF, so escaping and folding are round-tripped.
  std::vector<StoredEvent> rows = {
      Row(1, 0, "daily", "Say \"hi\", then; leave \\ — Zürich 東京", "2004-03-15 10:00:00"),
  };
  rows.front().details = "line one\r\nline two";
  // Days 1 + 7*i padded to two digits give 01, 08, 15 and 22 April, one week apart.
  for (int i = 0; i < 4; ++i)  // weekly: one rule
    rows.push_back(
        Row(10 + i, 10, "special", "Club", QStringLiteral("2004-04-%1 09:00:00").arg(1 + 7 * i, 2, 10, QChar('0'))));
  // The ids are 25 to 27, since rows holds 5 at this point. The 31 January, 29 February (2004 is a
  // leap year) and 31 March dates fit only "last day of the month".
  for (const char* t : {"2004-01-31 08:00:00", "2004-02-29 08:00:00", "2004-03-31 08:00:00"})  // month ends: dates
    rows.push_back(Row(int(rows.size()) + 20, 20, "daily", "Rent", t));
  // Series 30 runs daily at 18:00. Its middle row is moved to 19:00 and renamed, so it is written
  // as an override of 2 May 18:00.
  rows.push_back(Row(30, 30, "daily", "Yoga", "2004-05-01 18:00:00"));  // one occurrence edited on its own
  rows.push_back(Row(31, 30, "daily", "Yoga (moved)", "2004-05-02 19:00:00"));
  rows.push_back(Row(32, 30, "daily", "Yoga", "2004-05-03 18:00:00"));

  const QByteArray ics = WriteIcsDocument(rows, kStamp);
  EXPECT_TRUE(ics.contains("RRULE:FREQ=WEEKLY;COUNT=4")) << ics.toStdString();
  EXPECT_TRUE(ics.contains("RRULE:FREQ=MONTHLY;COUNT=3;BYMONTHDAY=-1")) << ics.toStdString();
  EXPECT_TRUE(ics.contains("RECURRENCE-ID:20040502T180000\r\nDTSTART:20040502T190000")) << ics.toStdString();
  // No TZID and no Z: the default writer form is floating local time.
  EXPECT_TRUE(ics.contains("DTSTART:20040315T100000\r\n")) << "floating local time";
  auto read = ParseIcsFile("x.ics", ics);
  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();

  // Series places: each series read back shares one number, singles have 0.
  auto rowsRead = read->events;
  // Both sides are ordered by time, so the rows line up one to one.
  std::stable_sort(rowsRead.begin(), rowsRead.end(), [](const auto& a, const auto& b) { return a.when < b.when; });
  auto expected = rows;
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  // series takes the read rows' baseIDs in time order. Rows written as singles must read back as
  // 0. The first row of each written series must get a non-zero number no other series has, and
  // later rows of that series the same number.
  QList<int> series;
  QHash<int, int> seen;
  for (const ImportRow& r : rowsRead) series << r.baseID;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (expected[i].baseID == 0) {
      EXPECT_EQ(series[int(i)], 0);
    } else if (seen.contains(expected[i].baseID)) {
      EXPECT_EQ(series[int(i)], seen[expected[i].baseID]) << i;
    } else {
      EXPECT_NE(series[int(i)], 0);
      EXPECT_FALSE(seen.values().contains(series[int(i)]));
      seen.insert(expected[i].baseID, series[int(i)]);
    }
  }
  // With the series numbers mapped, every field must match, including the escaped subject, the
  // details and the icon name.
  EXPECT_EQ(Texts(rowsRead), Texts(expected, series));
}

// A series reaches other calendars as one rule: deleted rows as EXDATEs,
// moved or changed rows as overrides of the place they stand for, month
// ends as the month's last day; rows no rule fits are listed. Each reads
// back as the rows written.
TEST(IcalFile, SeriesTravelAsOneRuleWithItsExceptions) {
  // Builds one series with base 100 and ids 100, 101 and so on, one row per time.
  const auto series = [](const QStringList& times) {
    std::vector<StoredEvent> rows;
    for (const QString& t : times) rows.push_back(Row(100 + int(rows.size()), 100, "daily", "Club", t));
    return rows;
  };
  // The missing 12 January becomes an EXDATE. The moved row becomes an EXDATE plus an override.
  // The series from the 30th picks the last of days 28 to 30 that exists, giving 28 February 2027.
  // The missing 28 February 2027 becomes an EXDATE. Times no rule fits become RDATEs.
  const struct {
    const char* name;
    std::vector<StoredEvent> rows;
    QStringList written;
  } cases[] = {
      {"weekly, the second deleted",
       series({"2026-01-05 09:00:00", "2026-01-19 09:00:00", "2026-01-26 09:00:00"}),
       {"RRULE:FREQ=WEEKLY;UNTIL=20260126T090000", "EXDATE:20260112T090000"}},
      {"daily, one moved an hour on",
       series({"2026-01-05 09:00:00", "2026-01-06 10:00:00", "2026-01-07 09:00:00"}),
       {"RRULE:FREQ=DAILY;UNTIL=20260107T090000", "EXDATE:20260106T090000",
        "RECURRENCE-ID:20260106T090000\r\nDTSTART:20260106T100000"}},
      {"monthly from the 31st",
       series({"2026-01-31 08:00:00", "2026-02-28 08:00:00", "2026-03-31 08:00:00", "2026-04-30 08:00:00"}),
       {"RRULE:FREQ=MONTHLY;COUNT=4;BYMONTHDAY=-1"}},
      {"monthly from the 30th",
       series({"2027-01-30 08:00:00", "2027-02-28 08:00:00", "2027-03-30 08:00:00"}),
       {"RRULE:FREQ=MONTHLY;COUNT=3;BYMONTHDAY=28,29,30;BYSETPOS=-1"}},
      {"yearly from 29 February",
       series({"2024-02-29 07:00:00", "2025-02-28 07:00:00", "2026-02-28 07:00:00", "2028-02-29 07:00:00"}),
       {"RRULE:FREQ=YEARLY;UNTIL=20280229T070000;BYMONTHDAY=-1;BYMONTH=2", "EXDATE:20270228T070000"}},
      {"no rule fits", series({"2026-01-05 09:00:00", "2026-01-09 13:00:00", "2026-03-01 07:00:00"}),
       {"RDATE:20260109T130000", "RDATE:20260301T070000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray ics = WriteIcsDocument(c.rows, kStamp);
    for (const QString& text : c.written) EXPECT_TRUE(ics.contains(text.toUtf8())) << ics.toStdString();
    // Only the moved case needs a second VEVENT, for its override.
    EXPECT_EQ(ics.count("BEGIN:VEVENT"), c.name == std::string("daily, one moved an hour on") ? 2 : 1);
    auto read = ParseIcsFile("x.ics", ics);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    QStringList times;
    for (const ImportRow& r : read->events) times << storage::ToDbText(r.when);
    times.sort();
    QStringList stored;
    for (const StoredEvent& e : c.rows) stored << e.time;
    // The read-back times, sorted, must equal the written ones, so exceptions, overrides and
    // RDATEs restore exactly the rows.
    EXPECT_EQ(times, stored);
  }
}

// Exported times carry the desktop's zone and an end, so other calendars
// show each event at its time; --floating keeps the old form.
TEST(IcalFile, TimesCarryTheDesktopsZoneAndAnEnd) {
  const test::ScopedTimeZone zone("America/New_York");
  const std::vector<StoredEvent> rows = {Row(1, 0, "daily", "Dentist", "2026-12-14 08:45:00"),
                                         Row(2, 2, "daily", "Choir", "2026-07-07 19:30:00"),
                                         Row(3, 2, "daily", "Choir", "2026-07-14 19:30:00")};
  // Desktop form: a VTIMEZONE and TZID on each time, and DTEND 30 minutes after the start, so
  // 08:45 ends at 09:15. The two Choir rows one week apart become WEEKLY with COUNT=2.
  const QByteArray zoned = WriteIcsDocument(rows, kStamp, IcsTimes::Desktop());
  for (const char* text : {"BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n",
                           "DTSTART;TZID=America/New_York:20261214T084500\r\n",
                           "DTEND;TZID=America/New_York:20261214T091500\r\n",
                           "DTSTART;TZID=America/New_York:20260707T193000\r\n", "RRULE:FREQ=WEEKLY;COUNT=2"})
    EXPECT_TRUE(zoned.contains(text)) << text << "\n" << zoned.toStdString();
  const QByteArray floating = WriteIcsDocument(rows, kStamp, IcsTimes::Floating());
  EXPECT_TRUE(floating.contains("DTSTART:20261214T084500\r\nDTEND:20261214T091500\r\n")) << floating.toStdString();
  EXPECT_FALSE(floating.contains("VTIMEZONE"));
  // With the zone "UTC" the same clock digits are written with a Z suffix, not shifted from New
  // York time.
  const QByteArray utc = WriteIcsDocument(rows, kStamp, {"UTC"});
  EXPECT_TRUE(utc.contains("DTSTART:20261214T084500Z\r\n")) << utc.toStdString();
  // The zoned and floating forms both read back as the same wall-clock times.
  for (const QByteArray& ics : {zoned, floating}) {
    auto read = ParseIcsFile("x.ics", ics);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    QStringList times;
    for (const ImportRow& r : read->events) times << storage::ToDbText(r.when);
    times.sort();
    EXPECT_EQ(times, (QStringList{"2026-07-07 19:30:00", "2026-07-14 19:30:00", "2026-12-14 08:45:00"}));
  }
}

// Berlin 18:00 in January (UTC+1) is 17:00 UTC, which is 12:00 in New York (UTC-5). 15:00 UTC in
// July is 11:00 in New York (UTC-4). The all-day date lands at midnight. The daily series of five
// loses 3 January to EXDATE and has 4 January moved to 11:00.
TEST(IcalFile, ForeignTimesLandOnTheLocalWallClock) {
  const test::ScopedTimeZone zone("America/New_York");
  const QByteArray ics =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
      "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
      "BEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
      "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
      "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
      "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
      "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;TZID=Europe/Berlin:20240115T180000\r\nSUMMARY:Berlin call\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20240701T150000Z\r\nSUMMARY:UTC call\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20241225\r\nSUMMARY:All day\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:d\r\nDTSTART:20240101T090000\r\nRRULE:FREQ=DAILY;COUNT=5\r\n"
      "EXDATE:20240103T090000\r\nSUMMARY:Daily\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:d\r\nRECURRENCE-ID:20240104T090000\r\nDTSTART:20240104T110000\r\nSUMMARY:Daily late\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n";
  auto read = ParseIcsFile("other.ics", ics);
  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
  QStringList got;
  for (const ImportRow& r : read->events) got << storage::ToDbText(r.when) + " " + r.description;
  got.sort();
  EXPECT_EQ(got,
            (QStringList{"2024-01-01 09:00:00 Daily", "2024-01-02 09:00:00 Daily", "2024-01-04 11:00:00 Daily late",
                         "2024-01-05 09:00:00 Daily", "2024-01-15 12:00:00 Berlin call", "2024-07-01 11:00:00 UTC call",
                         "2024-12-25 00:00:00 All day"}));
  // Every row from another calendar is stored as daily with foreColor 1, and the rows of the
  // recurring event get a non-zero series number.
  for (const ImportRow& r : read->events) {
    EXPECT_EQ(r.type, "daily");
    EXPECT_EQ(r.foreColor, 1);
    if (r.description.startsWith("Daily")) {
      EXPECT_NE(r.baseID, 0);
    }
  }
}

TEST(IcalFile, RepeatsAreBoundedAndJunkIsRefused) {
  // Wraps one RRULE in a minimal calendar whose event starts 2024-01-01 09:00.
  const auto event = [](const QByteArray& rule) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART:20240101T090000\r\nRRULE:" + rule +
           "\r\nSUMMARY:Often\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  };
  auto endless = ParseIcsFile("e.ics", event("FREQ=WEEKLY"));
  ASSERT_TRUE(endless.ok()) << endless.error().message.toStdString();
  EXPECT_EQ(endless->events.size(), 262u);  // five years of weeks, both ends counted
  // Cutting the endless rule short produces exactly one note.
  EXPECT_EQ(endless->notes.size(), 1);

  // A count above 32767 is refused, while exactly 32767 is accepted. MINUTELY without a count is
  // refused too.
  auto many = ParseIcsFile("m.ics", event("FREQ=DAILY;COUNT=40000"));
  ASSERT_FALSE(many.ok());
  EXPECT_TRUE(many.error().message.contains("repeats more than 32767 times")) << many.error().message.toStdString();
  auto minutely = ParseIcsFile("n.ics", event("FREQ=MINUTELY"));
  EXPECT_FALSE(minutely.ok());
  EXPECT_TRUE(ParseIcsFile("k.ics", event("FREQ=DAILY;COUNT=32767")).ok());

  // An empty file, plain text, a calendar with no events and an event without a UID or final CR LF
  // are each refused. The message starts by naming the file.
  for (const QByteArray& junk :
       {QByteArray(), QByteArray("hello"), QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"),
        QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR")}) {
    auto read = ParseIcsFile("j.ics", junk);
    ASSERT_FALSE(read.ok()) << junk.toStdString();
    EXPECT_TRUE(read.error().message.startsWith("The file \"j.ics\" cannot be imported: "));
  }
}

// Wraps events or zones in a calendar header and footer.
QByteArray Calendar(const QByteArray& inside) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n" + inside + "END:VCALENDAR\r\n";
}

// The UID is the first 20 characters of the summary. start carries its own separator, ":" or ";"
// plus parameters, and more is added just before END:VEVENT.
QByteArray Event(const QByteArray& summary, const QByteArray& start, const QByteArray& more = {}) {
  return "BEGIN:VEVENT\r\nUID:" + summary.left(20) + "\r\nDTSTART" + start + "\r\nSUMMARY:" + summary + "\r\n" +
         more + "END:VEVENT\r\n";
}

// Each of these once ran for minutes or without end: libical steps through
// every second or minute of a rule whose other parts never match.
TEST(IcalFile, RulesThatCannotBeWorkedOutAreRefusedNamingTheEvent) {
  // A zone whose standard and daylight parts recur every second and every two seconds.
  const QByteArray secondlyZone =
      "BEGIN:VTIMEZONE\r\nTZID:Ticking\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
      "RRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nEND:STANDARD\r\n"
      "BEGIN:DAYLIGHT\r\nDTSTART:19700101T000001\r\nRRULE:FREQ=SECONDLY;INTERVAL=2\r\n"
      "TZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
  const struct {
    const char* name;
    QByteArray ics;
    const char* why;
  } cases[] = {
      {"minutely on the 30th of February",
       Event("Never", ":20240101T090000", "RRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30;COUNT=5\r\n"),
       "the event \"Never\" has the repeat rule \"FREQ=MINUTELY;COUNT=5;BYMONTHDAY=30;BYMONTH=2\", which "
       "Brindale cannot work out"},
      {"secondly on the 30th of February",
       Event("Never", ":20240101T090000", "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\r\n"), "cannot work out"},
      {"each second of a day on the 30th of February",
       Event("Never", ":20240101T090000",
             "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30;COUNT=3;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,"
             "18,19,20,21,22,23;BYMINUTE=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
             "28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59\r\n"),
       "cannot work out"},
      {"a rule libical cannot read", Event("Odd", ":20240101T090000", "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n"),
       "the event \"Odd\" has the repeat rule"},
      {"a zone whose clocks change every second", secondlyZone + Event("Ticks", ";TZID=Ticking:20240101T090000"),
       "the time zone \"Ticking\" of the event \"Ticks\" changes its clocks too often to be worked out"},
      {"such a zone on a time left out",
       secondlyZone + Event("Skips", ":20240101T090000", "RRULE:FREQ=DAILY;COUNT=3\r\nEXDATE;TZID=Ticking:20240102T090000\r\n"),
       "the time zone \"Ticking\" of the event \"Skips\""},
  };
  // Each case follows a valid event, so one unworkable event refuses the whole file, and the
  // message names the bad event. In the first case the message quotes the rule in libical's order,
  // with COUNT before BYMONTHDAY and BYMONTH, not the order the file uses.
  for (const auto& c : cases) {
    auto read = ParseIcsFile("r.ics", Calendar(Event("Fine", ":20240101T080000") + c.ics));
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_TRUE(read.error().message.contains(QLatin1String(c.why))) << c.name << ": "
                                                                     << read.error().message.toStdString();
  }
  // Rules that step the same way but find their times are kept.
  for (const QByteArray& rule : {QByteArray("FREQ=MINUTELY;BYMONTHDAY=29;BYHOUR=9;BYMINUTE=0;COUNT=5"),
                                 QByteArray("FREQ=SECONDLY;COUNT=32767"), QByteArray("FREQ=HOURLY;BYHOUR=9;COUNT=400")}) {
    auto read = ParseIcsFile("k.ics", Calendar(Event("Kept", ":20240101T090000", "RRULE:" + rule + "\r\n")));
    ASSERT_TRUE(read.ok()) << rule.toStdString() << ": " << read.error().message.toStdString();
  }
}

// The limits every import shares, and what the iCalendar import says it left out.
TEST(IcalFile, TimesAndSubjectsOutsideWhatIsKeptAreToldOf) {
  // A subject of exactly 255 characters, the longest kept.
  const QByteArray limit(255, 'k');
  const struct {
    const char* name;
    QByteArray ics;
    QStringList times;  // the rows' times, or the refusal's text
    QStringList notes;
  } cases[] = {
      {"the last second kept", Event("Last", ":99991231T235959"), {"9999-12-31 23:59:59"}, {}},
      {"the last day, all day", Event("Last", ";VALUE=DATE:99991231"), {"9999-12-31 00:00:00"}, {}},
      {"before the first year kept",
       Event("Old", ":17510301T090000", "RRULE:FREQ=YEARLY;COUNT=4\r\n"),
       {"1753-03-01 09:00:00", "1754-03-01 09:00:00"},
       {"2 times outside the years 1753 to 9999 were left out."}},
      {"past the last year rules are worked out to",
       Event("Far", ":25800101T090000", "RRULE:FREQ=YEARLY;COUNT=5\r\n"),
       {"2580-01-01 09:00:00", "2581-01-01 09:00:00", "2582-01-01 09:00:00"},
       {"Events that repeat past the year 2582 were imported up to its end."}},
      {"only before the first year", Event("Old", ":17000101T090000"),
       {"its events fall outside the years 1753 to 9999 that Brindale keeps"}, {}},
      {"a subject as long as the column", Event(limit, ":20240101T090000"), {"2024-01-01 09:00:00"}, {}},
      {"a longer subject", Event(limit + "k", ":20240101T090000"),
       {"has a subject longer than the 255 characters Brindale keeps"}, {}},
  };
  // An accepted file compares notes and times; a refused one must have just one expected text,
  // found in the error message.
  for (const auto& c : cases) {
    auto read = ParseIcsFile("t.ics", Calendar(c.ics));
    QStringList got;
    if (read) {
      for (const ImportRow& r : read->events) got << storage::ToDbText(r.when);
      EXPECT_EQ(read->notes, c.notes) << c.name;
      EXPECT_EQ(got, c.times) << c.name;
    } else {
      ASSERT_EQ(c.times.size(), 1) << c.name << ": " << read.error().message.toStdString();
      EXPECT_TRUE(read.error().message.contains(c.times.front())) << c.name << ": "
                                                                  << read.error().message.toStdString();
    }
  }
}

}  // namespace
}  // namespace brindale::exchange
