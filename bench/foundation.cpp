// The storage every window stands on: opening a user's database with its
// settings record (each login, and Tocsin for every user every minute),
// adding events in bulk and one by one, and two programs writing one user
// database at once, as the main program and Tocsin do.
#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "support/bench_main.h"
#include "support/temp_install.h"

namespace {

using brindale::Status;
using brindale::storage::Database;

const QString kInsertEvent = QStringLiteral(
    "INSERT INTO tblEvents (BaseID, type, description, details, Time, ForeColor, BackColor, Icon, showoncalendar) "
    "VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?)");

Status InsertEvent(Database& db, int n, const QString& tag) {
  const QDateTime when(QDate(2024, 1, 1).addDays(n % 366), QTime(9 + n % 10, 30));
  return db.Execute(kInsertEvent, {QStringLiteral("daily"), QStringLiteral("%1 event %2").arg(tag).arg(n),
                                   QStringLiteral("Details of event %1").arg(n), when, 255, 1, QString(), true});
}

// A fresh user per iteration, so every run inserts into the same table size.
class FreshUsers {
 public:
  std::shared_ptr<Database> Next(benchmark::State& state) {
    const QString path = install_.AddUser(QStringLiteral("user%1").arg(++made_));
    auto db = Database::Open(path);
    if (!db) {
      state.SkipWithError(db.error().message.toStdString().c_str());
      return nullptr;
    }
    return *db;
  }

 private:
  brindale::test::TempInstall install_;
  int made_ = 0;
};

void BM_OpenUserDatabaseAndReadSettings(benchmark::State& state) {
  brindale::test::TempInstall install;
  const QString path = install.AddUser(QStringLiteral("Alice"));
  for (auto _ : state) {
    auto db = Database::Open(path);
    if (!db) {
      state.SkipWithError(db.error().message.toStdString().c_str());
      return;
    }
    auto settings = (*db)->OpenTable(QStringLiteral("tblUserSettings"));
    if (!settings || settings->IsEmpty()) {
      state.SkipWithError("no settings record");
      return;
    }
    for (const char* field : {"Password", "requirepassword", "lastlogin", "showdayinhist", "currentdayinhist", "skin",
                              "savewallpaper", "SMTPServer", "email", "FromAddress"})
      benchmark::DoNotOptimize(settings->Field(QLatin1String(field)));
  }
}
BENCHMARK(BM_OpenUserDatabaseAndReadSettings)->UseRealTime()->Unit(benchmark::kMicrosecond);

// All rows in one transaction (an import, the repeats of a series), or each
// insert its own implicit transaction, as a window saving one event.
void BM_AddEvents(benchmark::State& state, bool oneTransaction) {
  const int count = static_cast<int>(state.range(0));
  FreshUsers users;
  for (auto _ : state) {
    state.PauseTiming();
    std::shared_ptr<Database> db = users.Next(state);
    state.ResumeTiming();
    if (!db) return;
    std::optional<brindale::storage::Transaction> tx;
    if (oneTransaction) tx.emplace(*db);
    for (int n = 0; n < count; ++n) {
      if (Status s = InsertEvent(*db, n, QStringLiteral("event")); !s) {
        state.SkipWithError(s.error().message.toStdString().c_str());
        return;
      }
    }
    if (Status s = tx ? tx->Commit() : Status::Ok(); !s) {
      state.SkipWithError(s.error().message.toStdString().c_str());
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK_CAPTURE(BM_AddEvents, InOneTransaction, true)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddEvents, OneAtATime, false)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Child: opens the database, says "ready", waits for "go" on its input, then
// inserts its rows one commit each, so the two writers take turns at the lock.
int WriterChild(const QStringList& args) {
  if (args.size() != 3) return 2;
  auto db = Database::Open(args[0]);
  if (!db) {
    std::cerr << db.error().message.toStdString() << "\n";
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string go;
  if (!std::getline(std::cin, go)) return 1;
  const int rows = args[1].toInt();
  for (int n = 0; n < rows; ++n) {
    if (Status s = InsertEvent(**db, n, args[2]); !s) {
      std::cerr << s.error().message.toStdString() << "\n";
      return 1;
    }
  }
  return 0;
}
const brindale::bench::BenchChildRegistration kWriter("writer", WriterChild);

bool WaitForReady(QProcess& writer) {
  while (!writer.canReadLine())
    if (!writer.waitForReadyRead(30000)) return false;
  return writer.readLine().trimmed() == "ready";
}

// Two processes × N rows into one user database; time from "go" until both
// have ended, so process start-up is left out. Checks that no row was lost.
void BM_TwoProcessesWriteOneDatabase(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  FreshUsers users;
  for (auto _ : state) {
    std::shared_ptr<Database> db = users.Next(state);
    if (!db) return;
    QProcess writers[2];
    for (int w = 0; w < 2; ++w) {
      writers[w].setProcessChannelMode(QProcess::ForwardedErrorChannel);
      writers[w].start(
          QCoreApplication::applicationFilePath(),
          brindale::bench::BenchChildArguments(QStringLiteral("writer"),
                                               {db->path(), QString::number(rows), QStringLiteral("writer%1").arg(w)}));
    }
    for (QProcess& writer : writers) {
      if (!WaitForReady(writer)) {
        state.SkipWithError("a writer did not start");
        return;
      }
    }
    const auto start = std::chrono::steady_clock::now();
    for (QProcess& writer : writers) writer.write("go\n");
    bool clean = true;
    for (QProcess& writer : writers)
      clean = writer.waitForFinished(600000) && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0 &&
              clean;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    auto stored = db->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblEvents WHERE description LIKE 'writer%'"));
    if (!clean || !stored || stored->toInt() != 2 * rows) {
      state.SkipWithError("a writer failed or rows were lost");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * 2 * rows);
}
BENCHMARK(BM_TwoProcessesWriteOneDatabase)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
