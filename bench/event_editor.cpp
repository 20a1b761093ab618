// The event editor on a user with 100,000 events: opening an editor window
// on one event (made, the row read and shown), the same without the window,
// and saving a new weekly series of 500 occurrences through the editor's
// rules (taken away again between runs, so every run adds to the same table).
#include <benchmark/benchmark.h>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/events/event_editor_window.h"
#include "core/events/event_editor.h"
#include "core/settings/program_settings.h"
#include "support/bench_main.h"
#include "support/busy_user.h"
#include "support/fake_platform.h"

namespace {

using namespace brindale;

constexpr int kEvents = 100000;

// An event in the middle of the table that belongs to a series.
int SeriesEventID(storage::Database& db) {
  auto id =
      db.Scalar(QStringLiteral("SELECT EventID FROM tblEvents WHERE BaseID > 0 AND type = 'daily' "
                               "ORDER BY EventID LIMIT 1 OFFSET 5000"));
  bench::MustSucceed(id ? Status::Ok() : Status(id.error()));
  return id->toInt();
}

void BM_OpenEditorWindowOnEvent(benchmark::State& state) {
  bench::BusyUser& user = bench::BusyUserWith(kEvents);
  const int id = SeriesEventID(*user.db);
  skins::SkinSettings skin = skins::DefaultSkin(user.install->paths().Root());
  app::ScriptedMessageBoxes messages;
  app::ScriptedDialogs dialogs;
  test::FakeServices fakes;
  ProgramSettings settings;
  const app::WindowContext context{user.install->paths(), skin, messages, fakes.services(), dialogs};
  for (auto _ : state) {
    app::EventEditorWindow window(context, *user.db, settings);
    bench::MustSucceed(window.OpenEventByID(id));
    window.show();
    benchmark::DoNotOptimize(window.Form());
  }
}
BENCHMARK(BM_OpenEditorWindowOnEvent)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenEventInEditor(benchmark::State& state) {
  bench::BusyUser& user = bench::BusyUserWith(kEvents);
  const int id = SeriesEventID(*user.db);
  for (auto _ : state) {
    events::EventEditor editor(*user.db);
    bench::MustSucceed(editor.OpenEventByID(id));
    benchmark::DoNotOptimize(editor.form());
  }
}
BENCHMARK(BM_OpenEventInEditor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveSeriesOf500(benchmark::State& state) {
  bench::BusyUser& user = bench::BusyUserWith(kEvents);
  for (auto _ : state) {
    events::EventEditor editor(*user.db);
    editor.CreateNewEvent(QDate(2010, 6, 15));
    events::EventForm form = editor.form();
    form.keywords = QStringLiteral("Choir practice");
    form.repeat = QStringLiteral("Weekly");
    form.count = QStringLiteral("499");
    const SaveOutcome saved = editor.Save(form);
    state.PauseTiming();
    if (!saved.saved() || saved.ids.size() != 500) state.SkipWithError("series not saved");
    bench::MustSucceed(calendar::DeleteSeries(*user.db, saved.ids.front()));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveSeriesOf500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
