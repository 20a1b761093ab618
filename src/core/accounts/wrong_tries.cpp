/*
 * Slows guessing at a user's password or secret answer. Each user's folder holds a small "count
 * lastFailure" record. CheckSecret asks SecondsToWait before comparing anything, then calls
 * Failed, which raises the count and stamps the time, or Succeeded, which deletes the record. The
 * delay grows with the count, so a restart of the program does not reset it.
 */
#include "core/accounts/wrong_tries.h"

#include <QFile>
#include <algorithm>

#include "core/secrets/verifier.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {
constexpr int kFreeTries = 5;
constexpr int kLongestWait = 300;

struct Record {
  int count = 0;
  qint64 lastFailure = 0;  // seconds since the epoch
};

// A missing, unreadable or malformed file gives a zero record, which means no wait. At most 100
// bytes are read, and the count is clamped to 0..1000.
Record ReadRecord(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> fields = file.read(100).trimmed().split(' ');
  if (fields.size() != 2) return {};
  return {std::clamp(fields[0].toInt(), 0, 1000), fields[1].toLongLong()};
}
}  // namespace

WrongTries::WrongTries(InstallPaths paths, const Clock& clock) : paths_(std::move(paths)), clock_(clock) {}

QString WrongTries::FileOf(const QString& user) const { return paths_.UserFolder(user) + QStringLiteral("wrongtries"); }

// The first five wrong tries are free, then each one doubles the wait. For example, 5 gives 1 s, 6
// gives 2 s, 13 gives 256 s, and 14 would give 512 s but is capped at 300. The cap of 16 doublings
// keeps the shift small.
int WrongTries::DelayAfter(int wrongInARow) {
  if (wrongInARow < kFreeTries) return 0;
  const int doublings = std::min(wrongInARow - kFreeTries, 16);
  return std::min(1 << doublings, kLongestWait);
}

int WrongTries::SecondsToWait(const QString& user) const {
  const Record r = ReadRecord(FileOf(user));
  const int delay = DelayAfter(r.count);
  if (delay == 0) return 0;
  // Worked example: with a delay of 8 s and a last failure 3 s ago, the wait is 5 s. After 8 s or
  // more it is 0.
  const qint64 elapsed = clock_.Now().toSecsSinceEpoch() - r.lastFailure;
  // A clock set back never makes the wait longer than the delay itself.
  if (elapsed < 0) return delay;
  return int(std::max<qint64>(0, delay - elapsed));
}

void WrongTries::Failed(const QString& user) const {
  // Read, add one, rewrite: the count grows by one per wrong try, starting from 0 when there is no
  // record.
  const Record r = ReadRecord(FileOf(user));
  const QByteArray text = QByteArray::number(r.count + 1) + ' ' + QByteArray::number(clock_.Now().toSecsSinceEpoch());
  // Without the user's folder the count is not kept; the check still fails.
  [[maybe_unused]] const Status kept = WritePrivateFileAtomically(FileOf(user), text);
}

void WrongTries::Succeeded(const QString& user) const {
  if (QFile::exists(FileOf(user))) QFile::remove(FileOf(user));
}

SecretCheck CheckSecret(const WrongTries& tries, const QString& user, const QString& stored, const QString& typed) {
  if (const int wait = tries.SecondsToWait(user); wait > 0) return {SecretCheck::Result::MustWait, wait};
  if (secrets::MatchesStored(stored, typed)) {
    tries.Succeeded(user);
    return {SecretCheck::Result::Right, 0};
  }
  tries.Failed(user);
  return {SecretCheck::Result::Wrong, 0};
}

UserMessage WaitMessage(int seconds) {
  return {QStringLiteral("Too many wrong tries for this user.  Please wait %1 seconds and try again.").arg(seconds),
          UserMessage::Icon::Warning,
          QStringLiteral("Please Wait"),
          UserMessage::Buttons::Ok,
          {}};
}

}  // namespace brindale
