/*
 * Runs one Tickwell sync to its end by waiting in a local event loop for whichever of SyncComplete
 * or Error comes first, and returns it as a Result.
 */
#include "core/timesync/sync_runner.h"

#include <QEventLoop>
#include <optional>

#include "core/timesync/tickwell.h"

namespace brindale::timesync {

Result<qint64> RunSync(Tickwell& tickwell) {
  std::optional<Result<qint64>> outcome;
  // UsingBackupServer is not an end, so the loop keeps waiting while the backup server is tried.
  QEventLoop loop;
  const auto done = QObject::connect(&tickwell, &Tickwell::SyncComplete, &loop, [&](qint64 secondsOff) {
    outcome.emplace(secondsOff);
    loop.quit();
  });
  const auto failed = QObject::connect(&tickwell, &Tickwell::Error, &loop, [&](int code, const QString& message) {
    outcome.emplace(MakeError(code, message));
    loop.quit();
  });
  tickwell.DoSync();
  // DoSync can end the run at once, for example with an empty server name; quit would then come
  // before exec and the loop would never stop, so exec runs only while there is no outcome yet.
  if (!outcome) loop.exec();
  // The connections are dropped before the lambdas' captured locals go out of scope, so a later
  // signal cannot reach them.
  QObject::disconnect(done);
  QObject::disconnect(failed);
  return *outcome;
}

}  // namespace brindale::timesync
