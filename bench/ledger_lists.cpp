// The expense tracker and the mileage calculator on a user with 10,000
// expenses and 10,000 trips: each list filled with everything and with a
// report applied, as the windows do it; and the distance lookup of a pair
// of cities in the reference database the build makes.
#include <benchmark/benchmark.h>

#include <QTreeView>
#include <random>

#include "support/busy_window.h"
#include "app/expenses/expense_tracker_window.h"
#include "app/mileage/mileage_window.h"
#include "core/mileage/distance_lookup.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/util/clock.h"
#include "support/bench_main.h"
#include "support/reference_database.h"

namespace {

using namespace brindale;

// Each table gets this many rows, one per day counting back from today, so the unfiltered lists
// expect exactly this count.
constexpr int kRows = 10000;
// Categories are given in turn by i % 5, so each holds kRows / 5 = 2,000 expenses; the report
// benchmark expects the lowercase "travel" filter to find exactly those 2,000.
const QStringList kCategories = {"Travel", "Dining", "Postage", "Rent", "Joe's Diner"};

// An expense and a trip a day back from today, amounts in whole cents.
bench::BusyUser& User() {
  // Built on the first call and never deleted, so every benchmark in the process shares one
  // database; the static initializer makes the lambda run only once.
  static bench::BusyUser* user = [] {
    auto* made = new bench::BusyUser(bench::NewEmptyUser());
    // All 20,000 inserts go into one transaction, committed after the loop.
    storage::Transaction tx(*made->db);
    // Dates run back from the program clock's today, so row i lies i days ago; the mileage
    // report's 1,000-day range therefore covers rows 0 to 999.
    const QDate today = ProgramClock().Today();
    for (int i = 0; i < kRows; ++i) {
      const QString day = storage::ToDbText(today.addDays(-i));
      // The amount (i % 9973 + 1) / 100.0 runs from 0.01 at i = 0 to 99.73 at i = 9972, then wraps
      // to 0.01 at i = 9973.
      bench::MustSucceed(
          made->db->Execute(QStringLiteral("INSERT INTO tblExpenses (\"Date\", Category, Description, Amount, Method) "
                                           "VALUES (?, ?, ?, ?, ?)"),
                            {day, kCategories[i % kCategories.size()], QStringLiteral("Expense %1").arg(i),
                             (i % 9973 + 1) / 100.0, QStringLiteral("Cash")}));
      // From-places cycle over 50 names and to-places over 70; the distance (i % 500) / 10.0 spans
      // 0.0 to 49.9.
      bench::MustSucceed(made->db->Execute(
          QStringLiteral("INSERT INTO tblMiles (\"Date\", FromLocation, ToLocation, Description, Amount) "
                         "VALUES (?, ?, ?, ?, ?)"),
          {day, QStringLiteral("Place %1").arg(i % 50), QStringLiteral("Place %1").arg(i % 70),
           QStringLiteral("Trip %1").arg(i), (i % 500) / 10.0}));
    }
    bench::MustSucceed(tx.Commit());
    return made;
  }();
  return *user;
}

struct Windows : bench::UserWindows {
  Windows() : UserWindows(User()) {}
};

// Runs the fill once per iteration and checks the row count of the window's list model after each.
// A wrong count marks the benchmark as errored but does not stop the loop.
template <typename Fill>
void Filled(benchmark::State& state, app::LedgerWindow& window, Fill fill, int expected) {
  // Taken once before the loop, so each fill must refill this same view rather than replace it.
  auto* list = window.List();
  for (auto _ : state) {
    fill();
    if (list->model()->rowCount() != expected) state.SkipWithError("wrong number of rows");
  }
}

void BM_ExpenseTrackerAll(benchmark::State& state) {
  Windows w;
  app::ExpenseTrackerWindow tracker(w.Context(), *User().db);
  Filled(
      state, tracker, [&] { tracker.PopulateExpenses(); }, kRows);
}
BENCHMARK(BM_ExpenseTrackerAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ExpenseTrackerReport(benchmark::State& state) {
  Windows w;
  app::ExpenseTrackerWindow tracker(w.Context(), *User().db);
  // DateRange::AllTime drops no row by date, so only the category filter narrows the list.
  const expenses::ExpenseReport report{
      expenses::ExpenseReport::Filter::Category, QStringLiteral("travel"), {ledger::DateRange::AllTime, {}, {}}};
  Filled(
      state, tracker, [&] { tracker.PopulateExpenses(report); }, kRows / kCategories.size());
}
BENCHMARK(BM_ExpenseTrackerReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MileageCalculatorAll(benchmark::State& state) {
  Windows w;
  app::MileageWindow calculator(w.Context(), *User().db);
  Filled(
      state, calculator, [&] { calculator.PopulateMiles(); }, kRows);
}
BENCHMARK(BM_MileageCalculatorAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MileageCalculatorReport(benchmark::State& state) {
  Windows w;
  app::MileageWindow calculator(w.Context(), *User().db);
  const QDate today = ProgramClock().Today();
  // Today minus 999 through today; the expected 1,000 rows means both ends are included: rows i =
  // 0 to 999.
  const ledger::RangeChoice range{ledger::DateRange::Custom, today.addDays(-999), today};
  Filled(
      state, calculator, [&] { calculator.PopulateMiles(range); }, 1000);
}
BENCHMARK(BM_MileageCalculatorReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DistanceLookup(benchmark::State& state) {
  // The reference database the build makes, opened read-only; a failure ends the run through
  // MustSucceed.
  auto reference = storage::Database::Open(test::SharedReferencePath(), storage::Database::Mode::ReadOnly);
  bench::MustSucceed(reference ? Status::Ok() : Status(reference.error()));
  auto cities = mileage::LookupCities(**reference);
  bench::MustSucceed(cities ? Status::Ok() : Status(cities.error()));
  // A fixed seed gives the same sequence of city pairs on every run. A pair may name one city
  // twice.
  std::mt19937 random(27);
  // uniform_int_distribution includes both bounds, hence size() - 1.
  std::uniform_int_distribution<qsizetype> pick(0, cities->size() - 1);
  for (auto _ : state) {
    auto lookup = mileage::LookUpDistance(**reference, (*cities)[pick(random)], (*cities)[pick(random)]);
    benchmark::DoNotOptimize(lookup->miles);
  }
}
BENCHMARK(BM_DistanceLookup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// The part of a fill that core does: reading the rows, the totals and the list's cells.
void BM_ExpenseListCore(benchmark::State& state) {
  for (auto _ : state) {
    // A nullopt report lists every expense, as the unfiltered window fill does; ExpenseLines then
    // makes the list's cells from the listing.
    auto listing = brindale::expenses::ListExpenses(*User().db, std::nullopt, brindale::ProgramClock().Today());
    benchmark::DoNotOptimize(brindale::expenses::ExpenseLines(*listing).size());
  }
}
BENCHMARK(BM_ExpenseListCore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
