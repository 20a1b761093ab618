// brindale-cli export, import, export-html, export-ics and import-ics as
// processes on a throw-away install; iCalendar is checked against other
// programs: Debian's python3-icalendar reads what we write, and we read
// what calcurse writes.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "build_paths.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/cli_run.h"
#include "support/row_texts.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

// Fixture for the exchange commands: a throw-away install with two users. Tests put events into
// ann's database and read bob's database to see what an import added.
class ExchangeCli : public ::testing::Test {
 protected:
  // Add gives special events the icon name "cake.png", so that file is created in the install's
  // icons folder before any test runs. Its content is a few bytes of text, not an image.
  void SetUp() override {
    ann_ = Open("ann");
    bob_ = Open("bob");
    QDir().mkpath(install_.paths().IconsFolder());
    QFile icon(install_.paths().IconsFolder() + "cake.png");
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write("cake");
  }
  // Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros only compile in
  // functions that return void. When opening fails, the test is already marked failed and the
  // function returns nullptr.
  std::shared_ptr<storage::Database> Open(const char* user) {
    auto db = storage::Database::Open(install_.AddUser(user));
    EXPECT_TRUE(db.ok());
    return db.ok() ? *db : nullptr;
  }
  // Takes args by value so "--install" and the install root can be appended. Every run then works
  // on the throw-away install.
  CliRun Run(const QString& subcommand, QStringList args) const {
    return test::RunCli(subcommand, args << "--install" << install_.root());
  }
  // Inserts one event into ann's tblEvents. The details always hold a double quote and a CRLF line
  // break, BackColor is 1 and the event is shown on the calendar. Daily events get ForeColor 255
  // and the others NULL; only special events get the icon. A base of 0 means the event is not part
  // of a series.
  void Add(const char* type, const char* time, const QString& subject, int base = 0) {
    ASSERT_TRUE(ann_->Execute("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, "
                              "BackColor, Icon, showoncalendar) VALUES (?, ?, ?, 'say \"so\"\r\nthen', ?, ?, 1, ?, 1)",
                              {base, type, subject, time, QString(type) == "daily" ? QVariant(255) : QVariant(),
                               QString(type) == "special" ? QVariant("cake.png") : QVariant()})
                    .ok());
  }
  // Adds three daily "Club" events a week apart at 09:00 on 2004-04-05, 12 and 19. The arg() call
  // pads the day to two digits, so 5 becomes "05". Sharing a BaseID is what makes the three rows
  // one series.
  void AddWeeklySeries() {
    for (int i = 0; i < 3; ++i)
      Add("daily", QStringLiteral("2004-04-%1 09:00:00").arg(5 + 7 * i, 2, 10, QChar('0')).toUtf8(), "Club");
    // The three rows are first inserted with BaseID 0. This sets all three to the smallest Club
    // EventID so that they share one base.
    ASSERT_TRUE(ann_->Execute("UPDATE tblEvents SET BaseID = (SELECT min(EventID) FROM tblEvents WHERE description = "
                              "'Club') WHERE description = 'Club'")
                    .ok());
  }
  // Returns the columns that must survive an exchange, one text per row, ordered by time. BaseID
  // is reduced to whether it is nonzero, because IDs differ between two databases. Rows of type
  // holiday are left out.
  static QStringList Events(storage::Database& db) {
    return test::RowTexts(db,
                          "SELECT type, description, details, \"Time\", ForeColor, BackColor, "
                          "BaseID <> 0 FROM tblEvents WHERE type <> 'holiday' ORDER BY \"Time\"");
  }
  // Returns a path inside this fixture's temporary directory.
  QString Out(const char* name) const { return dir_.filePath(name); }

  test::TempInstall install_;
  QTemporaryDir dir_;
  std::shared_ptr<storage::Database> ann_, bob_;
};

// Two single events plus the three-event series make the 5 events exported and imported. The
// description mixes markup characters, quotes, a dash and an umlaut.
TEST_F(ExchangeCli, ExportedEventsImportIntoAnotherCalendarAsTheyWere) {
  Add("daily", "2004-03-15 10:00:00", "Dentist <3> & \"co\" — Zürich");
  Add("special", "2004-03-16 00:00:00", "Party");
  AddWeeklySeries();
  const CliRun exported = Run("export", {"--user", "ann", "--ids", "all", "--out", Out("all.cxm")});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  EXPECT_EQ(exported.out, "Exported 5 events to " + Out("all.cxm") + "\n");
  const CliRun imported = Run("import", {"--user", "bob", Out("all.cxm")});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.out, "Imported 5 events\n");
  EXPECT_EQ(Events(*bob_), Events(*ann_));
  // A single distinct BaseID shows that the three Club rows still form one series in bob's
  // database.
  EXPECT_EQ(test::RowTexts(*bob_, "SELECT count(DISTINCT BaseID) FROM tblEvents WHERE description = 'Club'"),
            QStringList{"1"});
}

// Each case is a bad invocation. Usage errors exit with 2, and failures on well-formed arguments
// (an unknown id, a file that is missing or not iCalendar) exit with 1. Only a fragment of stderr
// is matched.
TEST_F(ExchangeCli, WrongArgumentsAndUnknownEventsAreRefused) {
  Add("daily", "2004-03-15 10:00:00", "One");
  const struct {
    const char* name;
    QString command;
    QStringList args;
    int exit;
    const char* err;
  } cases[] = {
      {"no ids", "export", {"--user", "ann", "--out", Out("x.cxm")}, 2, "--ids all|1,2,3 and --out FILE are required"},
      {"bad ids", "export", {"--user", "ann", "--ids", "1,x", "--out", Out("x.cxm")}, 2, "--ids"},
      {"unknown id",
       "export-html",
       {"--user", "ann", "--ids", "999", "--out", Out("x.html")},
       1,
       "There is no daily or special event 999."},
      {"no file", "import", {"--user", "ann"}, 2, "FILE.cxm is required"},
      {"damaged file", "import", {"--user", "ann", Out("nothing.cxm")}, 1, "cannot be imported"},
      {"half a span",
       "export-ics",
       {"--user", "ann", "--out", Out("x.ics"), "--from", "2004-01-01"},
       2,
       "--from and --to go together"},
      {"not ics", "import-ics", {"--user", "ann", install_.paths().TemplateDatabase()}, 1, "cannot be imported"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.command, c.args);
    EXPECT_EQ(run.exitCode, c.exit) << c.name << ": " << run.err.toStdString();
    // contains() allows the message to carry more text around the expected fragment.
    EXPECT_TRUE(run.err.contains(QLatin1String(c.err))) << c.name << ": " << run.err.toStdString();
  }
  // The refused export-html left no half-written page behind.
  EXPECT_FALSE(QFile::exists(Out("x.html")));
  // None of the refused runs added or removed an event.
  EXPECT_EQ(Events(*ann_).size(), 1);
}

