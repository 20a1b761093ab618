// What a window pays for its frame when it opens: reading the skin data
// file, shaping the buttons, and applying a skin to a shown frame (each
// window loads "data/brindale.csd" on opening), plus one layout pass.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "controls/skinfold/skinfold_form.h"
#include "controls/skinfold/window_shape.h"
#include "render/frame_skin/csd_file.h"

namespace {
using namespace brindale::skinfold;

QByteArray BuiltInCsd() {
  const SkinData skin = BuiltInSkin();
  return WriteCsd(skin, PngFile(skin.skinPicture), {});
}

void BM_ParseCsd(benchmark::State& state) {
  const QByteArray bytes = BuiltInCsd();
  for (auto _ : state) benchmark::DoNotOptimize(ParseCsd(bytes));
}
BENCHMARK(BM_ParseCsd);

void BM_ShapeButton(benchmark::State& state) {
  const SkinData skin = BuiltInSkin();
  const QImage button = skin.ElementImage(kMinButton);
  for (auto _ : state) benchmark::DoNotOptimize(ShapeRegion(button, skin.transparentColor));
}
BENCHMARK(BM_ShapeButton);

void BM_LoadSkinIntoShownFrame(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("brindale.csd");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(BuiltInCsd());
  file.close();
  QWidget host;
  SkinfoldForm frame(&host);
  host.resize(640, 480);
  host.show();
  for (auto _ : state) frame.LoadSkin(path);
}
BENCHMARK(BM_LoadSkinIntoShownFrame)->Unit(benchmark::kMicrosecond);

void BM_RefreshForm(benchmark::State& state) {
  QWidget host;
  SkinfoldForm frame(&host);
  host.resize(640, 480);
  host.show();
  for (auto _ : state) frame.RefreshForm();
}
BENCHMARK(BM_RefreshForm);

}  // namespace
