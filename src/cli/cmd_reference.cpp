// brindale-cli distance and areacode: the mileage lookup and the area code
// finder on the install's reference database.
#include <QFileInfo>

#include "cli_args.h"
#include "cli_install.h"
#include "cli_report.h"
#include "core/areacodes/area_codes.h"
#include "core/mileage/distance_lookup.h"
#include "core/storage/database.h"

namespace brindale::cli {
namespace {

// The synopsis serves twice: CliReport prints it with usage errors, and the help text of the
// registration below embeds it.
constexpr char kDistanceSynopsis[] = "distance CITY1 CITY2 [--install DIR]";
constexpr char kAreaCodeSynopsis[] = "areacode CODE|STATE [--install DIR]";

// The reference database of the install, opened read-only.
Result<std::shared_ptr<storage::Database>> OpenReference(const std::optional<QString>& install) {
  // CliInstall resolves the install folder, from --install when it is given; its error is passed
  // on unchanged.
  auto paths = CliInstall(install);
  if (!paths) return paths.error();
  const QString path = paths->ReferenceDatabase();
  // Checked before opening, so a path that is absent or names a folder fails here with the path in
  // the message.
  if (!QFileInfo(path).isFile()) return MakeError(1, QStringLiteral("there is no reference database \"%1\"").arg(path));
  return storage::Database::Open(path, storage::Database::Mode::ReadOnly);
}

// The one city of the lookup a typed name stands for; else the reason, with
// the candidates when there are several.
Result<QString> OneCity(const QStringList& cities, const QString& typed) {
  // MatchCities decides which cities a typed name matches. Exactly one match is the city used; no
  // match and several matches are both errors.
  const QStringList found = mileage::MatchCities(cities, typed);
  if (found.size() == 1) return found.front();
  if (found.isEmpty())
    return MakeError(1, QStringLiteral("no city \"%1\" in the lookup (cities are written \"Name, ST\")").arg(typed));
  // For example, a name matching three cities gives a message ending with the three names, each on
  // its own line indented by two spaces.
  return MakeError(1, QStringLiteral("\"%1\" matches %2 cities:\n  %3")
                          .arg(typed)
                          .arg(found.size())
                          .arg(found.join(QStringLiteral("\n  "))));
}

int RunDistance(CliContext& context) {
  CliArgs args(context.args);
  CliReport report(context, QStringLiteral("distance"), kDistanceSynopsis);
  const auto install = args.Take(QStringLiteral("install"));
  // RejectLeftovers is given the count of positional arguments allowed; the size check on the next
  // line then requires exactly two.
  if (auto bad = report.RejectLeftovers(args, 2)) return *bad;
  if (args.Rest().size() != 2) return report.UsageError(QStringLiteral("two cities are required"));
  auto db = OpenReference(install);
  if (!db) return report.Fail(db.error().message);
  // The city list is read once, so both typed names are matched against the same set.
  const auto cities = mileage::LookupCities(**db);
  if (!cities) return report.Fail(cities.error().message);
  const Result<QString> from = OneCity(*cities, args.Rest()[0]);
  if (!from) return report.Fail(from.error().message);
  const Result<QString> to = OneCity(*cities, args.Rest()[1]);
  if (!to) return report.Fail(to.error().message);
  // A failed query comes back as an error. A query that finds no distance comes back with found
  // false and is handled on its own below.
  auto lookup = mileage::LookUpDistance(**db, *from, *to);
  if (!lookup) return report.Fail(lookup.error().message);
  // The message uses the matched city names from the lookup, not the typed text.
  if (!lookup->found)
    return report.Fail(QStringLiteral("no distance between \"%1\" and \"%2\"").arg(lookup->from, lookup->to));
  context.out << lookup->TripText() << '\t' << lookup->DistanceText() << " Miles\n";
  return 0;
}

void PrintState(QTextStream& out, const areacodes::StateInfo& info) {
  out << "State: " << info.stateName << '\n'
      << "Abbr.: " << info.stateCode << '\n'
      << "Area Code(s): " << info.AreaCodeText() << '\n'
      << "Time Zone: " << info.timeZone << '\n';
}

int RunAreaCode(CliContext& context) {
  CliArgs args(context.args);
  CliReport report(context, QStringLiteral("areacode"), kAreaCodeSynopsis);
  const auto install = args.Take(QStringLiteral("install"));
  if (auto bad = report.RejectLeftovers(args, 1)) return *bad;
  if (args.Rest().size() != 1) return report.UsageError(QStringLiteral("an area code or a state is required"));
  // Trimmed once, so the state lookup, the area code lookup and the country comparison all see the
  // same text.
  const QString asked = args.Rest()[0].trimmed();
  auto db = OpenReference(install);
  if (!db) return report.Fail(db.error().message);
  // An error fails the command. An empty optional means the text names no state, so the next line
  // tries it as an area code instead.
  auto state = areacodes::StateCodeOf(**db, asked);
  if (!state) return report.Fail(state.error().message);
  // Both branches yield a Result holding an optional StateInfo; an empty optional means the
  // database has nothing for the text.
  auto info = state->has_value() ? areacodes::ReadStateInfo(**db, **state) : areacodes::StateOfAreaCode(**db, asked);
  if (!info) return report.Fail(info.error().message);
  if (!info->has_value()) {
    // The fallback for a text the database does not know. Each entry is split at " - ". It matches
    // when the text after the separator equals the input exactly, or when the text before it
    // equals the input ignoring case. The first matching entry is printed and the command
    // succeeds.
    for (const QString& country : areacodes::OtherCountries())
      if (country.endsWith(QStringLiteral(" - ") + asked) ||
          country.section(QStringLiteral(" - "), 0, 0).compare(asked, Qt::CaseInsensitive) == 0) {
        context.out << country << '\n';
        return 0;
      }
    // kNoInformation is trimmed before use, so any whitespace around the shared text is dropped
    // from the message.
    return report.Fail(QStringLiteral("\"%1\": %2").arg(asked, areacodes::kNoInformation.trimmed()));
  }
  PrintState(context.out, **info);
  return 0;
}

// Each registration ties a command name and its help text to its handler.
const CliCommandRegistration kDistance{
    {"distance",
     QStringLiteral("%1   the great-circle miles between two US cities of the lookup (\"Chicago, IL\", or a "
                    "name that matches one city: \"chicago\", \"New York\")")
         .arg(kDistanceSynopsis),
     RunDistance}};
const CliCommandRegistration kAreaCode{
    {"areacode",
     QStringLiteral("%1   the state of an area code, or a state's (code or name) area codes and time zone")
         .arg(kAreaCodeSynopsis),
     RunAreaCode}};

}  // namespace
}  // namespace brindale::cli
