// The week and day views of a user with 100,000 events: from the click on
// the next or previous button until the window is painted (the week read
// and laid out, its background and notes shown; the day with its two full
// lists filled), at the 1024 and 1600 layouts; and the resident memory of
// the process once each view has stepped through a year.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "app/dayview/day_window.h"
#include "app/weekview/week_window.h"
#include "controls/moviebutton/movie_button.h"
#include "support/busy_window.h"
#include "support/resident_memory.h"

namespace {

using namespace brindale;

const QDate kToday(2010, 6, 15);

template <typename View>
struct ShownView {
  explicit ShownView(int layoutWidth) : setup(layoutWidth, kToday) {
    window = std::make_unique<View>(setup.Context(), setup.settings, setup.user.db, kToday);
    window->show();
    window->repaint();
  }
  void Click(moviebutton::MovieButton* button) {
    button->Click();
    window->repaint();
  }

  bench::BusyWindowSetup setup;
  std::unique_ptr<View> window;  // goes before the setup it uses
};

// Forward through the calendar, so every step shows a period not shown
// before; back to the start before leaving the years that hold events.
template <typename View>
void Step(benchmark::State& state, int stepsWithinEvents, void (*restart)(View&)) {
  ShownView<View> view(int(state.range(0)));
  QCoreApplication::processEvents();
  int steps = 0;
  for (auto _ : state) {
    view.Click(view.window->NextButton());
    state.PauseTiming();
    QCoreApplication::processEvents();
    if (++steps % stepsWithinEvents == 0) restart(*view.window);
    state.ResumeTiming();
  }
  if (const QString asked = view.setup.FirstQuestion(); !asked.isEmpty())
    state.SkipWithError(asked.toUtf8().constData());
}

void BM_ShowWeek(benchmark::State& state) {
  Step<app::WeekWindow>(state, 400, [](app::WeekWindow& window) { window.Week().ShowWeek(kToday); });
}
BENCHMARK(BM_ShowWeek)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ChangeDay(benchmark::State& state) {
  Step<app::DayWindow>(state, 2500, [](app::DayWindow& window) { window.Day().ChangeDay(kToday); });
}
BENCHMARK(BM_ChangeDay)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

template <typename View>
void ResidentAfterAYear(benchmark::State& state, int steps) {
  ShownView<View> view(1600);
  for (auto _ : state) {
    for (int i = 0; i < steps; ++i) {
      view.Click(view.window->NextButton());
      QCoreApplication::processEvents();
    }
  }
  state.counters["resident_MiB"] = double(bench::ResidentKiB()) / 1024.0;
}

void BM_WeekViewResidentMemory(benchmark::State& state) { ResidentAfterAYear<app::WeekWindow>(state, 52); }
BENCHMARK(BM_WeekViewResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DayViewResidentMemory(benchmark::State& state) { ResidentAfterAYear<app::DayWindow>(state, 365); }
BENCHMARK(BM_DayViewResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
