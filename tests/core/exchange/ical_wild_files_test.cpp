// iCalendar files as other programs write them, imported as their authors
// meant: one small file per fault once met (ical_fixtures/), the rows it
// gives, what the import says, and not a line of libical's own on the
// error output.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "build_paths.h"
#include "core/exchange/exchange_import.h"
#include "core/exchange/ical_file.h"
#include "core/storage/db_datetime.h"
#include "support/calendar_test_db.h"
#include "support/row_texts.h"
#include "support/scoped_time_zone.h"

namespace brindale::exchange {
namespace {

// The source directory is fixed when the test is built. A file that will not open fails the test
// and yields empty bytes.
QByteArray Fixture(const QString& name) {
  QFile f(QStringLiteral(BRINDALE_SOURCE_DIR "/tests/core/exchange/ical_fixtures/") + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return f.readAll();
}

// What the process wrote to its error output (the descriptor, as libical
// writes it) while `work` ran.
template <typename Work>
QByteArray ErrorOutputOf(Work&& work) {
  // Flushing before the swap keeps text buffered earlier from landing in the capture.
  std::fflush(stderr);
  FILE* caught = std::tmpfile();
  // Descriptor 2 is redirected, not just the stderr stream, so writes straight to the descriptor
  // are caught too.
  const int kept = dup(STDERR_FILENO);
  dup2(fileno(caught), STDERR_FILENO);
  work();
  // Flushed again before restoring, so output still in the stream's buffer goes to the file and
  // not to the real error output.
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  QByteArray text;
  std::rewind(caught);
  // Read back byte by byte from the start of the file; empty when nothing was written.
  for (int c = std::fgetc(caught); c != EOF; c = std::fgetc(caught)) text += char(c);
  std::fclose(caught);
  return text;
}

// "time subject series": the series by order of first appearance (s1,
// s2, ...), "-" for a row of its own; sorted by time.
QStringList Shown(std::vector<ImportRow> rows) {
  // A stable sort, so rows at the same time keep their file order.
  std::stable_sort(rows.begin(), rows.end(), [](const ImportRow& a, const ImportRow& b) { return a.when < b.when; });
  QHash<int, int> order;
  QStringList out;
  for (const ImportRow& r : rows) {
    // Series are numbered after sorting, so s1 is the series with the earliest row. If base IDs 7
    // and 3 first appear in that order, they show as s1 and s2.
    if (r.baseID != 0 && !order.contains(r.baseID)) order.insert(r.baseID, int(order.size()) + 1);
    out << QStringLiteral("%1 %2 %3")
               .arg(storage::ToDbText(r.when), r.description,
                    r.baseID == 0 ? QStringLiteral("-") : QStringLiteral("s%1").arg(order.value(r.baseID)));
  }
  return out;
}

// The phrase is 72 characters; five of them, trimmed, make 359, well over the 255 kept. The
// expected row is its first 254 characters plus an ellipsis, 255 in all.
const QString kLongSubject =
    QStringLiteral("Quarterly planning meeting of the regional volunteers and their friends ").repeated(5).trimmed();

TEST(IcalWildFiles, ImportAsTheirAuthorsMeant) {
  const QString berlin1975 = QStringLiteral("1975-07-01 12:00:00 Summer 1975 -");
  const struct {
    const char* name;
    const char* fixture;
    const char* zone;
    IcsSource source;
    // For a refusal, this holds one text to be found within the error message.
    QStringList rows;  // or, for a refusal, the words it holds
    QStringList notes = {};
    QString firstDetails = {};  // of the first row, when it matters
  } cases[] = {
      {"several calendars in one file, as old Mozilla programs exported",
       "several_calendars.ics",
       "UTC",
       IcsSource::File,
       {"2005-03-15 10:00:00 Dentist -", "2005-03-16 19:30:00 Choir -"}},
      {"a zone known by name whose VTIMEZONE has only today's rules, read in that zone",
       "zone_mozilla_prefix.ics",
       "Europe/Berlin",
       IcsSource::File,
       {berlin1975, "2024-07-01 12:00:00 Summer 2024 -"}},
      {"the same behind libical's own prefix, read elsewhere",
       "zone_freeassociation_prefix.ics",
       "America/New_York",
       IcsSource::File,
       {"1975-07-01 07:00:00 Summer 1975 -", "2024-07-01 06:00:00 Summer 2024 -"}},
      {"the same by its plain name, from a server too",
       "zone_plain_name.ics",
       "UTC",
       IcsSource::ServerItem,
       {"1975-07-01 11:00:00 Summer 1975 -", "2024-07-01 10:00:00 Summer 2024 -"}},
      {"a Windows zone name", "zone_windows_name.ics", "UTC", IcsSource::File, {"1975-07-01 11:00:00 Summer 1975 -"}},
      {"a name the system does not know keeps the file's VTIMEZONE",
       "zone_unknown_name.ics",
       "UTC",
       IcsSource::File,
       {"2024-01-15 06:00:00 Office -"}},
      {"floating times in the zone the calendar names",
       "floating_with_calendar_zone.ics",
       "UTC",
       IcsSource::File,
       {"2024-01-15 17:00:00 Dinner -", "2024-01-16 09:00:00 Call -"}},
      {"all-day occurrences changed through a RECURRENCE-ID written as a time",
       "all_day_changed_by_time.ics",
       "America/New_York",
       IcsSource::File,
       {"2024-01-01 00:00:00 Bins s1", "2024-01-09 00:00:00 Bins (late) s1", "2024-01-15 00:00:00 Bins (Berlin) s1"}},
      {"copies of one event",
       "copies_of_one_event.ics",
       "UTC",
       IcsSource::File,
       {"2024-01-11 09:00:00 Review (moved) -", "2024-01-12 12:00:00 Lunch (newer) -",
        "2024-01-13 08:00:00 Walk (last in the file) -"},
       {"4 copies of events that the file holds more than once were merged; the latest copy of each was imported."}},
      {"all-day events of several days, one repeating",
       "all_day_of_several_days.ics",
       "Australia/Lord_Howe",
       IcsSource::File,
       {"2024-03-01 00:00:00 Fair s1", "2024-03-02 00:00:00 Fair s1", "2024-08-05 00:00:00 Holiday s2",
        "2024-08-06 00:00:00 Holiday s2", "2024-08-07 00:00:00 Holiday s2", "2024-08-08 00:00:00 Holiday s2",
        "2024-08-09 00:00:00 Holiday s2", "2024-09-01 00:00:00 One day -", "2025-03-01 00:00:00 Fair s1",
        "2025-03-02 00:00:00 Fair s1"}},
      {"the same from a server stays on the first days",
       "all_day_of_several_days.ics",
       "UTC",
       IcsSource::ServerItem,
       {"2024-03-01 00:00:00 Fair s1", "2024-08-05 00:00:00 Holiday -", "2024-09-01 00:00:00 One day -",
        "2025-03-01 00:00:00 Fair s1"}},
      {"a subject longer than the column",
       "long_summary.ics",
       "UTC",
       IcsSource::File,
       {"2024-02-01 18:00:00 " + kLongSubject.left(254) + QChar(0x2026) + " -"},
       {"Subjects longer than the 255 characters Brindale keeps were shortened, each whole at the start of its "
        "event's details: \"" +
        kLongSubject.left(60) + "...\"."},
       kLongSubject + "\n\nBring the minutes."},
      {"the same from a server is refused",
       "long_summary.ics",
       "UTC",
       IcsSource::ServerItem,
       {"has a subject longer than the 255 characters Brindale keeps"}},
      {"stray lines libical tells of", "stray_lines.ics", "UTC", IcsSource::File, {"2024-03-01 09:00:00 Stray -"}},
  };
  for (const auto& c : cases) {
    // Each case sets its own local zone, which is restored when the iteration ends.
    const test::ScopedTimeZone zone(c.zone);
    const QByteArray ics = Fixture(c.fixture);
    std::optional<Result<ExchangeFile>> read;
    // The parse runs while error output is captured, and its result is held outside the lambda for
    // the checks below.
    const QByteArray told = ErrorOutputOf([&] { read = ParseIcsFile(c.fixture, ics, c.source); });
    EXPECT_EQ(told.toStdString(), "") << c.name;
    // A refused file must be expected as such: exactly one text, contained in the error message.
    if (!*read) {
      ASSERT_EQ(c.rows.size(), 1) << c.name << ": " << read->error().message.toStdString();
      EXPECT_TRUE(read->error().message.contains(c.rows.front()))
          << c.name << ": " << read->error().message.toStdString();
      continue;
    }
    EXPECT_EQ(Shown((*read)->events), c.rows) << c.name;
    EXPECT_EQ((*read)->notes, c.notes) << c.name;
    // Details are compared only where a case gives them; an empty value means they are not
    // checked.
    if (!c.firstDetails.isEmpty()) {
      EXPECT_EQ((*read)->events.front().details, c.firstDetails) << c.name;
    }
  }
}

// A zone's name in a TZID is never a path for libical to open: a zone file
// planted outside the system's zones (or a device, or a pipe nobody writes
// to) is never read.
TEST(IcalWildFiles, AZoneNameThatIsAPathIsTakenAsUnknown) {
  // The planted copy lies under a temporary directory, outside the system's zones.
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy("/usr/share/zoneinfo/Asia/Tokyo", dir.filePath("Tokyo")));
  // The climb of "../" is prefixed to an absolute path, so the name resolves to the planted file
  // from any working directory.
  const QByteArray planted = "../../../../../.." + dir.filePath("Tokyo").toUtf8();
  // The second event uses the same path behind the "/mozilla.org/" prefix that some files put
  // before zone names.
  const QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:p\r\nDTSTART;TZID=" + planted +
                         ":20240101T090000\r\nSUMMARY:Path\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:q\r\n"
                         "DTSTART;TZID=/mozilla.org/" +
                         planted +
                         ":20240101T100000\r\nSUMMARY:Prefixed\r\n"
                         "END:VEVENT\r\nEND:VCALENDAR\r\n";
  auto read = ParseIcsFile("p.ics", ics, IcsSource::File);
  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
  // Both times stay as written, 09:00 and 10:00. Reading the zone as Tokyo would have moved them
  // by the difference between Tokyo and the local zone.
  EXPECT_EQ(Shown(read->events), (QStringList{"2024-01-01 09:00:00 Path -", "2024-01-01 10:00:00 Prefixed -"}));
}

class IcalImportAgain : public ::testing::Test {
 protected:
  // Parses the file and imports every event that ImportChoices offers into this fixture's
  // database. A parse failure fails the test and is returned as the result.
  Result<ImportOutcome> Import(const QByteArray& ics) {
    auto file = ParseIcsFile("again.ics", ics, IcsSource::File);
    EXPECT_TRUE(file.ok()) << file.error().message.toStdString();
    if (!file) return file.error();
    std::vector<int> all;
    for (const EventChoice& c : ImportChoices(*file)) all.push_back(c.eventID);
    return ImportEvents(db_.db(), db_.paths(), *file, all, {false, {}});
  }
  QStringList Events() {
    // Rows of type holiday are left out. Ordering by time, then EventID, keeps a repeated time in
    // insertion order.
    return test::RowTexts(db_.db(),
                          "SELECT \"Time\" || ' ' || description FROM tblEvents WHERE type <> 'holiday' ORDER BY "
                          "\"Time\", EventID");
  }
  test::CalendarDb db_;
};

TEST_F(IcalImportAgain, TheSameFileAddsNothingTheSecondTime) {
  const QByteArray ics = Fixture("all_day_of_several_days.ics");
  auto first = Import(ics);
  ASSERT_TRUE(first.ok()) << first.error().message.toStdString();
  // The fixture gives ten rows: four for Fair, five for Holiday and one for One day.
  EXPECT_EQ(first->added, 10);
  EXPECT_EQ(first->notes, QStringList());
  const QStringList once = Events();

  auto second = Import(ics);
  ASSERT_TRUE(second.ok()) << second.error().message.toStdString();
  EXPECT_EQ(second->added, 0);
  EXPECT_EQ(second->notes,
            QStringList{"10 events were in the calendar already, from an earlier import, and were not added again."});
  EXPECT_EQ(Events(), once);

  // An event whose rows are gone comes back; one changed in the file since
  // comes in beside the one imported before; the rest are there already.
  db_.Run("DELETE FROM tblEvents WHERE description = 'Holiday'");
  QByteArray changed = ics;
  // One day moves a day on. Its end moves too, so it stays a one-day event rather than growing to
  // two.
  changed.replace("SUMMARY:One day", "SUMMARY:One day (moved)")
      .replace("DTSTART;VALUE=DATE:20240901", "DTSTART;VALUE=DATE:20240902");
  changed.replace("DTEND;VALUE=DATE:20240902", "DTEND;VALUE=DATE:20240903");
  auto third = Import(changed);
  ASSERT_TRUE(third.ok()) << third.error().message.toStdString();
  // Six are added: the five Holiday rows deleted above, plus the moved One day, which comes in
  // beside the original. Fair's four rows match and are counted in the note.
  EXPECT_EQ(third->added, 6);
  EXPECT_EQ(third->notes,
            QStringList{"4 events were in the calendar already, from an earlier import, and were not added again."});
  EXPECT_EQ(
      Events(),
      (QStringList{"2024-03-01 00:00:00 Fair", "2024-03-02 00:00:00 Fair", "2024-08-05 00:00:00 Holiday",
                   "2024-08-06 00:00:00 Holiday", "2024-08-07 00:00:00 Holiday", "2024-08-08 00:00:00 Holiday",
                   "2024-08-09 00:00:00 Holiday", "2024-09-01 00:00:00 One day", "2024-09-02 00:00:00 One day (moved)",
                   "2025-03-01 00:00:00 Fair", "2025-03-02 00:00:00 Fair"}));
  // The five restored Holiday rows share one BaseID, so they come back as one series.
  EXPECT_EQ(test::RowTexts(db_.db(), "SELECT count(DISTINCT BaseID) FROM tblEvents WHERE description = 'Holiday'"),
            QStringList{"1"});
  auto fourth = Import(changed);
  ASSERT_TRUE(fourth.ok());
  // The changed file, now fully present, adds nothing.
  EXPECT_EQ(fourth->added, 0);
}

}  // namespace
}  // namespace brindale::exchange
