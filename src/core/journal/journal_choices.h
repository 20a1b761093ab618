#pragma once
// What a new journal entry can be written for besides a chosen day: the
// recent events of the new-entry chooser, newest first.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "core/util/list_rows_model.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::journal {

struct JournalChoice {
  QDate date;
  QString title;
  int value = 0;  // the entry's `event`: -2 for a birthday, else an EventID
  QString icon;   // a file of the icons folder; empty: none
  bool operator==(const JournalChoice&) const = default;
};

inline constexpr int kRecentDays = 90;

// Birthdays of this month and the two before up to today (of people born
// by this year), the holidays of the last 90 days, then the special and
// daily events of the last 90 days up to now; sorted on the date, newest
// first. Birthdays that cannot be read are left out.
Result<std::vector<JournalChoice>> RecentChoices(storage::Database& db, const QDateTime& now);

// The chooser's list: each recent event's icon, date and title, and the
// choice behind the row the user picks.
class RecentChoiceList {
 public:
  RecentChoiceList();

  // The recent events as of `now`; an error leaves the list empty.
  Status Fill(storage::Database& db, const QDateTime& now);
  ListRowsModel& rows() { return rows_; }
  std::optional<JournalChoice> At(int row) const;

 private:
  std::vector<JournalChoice> choices_;  // in the order of the rows
  ListRowsModel rows_;
};

// The subject text a choice passes on: a birthday's title, else nothing
// (the event's own description is looked up).
QString ChoiceDescription(const JournalChoice& choice);

}  // namespace brindale::journal
