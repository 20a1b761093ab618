// The month's graphics: composing the background from the shipped skin in
// each layout (with fresh and with already decoded pictures, and with a
// monthly theme that blends a background picture), writing it to the cache,
// showing a cached month, and the whole picture of a month drawn from a
// database of 10,000 events.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/calendar/month_model.h"
#include "core/skins/month_skin.h"
#include "core/skins/skin_file.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "render/drawing.h"
#include "render/font_list.h"
#include "render/month_graphics.h"
#include "render/month_render.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/bench_main.h"
#include "support/temp_install.h"
#include "build_paths.h"

namespace {

using namespace brindale;

// The staged build folder with a trailing slash, so paths like kStage + "skin/themes" join
// directly.
const QString kStage = QStringLiteral(BRINDALE_STAGE_DIR "/");
// Every composition, cache file and shown month in these benchmarks is this one month.
const QDate kMonth(2024, 3, 1);

// The benchmark argument is a window width, mapped to the layout class used for it (800, 1024,
// 1280 or 1600 here).
skins::LayoutClass LayoutOf(int width) { return skins::LayoutClassForWidth(width); }

skins::SkinSettings ShippedSkin() { return skins::DefaultSkin(kStage, 115); }

// Starts from the shipped skin and reads the first matching theme file over it. If no theme
// matches, the shipped skin comes back unchanged, and the themed benchmark then measures the plain
// skin.
skins::SkinSettings ThemeSkin() {
  skins::SkinSettings skin = ShippedSkin();
  QDir themes(kStage + "skin/themes");
  const QStringList found = themes.entryList({"Brindale-Dec-*.thm"});
  if (!found.isEmpty()) bench::MustSucceed(skins::ReadSkinFile(themes.filePath(found.first()), kStage, skin));
  return skin;
}

// With decodeEachTime, a new PictureCache per iteration forces every picture to be decoded again.
// Otherwise `shared` outlives the loop, so only the first iteration decodes.
void Compose(benchmark::State& state, const skins::SkinSettings& skin, bool decodeEachTime) {
  const skins::MonthLayout& layout = skins::LayoutFor(LayoutOf(int(state.range(0))));
  render::PictureCache shared;
  for (auto _ : state) {
    render::PictureCache fresh;
    render::MonthGraphicsJob job(skin, layout, render::ActiveCellsOfMonth(kMonth));
    job.pictures = decodeEachTime ? &fresh : &shared;
    benchmark::DoNotOptimize(render::ComposeMonthGraphics(job));
  }
}

void BM_ComposeMonth(benchmark::State& state) { Compose(state, ShippedSkin(), true); }
BENCHMARK(BM_ComposeMonth)->Arg(800)->Arg(1024)->Arg(1280)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_ComposeMonthPicturesDecoded(benchmark::State& state) { Compose(state, ShippedSkin(), false); }
BENCHMARK(BM_ComposeMonthPicturesDecoded)->Arg(800)->Arg(1024)->Arg(1280)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_ComposeThemedMonth(benchmark::State& state) { Compose(state, ThemeSkin(), true); }
BENCHMARK(BM_ComposeThemedMonth)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// A single composition with no shared picture cache, used as the input of the cache-writing and
// showing benchmarks.
QImage Composed(int width) {
  const skins::SkinSettings skin = ShippedSkin();
  return render::ComposeMonthGraphics({skin, skins::LayoutFor(LayoutOf(width)), render::ActiveCellsOfMonth(kMonth)});
}

void BM_WriteMonthCache(benchmark::State& state) {
  const QImage image = Composed(int(state.range(0)));
  QTemporaryDir dir;
  // Each iteration overwrites the same file; the counter after the loop records the size of the
  // PNG written.
  for (auto _ : state) bench::MustSucceed(render::SaveImageAsPng(image, dir.filePath("032024.ccc")));
  state.counters["bytes"] = QFileInfo(dir.filePath("032024.ccc")).size();
}
BENCHMARK(BM_WriteMonthCache)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

// firstTime: each iteration shows a month file not shown before in this
// run (one PNG decode and draw); else the same month again.
void ShowCached(benchmark::State& state, bool firstTime) {
  const skins::MonthLayout& layout = skins::LayoutFor(LayoutOf(int(state.range(0))));
  QTemporaryDir dir;
  const QString file = dir.filePath("032024.ccc");
  bench::MustSucceed(render::SaveImageAsPng(Composed(int(state.range(0))), file));
  // The target painted into, sized to the layout's calendar box.
  QImage box(layout.calendarBox, QImage::Format_RGB32);
  int i = 0;
  for (auto _ : state) {
    QString shown = file;
    if (firstTime) {
      // Copying is kept out of the timing. Each iteration gets a new name i.ccc, so a cache keyed
      // by file path cannot serve it.
      state.PauseTiming();
      shown = dir.filePath(QString::number(i++) + ".ccc");
      QFile::copy(file, shown);
      state.ResumeTiming();
    }
    QPainter painter(&box);
    // A false return means nothing was drawn from the file.
    if (!render::LoadCachedBackground(painter, shown, layout.calendarBox)) state.SkipWithError("no cached month");
  }
}

void BM_ShowCachedMonth(benchmark::State& state) { ShowCached(state, true); }
BENCHMARK(BM_ShowCachedMonth)->Arg(800)->Arg(1024)->Arg(1280)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_ShowCachedMonthAgain(benchmark::State& state) { ShowCached(state, false); }
BENCHMARK(BM_ShowCachedMonthAgain)->Arg(800)->Arg(1024)->Arg(1280)->Arg(1600)->Unit(benchmark::kMillisecond);

// 10,000 events over ten years, half daily labels, half special icons.
std::shared_ptr<storage::Database> BusyDatabase(const test::TempInstall& install) {
  auto db = *storage::Database::Open(install.AddUser(QStringLiteral("busy")));
  // The fixed seed gives the same events on every run: dates fall within 3,650 days from
  // 2019-01-01, and hours within 0 to 23.
  QRandomGenerator random(1600);
  bench::MustSucceed(db->Begin());
  for (int i = 0; i < 10000; ++i) {
    // Even i gives a daily label with no icon; odd i gives a special event naming star.png.
    const bool daily = i % 2 == 0;
    const QDateTime when(QDate(2019, 1, 1).addDays(random.bounded(3650)), QTime(random.bounded(24), 0));
    bench::MustSucceed(
        db->Execute(QStringLiteral("INSERT INTO tblEvents (type, description, \"Time\", ForeColor, BackColor, Icon, "
                                   "showoncalendar) VALUES (?, ?, ?, 1, ?, ?, 1)"),
                    {daily ? "daily" : "special", QStringLiteral("Event %1 of the busy user").arg(i),
                     storage::ToDbText(when), i % 6 == 0 ? 10092543 : 1, daily ? QVariant() : QVariant("star.png")}));
  }
  bench::MustSucceed(db->Commit());
  return db;
}

void BM_RenderMonthOf10000Events(benchmark::State& state) {
  test::TempInstall install;
  auto db = BusyDatabase(install);
  // The staged icons are copied into the install's icons folder, so the pictures the events name
  // can be found when the month is drawn.
  QDir().mkpath(install.paths().IconsFolder());
  for (const QString& icon : QDir(kStage + "data/icons").entryList({"*.png"}))
    QFile::copy(kStage + "data/icons/" + icon, install.paths().IconsFolder() + icon);
  const skins::LayoutClass layout = LayoutOf(int(state.range(0)));
  const skins::SkinSettings skin = ShippedSkin();
  render::InstallFontSubstitutes();
  render::MonthViewPicture options;
  options.fonts = render::InstalledFontNames();
  // Shared across iterations, so pictures decoded for one month are reused for later ones.
  render::PictureCache pictures;
  render::QtTextMeasure measure;
  int i = 0;
  for (auto _ : state) {
    // Cycles through the 120 months from January 2019, the same ten years the events span, so most
    // months drawn hold events.
    const QDate month = QDate(2019, 1, 1).addMonths(i++ % 120);
    auto model = calendar::BuildMonthModel(*db, install.paths(), {month, layout, month.addDays(9), {}}, measure);
    if (!model) state.SkipWithError("no model");
    benchmark::DoNotOptimize(render::RenderMonthView(*model, skin, options, pictures));
  }
}
BENCHMARK(BM_RenderMonthOf10000Events)->Arg(1024)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace
