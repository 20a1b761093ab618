#pragma once
// "Sync now" from a window: the sync runs on a thread of its own with a
// connection of its own to the user's database file, so the window stays
// usable while the server answers. Closing the window stops a sync that
// is still running at its next request; what was written stays, and the
// next sync takes up from there.
#include <QObject>
#include <QString>
#include <QThread>
#include <memory>

#include "core/sync/calendar_sync.h"

namespace brindale::sync {

struct SyncRunResult {
  bool ok = false;
  QString text;  // what was done, or why the sync ended
};

// One sync of the accounts kept in the database at `databasePath`: the
// calendar, then the address book when the user syncs it.
SyncRunResult RunKeptAccountSync(const QString& databasePath, const QString& password, const SyncOptions& options,
                                 const QDateTime& stamp);

class BackgroundSync final : public QObject {
  Q_OBJECT

 public:
  explicit BackgroundSync(QObject* parent = nullptr);
  ~BackgroundSync() override;

  // False (and nothing started) while a sync runs.
  bool Start(const QString& databasePath, const QString& password, const SyncOptions& options = {});
  bool running() const { return thread_ != nullptr; }

 signals:
  void Finished(const brindale::sync::SyncRunResult& result);

 private:
  void Done();

  QThread* thread_ = nullptr;
  std::shared_ptr<SyncRunResult> result_;
};

}  // namespace brindale::sync
