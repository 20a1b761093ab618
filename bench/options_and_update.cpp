// Opening the options window (made, the settings read and shown, the
// companions asked to start), and the whole program from its start to the
// month view of an automatically logged-in user, with the start-up update
// check on against a site that accepts the connection and never answers,
// and with it off.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <benchmark/benchmark.h>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/options/options_window.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "support/bench_main.h"
#include "support/desktop_session.h"
#include "support/fake_platform.h"
#include "support/temp_install.h"

namespace {

using namespace brindale;

void BM_OpenOptionsWindow(benchmark::State& state) {
  test::TempInstall install;
  auto db = storage::Database::Open(install.AddUser(QStringLiteral("ann")));
  if (!db.ok()) bench::MustSucceed(db.error());
  auto rows = (*db)->OpenTable(QStringLiteral("tblUserSettings"));
  if (!rows.ok()) bench::MustSucceed(rows.error());
  skins::SkinSettings skin = skins::DefaultSkin(install.paths().Root());
  app::ScriptedMessageBoxes messages;
  test::FakeServices fakes;
  ProgramSettings settings;
  app::ScriptedDialogs dialogs;
  const app::WindowContext context{install.paths(), skin, messages, fakes.services(), dialogs};
  for (auto _ : state) {
    app::OptionsWindow window(context, {install.paths(), settings, *rows, fakes.autostart, fakes.shell, "ann", 1024});
    window.show();
    benchmark::DoNotOptimize(window.Form());
  }
}
BENCHMARK(BM_OpenOptionsWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The site's port is listened on but never served: connections are taken
// by the kernel and the request is never answered.
void BM_StartToMonthView(benchmark::State& state, bool autoUpdate) {
  test::DesktopSession desktop;
  if (!desktop.Problem().isEmpty()) return state.SkipWithError(desktop.Problem().toUtf8().constData());
  desktop.AddUser(QStringLiteral("ada"));
  QTcpServer silentSite;
  silentSite.listen(QHostAddress::LocalHost);
  // The session's settings folder sits beside its install.
  const QString configDir = QFileInfo(desktop.InstallRoot()).dir().filePath(QStringLiteral("brindale"));
  QDir().mkpath(configDir);
  QFile ini(configDir + QStringLiteral("/Brindale.ini"));
  if (!ini.open(QIODevice::Append)) return state.SkipWithError("no settings file");
  ini.write(QStringLiteral("[General]\nAutoLoginName=ada\nTocsin=False\nWindbreak=False\nAutoUpdate=%1\n"
                           "ProductSite=http://127.0.0.1:%2\n")
                .arg(autoUpdate ? "True" : "False")
                .arg(silentSite.serverPort())
                .toUtf8());
  ini.close();
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    desktop.StartProgram();
    if (!desktop.WaitForWindow(QStringLiteral("Month View"))) return state.SkipWithError("no month view");
    state.SetIterationTime(clock.elapsed() / 1000.0);
    desktop.StopPrograms();
  }
}
BENCHMARK_CAPTURE(BM_StartToMonthView, AutoUpdateTrue, true)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToMonthView, AutoUpdateFalse, false)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace
