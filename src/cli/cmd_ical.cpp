// brindale-cli export-ics and import-ics: events to and from iCalendar,
// which other calendars read and write.
#include "cli_dates.h"
#include "cli_import.h"
#include "cli_user_command.h"
#include "core/exchange/ical_file.h"
#include "core/util/clock.h"

namespace brindale::cli {
namespace {

// export-ics writes the user's daily and special events as an iCalendar file, optionally limited
// to a span of days. Times are in the desktop's zone, or in no zone with --floating. import-ics
// loads one iCalendar file and passes every event in it to the same ImportEvents call the exchange
// import uses, and ReportImport prints the result. Options are checked before the database is
// opened, for reading on export and for writing on import.
constexpr char kExportSynopsis[] =
    "export-ics --user NAME --out FILE.ics [--from YYYY-MM-DD --to YYYY-MM-DD] [--floating] [--install DIR]";
constexpr char kImportSynopsis[] = "import-ics --user NAME FILE.ics [--install DIR]";

int RunExportIcs(CliContext& context) {
  UserCommand command(context, "export-ics", kExportSynopsis);
  const auto out = command.args().Take(QStringLiteral("out"));
  const auto fromText = command.args().Take(QStringLiteral("from"));
  const auto toText = command.args().Take(QStringLiteral("to"));
  const bool floating = command.args().TakeFlag(QStringLiteral("floating"));
  if (auto bad = command.CheckShape()) return *bad;
  if (!out || out->isEmpty()) return command.UsageError(QStringLiteral("--out FILE.ics is required"));
  // When neither --from nor --to is given, the fallback is a default-built DaySpan{}, and what
  // that range covers is left to ExportIcsFile.
  const auto parsed = ParseOptionalDaySpan(fromText, toText, DaySpan{});
  if (const auto* bad = std::get_if<QString>(&parsed)) return command.UsageError(*bad);
  const DaySpan span = std::get<DaySpan>(parsed);
  auto db = command.Open(false);
  if (!db) return kCliFailure;
  // The export is stamped with the clock's current time. Like the other exports, the output file
  // is rooted at the users folder.
  const auto written =
      exchange::ExportIcsFile(*db, span.from, span.to, ProgramClock().Now(), {*out, command.paths().UsersFolder()},
                              floating ? exchange::IcsTimes::Floating() : exchange::IcsTimes::Desktop());
  // A failed export prints the writer's message and no count.
  if (!written) return command.Fail(written.error().message);
  command.out() << "Exported " << *written << (*written == 1 ? " event" : " events") << " to " << *out << '\n';
  return 0;
}

int RunImportIcs(CliContext& context) {
  UserCommand command(context, "import-ics", kImportSynopsis);
  if (auto bad = command.CheckShape(1)) return *bad;
  if (command.args().Rest().size() != 1) return command.UsageError(QStringLiteral("FILE.ics is required"));
  auto db = command.Open(true);
  if (!db) return kCliFailure;
  auto file = exchange::LoadIcsFile(command.args().Rest().first());
  if (!file) return command.Fail(file.error().message);
  // Icons are never installed from an iCalendar file: the options pass false and an empty set of
  // names to replace.
  return ReportImport(command, exchange::ImportEvents(*db, command.paths(), *file, EveryEvent(*file), {false, {}}));
}

const CliCommandRegistration kExportIcs{
    {"export-ics",
     QStringLiteral("%1   writes the daily and special events (of the days given) as iCalendar, at their times "
                    "in the desktop's time zone (--floating: with no zone); a series is one event that repeats")
         .arg(kExportSynopsis),
     RunExportIcs}};
// The help text takes the import's occurrence cap and endless-repeat span from the exchange
// constants, so it follows them when they change.
const CliCommandRegistration kImportIcs{
    {"import-ics",
     QStringLiteral("%1   adds the events of an iCalendar file at the local wall-clock time, each once (none that "
                    "an earlier import added); a repeating event, or an all-day event of several days, becomes a "
                    "series (at most %2 times; one without end is kept for %3 years)")
         .arg(kImportSynopsis)
         .arg(exchange::kMaxIcsOccurrences)
         .arg(exchange::kEndlessRepeatYears),
     RunImportIcs}};

}  // namespace
}  // namespace brindale::cli
