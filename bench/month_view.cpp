// The month view of a user with 100,000 events: a month change from the
// click on the next or previous button until the window is painted, at the
// 1024 and 1600 layouts, with the month read from the graphics cache and
// with it composed (and written to the cache) on the way; and the resident
// memory of the process once the month view has shown a few months.
#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include "app/monthview/month_window.h"
#include "controls/moviebutton/movie_button.h"
#include "core/skins/graphics_cache.h"
#include "support/busy_window.h"
#include "support/resident_memory.h"

namespace {

using namespace brindale;

const QDate kToday(2010, 6, 15);

struct ShownMonthView {
  explicit ShownMonthView(int layoutWidth) : setup(layoutWidth, kToday) {
    window = std::make_unique<app::MonthWindow>(setup.Context(), setup.skin, "busy", setup.user.db, setup.settings);
    window->show();
    window->repaint();
  }
  void Click(QWidget* button) {
    static_cast<moviebutton::MovieButton*>(button)->Click();
    window->repaint();
  }
  QString CacheFile(QDate month) const {
    return skins::MonthCacheFile({setup.user.install->paths().Root(), "busy"}, month);
  }

  bench::BusyWindowSetup setup;
  std::unique_ptr<app::MonthWindow> window;  // goes before the setup it uses
};

// Back and forth between this month and the next; `composed` removes both
// months from the cache before each click, so every month is composed.
void MonthChange(benchmark::State& state, bool composed) {
  ShownMonthView view(int(state.range(0)));
  view.Click(view.window->NextButton());  // both months composed and cached once
  QCoreApplication::processEvents();
  bool forward = false;
  for (auto _ : state) {
    view.Click(forward ? view.window->NextButton() : view.window->PreviousButton());
    forward = !forward;
    // What waits for the event loop (the cache written after the paint) is
    // not part of the change the user waits for.
    state.PauseTiming();
    QCoreApplication::processEvents();
    if (composed) {
      QFile::remove(view.CacheFile(kToday));
      QFile::remove(view.CacheFile(kToday.addMonths(1)));
    }
    state.ResumeTiming();
  }
  if (const QString asked = view.setup.FirstQuestion(); !asked.isEmpty())
    state.SkipWithError(asked.toUtf8().constData());
}

void BM_MonthChangeCached(benchmark::State& state) { MonthChange(state, false); }
BENCHMARK(BM_MonthChangeCached)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MonthChangeComposed(benchmark::State& state) { MonthChange(state, true); }
BENCHMARK(BM_MonthChangeComposed)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

using bench::ResidentKiB;

// Resident memory after showing a year of months at 1600 (the counter;
// the time is of no interest).
void BM_MonthViewResidentMemory(benchmark::State& state) {
  ShownMonthView view(1600);
  for (auto _ : state) {
    for (int i = 0; i < 12; ++i) {
      view.Click(view.window->NextButton());
      QCoreApplication::processEvents();
    }
  }
  state.counters["resident_MiB"] = double(ResidentKiB()) / 1024.0;
}
BENCHMARK(BM_MonthViewResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
