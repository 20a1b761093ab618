// brindale-cli holidays, month, week, day: the calendar as the views show
// it, for people who script their calendar. Text by default, the whole
// model with --json. Reads only.
#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <functional>
#include <memory>

#include "cli_args.h"
#include "cli_command.h"
#include "cli_dates.h"
#include "cli_install.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/holidays.h"
#include "core/calendar/text_measure.h"
#include "core/paths/install_paths.h"
#include "core/storage/database.h"
#include "core/util/clock.h"
#include "model_output.h"

namespace brindale::cli {
namespace {

// 2 for a malformed command line and 1 for a failure, the same values as kCliUsageError and
// kCliFailure.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

// What every calendar subcommand needs: the install, the user's database.
struct CalendarSource {
  // Set in Open from the install even when the template is read, so builders always have paths.
  std::unique_ptr<InstallPaths> paths;
  std::shared_ptr<storage::Database> db;
};

// Like UserCommand, but --user is optional and nothing prints a usage line. Each error is "name:
// message" with the status the caller chooses.
class CalendarCommand {
 public:
  CalendarCommand(CliContext& context, QString name) : context_(context), args_(context.args), name_(std::move(name)) {}

  CliArgs& args() { return args_; }

  // Returns `status`, so a caller can print and exit in one statement.
  int Fail(int status, const QString& message) {
    context_.err << name_ << ": " << message << "\n";
    return status;
  }

  // The one positional argument, with no options left over.
  std::optional<QString> Positional(const QString& what) {
    // Unknown options are checked first. Then exactly one positional is needed: none and two both
    // give "expected ...".
    if (const QString unknown = args_.Unknown(); !unknown.isEmpty()) {
      Fail(kUsageError, QStringLiteral("unexpected argument %1").arg(unknown));
      return std::nullopt;
    }
    if (args_.Rest().size() != 1) {
      Fail(kUsageError, QStringLiteral("expected %1 (try brindale-cli help)").arg(what));
      return std::nullopt;
    }
    return args_.Rest().first();
  }

  // Opens the named user's database, or the template when there is no user
  // and `templateAllowed`. Prints the error and gives nothing on failure.
  std::optional<CalendarSource> Open(const std::optional<QString>& installFolder, const std::optional<QString>& user,
                                     bool templateAllowed) {
    // Even the template needs a valid install folder, so the accounts are resolved first.
    Result<UserAccounts> accounts = CliUserAccounts(installFolder);
    if (!accounts) {
      Fail(kFailure, accounts.error().message);
      return std::nullopt;
    }
    CalendarSource source{std::make_unique<InstallPaths>(accounts->paths()), nullptr};
    QString path;
    // When a user is named, that user's database is read and the template is never used.
    if (user) {
      const Result<QString> found = CliFindUser(*accounts, *user);
      if (!found) {
        Fail(kFailure, found.error().message);
        return std::nullopt;
      }
      path = source.paths->UserDatabase(*found);
    } else if (templateAllowed) {
      path = source.paths->TemplateDatabase();
    } else {
      // Prints only; the caller picks the status it returns.
      Fail(kUsageError, QStringLiteral("--user NAME is required"));
      return std::nullopt;
    }
    // A missing file is reported by path before anything tries to open it.
    if (!QFileInfo(path).isFile()) {
      Fail(kFailure, QStringLiteral("missing database %1").arg(path));
      return std::nullopt;
    }
    // Every calendar subcommand reads through CliReadDatabase and so opens read-only.
    auto db = CliReadDatabase(path);
    if (!db) {
      Fail(kFailure, db.error().message);
      return std::nullopt;
    }
    source.db = *db;
    return source;
  }

  void PrintJson(const QJsonObject& object) {
    context_.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
  }
  QTextStream& out() { return context_.out; }

