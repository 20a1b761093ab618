/*
 * Runs TakeDailyBackup over the databases on one async thread, logging each failure and going on
 * with the rest; the kept future tells callers whether a round runs.
 */
#include "core/upgrade/background_backups.h"

#include <QtDebug>

#include "core/upgrade/automatic_backups.h"

namespace brindale {

bool BackgroundBackups::Running() const {
  // A zero wait polls without blocking; before any Start the future is not valid, so this is
  // false.
  return round_.valid() && round_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool BackgroundBackups::Start(QStringList databases, const QDate& today) {
  if (Running()) return false;
  round_ = std::async(std::launch::async, [databases = std::move(databases), today] {
    for (const QString& database : databases)
      if (auto taken = TakeDailyBackup(database, today); !taken)
        qWarning().noquote() << "No daily copy of" << database << "was taken:" << taken.error().message;
  });
  return true;
}

void BackgroundBackups::Wait() {
  if (round_.valid()) round_.wait();
}

}  // namespace brindale
