// brindale-cli expenses and trips: the expense tracker's and the mileage
// calculator's lists with their totals, as text or CSV for a spreadsheet.
#include "cli_dates.h"
#include "cli_user_command.h"
#include "core/calendar/calendar_text.h"
#include "core/expenses/expense_list.h"
#include "core/mileage/trip_list.h"
#include "core/util/clock.h"
#include "core/util/csv_text.h"

namespace brindale::cli {
namespace {

// expenses and trips read the user's expense and mileage lists, each computed with today's date
// from the program clock. Each list prints either as tab-separated lines followed by this year's
// total and the shown total, or as CSV with a header row and no totals. expenses builds an
// ExpenseReport from an optional custom day span and an optional category before opening the
// database. trips takes no filter and passes none.
constexpr char kExpensesSynopsis[] =
    "expenses --user NAME [--from YYYY-MM-DD --to YYYY-MM-DD] [--category C] [--csv] [--install DIR]";
constexpr char kTripsSynopsis[] = "trips --user NAME [--csv] [--install DIR]";

QString Day(QDate day) { return day.toString(Qt::ISODate); }

// CSV rows keep raw values, with the amount as AmountBoxText gives it, and follow the header's
// order with the description before the amount. Text lines order the columns differently, with the
// description last, and pass free text through TerminalLine.
void PrintExpenses(QTextStream& out, const expenses::ExpenseListing& listing, bool csv) {
  if (csv) out << CsvLine({"Date", "Category", "Description", "Amount", "Method"}) << '\n';
  for (const expenses::ExpenseRow& r : listing.rows) {
    if (csv) {
      out << CsvLine({Day(r.date), r.category, r.description, expenses::AmountBoxText(r.amount), r.method}) << '\n';
      continue;
    }
    out << Day(r.date) << '\t' << calendar::TerminalLine(r.category) << '\t' << expenses::DollarText(r.amount, false)
        << '\t' << calendar::TerminalLine(r.method) << '\t' << calendar::TerminalLine(r.description) << '\n';
  }
  // The totals are printed only in text form, so a CSV file stays one table.
  if (csv) return;
  out << "YTD Expenses Displayed: " << listing.YtdText() << '\n';
  out << "Total Expenses Displayed: " << listing.TotalText() << '\n';
}

int RunExpenses(CliContext& context) {
  UserCommand command(context, "expenses", kExpensesSynopsis);
  const auto fromText = command.args().Take(QStringLiteral("from"));
  const auto toText = command.args().Take(QStringLiteral("to"));
  const auto category = command.args().Take(QStringLiteral("category"));
  const bool csv = command.args().TakeFlag(QStringLiteral("csv"));
  if (auto bad = command.CheckShape()) return *bad;
  expenses::ExpenseReport report;
  // Either bound alone still goes to ParseDaySpan, with the missing one passed as an empty string,
  // so the parser judges the pair rather than it being ignored.
  if (fromText || toText) {
    const auto span = ParseDaySpan(fromText.value_or(QString()), toText.value_or(QString()));
    if (const auto* bad = std::get_if<QString>(&span)) return command.UsageError(*bad);
    report.range = {ledger::DateRange::Custom, std::get<DaySpan>(span).from, std::get<DaySpan>(span).to};
  }
  // A category replaces the whole report with a category filter but carries over the range set
  // just above. --category together with --from and --to therefore applies both.
  if (category) report = {expenses::ExpenseReport::Filter::Category, *category, report.range};
  auto db = command.Open(false);
  if (!db) return kCliFailure;
  // ReportToShow turns the request into what the listing shows, and today's date is passed in
  // rather than read inside the listing.
  auto listing = expenses::ListExpenses(*db, expenses::ReportToShow(report), ProgramClock().Today());
  if (!listing) return command.Fail(listing.error().message);
  PrintExpenses(command.out(), *listing, csv);
  return 0;
}

int RunTrips(CliContext& context) {
  UserCommand command(context, "trips", kTripsSynopsis);
  const bool csv = command.args().TakeFlag(QStringLiteral("csv"));
  if (auto bad = command.CheckShape()) return *bad;
  auto db = command.Open(false);
  if (!db) return kCliFailure;
  auto listing = mileage::ListTrips(*db, std::nullopt, ProgramClock().Today());
  if (!listing) return command.Fail(listing.error().message);
  QTextStream& out = command.out();
  if (csv) out << CsvLine({"Date", "From", "To", "Description", "Miles"}) << '\n';
  for (const mileage::TripRow& r : listing->rows) {
    if (csv) {
      // Miles go to CSV with up to 15 significant digits, so 12.5 stays 12.5 for a spreadsheet,
      // while text lines use MilesText.
      out << CsvLine({Day(r.date), r.from, r.to, r.description, QString::number(r.miles, 'g', 15)}) << '\n';
      continue;
    }
    out << Day(r.date) << '\t' << calendar::TerminalLine(r.from) << '\t' << calendar::TerminalLine(r.to) << '\t'
        << mileage::MilesText(r.miles) << '\t' << calendar::TerminalLine(r.description) << '\n';
  }
  // As with expenses, the CSV form ends here without totals.
  if (csv) return 0;
  out << "YTD Miles Traveled: " << listing->YtdText() << '\n';
  out << "Total Miles Traveled: " << listing->TotalText() << '\n';
  return 0;
}

const CliCommandRegistration kExpenses{
    {"expenses",
     QStringLiteral("%1   the expenses (of a span of days, of one category), oldest first: date, category, amount, "
                    "method, description; then this year's total and the total shown")
         .arg(kExpensesSynopsis),
     RunExpenses}};
const CliCommandRegistration kTrips{
    {"trips",
     QStringLiteral("%1   the trips, oldest first: date, from, to, miles, description; then this year's miles and "
                    "all miles")
         .arg(kTripsSynopsis),
     RunTrips}};

}  // namespace
}  // namespace brindale::cli
