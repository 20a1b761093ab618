#pragma once
// Copies of a user's database kept without being asked: one a day, taken at
// the first login of the day or by the alarm clock for a user who stays
// logged in, kept as the last seven daily and four weekly copies in the
// user's backups folder, beside the copies taken before an upgrade or a
// restore. Each is SQLite's own consistent copy, so sealed secrets stay
// sealed in it as in the database.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "core/util/result.h"

namespace brindale {

inline constexpr int kDailyCopiesKept = 7;
inline constexpr int kWeeklyCopiesKept = 4;

enum class BackupKind { Daily, Weekly, BeforeUpgrade, BeforeRestore };

struct KeptCopy {
  QString path;
  BackupKind kind = BackupKind::Daily;
  QDateTime taken;     // when the copy was written
  qint64 events = -1;  // the events it holds; -1 when it cannot be read
};

enum class DailyBackup { Taken, AlreadyTaken, TurnedOff };

// Today's copy, when the user keeps automatic backups and none was taken
// today; also this week's, when the week has none. Older copies beyond
// those kept are removed. Safe while other programs write the database.
Result<DailyBackup> TakeDailyBackup(const QString& database, const QDate& today);

// When the newest daily copy was taken, if there is one.
std::optional<QDateTime> NewestDailyCopy(const QString& database);

// Every copy in the user's backups folder, newest first.
std::vector<KeptCopy> KeptCopies(const QString& database);

// "Daily copy", "Before an upgrade", ... for lists.
QString BackupKindText(BackupKind kind);

}  // namespace brindale