// The page is written in a single-byte code page rather than UTF-8. é becomes the one byte 0xE9,
// and < and > become entities. 東 (U+6771) is not in that code page, so it is written as the
// numeric reference &#26481; (0x6771 = 26481). Lines end in CRLF.
TEST_F(ExchangeCli, TheHtmlPageIsWrittenInItsCodePage) {
  Add("daily", "2004-03-15 10:00:00", QStringLiteral("Caf\u00e9 <b> \u6771"));
  const CliRun run = Run("export-html", {"--user", "ann", "--ids", "all", "--out", Out("page.html")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QFile page(Out("page.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QByteArray bytes = page.readAll();
  EXPECT_TRUE(bytes.startsWith("<html>\r\n<head>\r\n"));
  EXPECT_TRUE(bytes.contains("Brindale\x99</a> Event Export: "));
  EXPECT_TRUE(bytes.contains(">Caf\xe9 &lt;b&gt; &#26481;</a>")) << bytes.toStdString();
  EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
}

// What Debian's python3-icalendar reads from a file: one line per event.
QString ReadWithPythonIcalendar(const QString& path) {
  // For each VEVENT, prints DTSTART without its zone, SUMMARY, the repr of DESCRIPTION (so a
  // newline shows as \n), the RRULE text or "-", the number of RDATE values and X-BRINDALE-TYPE,
  // separated by "|". RDATE may parse as one value or a list, so it is turned into a list before
  // counting.
  const char* script =
      "import sys, icalendar\n"
      "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
      "for e in cal.walk('VEVENT'):\n"
      "    r = e.get('RRULE')\n"
      "    rd = e.get('RDATE')\n"
      "    rds = (rd if isinstance(rd, list) else [rd]) if rd else []\n"
      "    print(e.decoded('DTSTART').replace(tzinfo=None).isoformat(), str(e.get('SUMMARY')), repr(str(e.get('DESCRIPTION'))),\n"
      "          r.to_ical().decode() if r else '-', len(rds), str(e.get('X-BRINDALE-TYPE')), sep='|')\n";
  QProcess python;
  // Needs /usr/bin/python3 with the icalendar module installed.
  python.start("/usr/bin/python3", {"-c", script, path});
  // After a 60-second timeout or a non-zero exit, returns a text that cannot equal the expected
  // output, so the assertion prints Python's stderr.
  if (!python.waitForFinished(60000) || python.exitCode() != 0)
    return "python failed: " + QString::fromUtf8(python.readAllStandardError());
  return QString::fromUtf8(python.readAllStandardOutput());
}

// The subject holds a comma, a semicolon and a backslash, which iCalendar TEXT values must escape;
// the parser must read them back unescaped. The 4 events (the dentist plus three Club rows) become
// 2 VEVENTs. The series is written as one VEVENT with FREQ=WEEKLY;COUNT=3 and no RDATE.
TEST_F(ExchangeCli, ICalendarWeWriteReadsInAnotherParserAndBack) {
  Add("daily", "2004-03-15 10:00:00", "Dentist, 2; \\ \u00fcber");
  AddWeeklySeries();
  const CliRun run = Run("export-ics", {"--user", "ann", "--out", Out("ann.ics")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "Exported 4 events to " + Out("ann.ics") + "\n");
  EXPECT_EQ(ReadWithPythonIcalendar(Out("ann.ics")),
            "2004-03-15T10:00:00|Dentist, 2; \\ \u00fcber|'say \"so\"\\nthen'|-|0|daily\n"
            "2004-04-05T09:00:00|Club|'say \"so\"\\nthen'|FREQ=WEEKLY;COUNT=3|0|daily\n");
  const CliRun back = Run("import-ics", {"--user", "bob", Out("ann.ics")});
  ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
  // Importing the two VEVENTs yields the 4 rows again, with the Club series still flagged as a
  // series.
  EXPECT_EQ(back.out, "Imported 4 events\n");
  EXPECT_EQ(Events(*bob_), Events(*ann_));

  // Only the days asked for.
  const CliRun april =
      Run("export-ics", {"--user", "ann", "--out", Out("april.ics"), "--from", "2004-04-01", "--to", "2004-04-30"});
  // The April span takes the three Club occurrences and leaves out the dentist on March 15. The
  // count is in events, not VEVENTs.
  ASSERT_EQ(april.exitCode, 0) << april.err.toStdString();
  EXPECT_EQ(april.out, "Exported 3 events to " + Out("april.ics") + "\n");
}

// The occurrences another program reads from an iCalendar file, each as
// "YYYY-MM-DD HH:MM" on this machine's wall clock, sorted; or what failed.
QStringList Occurrences(const QString& program, const QStringList& args, const QString& workDir = {}) {
  // Waits up to 120 seconds. A crash, a timeout or a non-zero exit yields a one-line list starting
  // with "<program> failed:", which callers detect by its first line. Output is split into
  // non-empty lines and sorted, so the reader's order does not matter.
  QProcess reader;
  if (!workDir.isEmpty()) reader.setWorkingDirectory(workDir);
  reader.start(program, args);
  if (!reader.waitForFinished(120000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
    return {program + " failed: " + QString::fromUtf8(reader.readAllStandardError())};
  QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  lines.sort();
  return lines;
}

// python-dateutil expanding each VEVENT's rule, less its EXDATEs, with
// each override in the place it names (or beside the rule's times when that
// place is excluded).
QStringList ReadWithDateutil(const QString& path) {
  // Groups VEVENTs by UID into masters and RECURRENCE-ID overrides. Each override maps the local
  // time it replaces to its new local start. zoned() rebuilds the zone with zoneinfo so rules step
  // on the wall clock across DST changes. A master without RRULE counts as an RDATE of its start,
  // and EXDATEs remove times. Each time is printed as its override's time if it has one. Overrides
  // whose place the rule never produced are printed as well.
  const char* script = R"py(
import sys, icalendar
from dateutil import rrule
from zoneinfo import ZoneInfo
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
def zoned(t):
    # Rules step on the wall clock of their zone: zoneinfo's, not pytz's fixed offsets.
    tz = getattr(t, 'tzinfo', None)
    if tz is None:
        return t
    return t.replace(tzinfo=None).replace(tzinfo=ZoneInfo(getattr(tz, 'zone', None) or getattr(tz, 'key', None)))
def local(t):
    return t.astimezone().replace(tzinfo=None) if getattr(t, 'tzinfo', None) else t
masters, overrides = {}, {}
for e in cal.walk('VEVENT'):
    if e.get('RECURRENCE-ID'):
        overrides.setdefault(str(e['UID']), {})[local(e.decoded('RECURRENCE-ID'))] = local(e.decoded('DTSTART'))
    else:
        masters[str(e['UID'])] = e
for uid, e in masters.items():
    start = zoned(e.decoded('DTSTART'))
    times = rrule.rruleset()
    if e.get('RRULE'):
        times.rrule(rrule.rrulestr(e['RRULE'].to_ical().decode(), dtstart=start))
    else:
        times.rdate(start)
    for prop in ('EXDATE', 'RDATE'):
        values = e.get(prop) or []
        for v in (values if isinstance(values, list) else [values]):
            for d in v.dts:
                (times.exdate if prop == 'EXDATE' else times.rdate)(zoned(d.dt))
    moved, replaced = overrides.get(uid, {}), set()
    for t in times:
        t = local(t)
        replaced.add(t)
        print(moved.get(t, t).strftime('%Y-%m-%d %H:%M'))
    for place, t in moved.items():
        if place not in replaced:
            print(t.strftime('%Y-%m-%d %H:%M'))
)py";
  // Needs python3 with the icalendar and dateutil modules installed.
  return Occurrences("/usr/bin/python3", {"-c", script, path});
}

QStringList ReadWithCalcurse(const QString& path, const QString& folder) {
  QDir().mkpath(folder);
  QFile(folder + "/apts").open(QIODevice::WriteOnly);
  QFile(folder + "/todo").open(QIODevice::WriteOnly);
  // An import failure is returned as is, so the comparison shows calcurse's stderr.
  const QStringList imported = Occurrences("calcurse", {"-D", folder, "-q", "-i", path});
  if (!imported.isEmpty() && imported.first().contains("failed")) return imported;
  // Each day's heading ("01/05/26:") is left out.
  QStringList listed = Occurrences("calcurse", {"-D", folder, "-Q", "--filter-type", "cal", "--from", "01/01/2024",
                                                "--days", "4000", "--format-apt", "%(start:%Y-%m-%d %H:%M)\\n",
                                                "--format-recur-apt", "%(start:%Y-%m-%d %H:%M)\\n"});
  listed.removeIf([](const QString& line) { return line.endsWith(u':'); });
  return listed;
}

// Writes a khal config with one calendar, "brindale", under the folder. Its date and time formats
// print "YYYY-MM-DD HH:MM", and its local and default zones are this machine's. Imports with
// --batch, then lists the start of each occurrence from 2024 to 2035 with no day headings.
QStringList ReadWithKhal(const QString& path, const QString& folder) {
  QDir().mkpath(folder + "/calendar");
  const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
  QFile config(folder + "/config");
  // A config that cannot be written yields a one-line list that fails the comparison.
  if (!config.open(QIODevice::WriteOnly)) return {"no khal config"};
  config.write(QStringLiteral("[calendars]\n[[brindale]]\npath = %1/calendar\ntype = calendar\n"
                              "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                              "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                              "local_timezone = %2\ndefault_timezone = %2\n")
                   .arg(folder, zone)
                   .toUtf8());
  config.close();
  const QStringList imported =
      Occurrences("khal", {"-c", config.fileName(), "import", "--batch", "-a", "brindale", path});
  if (!imported.isEmpty() && imported.first().contains("failed")) return imported;
  QStringList all = Occurrences("khal", {"-c", config.fileName(), "list", "--format", "{start}", "--day-format", "",
                                         "2024-01-01", "2035-12-31"});
  all.removeAll(QString());
  return all;
}

// A calendar with single events, a series with a deleted occurrence, one
// with an occurrence moved and retitled, a monthly one from the 31st and a
// yearly one from 29 February reads whole in calcurse, khal and
// python-dateutil: every occurrence at its time.
TEST_F(ExchangeCli, AnExportedCalendarReadsWholeInOtherCalendars) {
  // Holds every expected occurrence in the format the readers print, filled as each row is added.
  QStringList stored;
  // Each row gets BaseID base, so rows added with the same base form one series.
  const auto add = [&](const QDateTime& when, const QString& subject, int base) {
    Add("daily", storage::ToDbText(when).toUtf8(), subject, base);
    stored << when.toString("yyyy-MM-dd HH:mm");
  };
  // Adds 58 single events five days apart from 2026-01-01, at hours 7 to 19 and minute 15. For
  // example, i = 13 gives 2026-03-07 07:15 (65 days on). They span into October, across the local
  // zone's DST changes.
  for (int i = 0; i < 58; ++i) add(QDateTime(QDate(2026, 1, 1).addDays(i * 5), QTime(7 + i % 13, 15)), "One", 0);
  // Each series gets a base of 1000 plus the number of occurrences stored so far, which is
  // distinct for every series because stored only grows. Indexes in skip are never added; this is
  // how an occurrence is deleted.
  const auto series = [&](const QString& subject, int count, auto step, const std::set<int>& skip = {}) {
    const int base = 1000 + int(stored.size());
    for (int i = 0; i < count; ++i)
      if (!skip.count(i)) add(step(i), subject, base);
  };
  const QDateTime club(QDate(2026, 3, 2), QTime(18, 30));
  // Weekly from 2026-03-02 18:30, without the second week (03-09), gives 9 rows.
  series("Club", 10, [&](int i) { return club.addDays(7 * i); }, {1});
  const QDateTime yoga(QDate(2026, 5, 4), QTime(9, 0));
  // 15 daily rows. The seventh (2026-05-10) is moved 5400 s, which is 90 minutes, to 10:30, and
  // the UPDATE below retitles it.
  series("Yoga", 15, [&](int i) { return i == 6 ? yoga.addDays(i).addSecs(5400) : yoga.addDays(i); });
  ASSERT_TRUE(ann_->Execute("UPDATE tblEvents SET description = 'Yoga, later' WHERE \"Time\" = ?",
                            {storage::ToDbText(yoga.addDays(6).addSecs(5400))})
                  .ok());
  // QDate::addMonths clamps to the month's end, so the Rent series from January 31 falls on
  // February 28, March 31, April 30 and so on.
  const QDateTime rent(QDate(2026, 1, 31), QTime(8, 0));
  series("Rent", 13, [&](int i) { return rent.addMonths(i); });
  // addYears from February 29 gives February 28 in non-leap years; 9 rows from 2024 to 2032.
  const QDateTime leap(QDate(2024, 2, 29), QTime(12, 0));
  series("Leap", 9, [&](int i) { return leap.addYears(i); });
  series("Walk", 10, [&](int i) { return QDateTime(QDate(2027, 6, 1), QTime(7, 0)).addDays(i); });
  stored.sort();
  // 58 + 9 + 15 + 13 + 9 + 10 = 114.
  ASSERT_EQ(stored.size(), 114);

  // With no --from and --to, the whole calendar is exported.
  const CliRun run = Run("export-ics", {"--user", "ann", "--out", Out("all.ics")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The readers' lists are joined into one string, so a mismatch prints as readable text.
  const std::string expected = stored.join(u'\n').toStdString();
  EXPECT_EQ(ReadWithDateutil(Out("all.ics")).join(u'\n').toStdString(), expected);
  // Each program gets its own folder under the temporary directory.
  EXPECT_EQ(ReadWithCalcurse(Out("all.ics"), Out("calcurse")).join(u'\n').toStdString(), expected);
  EXPECT_EQ(ReadWithKhal(Out("all.ics"), Out("khal")).join(u'\n').toStdString(), expected);
}

// Writes a calcurse apts file holding a one-hour appointment, a weekly appointment ("1W") ending
// 02/05/2024, and a line with no time for 12/25/2024. It runs calcurse -x to get calcurse's
// iCalendar on stdout, saves it and imports it for bob.
TEST_F(ExchangeCli, CalcursesOwnExportImports) {
  QTemporaryDir calcurse;
  QFile apts(calcurse.filePath("apts"));
  ASSERT_TRUE(apts.open(QIODevice::WriteOnly));
  apts.write(
      "01/15/2024 @ 09:00 -> 01/15/2024 @ 10:00 |Standup\n"
      "01/15/2024 @ 14:00 -> 01/15/2024 @ 15:00 {1W -> 02/05/2024} |Weekly sync\n"
      "12/25/2024 [1] Christmas\n");
  apts.close();
  QFile(calcurse.filePath("todo")).open(QIODevice::WriteOnly);
  QProcess export_;
  export_.start("calcurse", {"-D", calcurse.path(), "-x"});
  ASSERT_TRUE(export_.waitForFinished(60000));
  ASSERT_EQ(export_.exitCode(), 0) << export_.readAllStandardError().toStdString();
  QFile ics(Out("calcurse.ics"));
  ASSERT_TRUE(ics.open(QIODevice::WriteOnly));
  ics.write(export_.readAllStandardOutput());
  ics.close();

  const CliRun run = Run("import-ics", {"--user", "bob", Out("calcurse.ics")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The weekly appointment is expanded into four rows flagged as a series (January 15, 22, 29 and
  // February 5). The line with no time is stored at midnight.
  EXPECT_EQ(test::RowTexts(*bob_,
                           "SELECT \"Time\", description, BaseID <> 0 FROM tblEvents WHERE type = 'daily' "
                           "ORDER BY \"Time\""),
            (QStringList{"2024-01-15 09:00:00|Standup|0", "2024-01-15 14:00:00|Weekly sync|1",
                         "2024-01-22 14:00:00|Weekly sync|1", "2024-01-29 14:00:00|Weekly sync|1",
                         "2024-02-05 14:00:00|Weekly sync|1", "2024-12-25 00:00:00|Christmas|0"}));
}

// Files other programs write, through the command as through the window:
// what was merged is said, a second import adds nothing, and libical's own
// lines about a stray END never reach the output.
TEST_F(ExchangeCli, FilesFromTheWildImportOnceAndQuietly) {
  // The fixtures are read from the source tree, not from the build.
  const auto fixture = [](const char* name) {
    return QStringLiteral(BRINDALE_SOURCE_DIR "/tests/core/exchange/ical_fixtures/") + name;
  };
  // The stray-lines file holds one event, and nothing may appear on stderr.
  const CliRun stray = Run("import-ics", {"--user", "bob", fixture("stray_lines.ics")});
  ASSERT_EQ(stray.exitCode, 0) << stray.err.toStdString();
  EXPECT_EQ(stray.out, "Imported 1 event\n");
  EXPECT_EQ(stray.err, "");
  // The same file again is recognised as already imported: it reports this and adds 0 events.
  const CliRun again = Run("import-ics", {"--user", "bob", fixture("stray_lines.ics")});
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_EQ(again.out,
            "1 event was in the calendar already, from an earlier import, and was not added again.\n"
            "Imported 0 events\n");
  EXPECT_EQ(again.err, "");
  // Seven copies of three events collapse to 3 imports, with the 4 duplicates reported. Bob then
  // has the earlier event plus these 3, 4 in all.
  const CliRun copies = Run("import-ics", {"--user", "bob", fixture("copies_of_one_event.ics")});
  ASSERT_EQ(copies.exitCode, 0) << copies.err.toStdString();
  EXPECT_EQ(copies.out,
            "4 copies of events that the file holds more than once were merged; the latest copy of each was "
            "imported.\nImported 3 events\n");
  EXPECT_EQ(Events(*bob_).size(), 4);
}

// Every command that writes a file the user names goes through one writer,
// which never takes a database or a file of the install's users/ for its
// output, whatever way the name reaches it.
TEST_F(ExchangeCli, NoCommandWritesOverADatabaseOrAUsersFile) {
  // Tries every command against every target, 36 runs. Each must exit with 1 and one of two
  // messages, and leave the target's bytes as they were. The targets are bob's database, a link to
  // ann's database, a file in bob's folder, a new name inside users/, a copy of bob's database
  // outside users/, and a dangling link into users/.
  Add("daily", "2004-03-15 10:00:00", "Dentist");
  const QString users = install_.root() + "users/";
  QFile::copy(users + "bob.dat", Out("other.sqlite"));
  ASSERT_TRUE(QFile::link(users + "ann.dat", Out("link to ann")));
  ASSERT_TRUE(QFile::link(users + "zed.dat", Out("dangling into users")));
  ASSERT_TRUE(QFileInfo::exists(users + "bob/bob.cli"));
  const auto bytes = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  };
  const QString targets[] = {users + "bob.dat", Out("link to ann"),  users + "bob/bob.cli",
                             users + "new.out", Out("other.sqlite"), Out("dangling into users")};
  const QStringList commands[] = {
      {"export", "--ids", "all", "--out"}, {"export-html", "--ids", "all", "--out"}, {"export-ics", "--out"},
      {"export-contacts", "--out"},        {"print", "month", "2004-03", "--pdf"},   {"render", "2004-03", "--out"}};
  std::map<QString, QByteArray> before;
  for (const QString& t : targets) before[t] = bytes(t);
  for (const QStringList& command : commands) {
    for (const QString& target : targets) {
      SCOPED_TRACE((command.join(' ') + ' ' + target).toStdString());
      // "--user ann" comes after the target; the command names and targets come from the two
      // arrays.
      const CliRun run = Run(command[0], command.mid(1) << target << "--user"
                                                        << "ann");
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_TRUE(run.err.contains("it is left as it is") || run.err.contains("a link to a file that does not exist"))
          << run.err.toStdString();
      EXPECT_EQ(bytes(target), before[target]);
    }
  }
  // Neither the new name inside users/ nor the dangling link's target was created.
  EXPECT_FALSE(QFileInfo::exists(users + "new.out"));
  EXPECT_FALSE(QFileInfo::exists(users + "zed.dat"));
  EXPECT_EQ(Events(*ann_).size(), 1);
}

}  // namespace
}  // namespace brindale
