// iCalendar inputs inside the documented limits that once took minutes:
// one long unfolded DESCRIPTION (the time grew with the square of its
// length) and many changed occurrences each carrying a long rule (each rule
// was expanded whole and then cut to one time). Both grow linearly now; the
// reported complexity keeps them so. A rule that never fires is refused
// within the steps one file may take.
#include <benchmark/benchmark.h>

#include "core/exchange/ical_file.h"
#include "support/bench_main.h"

namespace {

using namespace brindale;

void MustRead(const Result<exchange::ExchangeFile>& file) {
  brindale::bench::MustSucceed(file ? Status::Ok() : Status(file.error()));
}

QByteArray Calendar(const QByteArray& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// One event whose DESCRIPTION is one line of `bytes` bytes.
void BM_LongDescription(benchmark::State& state) {
  const qsizetype bytes = qsizetype(state.range(0)) << 20;
  const QByteArray ics = Calendar("BEGIN:VEVENT\r\nUID:long\r\nDTSTART:20240101T090000\r\nSUMMARY:Long\r\n"
                                  "DESCRIPTION:" +
                                  QByteArray("word ").repeated(bytes / 5) + "\r\nEND:VEVENT\r\n");
  for (auto _ : state) MustRead(exchange::ParseIcsFile("long.ics", ics));
  state.SetComplexityN(bytes);
  state.SetBytesProcessed(state.iterations() * ics.size());
}
BENCHMARK(BM_LongDescription)
    ->Arg(1)
    ->Arg(8)
    ->Arg(60)  // under the 64 MiB a file may have
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A daily series and `n` changed occurrences of it, each with a rule of
// 32767 times of its own.
void BM_ChangedOccurrencesWithLongRules(benchmark::State& state) {
  const int n = int(state.range(0));
  QByteArray events = "BEGIN:VEVENT\r\nUID:m\r\nDTSTART:20240101T090000\r\nRRULE:FREQ=DAILY;COUNT=" +
                      QByteArray::number(n) + "\r\nSUMMARY:Series\r\nEND:VEVENT\r\n";
  for (int i = 0; i < n; ++i) {
    const QByteArray day = QDate(2024, 1, 1).addDays(i).toString("yyyyMMdd").toLatin1();
    events += "BEGIN:VEVENT\r\nUID:m\r\nRECURRENCE-ID:" + day + "T090000\r\nDTSTART:" + day +
              "T100000\r\nRRULE:FREQ=MINUTELY;COUNT=32767\r\nSUMMARY:Moved\r\nEND:VEVENT\r\n";
  }
  const QByteArray ics = Calendar(events);
  for (auto _ : state) MustRead(exchange::ParseIcsFile("changed.ics", ics));
  state.SetComplexityN(n);
}
BENCHMARK(BM_ChangedOccurrencesWithLongRules)
    ->Arg(100)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The time a file with a rule that never fires takes to be refused.
void BM_RuleThatNeverFires(benchmark::State& state) {
  const QByteArray ics = Calendar(
      "BEGIN:VEVENT\r\nUID:never\r\nDTSTART:20240101T090000\r\n"
      "RRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30;COUNT=5\r\nSUMMARY:Never\r\nEND:VEVENT\r\n");
  for (auto _ : state)
    if (exchange::ParseIcsFile("never.ics", ics).ok()) state.SkipWithError("a rule that never fires was taken");
}
BENCHMARK(BM_RuleThatNeverFires)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
