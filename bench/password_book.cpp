// Opening the password book of a user with 1,000 entries at the product's
// derivation cost: the typed password checked against its verifier, the
// book's key unwrapped with a key derived from it, and then every entry's
// four sealed values opened (the core alone), or the window filled with the
// list and its first entry.
#include <benchmark/benchmark.h>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/passbook/password_book_window.h"
#include "core/accounts/user_accounts.h"
#include "core/login/password_checks.h"
#include "core/passbook/password_book.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "support/bench_main.h"
#include "support/fake_platform.h"
#include "support/temp_install.h"

namespace {

using namespace brindale;

// Enough entries that opening each sealed value shows beside the key derivation.
constexpr int kEntries = 1000;
const QString kPassword = QStringLiteral("Keeper-of-keys-1");

// install is declared first because accounts is initialised from install.paths(). In reverse
// destruction, db and accounts go before the install folder.
struct BookUser {
  test::TempInstall install;
  std::shared_ptr<storage::Database> db;
  UserAccounts accounts{install.paths(), settings_keys::kDefaultAccountKey};
};

BookUser& User() {
  // Made once and never deleted, so the insert and the sealing pass are paid only on the first
  // call.
  static BookUser* user = [] {
    auto* made = new BookUser;
    auto opened = storage::Database::Open(made->install.AddUser(QStringLiteral("keeper"), kPassword));
    bench::MustSucceed(opened ? Status::Ok() : Status(opened.error()));
    made->db = *opened;
    storage::Transaction tx(*made->db);
    // Inserted in clear text and numbered site 0000 to site 0999, so the sealing pass below has
    // 1,000 rows to seal.
    for (int i = 0; i < kEntries; ++i)
      bench::MustSucceed(made->db->Execute(
          QStringLiteral(
              "INSERT INTO tblPasswords (passwordname, UserName, Password, URL, notes) VALUES (?, ?, ?, ?, ?)"),
          {QStringLiteral("site %1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("user%1@example.org").arg(i),
           QStringLiteral("pass-%1-word").arg(i), QStringLiteral("https://site%1.example/login").arg(i),
           QStringLiteral("Security question: first school. PIN in the drawer, card %1.").arg(i)}));
    bench::MustSucceed(tx.Commit());
    // The first opening seals the clear rows; every later one finds them sealed.
    const login::BookUnlock first = login::UnlockPasswordBook(made->accounts, "keeper", *made->db, kPassword);
    // A refusal becomes an error carrying its text, which ends the run.
    bench::MustSucceed(first.key ? Status::Ok() : Status(MakeError(1, first.refusal.text)));
    return made;
  }();
  return *user;
}

// Each call repeats the password check and the key derivation at the product's cost, and that work
// is timed wherever Unlock is called.
secrets::BookKey Unlock() {
  login::BookUnlock unlocked = login::UnlockPasswordBook(User().accounts, "keeper", *User().db, kPassword);
  bench::MustSucceed(unlocked.key ? Status::Ok() : Status(MakeError(1, unlocked.refusal.text)));
  return *unlocked.key;
}

void BM_PasswordBookUnlockAndOpenEveryEntry(benchmark::State& state) {
  // Called before the loop, so the one-time setup is not timed in the first iteration.
  User();
  for (auto _ : state) {
    const secrets::BookKey key = Unlock();
    auto all = entrybook::ReadAllEntries(*User().db, passbook::PasswordBookKind(key));
    bench::MustSucceed(all ? Status::Ok() : Status(all.error()));
    // The entry count and the last entry's clear password, the one inserted for i = 999, show that
    // the sealed values opened.
    if (all->size() != kEntries || all->back().value(passbook::column::kPassword).toString() != "pass-999-word")
      state.SkipWithError("the entries did not open");
  }
}
// Few iterations, because each pays the full derivation cost.
BENCHMARK(BM_PasswordBookUnlockAndOpenEveryEntry)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PasswordBookUnlockAndShowWindow(benchmark::State& state) {
  User();
  skins::SkinSettings skin = skins::DefaultSkin(User().install.paths().Root());
  app::ScriptedMessageBoxes messages;
  test::FakeServices fakes;
  app::ScriptedDialogs dialogs;
  const app::WindowContext context{User().install.paths(), skin, messages, fakes.services(), dialogs};
  for (auto _ : state) {
    // The window is made and destroyed inside each iteration, so its construction, filling and
    // teardown are all timed.
    app::PasswordBookWindow book(context, *User().db, Unlock());
    if (book.Book().names().size() != kEntries) state.SkipWithError("wrong number of entries");
  }
}
BENCHMARK(BM_PasswordBookUnlockAndShowWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
