// A change made here to another program's event is written into that
// program's text: what Brindale has no place for stays as it was.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>
#include <functional>

#include "core/exchange/ical_file.h"
#include "core/exchange/ical_item_edit.h"
#include "core/storage/db_datetime.h"
#include "support/scoped_time_zone.h"

namespace brindale::exchange {
namespace {

// A Berlin-time call with an end, a place, guests, an alarm and a property
// Brindale does not know.
const char kCall[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
    "BEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\nUID:call-1\r\nDTSTAMP:20270101T000000Z\r\nSEQUENCE:2\r\n"
    "DTSTART;TZID=Europe/Berlin:20270115T150000\r\nDTEND;TZID=Europe/Berlin:20270115T163000\r\n"
    "SUMMARY:Call with Berlin\r\nLOCATION:Room 4\r\n"
    "ORGANIZER:mailto:eva@example.org\r\nATTENDEE;CN=Ann:mailto:ann@example.org\r\n"
    "X-OTHER-COLOUR:teal\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Call\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n";

// Five days, 1 to 5 February: the DATE end is the day after the last, so an edit must move both
// values together to keep the span.
const char kHoliday[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
    "BEGIN:VEVENT\r\nUID:trip-1\r\nDTSTAMP:20270101T000000Z\r\n"
    "DTSTART;VALUE=DATE:20270201\r\nDTEND;VALUE=DATE:20270206\r\nSUMMARY:Ski trip\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n";

// Every Monday without end; 18 January left out, 25 January moved to the Tuesday.
const char kWeekly[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
    "BEGIN:VEVENT\r\nUID:yoga-1\r\nDTSTAMP:20270101T000000Z\r\n"
    "DTSTART:20270111T180000\r\nDTEND:20270111T190000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\n"
    "EXDATE:20270118T180000\r\nSUMMARY:Yoga\r\nLOCATION:Gym\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:yoga-1\r\nDTSTAMP:20270101T000000Z\r\nRECURRENCE-ID:20270125T180000\r\n"
    "DTSTART:20270126T180000\r\nDTEND:20270126T190000\r\nSUMMARY:Yoga\r\nLOCATION:Gym\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n";

// The item's rows as the sync keeps them here.
std::vector<StoredEvent> RowsOf(const QByteArray& ics) {
  // A parse failure fails the test here and gives no rows, so the caller's
  // ASSERT_FALSE(rows.empty()) stops that case.
  auto file = ParseIcsFile("item", ics);
  EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.error().message.toStdString());
  std::vector<StoredEvent> rows;
  if (!file.ok()) return rows;
  // Each imported row becomes a stored row numbered from 1 in file order. Every row that belongs
  // to a series gets base 1, because one item holds at most its one series. The time is kept as
  // database text in the process's local zone.
  for (const ImportRow& r : file->events)
    rows.push_back({int(rows.size()) + 1, r.baseID != 0 ? 1 : 0, r.type, r.description, r.details,
                    storage::ToDbText(r.when), r.foreColor ? QVariant(*r.foreColor) : QVariant(),
                    r.backColor ? QVariant(*r.backColor) : QVariant(), r.icon ? r.icon->name : QString()});
  return rows;
}

// Unfolded content lines, without those that change on every write.
QStringList Lines(const QByteArray& ics) {
  // Unfolds first, so a long property split over lines compares as one line. Joining drops the
  // line break and the single space that opens each continuation line.
  QString text = QString::fromUtf8(ics);
  text.replace("\r\n ", "").replace("\n ", "");
  QStringList out;
  // DTSTAMP and SEQUENCE are left out. They differ after any write, so keeping them would put two
  // lines into every expected difference.
  for (const QString& line : text.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts))
    if (!line.startsWith("DTSTAMP") && !line.startsWith("SEQUENCE")) out << line;
  return out;
}

// What the edit added and took away, each sorted: "+LINE" and "-LINE".
QString Difference(const QByteArray& before, const QByteArray& after) {
  // A multiset difference: removeOne takes away one equal line for each match, so repeated lines
  // count. Two SUMMARY:Yoga lines renamed give two "+" lines and two "-" lines, not none.
  QStringList was = Lines(before), now = Lines(after), out;
  for (const QString& l : now)
    if (!was.removeOne(l)) out << "+" + l;
  for (const QString& l : was) out << "-" + l;
  // Sorted, so where the edit puts a property does not matter, only which lines changed.
  out.sort();
  return out.join("\n");
}

// Finds a row by its time text. If none matches, the failure is recorded and a static spare row is
// returned, so the case's change writes into it harmlessly and the remaining checks still run.
StoredEvent* Find(std::vector<StoredEvent>& rows, const QString& time) {
  for (StoredEvent& e : rows)
    if (e.time == time) return &e;
  ADD_FAILURE() << "no row at " << time.toStdString();
  static StoredEvent none;
  return &none;
}

struct EditCase {
  const char* name;
  const char* ics;
  std::function<void(std::vector<StoredEvent>&)> change;
  // Compared after both sides are sorted, so the order in which a case lists its lines is free.
  QString difference;  // the lines added (+) and taken away (-), sorted
};

class IcalItemEdit : public ::testing::TestWithParam<const char*> {
  // The test's parameter is a zone name, and the process's local zone is that zone for each test's
  // lifetime. Every test below runs once per zone listed at the end of the file.
  test::ScopedTimeZone zone_{GetParam()};
};

TEST_P(IcalItemEdit, OnlyWhatChangedHereIsWrittenIntoTheServersText) {
  // 15:00 in Berlin, as the local database text the import should give. In January Berlin is at
  // +01:00, so in UTC this is 14:00, in New York 09:00, and on Lord Howe (+11:00) 01:00 on 16
  // January.
  const QString berlinHere = storage::ToDbText(
      QDateTime(QDate(2027, 1, 15), QTime(15, 0), QTimeZone("Europe/Berlin")).toLocalTime());
  const EditCase cases[] = {
      {"a subject", kCall, [](auto& rows) { rows[0].description = "Call with Eva"; },
       "+SUMMARY:Call with Eva\n-SUMMARY:Call with Berlin"},
      {"details, kept with the rest", kCall, [](auto& rows) { rows[0].details = "Agenda: budget"; },
       "+DESCRIPTION:Agenda: budget"},
      {"an hour later, in the event's own zone, its end with it", kCall,
       [&](auto& rows) {
         // The time is moved in local text and then written back in the event's own Berlin zone.
         // The end moves with it, so the 90 minutes stay: 15:00 to 16:30 becomes 16:00 to 17:30.
         rows[0].time = storage::ToDbText(storage::FromDbText(rows[0].time).addSecs(3600));
       },
       "+DTEND;TZID=Europe/Berlin:20270115T173000\n+DTSTART;TZID=Europe/Berlin:20270115T160000\n"
       "-DTEND;TZID=Europe/Berlin:20270115T163000\n-DTSTART;TZID=Europe/Berlin:20270115T150000"},
      {"an all-day span renamed stays a span", kHoliday, [](auto& rows) { rows[0].description = "Skiing"; },
       "+SUMMARY:Skiing\n-SUMMARY:Ski trip"},
      {"an all-day span moved a day on", kHoliday,
       [](auto& rows) { rows[0].time = "2027-02-02 00:00:00"; },
       "+DTEND;VALUE=DATE:20270207\n+DTSTART;VALUE=DATE:20270202\n-DTEND;VALUE=DATE:20270206\n"
       "-DTSTART;VALUE=DATE:20270201"},
      {"an endless series renamed keeps its rule, exclusion and moved day", kWeekly,
       [](auto& rows) {
         // The master and the override are both renamed, and the rule, EXDATE and RECURRENCE-ID
         // stay as they were.
         for (auto& e : rows) e.description = "Pilates";
       },
       "+SUMMARY:Pilates\n+SUMMARY:Pilates\n-SUMMARY:Yoga\n-SUMMARY:Yoga"},
      {"an occurrence deleted here is excluded", kWeekly,
       [](auto& rows) {
         // A row missing from a rule-made date becomes a second EXDATE line; the 18 January
         // exclusion stays as written.
         std::erase_if(rows, [](const StoredEvent& e) { return e.time == "2027-02-01 18:00:00"; });
       },
       "+EXDATE:20270201T180000"},
      {"the moved occurrence deleted here goes with its override", kWeekly,
       [](auto& rows) {
         // The moved occurrence's row is on 26 January, its new place. It is excluded at its
         // RECURRENCE-ID, 25 January, and its whole override VEVENT is taken out.
         std::erase_if(rows, [](const StoredEvent& e) { return e.time == "2027-01-26 18:00:00"; });
       },
       "+EXDATE:20270125T180000\n-DTEND:20270126T190000\n-DTSTART:20270126T180000\n-END:VEVENT\n"
       "-LOCATION:Gym\n-RECURRENCE-ID:20270125T180000\n-SUMMARY:Yoga\n-UID:yoga-1\n-BEGIN:VEVENT"},
      {"one occurrence renamed becomes an override of its place", kWeekly,
       [](auto& rows) { Find(rows, "2027-02-08 18:00:00")->description = "Yoga outdoors"; },
       "+BEGIN:VEVENT\n+DTEND:20270208T190000\n+DTSTART:20270208T180000\n+END:VEVENT\n+LOCATION:Gym\n"
       "+RECURRENCE-ID:20270208T180000\n+SUMMARY:Yoga outdoors\n+UID:yoga-1"},
      {"one occurrence an hour later", kWeekly,
       [](auto& rows) { Find(rows, "2027-02-08 18:00:00")->time = "2027-02-08 19:00:00"; },
       "+BEGIN:VEVENT\n+DTEND:20270208T200000\n+DTSTART:20270208T190000\n+END:VEVENT\n+LOCATION:Gym\n"
       "+RECURRENCE-ID:20270208T180000\n+SUMMARY:Yoga\n+UID:yoga-1"},
      {"the whole series an hour later", kWeekly,
       [](auto& rows) {
         // Shifting every row by an hour shifts the rule's start, the exclusion, the override and
         // its RECURRENCE-ID alike. The rule itself stays unchanged, since Mondays remain Mondays.
         for (auto& e : rows) e.time = storage::ToDbText(storage::FromDbText(e.time).addSecs(3600));
       },
       "+DTEND:20270111T200000\n+DTEND:20270126T200000\n+DTSTART:20270111T190000\n+DTSTART:20270126T190000\n"
       "+EXDATE:20270118T190000\n+RECURRENCE-ID:20270125T190000\n-DTEND:20270111T190000\n-DTEND:20270126T190000\n"
       "-DTSTART:20270111T180000\n-DTSTART:20270126T180000\n-EXDATE:20270118T180000\n"
       "-RECURRENCE-ID:20270125T180000"},
      {"a series cut short ends its rule at the last kept", kWeekly,
       [](auto& rows) {
         // The fixed "YYYY-MM-DD hh:mm:ss" text sorts the same way as time, so the text comparison
         // drops every occurrence after 8 February. UNTIL is then set to that last kept
         // occurrence.
         std::erase_if(rows, [](const StoredEvent& e) { return e.time > "2027-02-08 18:00:00"; });
       },
       "+RRULE:FREQ=WEEKLY;UNTIL=20270208T180000;BYDAY=MO\n-RRULE:FREQ=WEEKLY;BYDAY=MO"},
      {"an occurrence added here", kWeekly,
       [](auto& rows) {
         // A copy of a series row keeps its series mark. 13 January is a Wednesday, which the
         // Monday rule does not give, so the row is written as an RDATE.
         StoredEvent extra = rows[0];
         extra.time = "2027-01-13 18:00:00";
         rows.push_back(extra);
       },
       "+RDATE:20270113T180000"},
  };
  for (const EditCase& c : cases) {
    // Names the case in each failure message. The ASSERTs inside the loop end the whole test at
    // the first failing case.
    SCOPED_TRACE(c.name);
    std::vector<StoredEvent> rows = RowsOf(c.ics);
    ASSERT_FALSE(rows.empty());
    // The content is compared, not the pointer, so only the Berlin call checks that import put its
    // start into local time.
    if (QByteArray(c.ics) == kCall) {
      ASSERT_EQ(rows[0].time, berlinHere);
    }
    c.change(rows);
    // The edit time is fixed, but the DTSTAMP it writes is filtered out before comparing anyway.
    auto edited = EditIcsItem(c.ics, rows, QDateTime(QDate(2027, 3, 1), QTime(9, 0), Qt::UTC));
    ASSERT_TRUE(edited.ok()) << edited.error().message.toStdString();
    QStringList want = c.difference.split('\n');
    want.sort();
    EXPECT_EQ(Difference(c.ics, *edited).toStdString(), want.join('\n').toStdString());
  }
}

TEST_P(IcalItemEdit, WhatTheServersTextCannotSayIsRefusedWithTheReason) {
  const struct {
    const char* name;
    const char* ics;
    std::function<void(std::vector<StoredEvent>&)> change;
    const char* reason;
  } cases[] = {
      {"an all-day span given a time", kHoliday, [](auto& rows) { rows[0].time = "2027-02-01 09:30:00"; },
       "an all-day event was given a time here"},
      {"a text that is no calendar", "BEGIN:VCARD\r\nEND:VCARD\r\n", [](auto&) {}, "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are read only from a calendar. The vCard case starts from an empty list, and the edit
    // itself has to refuse the text.
    std::vector<StoredEvent> rows =
        QByteArray(c.ics).startsWith("BEGIN:VCALENDAR") ? RowsOf(c.ics) : std::vector<StoredEvent>{};
    c.change(rows);
    auto edited = EditIcsItem(c.ics, rows, QDateTime::currentDateTimeUtc());
    ASSERT_FALSE(edited.ok());
    // The reason only has to be contained in the message, so wording around it may change.
    EXPECT_TRUE(edited.error().message.contains(c.reason)) << edited.error().message.toStdString();
  }
}

// UTC has no clock changes, New York changes by an hour, and Lord Howe changes by half an hour.
// The name generator turns "/" into "_" because test names allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Zones, IcalItemEdit, ::testing::Values("UTC", "America/New_York", "Australia/Lord_Howe"),
                         [](const auto& zone) {
                           QString name = zone.param;
                           return name.replace('/', '_').toStdString();
                         });

}  // namespace
}  // namespace brindale::exchange
