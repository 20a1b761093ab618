#pragma once
// The user databases of an install, as the alarm clock finds them: every
// "*.dat" file in users/, the user's name being the file name without
// ".dat". Accounts come and go while the alarm clock runs, so the folder is
// read again before every check.
#include <QString>
#include <vector>

#include "core/paths/install_paths.h"

namespace brindale::tocsin {

struct UserDatabase {
  QString user;
  QString path;
};

// In name order; makes users/ when it is missing.
std::vector<UserDatabase> UserDatabases(const InstallPaths& paths);

}  // namespace brindale::tocsin