 private:
  CliContext& context_;
  CliArgs args_;
  QString name_;
};

int RunHolidays(CliContext& context) {
  CalendarCommand command(context, QStringLiteral("holidays"));
  const auto user = command.args().Take(QStringLiteral("user"));
  const auto install = command.args().Take(QStringLiteral("install"));
  const auto yearText = command.Positional(QStringLiteral("a YEAR"));
  if (!yearText) return kUsageError;
  bool ok = false;
  const int year = yearText->toInt(&ok);
  // Longer than four characters is refused even when it parses, so "02024" is a bad year.
  if (!ok || yearText->size() > 4) return command.Fail(kUsageError, QStringLiteral("bad year \"%1\"").arg(*yearText));
  // The year is checked against the view years through its 1 January.
  if (const auto outside = OutsideViewYears(*yearText, QDate(year, 1, 1))) return command.Fail(kUsageError, *outside);
  // Template allowed: without --user, the holidays come from the template database.
  auto source = command.Open(install, user, true);
  if (!source) return kFailure;
  auto rows = calendar::ReadHolidayRows(*source->db, true);
  if (!rows) return command.Fail(kFailure, rows.error().message);
  // One line per holiday: the ISO date, a tab, then the description.
  for (const calendar::HolidayItem& h : calendar::HolidaysOfYear(*rows, year))
    command.out() << h.date.toString(Qt::ISODate) << '\t' << calendar::TerminalLine(h.description) << '\n';
  return 0;
}

// month, week and day: a date, the user, --json; the month also a layout.
struct ViewCommand {
  QString name;
  QString positional;  // what the date argument is
  QString badDate;     // "bad month \"%1\" (YYYY-MM)"
  // Gives an invalid QDate for text it cannot read; RunView tests isValid.
  QDate (*parse)(const QString& text);
  // Only month takes --layout. For week and day it stays in the arguments, and Positional reports
  // it as unexpected.
  bool takesLayout;
};

template <typename Model>
int RunView(CliContext& context, const ViewCommand& view,
            const std::function<Result<Model>(storage::Database&, const InstallPaths&, QDate, skins::LayoutClass,
                                              const calendar::TextMeasure&)>& build,
            QJsonObject (*toJson)(const Model&), QString (*toText)(const Model&)) {
  CalendarCommand command(context, view.name);
  const auto user = command.args().Take(QStringLiteral("user"));
  const auto install = command.args().Take(QStringLiteral("install"));
  // Options are taken before Positional so they are not counted as leftovers.
  const auto layoutText = view.takesLayout ? command.args().Take(QStringLiteral("layout")) : std::nullopt;
  const bool json = command.args().TakeFlag(QStringLiteral("json"));
  const auto dateText = command.Positional(view.positional);
  if (!dateText) return kUsageError;
  const QDate date = view.parse(*dateText);
  if (!date.isValid()) return command.Fail(kUsageError, view.badDate.arg(*dateText));
  if (const auto outside = OutsideViewYears(*dateText, date)) return command.Fail(kUsageError, *outside);
  // Without --layout, 1024 is used; week and day receive it but their builders ignore it.
  const auto layout = ParseLayout(layoutText.value_or(QStringLiteral("1024")));
  if (!layout) return command.Fail(kUsageError, QStringLiteral("--layout takes 800, 1024, 1280 or 1600"));
  // The JSON model holds the shortened labels and where they stand, measured
  // as the picture draws them; the text calendar prints neither.
  if (json && !context.fontMeasure) return context.runElsewhere(CliProgram::Drawing);
  const calendar::FontFreeMeasure fontFree;
  // Text output never uses the measure's results, so the font-free one does.
  const calendar::TextMeasure& measure = json ? *context.fontMeasure : fontFree;
  auto source = command.Open(install, user, false);
  // Open gives no status. With --user named, any failure is 1; without it, the status is 2, as for
  // the missing --user.
  if (!source) return user ? kFailure : kUsageError;
  // `build` receives the parsed date, layout and chosen measure; each view's lambda picks what it
  // needs.
  auto model = build(*source->db, *source->paths, date, *layout, measure);
  if (!model) return command.Fail(kFailure, model.error().message);
  if (json)
    command.PrintJson(toJson(*model));
  else
    command.out() << toText(*model);
  return 0;
}

int RunMonth(CliContext& context) {
  const ViewCommand view{QStringLiteral("month"), QStringLiteral("a month YYYY-MM"),
                         QStringLiteral("bad month \"%1\" (YYYY-MM)"), ParseMonth, true};
  return RunView<calendar::MonthModel>(
      context, view,
      [](storage::Database& db, const InstallPaths& paths, QDate month, skins::LayoutClass layout,
         const calendar::TextMeasure& measure) {
        // The month model takes today's date from ProgramClock when it is built.
        return calendar::BuildMonthModel(db, paths, {month, layout, ProgramClock().Today(), {}}, measure);
      },
      calendar::MonthModelJson, calendar::MonthModelText);
}

int RunWeek(CliContext& context) {
  const ViewCommand view{QStringLiteral("week"), QStringLiteral("a date YYYY-MM-DD"),
                         QStringLiteral("bad date \"%1\" (YYYY-MM-DD)"), ParseDay, false};
  return RunView<calendar::WeekModel>(
      context, view,
      [](storage::Database& db, const InstallPaths& paths, QDate day, skins::LayoutClass,
         const calendar::TextMeasure& measure) { return calendar::BuildWeekModel(db, paths, day, measure); },
      calendar::WeekModelJson, calendar::WeekModelText);
}

int RunDay(CliContext& context) {
  const ViewCommand view{QStringLiteral("day"), QStringLiteral("a date YYYY-MM-DD"),
                         QStringLiteral("bad date \"%1\" (YYYY-MM-DD)"), ParseDay, false};
  return RunView<calendar::DayModel>(
      context, view,
      [](storage::Database& db, const InstallPaths& paths, QDate day, skins::LayoutClass,
         const calendar::TextMeasure& measure) { return calendar::BuildDayModel(db, paths, day, measure); },
      calendar::DayModelJson, calendar::DayModelText);
}

// The help line says holidays falls back to the template without --user, matching Open's
// templateAllowed.
const CliCommandRegistration kHolidays{
    {"holidays", "holidays YEAR [--user NAME]   every holiday of the year the rules give (template without --user)",
     RunHolidays}};
const CliCommandRegistration kMonth{
    {"month", "month YYYY-MM --user NAME [--layout 800|1024|1280|1600] [--json]   the month view's calendar",
     RunMonth}};
const CliCommandRegistration kWeek{
    {"week", "week YYYY-MM-DD --user NAME [--json]   the week view of the week holding that day", RunWeek}};
const CliCommandRegistration kDay{{"day", "day YYYY-MM-DD --user NAME [--json]   the day view of that day", RunDay}};

}  // namespace
}  // namespace brindale::cli
