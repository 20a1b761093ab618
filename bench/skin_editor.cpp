// The skin editor's colour change as the user waits for it: from the click
// on "Apply Changes" with a new background colour until the month view has
// shown its month again, the month's background composed anew on the way
// (the colour lies under every picture of it), at the 1024 and 1600 layouts.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "app/monthview/month_window.h"
#include "app/skins/skin_window.h"
#include "controls/moviebutton/movie_button.h"
#include "support/busy_window.h"

namespace {

using namespace brindale;

const QDate kToday(2010, 6, 15);

void BM_ApplyColourChange(benchmark::State& state) {
  bench::BusyWindowSetup setup(int(state.range(0)), kToday);
  app::MonthWindow month(setup.Context(), setup.skin, "busy", setup.user.db, setup.settings);
  month.show();
  month.repaint();
  QString frequency = QStringLiteral("default");
  const skins::SkinLocations where{setup.user.install->paths().Root(), "busy"};
  const int colours[] = {0x5a3d2b, 10122061};
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    skins::SkinSession session{where,
                               setup.skin,
                               month.CurrentMonthDate(),
                               int(state.range(0)),
                               [&frequency] { return frequency; },
                               [&frequency](const QString& value) {
                                 frequency = value;
                                 return Status::Ok();
                               }};
    app::SkinWindow editor(
        setup.Context(), {{session, [] { return Status::Ok(); }}, setup.settings, month.Presenter().LayoutClass(), {}});
    QObject::connect(&editor, &app::SkinWindow::SkinChanged, &month, [&month] {
      month.ChangeMonth(month.CurrentMonthDate());
      month.repaint();
    });
    editor.Editor().ChooseColour(skins::ColourBox::Background, colours[next++ % 2]);
    auto* apply = editor.findChild<moviebutton::MovieButton*>(QStringLiteral("cmdApplyChanges"));
    state.ResumeTiming();
    apply->Click();
    state.PauseTiming();
    // The cache is written once the month is on the screen; not waited for.
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (const QString asked = setup.FirstQuestion(); !asked.isEmpty()) state.SkipWithError(asked.toUtf8().constData());
}
BENCHMARK(BM_ApplyColourChange)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
