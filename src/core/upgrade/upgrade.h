#pragma once
// Brings the data of an install up to this version after an update: resets
// every user's graphics cache, corrects the template's Father's Day rule,
// and takes each user database through the layout steps it has not had
// (the same steps every program runs where it opens one). Running it again
// changes nothing more.
#include <QString>
#include <QStringList>

#include "core/paths/install_paths.h"
#include "core/storage/database.h"
#include "core/util/clock.h"
#include "core/util/result.h"

namespace brindale {

struct UpgradeReport {
  QStringList upgraded;  // databases brought up to date
  QStringList skipped;   // with the reason, one line each
  bool complete() const { return skipped.isEmpty(); }
};

// The user databases of the install: users/*.dat, as the folder lists them.
QStringList UserDatabaseFiles(const InstallPaths& paths);

// Deletes users/NAME/skins/cache/*.ccc and leaves one file named after the
// screen width holding the time of the reset.
void ResetGraphicsCache(const QString& userDatabase, int screenWidth, const Clock& clock);

// Sets the rule of the "Father's Day" holiday to the third Sunday of June;
// an ordinary event of that name is the user's own and stays as it is. A
// database without the holiday has nothing to correct.
Status FixFathersDay(storage::Database& db);
// The same for the shipped template, which must have the row. Fails, the
// file unchanged, when it is no user database or has no such row.
Status FixFathersDay(const QString& templateDatabase);

// Brings a user database to the current layout (the numbered steps of
// schema_steps.h). Fails, the file unchanged, when it is no user database
// or comes from a newer version.
Status UpgradeSchema(const QString& database);

UpgradeReport RunUpgrade(const InstallPaths& paths, int screenWidth, const Clock& clock = ProgramClock());

}  // namespace brindale
