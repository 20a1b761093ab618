#pragma once
// Brings the data of an install up to this version after an update: resets
// every user's graphics cache, corrects the Father's Day rule, and adds the
// tables, columns and indexes older user databases lack. Running it again
// changes nothing more.
#include <QString>
#include <QStringList>

#include "core/paths/install_paths.h"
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
// an ordinary event of that name is the user's own and stays as it is.
// Fails, the file unchanged, when it is no user database or has no such row.
Status FixFathersDay(const QString& database);

// The statements that add what newer versions need, each on its own; one
// that fails because its table or column exists is no error. Fails, the
// file unchanged, when it is no user database.
Status UpgradeSchema(const QString& database);

UpgradeReport RunUpgrade(const InstallPaths& paths, int screenWidth, const Clock& clock = ProgramClock());

}  // namespace brindale
