// The expense tracker (a few expenses, one of them last year's), its entry
// and report windows, the mileage calculator with its trip editor, report
// settings and distance lookup, and the area code finder's map, a state and
// the other countries.
#include <QComboBox>
#include <QListView>
#include <QRadioButton>
#include <utility>

#include "app/areacodes/area_code_abroad_window.h"
#include "app/areacodes/area_code_state_window.h"
#include "app/areacodes/area_code_window.h"
#include "app/expenses/expense_report_window.h"
#include "app/expenses/expense_tracker_window.h"
#include "app/expenses/expense_window.h"
#include "app/mileage/distance_lookup_window.h"
#include "app/mileage/mileage_entry_window.h"
#include "app/mileage/mileage_report_window.h"
#include "app/mileage/mileage_window.h"
#include "core/storage/database.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

// Runs one SQL statement without bound values and discards its status, so a failed insert does not
// stop the shot.
void Run(ShotFixture& f, const char* sql) {
  [[maybe_unused]] const Status s = f.Database()->Execute(QString::fromUtf8(sql));
}

// Added once, whichever of the windows is taken first.
void AddExpenses(ShotFixture& f) {
  // Static, so the flag holds for the whole process, across every shot that calls this function.
  static bool added = false;
  // std::exchange stores true and returns the old value. The first call sees false and inserts the
  // rows; every later call sees true and returns at once, so the rows are never added twice.
  if (std::exchange(added, true)) return;
  // Five expenses with different payment methods. The first is dated 2025, the rest 2026. In
  // Joe''s, the doubled quote escapes the apostrophe.
  Run(f,
      "INSERT INTO tblExpenses (\"Date\", Category, Description, Amount, Method) VALUES "
      "('2025-11-20 00:00:00', 'Equipment', 'Laser printer for the office', 1249.99, 'Credit Card'),"
      "('2026-01-08 00:00:00', 'Travel', 'Train to Boston, return', 86.5, 'Credit Card'),"
      "('2026-02-14 00:00:00', 'Dining', 'Client lunch at Joe''s Diner', 42.75, 'Cash'),"
      "('2026-03-02 00:00:00', 'Office Supplies', 'Paper and toner', 63.2, 'Check # 1042'),"
      "('2026-03-09 00:00:00', 'Postage', 'Parcel to the printers', 12.4, 'Cash')");
}

void AddTrips(ShotFixture& f) {
  static bool added = false;
  // Uses the same once-only guard as AddExpenses, with its own flag.
  if (std::exchange(added, true)) return;
  // Three trips: one dated 2025 and two dated 2026, each with an amount.
  Run(f,
      "INSERT INTO tblMiles (\"Date\", FromLocation, ToLocation, Description, Amount) VALUES "
      "('2025-12-03 00:00:00', 'Chicago, IL', 'Milwaukee, WI', 'Trade fair', 81.8),"
      "('2026-02-11 00:00:00', 'Home', 'Office', 'Delivered the new brochures', 12.5),"
      "('2026-03-04 00:00:00', 'Boston, MA', 'Providence, RI', 'Visit at the printers', 41.2)");
}

// Opens the reference database read-only and hands back a raw pointer to it. The static shared_ptr
// keeps the database alive after this function returns. Each call replaces the earlier one, and a
// failed open leaves a null pointer.
storage::Database* Reference(ShotFixture& f) {
  static std::shared_ptr<storage::Database> db;
  auto opened = storage::Database::Open(f.paths().ReferenceDatabase(), storage::Database::Mode::ReadOnly);
  db = opened ? *opened : nullptr;
  return db.get();
}

BRINDALE_SHOT("expense_tracker", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  AddExpenses(f);
  auto window = std::make_unique<app::ExpenseTrackerWindow>(f.Context(), *f.Database());
  window->PopulateExpenses();
  return window;
});

BRINDALE_SHOT("expense_entry", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  AddExpenses(f);
  auto window = std::make_unique<app::ExpenseWindow>(f.Context(), *f.Database());
  // Loads the expense with id 3 into the editor. The result of .ok() is not used, so a missing row
  // still yields a window.
  window->EditExpense(3).ok();
  return window;
});

BRINDALE_SHOT("expense_report", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  AddExpenses(f);
  auto window = std::make_unique<app::ExpenseReportWindow>(f.Context(), *f.Database());
  // Both buttons are set, optCategory first and then optCustom.
  window->findChild<QRadioButton*>(QStringLiteral("optCategory"))->setChecked(true);
  window->findChild<QRadioButton*>(QStringLiteral("optCustom"))->setChecked(true);
  return window;
});

BRINDALE_SHOT("mileage_calculator", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  AddTrips(f);
  auto window = std::make_unique<app::MileageWindow>(f.Context(), *f.Database());
  window->PopulateMiles();
  return window;
});

BRINDALE_SHOT("mileage_entry", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  AddTrips(f);
  // The callback always returns an empty string.
  auto window = std::make_unique<app::MileageEntryWindow>(f.Context(), *f.Database(), [] { return QString(); });
  window->EditMiles(3).ok();
  return window;
});

BRINDALE_SHOT("mileage_report", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // Built with the context only and given no database; no trips are added for this shot.
  auto window = std::make_unique<app::MileageReportWindow>(f.Context());
  window->findChild<QRadioButton*>(QStringLiteral("optCustom"))->setChecked(true);
  return window;
});

BRINDALE_SHOT("distance_lookup", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = std::make_unique<app::DistanceLookupWindow>(f.Context(), Reference(f));
  // Makes the first row whose display text exactly equals the city the current row of the named
  // list. The match stops after one hit. If nothing matches, value(0) gives an invalid index,
  // which is then passed to setCurrentIndex.
  const auto pick = [&window](const char* list, const QString& city) {
    auto* view = window->findChild<QListView*>(QLatin1String(list));
    QAbstractItemModel& rows = *view->model();
    view->setCurrentIndex(rows.match(rows.index(0, 0), Qt::DisplayRole, city, 1, Qt::MatchExactly).value(0));
  };
  pick("lstFromCity", QStringLiteral("Boston, MA"));
  pick("lstToCity", QStringLiteral("Chicago, IL"));
  return window;
});

BRINDALE_SHOT("area_code_map", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::AreaCodeWindow>(f.Context());
});

BRINDALE_SHOT("area_code_state", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = std::make_unique<app::AreaCodeStateWindow>(f.Context(), Reference(f));
  // The state is set before ShowState is called.
  window->SetDisplayState(QStringLiteral("CA"));
  window->ShowState();
  return window;
});

BRINDALE_SHOT("area_code_abroad", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::AreaCodeAbroadWindow>(f.Context());
});

}  // namespace
}  // namespace brindale::shots
