#include "core/timesync/sync_runner.h"

#include <QEventLoop>
#include <optional>

#include "core/timesync/tickwell.h"

namespace brindale::timesync {

Result<int> RunSync(Tickwell& tickwell) {
  std::optional<Result<int>> outcome;
  QEventLoop loop;
  const auto done = QObject::connect(&tickwell, &Tickwell::SyncComplete, &loop, [&](int secondsOff) {
    outcome.emplace(secondsOff);
    loop.quit();
  });
  const auto failed = QObject::connect(&tickwell, &Tickwell::Error, &loop, [&](int code, const QString& message) {
    outcome.emplace(MakeError(code, message));
    loop.quit();
  });
  tickwell.DoSync();
  if (!outcome) loop.exec();
  QObject::disconnect(done);
  QObject::disconnect(failed);
  return *outcome;
}

}  // namespace brindale::timesync
