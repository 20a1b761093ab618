// brindale-cli holidays, month, week, day: the calendar as the views show
// it, for people who script their calendar. Text by default, the whole
// model with --json. Reads only.
#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <memory>

#include "cli_args.h"
#include "cli_command.h"
#include "core/accounts/user_accounts.h"
#include "core/calendar/holidays.h"
#include "core/calendar/model_output.h"
#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/util/clock.h"
#include "core/util/file_helpers.h"
#include "render/text_measure/qt_text_measure.h"

namespace brindale::cli {
namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

// What every calendar subcommand needs: the install, the user's database.
struct CalendarSource {
  std::unique_ptr<InstallPaths> paths;
  std::shared_ptr<storage::Database> db;
};

class CalendarCommand {
 public:
  CalendarCommand(CliContext& context, QString name) : context_(context), args_(context.args), name_(std::move(name)) {}

  CliArgs& args() { return args_; }

  int Fail(int status, const QString& message) {
    context_.err << name_ << ": " << message << "\n";
    return status;
  }

  // The one positional argument, with no options left over.
  std::optional<QString> Positional(const QString& what) {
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

  InstallPaths Install(const std::optional<QString>& folder) const { return InstallPaths(folder.value_or(InstallFolder())); }

  // Opens the named user's database, or the template when there is no user
  // and `templateAllowed`. Prints the error and gives nothing on failure.
  std::optional<CalendarSource> Open(const std::optional<QString>& installFolder, const std::optional<QString>& user,
                                     bool templateAllowed) {
    CalendarSource source{std::make_unique<InstallPaths>(Install(installFolder)), nullptr};
    QString path;
    if (user) {
      if (Status valid = UserAccounts::ValidateUserName(*user); !valid) {
        Fail(kFailure, QStringLiteral("unknown user \"%1\"").arg(*user));
        return std::nullopt;
      }
      UserAccounts accounts(*source.paths, settings_keys::kDefaultAccountKey);
      const QString found = accounts.FindUser(*user);
      if (found.isEmpty()) {
        Fail(kFailure, QStringLiteral("unknown user \"%1\" (no database in %2)").arg(*user, source.paths->UsersFolder()));
        return std::nullopt;
      }
      path = source.paths->UserDatabase(found);
    } else if (templateAllowed) {
      path = source.paths->TemplateDatabase();
    } else {
      Fail(kUsageError, QStringLiteral("--user NAME is required"));
      return std::nullopt;
    }
    if (!QFileInfo(path).isFile()) {
      Fail(kFailure, QStringLiteral("missing database %1").arg(path));
      return std::nullopt;
    }
    auto db = storage::Database::Open(path);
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

QDate ParseDay(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  if (!form.match(text).hasMatch()) return {};
  return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QDate ParseMonth(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}$"));
  if (!form.match(text).hasMatch()) return {};
  return QDate::fromString(text + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

std::optional<skins::LayoutClass> ParseLayout(const QString& text) {
  for (skins::LayoutClass c : {skins::LayoutClass::k800, skins::LayoutClass::k1024, skins::LayoutClass::k1280,
                               skins::LayoutClass::k1600})
    if (text == QString::number(skins::LayoutFor(c).LayoutWidth)) return c;
  return std::nullopt;
}

int RunHolidays(CliContext& context) {
  CalendarCommand command(context, QStringLiteral("holidays"));
  const auto user = command.args().Take(QStringLiteral("user"));
  const auto install = command.args().Take(QStringLiteral("install"));
  const auto yearText = command.Positional(QStringLiteral("a YEAR"));
  if (!yearText) return kUsageError;
  bool ok = false;
  const int year = yearText->toInt(&ok);
  if (!ok || year < 1 || year > 9999 || yearText->size() > 4)
    return command.Fail(kUsageError, QStringLiteral("bad year \"%1\" (1 to 9999)").arg(*yearText));
  auto source = command.Open(install, user, true);
  if (!source) return kFailure;
  auto rows = calendar::ReadHolidayRows(*source->db, true);
  if (!rows) return command.Fail(kFailure, rows.error().message);
  for (const calendar::HolidayItem& h : calendar::HolidaysOfYear(*rows, year))
    command.out() << h.date.toString(Qt::ISODate) << '\t' << h.description << '\n';
  return 0;
}

int RunMonth(CliContext& context) {
  CalendarCommand command(context, QStringLiteral("month"));
  const auto user = command.args().Take(QStringLiteral("user"));
  const auto install = command.args().Take(QStringLiteral("install"));
  const auto layoutText = command.args().Take(QStringLiteral("layout"));
  const bool json = command.args().TakeFlag(QStringLiteral("json"));
  const auto monthText = command.Positional(QStringLiteral("a month YYYY-MM"));
  if (!monthText) return kUsageError;
  const QDate month = ParseMonth(*monthText);
  if (!month.isValid()) return command.Fail(kUsageError, QStringLiteral("bad month \"%1\" (YYYY-MM)").arg(*monthText));
  const auto layout = ParseLayout(layoutText.value_or(QStringLiteral("1024")));
  if (!layout) return command.Fail(kUsageError, QStringLiteral("--layout takes 800, 1024, 1280 or 1600"));
  auto source = command.Open(install, user, false);
  if (!source) return user ? kFailure : kUsageError;
  render::QtTextMeasure measure;
  auto model = calendar::BuildMonthModel(*source->db, *source->paths, {month, *layout, ProgramClock().Today(), {}},
                                         measure);
  if (!model) return command.Fail(kFailure, model.error().message);
  if (json) command.PrintJson(calendar::MonthModelJson(*model));
  else command.out() << calendar::MonthModelText(*model);
  return 0;
}

// week and day differ only in the model they build.
template <typename Model>
int RunDated(CliContext& context, const QString& name,
             Result<Model> (*build)(storage::Database&, const InstallPaths&, QDate, const calendar::TextMeasure&),
             QJsonObject (*toJson)(const Model&), QString (*toText)(const Model&)) {
  CalendarCommand command(context, name);
  const auto user = command.args().Take(QStringLiteral("user"));
  const auto install = command.args().Take(QStringLiteral("install"));
  const bool json = command.args().TakeFlag(QStringLiteral("json"));
  const auto dayText = command.Positional(QStringLiteral("a date YYYY-MM-DD"));
  if (!dayText) return kUsageError;
  const QDate day = ParseDay(*dayText);
  if (!day.isValid()) return command.Fail(kUsageError, QStringLiteral("bad date \"%1\" (YYYY-MM-DD)").arg(*dayText));
  auto source = command.Open(install, user, false);
  if (!source) return user ? kFailure : kUsageError;
  render::QtTextMeasure measure;
  auto model = build(*source->db, *source->paths, day, measure);
  if (!model) return command.Fail(kFailure, model.error().message);
  if (json) command.PrintJson(toJson(*model));
  else command.out() << toText(*model);
  return 0;
}

int RunWeek(CliContext& context) {
  return RunDated<calendar::WeekModel>(context, QStringLiteral("week"), calendar::BuildWeekModel,
                                       calendar::WeekModelJson, calendar::WeekModelText);
}

int RunDay(CliContext& context) {
  return RunDated<calendar::DayModel>(context, QStringLiteral("day"), calendar::BuildDayModel, calendar::DayModelJson,
                                      calendar::DayModelText);
}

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
