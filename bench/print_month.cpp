// A month page of the busy user (100,000 events) printed to PDF at 600 dpi
// with the staged skin, as "Print to PDF file" and brindale-cli print make
// it: drawing the printout on the PDF's pages and writing the document,
// with the month model built beforehand, and the whole print from the
// user's database. The document's size is reported.
#include <benchmark/benchmark.h>

#include "render/printout_pages.h"
#include "render/stored_views.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/busy_user.h"

namespace {

using namespace brindale;

const QDate kMonth(2010, 6, 1);

struct BusyMonth {
  BusyMonth() : user(bench::BusyUserWith(100000)) { bench::LinkStagedSkin(user.install->paths()); }
  render::ViewSource Source() { return {*user.db, user.install->paths(), "busy", kMonth.addDays(14), measure}; }

  bench::BusyUser& user;
  render::QtTextMeasure measure;
};

QByteArray MonthPdf(const render::StoredMonth& month) {
  render::PictureCache pictures;
  auto pdf = render::PrintoutToPdf(
      render::MonthPrintout(month.model, month.skin, month.picture, pictures, render::MonthCaptureCaption(false)),
      {600, 1, QPageSize(QPageSize::A4)});
  return pdf ? *pdf : QByteArray();
}

void MonthPageToPdf(benchmark::State& state) {
  BusyMonth busy;
  auto month = render::LoadStoredMonth(busy.Source(), kMonth, skins::LayoutClass(state.range(0)));
  if (!month) return state.SkipWithError("the month cannot be built");
  qsizetype bytes = 0;
  for (auto _ : state) bytes = MonthPdf(*month).size();
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(MonthPageToPdf)
    ->Arg(int(skins::LayoutClass::k1024))
    ->Arg(int(skins::LayoutClass::k1600))
    ->Unit(benchmark::kMillisecond);

void MonthPrintFromDatabase(benchmark::State& state) {
  BusyMonth busy;
  qsizetype bytes = 0;
  for (auto _ : state) {
    auto month = render::LoadStoredMonth(busy.Source(), kMonth, skins::LayoutClass::k1024);
    if (!month) return state.SkipWithError("the month cannot be built");
    bytes = MonthPdf(*month).size();
  }
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(MonthPrintFromDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
