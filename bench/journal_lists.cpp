// The journal manager and the address book on a user with 10,000 journal
// entries and 10,000 contacts: the manager filled with every entry and with
// a search (one entry in ten matches, in its subject or its text), the
// address book's list filled and its first contact shown, as the windows
// do it; the journal search as core does it without widgets, and every
// contact read whole, as the command line's contacts and export do.
#include <benchmark/benchmark.h>

#include <QTreeView>

#include "support/busy_window.h"
#include "app/contacts/address_book_window.h"
#include "app/journal/journal_manager_window.h"
#include "core/contacts/address_book.h"
#include "core/journal/journal_list.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/bench_main.h"

namespace {

using namespace brindale;

constexpr int kRows = 10000;
const QString kQuery = QStringLiteral("harbour");

// An entry a day from 2000 on, every third with an attachment, every
// seventh about an event; every tenth mentions the harbour, in turn in its
// subject and in its text. Contacts with names, two addresses and birthdays.
bench::BusyUser& User() {
  static bench::BusyUser* user = [] {
    auto* made = new bench::BusyUser(bench::NewEmptyUser());
    storage::Transaction tx(*made->db);
    for (int i = 0; i < kRows; ++i) {
      const bool harbour = i % 10 == 0;
      const QString subject =
          harbour && i % 20 == 0 ? QStringLiteral("Harbour walk %1").arg(i) : QStringLiteral("Day %1").arg(i);
      const QString body = QStringLiteral("Wrote a page about the day, the weather and the people met. ") +
                           (harbour && i % 20 != 0 ? QStringLiteral("Walked the harbour.") : QString());
      bench::MustSucceed(
          made->db->Execute(QStringLiteral("INSERT INTO tblJournal (\"Date\", event, description, body, attachments) "
                                           "VALUES (?, ?, ?, ?, ?)"),
                            {storage::ToDbText(QDate(2000, 1, 1).addDays(i)), i % 7 == 0 ? -2 : 0, subject, body,
                             i % 3 == 0 ? QVariant(QStringLiteral("/home/busy/photo %1.jpg").arg(i)) : QVariant()}));
      bench::MustSucceed(made->db->Execute(
          QStringLiteral("INSERT INTO tblAddresses (display, firstname, lastname, birthdate, email, homecity) "
                         "VALUES (?, ?, ?, ?, ?, ?)"),
          {QStringLiteral("contact %1").arg(i, 5, 10, QChar(u'0')), QStringLiteral("First%1").arg(i),
           QStringLiteral("Last%1").arg(i), storage::ToDbText(QDate(1950, 1, 1).addDays(i * 3)),
           QStringLiteral("c%1@example.org/").arg(i), QStringLiteral("Brindale")}));
    }
    bench::MustSucceed(tx.Commit());
    return made;
  }();
  return *user;
}

struct Windows : bench::UserWindows {
  Windows() : UserWindows(User()) {}
};

void ManagerFilled(benchmark::State& state, const QString& query, int expected) {
  Windows w;
  app::JournalManagerWindow manager(w.Context(), *User().db);
  auto* list = manager.findChild<QTreeView*>(QStringLiteral("lstJournals"));
  for (auto _ : state) {
    manager.PopulateJournals(query);
    if (list->model()->rowCount() != expected) state.SkipWithError("wrong number of entries");
  }
}

void BM_JournalManagerAll(benchmark::State& state) { ManagerFilled(state, QString(), kRows); }
BENCHMARK(BM_JournalManagerAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_JournalManagerSearch(benchmark::State& state) { ManagerFilled(state, kQuery, kRows / 10); }
BENCHMARK(BM_JournalManagerSearch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_JournalListCore(benchmark::State& state) {
  for (auto _ : state) {
    auto rows = journal::ListEntries(*User().db, kQuery);
    bench::MustSucceed(rows ? Status::Ok() : Status(rows.error()));
    benchmark::DoNotOptimize(rows->size());
  }
}
BENCHMARK(BM_JournalListCore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AddressBookOpened(benchmark::State& state) {
  Windows w;
  for (auto _ : state) {
    app::AddressBookWindow book(w.Context(), *User().db);
    if (book.Book().names().size() != kRows) state.SkipWithError("wrong number of contacts");
  }
}
BENCHMARK(BM_AddressBookOpened)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EveryContactWhole(benchmark::State& state) {
  for (auto _ : state) {
    auto all = entrybook::ReadAllEntries(*User().db, contacts::AddressBookKind());
    bench::MustSucceed(all ? Status::Ok() : Status(all.error()));
    benchmark::DoNotOptimize(all->size());
  }
}
BENCHMARK(BM_EveryContactWhole)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
