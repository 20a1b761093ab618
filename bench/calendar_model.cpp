// Building the month, week and day models of a busy user: 1,000 / 10,000 /
// 100,000 events over 20 years (half daily, half special, a third of them
// in weekly series), 10,000 journal entries, alarms and reminders each, and
// 500 contacts with birthdays. Each iteration shows another month (week,
// day), as navigating does. Text is measured with the real fonts, by a
// measurer made afresh for each build, so no sizes are kept from before.
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/day_model.h"
#include "core/calendar/month_model.h"
#include "core/calendar/week_model.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "render/text_measure/qt_text_measure.h"
#include "support/bench_main.h"
#include "support/temp_install.h"

namespace {

using namespace brindale;

const QDate kFirstDay(2000, 1, 1);
constexpr int kDays = 20 * 365;
constexpr int kSeriesLength = 10;

struct BusyUser {
  std::unique_ptr<test::TempInstall> install;
  std::shared_ptr<storage::Database> db;
};

QDateTime RandomTime(QRandomGenerator& random) {
  return QDateTime(kFirstDay.addDays(random.bounded(kDays)), QTime(random.bounded(24), 15 * random.bounded(4)));
}

void Fill(storage::Database& db, int events) {
  QRandomGenerator random(20040315);
  const auto execute = [&](const QString& sql, const QVariantList& values) {
    bench::MustSucceed(db.Execute(sql, values));
  };
  storage::Transaction tx(db);
  const QString insertEvent = QStringLiteral(
      "INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, BackColor, Icon, "
      "showoncalendar) VALUES (?, ?, ?, ' ', ?, ?, ?, ?, 1)");
  int written = 0;
  while (written < events) {
    const bool daily = written % 2 == 0;
    const QString type = daily ? QStringLiteral("daily") : QStringLiteral("special");
    const QDateTime first = RandomTime(random);
    // Every third block of rows is a weekly series.
    const bool series = (written / kSeriesLength) % 3 == 0;
    const int rows = series ? std::min(kSeriesLength, events - written) : 1;
    qint64 base = 0;
    for (int i = 0; i < rows; ++i) {
      const QVariantList values = {base, type, QStringLiteral("Event number %1 with some words").arg(written),
                                   storage::ToDbText(first.addDays(7 * i)), daily ? 255 : 1,
                                   daily && written % 4 == 0 ? 65535 : 1,
                                   daily ? QVariant() : QVariant(QStringLiteral("star.png"))};
      execute(insertEvent, values);
      if (series && i == 0) {
        base = db.LastInsertId();
        execute(QStringLiteral("UPDATE tblEvents SET BaseID = ? WHERE EventID = ?"), {base, base});
      }
      ++written;
    }
  }
  for (int i = 0; i < 10000; ++i) {
    execute(QStringLiteral("INSERT INTO tblJournal (\"Date\", description) VALUES (?, 'entry')"),
               {storage::ToDbText(kFirstDay.addDays(random.bounded(kDays)))});
    execute(QStringLiteral("INSERT INTO tblAlarms (delivertime, subject) VALUES (?, 'alarm')"),
               {storage::ToDbText(RandomTime(random))});
    execute(QStringLiteral("INSERT INTO tblReminders (delivertime, subject) VALUES (?, 'mail')"),
               {storage::ToDbText(RandomTime(random))});
  }
  for (int i = 0; i < 500; ++i)
    execute(QStringLiteral("INSERT INTO tblAddresses (display, birthdate, showbirthday) VALUES (?, ?, 1)"),
               {QStringLiteral("Contact %1").arg(i),
                storage::ToDbText(QDate(1940, 1, 1).addDays(random.bounded(60 * 365)))});
  bench::MustSucceed(tx.Commit());
}

BusyUser& UserWith(int events) {
  static std::map<int, BusyUser> users;
  auto found = users.find(events);
  if (found != users.end()) return found->second;
  BusyUser user;
  user.install = std::make_unique<test::TempInstall>();
  user.db = *storage::Database::Open(user.install->AddUser(QStringLiteral("busy")));
  Fill(*user.db, events);
  return users.emplace(events, std::move(user)).first->second;
}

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
    auto model = calendar::BuildWeekModel(*user.db, user.install->paths(), kFirstDay.addDays(7 * (i++ % 1040)), measure);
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
    auto rows = user.db->Query(QStringLiteral(
        "SELECT * FROM tblEvents WHERE type = 'daily' AND showoncalendar <> 0 ORDER BY \"Time\""));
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
    auto rows = calendar::ReadShownEvents(*user.db, calendar::kDailyType, month, month.addDays(month.daysInMonth() - 1));
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_MonthDailyByRangeRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
