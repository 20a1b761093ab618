// brindale-cli export, import and export-html: the event manager's exchange
// files and HTML page for people who script their calendar.
#include "cli_import.h"
#include "cli_user_command.h"
#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_import.h"
#include "core/exchange/html_export.h"
#include "core/settings/product_site.h"
#include "core/util/clock.h"

namespace brindale::cli {
namespace {

// Three commands move events out of and into the user's database. export and export-html share
// ReadExportRequest: it takes --ids and --out, opens the database for reading and expands "all"
// into the IDs that ReadEventChoices lists. Each then hands the request to its writer and prints
// the count through Exported. import takes one exchange file as its only positional argument and
// opens the database for writing. It then decides, icon by icon, whether to replace a differing
// icon, imports every event of the file and lets ReportImport print the outcome.
constexpr char kExportSynopsis[] = "export --user NAME --ids all|1,2,3 --out FILE.cxm [--install DIR]";
constexpr char kImportSynopsis[] = "import --user NAME FILE.cxm [--no-icons] [--replace-icons] [--install DIR]";
constexpr char kHtmlSynopsis[] = "export-html --user NAME --ids all|1,2,3 --out FILE.html [--install DIR]";

// "all" (every daily and special event, by time) or EventIDs joined by ",".
std::optional<std::vector<int>> ParseIds(const QString& text) {
  // "all" yields an empty list that ReadExportRequest fills later. Any other text must be positive
  // integers split on commas, with spaces around each allowed, so "3, 7" gives {3, 7}. Duplicates
  // are kept as given. "3,,7", "0" or an empty text gives nothing, because one part fails toInt or
  // the positive test.
  if (text == QStringLiteral("all")) return std::vector<int>();
  std::vector<int> ids;
  for (const QString& part : text.split(u',')) {
    bool ok = false;
    const int id = part.trimmed().toInt(&ok);
    if (!ok || id <= 0) return std::nullopt;
    ids.push_back(id);
  }
  return ids;
}

// What both exports need once the options are checked: the open database held through a shared
// pointer, the resolved IDs in order, and the output file.
struct ExportRequest {
  std::shared_ptr<storage::Database> db;
  std::vector<int> ids;
  OutputFile target;
};

// The shared options of both exports; nothing once the reason is printed.
std::optional<ExportRequest> ReadExportRequest(UserCommand& command, int& status) {
  const auto idsText = command.args().Take(QStringLiteral("ids"));
  const auto out = command.args().Take(QStringLiteral("out"));
  if (auto bad = command.CheckShape()) {
    status = *bad;
    return std::nullopt;
  }
  // A missing --ids and an unreadable one fail the same way, with one message naming both required
  // options.
  std::optional<std::vector<int>> ids = idsText ? ParseIds(*idsText) : std::nullopt;
  if (!ids || !out || out->isEmpty()) {
    status = command.UsageError(QStringLiteral("--ids all|1,2,3 and --out FILE are required"));
    return std::nullopt;
  }
  auto db = command.Open(false);
  // status is set to failure before the checks below, so an early return without a database
  // reports it. Fail replaces it when reading the choices fails.
  status = kCliFailure;
  if (!db) return std::nullopt;
  // This tests the raw text because ids is still empty for "all". The choices are appended in the
  // order ReadEventChoices returns them.
  if (*idsText == QStringLiteral("all")) {
    auto choices = exchange::ReadEventChoices(*db);
    if (!choices) {
      status = command.Fail(choices.error().message);
      return std::nullopt;
    }
    for (const exchange::EventChoice& c : *choices) ids->push_back(c.eventID);
  }
  return ExportRequest{db, std::move(*ids), OutputFile{*out, command.paths().UsersFolder()}};
}

// Shared ending of both exports. A failed write returns Fail's status. Otherwise the number the
// writer reports is printed, with "event" singular only for 1.
int Exported(UserCommand& command, const Result<int>& written, const QString& out) {
  if (!written) return command.Fail(written.error().message);
  command.out() << "Exported " << *written << (*written == 1 ? " event" : " events") << " to " << out << '\n';
  return 0;
}

int RunExport(CliContext& context) {
  UserCommand command(context, "export", kExportSynopsis);
  int status = 0;
  const auto request = ReadExportRequest(command, status);
  if (!request) return status;
  return Exported(command, exchange::ExportExchangeFile(*request->db, command.paths(), request->ids, request->target),
                  request->target.path);
}

int RunExportHtml(CliContext& context) {
  UserCommand command(context, "export-html", kHtmlSynopsis);
  int status = 0;
  const auto request = ReadExportRequest(command, status);
  if (!request) return status;
  // The page is given the product site's root page from the program settings and is stamped with
  // the clock's current time.
  const QString site = ProductSitePage(ProgramSettings(), QStringLiteral("/"));
  return Exported(command,
                  exchange::ExportHtmlFile(*request->db, request->ids, site, ProgramClock().Now(), request->target),
                  request->target.path);
}

int RunImport(CliContext& context) {
  UserCommand command(context, "import", kImportSynopsis);
  const bool noIcons = command.args().TakeFlag(QStringLiteral("no-icons"));
  const bool replaceIcons = command.args().TakeFlag(QStringLiteral("replace-icons"));
  // CheckShape is given 1 for the single file argument, and the size check below still refuses
  // when it is missing.
  if (auto bad = command.CheckShape(1)) return *bad;
  if (command.args().Rest().size() != 1) return command.UsageError(QStringLiteral("FILE.cxm is required"));
  const QString path = command.args().Rest().first();
  // The database is opened for writing before the file is loaded, so an unreadable file is
  // reported after the open.
  auto db = command.Open(true);
  if (!db) return kCliFailure;
  auto file = exchange::LoadExchangeFile(path);
  if (!file) return command.Fail(file.error().message);
  // Every event of the file is chosen. The command has no way to import only part of a file.
  const std::vector<int> all = EveryEvent(*file);
  exchange::ImportOptions options{!noIcons, {}};
  // With --no-icons, icons are neither installed nor compared, so no kept-icon notice is printed.
  const QStringList differing = noIcons ? QStringList() : exchange::DifferingIcons(*file, all, command.paths());
  // Each icon that differs from the installed one of the same name is either queued for
  // replacement or reported as kept, one line per name.
  for (const QString& name : differing) {
    if (replaceIcons)
      options.replaceIcons.insert(name);
    else
      command.out() << "Kept the icon \"" << name
                    << "\", which differs from the file's (--replace-icons replaces it)\n";
  }
  return ReportImport(command, exchange::ImportEvents(*db, command.paths(), *file, all, options));
}

const CliCommandRegistration kExport{
    {"export",
     QStringLiteral("%1   writes the events (all daily and special events by time, or those named) as an "
                    "exchange file with their icons")
         .arg(kExportSynopsis),
     RunExport}};
const CliCommandRegistration kImport{
    {"import",
     QStringLiteral("%1   adds every event of an exchange file as new events, series kept; installs their icons "
                    "unless --no-icons, keeping a different icon of the same name unless --replace-icons")
         .arg(kImportSynopsis),
     RunImport}};
const CliCommandRegistration kExportHtml{
    {"export-html",
     QStringLiteral("%1   writes the events as an HTML page: a table of dates and subjects with each event's details")
         .arg(kHtmlSynopsis),
     RunExportHtml}};

}  // namespace
}  // namespace brindale::cli
