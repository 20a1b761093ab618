// The alarm and reminder managers on a user with 10,000 alarms and 10,000
// reminder rows: filling the list with every row and with a search (one
// row in ten matches, through subject, details or the shown time), as the
// window does it and as core does it without widgets.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTreeWidget>
#include <functional>

#include "app/alarms/alarm_manager_window.h"
#include "app/alarms/reminder_manager_window.h"
#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/bench_main.h"
#include "support/fake_platform.h"
#include "support/temp_install.h"

namespace {

using namespace brindale;

// Both tables get this many rows, and the searches expect a tenth of them: rows where i % 10 == 0
// give 1,000 of 10,000.
constexpr int kRows = 10000;
const QString kQuery = QStringLiteral("dentist");

// The install owns the temporary folder holding the user's database, and settingsRow is the
// tblUserSettings record handed to the reminder window.
struct ScheduledUser {
  test::TempInstall install;
  std::shared_ptr<storage::Database> db;
  storage::RecordSet settingsRow;
};

// Rows a day and a quarter apart from 2026 on; every tenth mentions the
// dentist, in turn in its subject and in its details.
ScheduledUser& User() {
  // Built once, on the first call from any benchmark, and never deleted, so the filled database
  // stays open for every benchmark in the program.
  static ScheduledUser* user = [] {
    auto* made = new ScheduledUser;
    auto opened = storage::Database::Open(made->install.AddUser(QStringLiteral("busy")));
    bench::MustSucceed(opened ? Status::Ok() : Status(opened.error()));
    made->db = *opened;
    // All 20,000 inserts share this transaction and become visible only at the commit below.
    storage::Transaction tx(*made->db);
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < kRows; ++i) {
      const bool dentist = i % 10 == 0;
      // The dentist text alternates: i = 0, 20, 40 put "Dentist at i" in the subject, and i = 10,
      // 30, 50 put it in the details. That gives 500 of each, 1,000 matches in all; every other
      // row is "Appointment i" with the coupon details.
      const QString subject =
          dentist && i % 20 == 0 ? QStringLiteral("Dentist at %1").arg(i) : QStringLiteral("Appointment %1").arg(i);
      const QString details = dentist && i % 20 != 0 ? QStringLiteral("Ring the dentist first, then the bank.")
                                                     : QStringLiteral("Bring the folder and the 50% coupon.");
      // Rows are 30 hours apart: i = 1 is 2026-01-02 14:00, and i = 9999 lies 299,970 hours (about
      // 34 years) after the first.
      const QString when = storage::ToDbText(first.addSecs(qint64(i) * 30 * 3600));
      bench::MustSucceed(made->db->Execute(
          QStringLiteral("INSERT INTO tblAlarms (\"User\", subject, details, delivertime, alarmsound) "
                         "VALUES ('busy', ?, ?, ?, 'Chimes.wav')"),
          {subject, details, when}));
      // Here the subject is always "Reminder", and the alarm's subject goes into eventname. The
      // 1,000 reminder matches therefore come through eventname or details.
      bench::MustSucceed(made->db->Execute(
          QStringLiteral("INSERT INTO tblReminders (\"User\", subject, details, eventname, eventtime, delivertime, "
                         "Recipients) VALUES ('busy', ?, ?, ?, ?, ?, 'a@b.example')"),
          {QStringLiteral("Reminder"), details, subject, when, when}));
    }
    bench::MustSucceed(tx.Commit());
    made->settingsRow = *made->db->OpenTable(QStringLiteral("tblUserSettings"));
    return made;
  }();
  return *user;
}

// Everything a window's context refers to. It must outlive the window, which FillWindow ensures by
// declaring it first.
struct WindowParts {
  skins::SkinSettings skin = skins::DefaultSkin(User().install.paths().Root());
  app::ScriptedMessageBoxes messages;
  app::ScriptedDialogs dialogs;
  test::FakeServices fakes;
  ProgramSettings settings;
  app::WindowContext Context() { return {User().install.paths(), skin, messages, fakes.services(), dialogs}; }
};

// Finds the tree by its object name and counts only top-level items.
int Listed(const QWidget& window, const char* list) {
  return window.findChild<QTreeWidget*>(QString::fromLatin1(list))->topLevelItemCount();
}

// The window is made and shown once, outside the timed loop, so each iteration times only Populate
// and the event processing that follows.
template <typename Window>
void FillWindow(benchmark::State& state, const QString& query, const char* list, int expected,
                std::function<std::unique_ptr<Window>(WindowParts&)> make) {
  WindowParts parts;
  auto window = make(parts);
  window->show();
  for (auto _ : state) {
    window->Populate(query);
    QCoreApplication::processEvents();  // the list is laid out and painted
    // A wrong count marks the run as failed but does not end the loop early.
    if (Listed(*window, list) != expected) state.SkipWithError("wrong number of rows listed");
  }
}

std::unique_ptr<app::AlarmManagerWindow> AlarmWindow(WindowParts& parts) {
  return std::make_unique<app::AlarmManagerWindow>(parts.Context(), *User().db, "busy", parts.settings);
}

std::unique_ptr<app::ReminderManagerWindow> ReminderWindow(WindowParts& parts) {
  return std::make_unique<app::ReminderManagerWindow>(parts.Context(), *User().db, "busy", parts.settings,
                                                      User().settingsRow);
}

void BM_AlarmManagerAll(benchmark::State& state) {
  FillWindow<app::AlarmManagerWindow>(state, {}, "lstAlarms", kRows, AlarmWindow);
}
void BM_AlarmManagerSearch(benchmark::State& state) {
  // The search expects kRows / 10 = 1,000 rows, the dentist rows built in User().
  FillWindow<app::AlarmManagerWindow>(state, kQuery, "lstAlarms", kRows / 10, AlarmWindow);
}
void BM_ReminderManagerAll(benchmark::State& state) {
  FillWindow<app::ReminderManagerWindow>(state, {}, "lstReminders", kRows, ReminderWindow);
}
void BM_ReminderManagerSearch(benchmark::State& state) {
  FillWindow<app::ReminderManagerWindow>(state, kQuery, "lstReminders", kRows / 10, ReminderWindow);
}

// Core alone: the rows for the list, no widgets; range 1 searches.
template <auto Find>
void FindRows(benchmark::State& state) {
  // Argument 0 uses an empty query, which lists every row; argument 1 uses the dentist search.
  const QString query = state.range(0) ? kQuery : QString();
  for (auto _ : state) {
    auto items = Find(*User().db, query);
    if (!items) state.SkipWithError("search failed");
    benchmark::DoNotOptimize(items);
  }
}
void BM_FindAlarms(benchmark::State& state) { FindRows<alarms::FindAlarms>(state); }
void BM_FindReminders(benchmark::State& state) { FindRows<alarms::FindReminders>(state); }

// Each list benchmark runs five times and reports only mean, median and spread. The macro yields
// the benchmark, so further arguments can be chained, as below.
#define LIST_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
LIST_BENCHMARK(BM_AlarmManagerAll);
LIST_BENCHMARK(BM_AlarmManagerSearch);
LIST_BENCHMARK(BM_ReminderManagerAll);
LIST_BENCHMARK(BM_ReminderManagerSearch);
LIST_BENCHMARK(BM_FindAlarms)->Arg(0)->Arg(1);
LIST_BENCHMARK(BM_FindReminders)->Arg(0)->Arg(1);

}  // namespace
