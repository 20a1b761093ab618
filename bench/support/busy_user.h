#pragma once
// A busy user for the benchmarks: events over 20 years from 2000 (half
// daily, half special, a third of them in weekly series of ten), 10,000
// journal entries, alarms and reminders each, and 500 contacts with
// birthdays, in a throw-away install. Made once per number of events and
// program run.
#include <QDate>
#include <memory>

#include "core/storage/database.h"
#include "support/temp_install.h"

namespace brindale::bench {

inline const QDate kFirstDay(2000, 1, 1);
inline constexpr int kDays = 20 * 365;

struct BusyUser {
  std::unique_ptr<test::TempInstall> install;
  std::shared_ptr<storage::Database> db;
};

// The user's name is "busy".
BusyUser& BusyUserWith(int events);

// A user named "busy" with nothing stored yet, for a benchmark that fills
// its own rows.
BusyUser NewEmptyUser();

// The staged install's skin, icons and frame skin, linked into a bench
// install, so windows look as they do in the program.
void LinkStagedSkin(const InstallPaths& paths);

}  // namespace brindale::bench
