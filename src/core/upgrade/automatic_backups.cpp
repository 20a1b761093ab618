#include "core/upgrade/automatic_backups.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "core/storage/database.h"
#include "core/storage/schema.h"
#include "core/upgrade/schema_steps.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {

using storage::Database;

QString DailyName(const QDate& day) { return QStringLiteral("daily-%1.dat").arg(day.toString(Qt::ISODate)); }

QString WeeklyName(const QDate& day) {
  int year = 0;
  const int week = day.weekNumber(&year);
  return QStringLiteral("weekly-%1-W%2.dat").arg(year).arg(week, 2, 10, QLatin1Char('0'));
}

bool KeepsBackups(Database& db) {
  const auto on = db.Scalar(QStringLiteral("SELECT %1 FROM %2")
                                .arg(storage::SchemaName(storage::user_settings::kAutoBackup),
                                     storage::SchemaName(storage::user_settings::kTable)));
  // No settings row reads as the column's default: on.
  return !on || on->isNull() || on->toBool();
}

// Written under a name no listing shows, then renamed: a copy cut short by
// a crash or a full disk never passes for a day's copy.
// The name holds the process, so two programs taking the day's copy at once
// each write their own and the later rename wins with a whole copy.
Status WriteCopy(Database& db, const QString& folder, const QString& name) {
  const QString part = folder + u'.' + name + u'.' + QString::number(::getpid()) + QStringLiteral(".part");
  if (Status s = db.BackupTo(part); !s) return s;
  if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(folder + name).constData()) != 0) {
    const int error = errno;
    [[maybe_unused]] const Status removed = storage::RemoveDatabaseFiles(part);
    return MakeError(storage::kDbCannotOpen,
                     QStringLiteral("The copy \"%1\" could not be kept: %2").arg(folder + name, SystemErrorText(error)));
  }
  return Status::Ok();
}

// What a program ended during a copy left; never one being written now.
void RemoveLeftParts(const QString& folder, const QDateTime& now) {
  for (const QFileInfo& part : QDir(folder).entryInfoList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden))
    if (part.lastModified().secsTo(now) > 24 * 3600)
      [[maybe_unused]] const Status removed = storage::RemoveDatabaseFiles(part.absoluteFilePath());
}

// A week's copy is the first daily copy taken in it: one more name for the
// same file, so it costs no room until the daily one goes.
Status KeepWeekly(const QString& folder, const QString& daily, const QString& weekly) {
  if (QFileInfo::exists(folder + weekly)) return Status::Ok();
  if (::link(QFile::encodeName(folder + daily).constData(), QFile::encodeName(folder + weekly).constData()) == 0 ||
      errno == EEXIST)
    return Status::Ok();
  if (CopyFileOver(folder + daily, folder + weekly)) return Status::Ok();
  return MakeError(storage::kDbCannotOpen, QStringLiteral("The week's copy \"%1\" could not be kept.").arg(weekly));
}

// The names sort as their dates do; all but the newest `kept` go.
void RemoveOldest(const QString& folder, const QString& pattern, int kept) {
  QStringList names = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::Reversed);
  for (int i = kept; i < names.size(); ++i)
    [[maybe_unused]] const Status removed = storage::RemoveDatabaseFiles(folder + names[i]);
}

BackupKind KindOfName(const QString& name) {
  if (name.startsWith(QLatin1String("daily-"))) return BackupKind::Daily;
  if (name.startsWith(QLatin1String("weekly-"))) return BackupKind::Weekly;
  if (name.startsWith(QLatin1String("before-restore-"))) return BackupKind::BeforeRestore;
  return BackupKind::BeforeUpgrade;
}

qint64 EventsIn(const QString& path) {
  auto db = Database::Open(path, Database::Mode::ReadOnly);
  if (!db || !storage::CheckUserSchema(**db)) return -1;
  // Holidays come with every database; what the user wrote is what tells
  // copies apart.
  namespace ev = storage::events;
  auto count = (*db)->Scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT '%3'")
                                 .arg(storage::SchemaName(ev::kTable), storage::SchemaName(ev::kType),
                                      QLatin1String(ev::kHolidayType)));
  return count ? count->toLongLong() : -1;
}

}  // namespace

Result<DailyBackup> TakeDailyBackup(const QString& database, const QDate& today) {
  const QString folder = UserBackupsFolder(database);
  const QString daily = DailyName(today);
  if (QFileInfo::exists(folder + daily)) return DailyBackup::AlreadyTaken;
  auto db = OpenUserDatabase(database, Database::Mode::ReadOnly);
  if (!db) return db.error();
  if (!KeepsBackups(**db)) return DailyBackup::TurnedOff;
  MakeUserBackupsFolder(database);
  if (Status s = WriteCopy(**db, folder, daily); !s) return s.error();
  db->reset();
  if (Status s = KeepWeekly(folder, daily, WeeklyName(today)); !s) return s.error();
  RemoveLeftParts(folder, QDateTime::currentDateTime());
  RemoveOldest(folder, QStringLiteral("daily-*.dat"), kDailyCopiesKept);
  RemoveOldest(folder, QStringLiteral("weekly-*.dat"), kWeeklyCopiesKept);
  return DailyBackup::Taken;
}

std::optional<QDateTime> NewestDailyCopy(const QString& database) {
  const QFileInfoList daily = QDir(UserBackupsFolder(database))
                                  .entryInfoList({QStringLiteral("daily-*.dat")}, QDir::Files, QDir::Name | QDir::Reversed);
  if (daily.isEmpty()) return std::nullopt;
  return daily.first().lastModified();
}

std::vector<KeptCopy> KeptCopies(const QString& database) {
  std::vector<KeptCopy> copies;
  const QFileInfoList files = QDir(UserBackupsFolder(database)).entryInfoList({QStringLiteral("*.dat")}, QDir::Files);
  for (const QFileInfo& file : files)
    copies.push_back({file.absoluteFilePath(), KindOfName(file.fileName()), file.lastModified(),
                      EventsIn(file.absoluteFilePath())});
  std::sort(copies.begin(), copies.end(), [](const KeptCopy& a, const KeptCopy& b) {
    // A week's copy is the same file as a day's: the day's is listed first.
    if (a.taken != b.taken) return a.taken > b.taken;
    return a.kind != b.kind ? a.kind < b.kind : a.path > b.path;
  });
  return copies;
}

QString BackupKindText(BackupKind kind) {
  switch (kind) {
    case BackupKind::Daily:
      return QStringLiteral("Daily copy");
    case BackupKind::Weekly:
      return QStringLiteral("Weekly copy");
    case BackupKind::BeforeUpgrade:
      return QStringLiteral("Before an upgrade");
    case BackupKind::BeforeRestore:
      return QStringLiteral("Before a restore");
  }
  return {};
}

}  // namespace brindale
