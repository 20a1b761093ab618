#include "core/upgrade/schema_steps.h"
#include "core/storage/template_database.h"

#include <QFile>
#include <QTextStream>

#include "core/storage/database.h"
#include "core/storage/schema.h"

namespace brindale::storage {

Result<QList<HolidayRow>> ReadHolidayList(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return MakeError(1, QStringLiteral("The holiday list \"%1\" cannot be read.").arg(path));
  QList<HolidayRow> rows;
  QTextStream in(&file);
  int lineNumber = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    ++lineNumber;
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    const QStringList f = line.split(u'\t');
    if (f.size() != 5)
      return MakeError(2, QStringLiteral("%1:%2: expected 5 tab-separated fields").arg(path).arg(lineNumber));
    rows.append({f[0], f[1], f[2], f[3].trimmed() == QStringLiteral("1"), f[4]});
  }
  return rows;
}

Status BuildTemplateDatabase(const QString& path, const QList<HolidayRow>& holidays) {
  if (Status s = RemoveDatabaseFiles(path); !s) return s;
  auto db = Database::Open(path, Database::Mode::CreateNew);
  if (!db) return db.error();
  if (Status s = CreateUserSchema(**db); !s) return s;
  Transaction tx(**db);
  // Unlocked, each write would stand on its own and the failure be told after.
  if (!tx.started()) return tx.Commit();
  for (const HolidayRow& h : holidays) {
    const Status s = (*db)->Execute(
        QStringLiteral("INSERT INTO tblEvents (BaseID, type, description, details, Time, ForeColor, BackColor, Icon, "
                       "showoncalendar) VALUES (0, 'holiday', ?, ?, ?, 1, 1, ?, ?)"),
        {h.description, h.details, h.rule, h.icon, h.shown});
    if (!s) return s;
  }
  // A new user's database starts at the current layout.
  if (Status s = ApplySchemaSteps(**db); !s) return s;
  if (Status s = tx.Commit(); !s) return s;
  // One self-contained file that needs nothing beside it: a file left in
  // write-ahead-log mode makes even a read-only open create "-wal" and "-shm"
  // files, which a read-only program folder refuses.
  return (*db)->ExecuteScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE; VACUUM;"));
}

}  // namespace brindale::storage
