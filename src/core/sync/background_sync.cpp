/*
 * Runs a calendar sync, and an address book sync when one is set up, on a worker thread, and hands
 * back a success flag with a report text. Start launches at most one run at a time. Done, reached
 * through the thread's finished signal, reaps the thread and emits Finished with a copy of the
 * result.
 */
#include "core/upgrade/schema_steps.h"
#include "core/sync/background_sync.h"

#include "core/storage/database.h"
#include "core/sync/contact_sync.h"
#include "core/util/clock.h"

namespace brindale::sync {

SyncRunResult RunKeptAccountSync(const QString& databasePath, const QString& password, const SyncOptions& options,
                                 const QDateTime& stamp) {
  auto db = OpenUserDatabase(databasePath);
  if (!db) return {false, db.error().message};
  auto account = PrepareAccount(**db, {});
  if (!account) return {false, account.error().message};
  auto report = SyncCalendar(**db, *account, password, options, stamp);
  if (!report) return {false, report.error().message};
  QString text = QStringLiteral("Calendar %1:\n%2").arg(report->collection, SummaryOf(*report, options.dryRun));
  for (const QString& notice : NoticesOf(*report)) text += u'\n' + notice;
  // Contacts are skipped when not set up, and the run still succeeds with the calendar report
  // alone.
  if (!SyncsContacts(**db)) return {true, text};
  auto book = PrepareAccount(**db, {}, kContactsKind);
  // A contacts failure keeps the calendar text already gathered, so the report shows both.
  if (!book) return {false, text + u'\n' + book.error().message};
  auto contacts = SyncContacts(**db, *book, password, options);
  if (!contacts) return {false, text + u'\n' + contacts.error().message};
  text += QStringLiteral("\nAddress book %1:\n%2").arg(contacts->collection, SummaryOf(*contacts, options.dryRun));
  for (const QString& notice : NoticesOf(*contacts)) text += u'\n' + notice;
  return {true, text};
}

BackgroundSync::BackgroundSync(QObject* parent) : QObject(parent) {}

BackgroundSync::~BackgroundSync() {
  if (!thread_) return;
  thread_->requestInterruption();
  thread_->wait();
  delete thread_;
}

bool BackgroundSync::Start(const QString& databasePath, const QString& password, const SyncOptions& options) {
  if (thread_) return false;
  // Shared between the thread's lambda and this object, so the result outlives whichever finishes
  // with it first.
  auto result = std::make_shared<SyncRunResult>();
  result_ = result;
  // Read before the thread starts, so the run uses the moment Start was called.
  const QDateTime stamp = ProgramClock().Now();
  thread_ = QThread::create([=] { *result = RunKeptAccountSync(databasePath, password, options, stamp); });
  connect(thread_, &QThread::finished, this, &BackgroundSync::Done);
  thread_->start();
  return true;
}

void BackgroundSync::Done() {
  // Waits for the thread to end fully before deleting it; clearing thread_ lets Start run again.
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  const SyncRunResult result = *result_;
  emit Finished(result);
}

}  // namespace brindale::sync
