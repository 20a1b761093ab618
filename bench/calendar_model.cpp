// Building the month, week and day models of a busy user: 1,000 / 10,000 /
// 100,000 events over 20 years (half daily, half special, a third of them
// in weekly series), 10,000 journal entries, alarms and reminders each, and
// 500 contacts with birthdays. Each iteration shows another month (week,
// day), as navigating does. Text is measured with the real fonts, by a
// measurer made afresh for each build, so no sizes are kept from before.
#include <benchmark/benchmark.h>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/day_model.h"
#include "core/calendar/month_model.h"
#include "core/calendar/week_model.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/busy_user.h"

namespace {

using namespace brindale;

using bench::BusyUser;
using bench::kDays;
using bench::kFirstDay;

BusyUser& UserWith(int events) { return bench::BusyUserWith(events); }

void BM_MonthModel(benchmark::State& state) {
  BusyUser& user = UserWith(int(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    render::QtTextMeasure measure;
    const QDate month = kFirstDay.addMonths(i++ % 240);
    auto model = calendar::BuildMonthModel(*user.db, user.install->paths(),
                                           {month, skins::LayoutClass::k1024, month.addDays(9), {}}, measure);
    if (!model) state.SkipWithError(model.error().message.toStdString().c_str());
    benchmark::DoNotOptimize(model);
  }
}
BENCHMARK(BM_MonthModel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WeekModel(benchmark::State& state) {
  BusyUser& user = UserWith(int(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    render::QtTextMeasure measure;
    auto model =
        calendar::BuildWeekModel(*user.db, user.install->paths(), kFirstDay.addDays(7 * (i++ % 1040)), measure);
    if (!model) state.SkipWithError(model.error().message.toStdString().c_str());
    benchmark::DoNotOptimize(model);
  }
}
BENCHMARK(BM_WeekModel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DayModel(benchmark::State& state) {
  BusyUser& user = UserWith(int(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    render::QtTextMeasure measure;
    auto model = calendar::BuildDayModel(*user.db, user.install->paths(), kFirstDay.addDays(i++ % kDays), measure);
    if (!model) state.SkipWithError(model.error().message.toStdString().c_str());
    benchmark::DoNotOptimize(model);
  }
}
BENCHMARK(BM_DayModel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// For comparison: the month's daily events found by reading every daily row
// and keeping the month's, which the range read replaces.
void BM_MonthDailyByReadingEveryRow(benchmark::State& state) {
  BusyUser& user = UserWith(int(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    const QDate month = kFirstDay.addMonths(i++ % 240);
    auto rows = user.db->Query(
        QStringLiteral("SELECT * FROM tblEvents WHERE type = 'daily' AND showoncalendar <> 0 ORDER BY \"Time\""));
    int kept = 0;
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
      const QDateTime when = storage::FromDbText(rows->Field(QStringLiteral("Time")).toString());
      kept += when.date().year() == month.year() && when.date().month() == month.month();
    }
    benchmark::DoNotOptimize(kept);
  }
}
BENCHMARK(BM_MonthDailyByReadingEveryRow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MonthDailyByRangeRead(benchmark::State& state) {
  BusyUser& user = UserWith(int(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    const QDate month = kFirstDay.addMonths(i++ % 240);
    auto rows =
        calendar::ReadShownEvents(*user.db, calendar::kDailyType, month, month.addDays(month.daysInMonth() - 1));
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_MonthDailyByRangeRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
