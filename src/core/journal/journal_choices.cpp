/*
 * Gathers what a journal entry can be about from recent days: birthdays from the address book,
 * holidays for this year and last year, and special and daily events, all up to now. RecentChoices
 * merges these and sorts them newest first. The stable sort keeps items of the same day in the
 * order they were added. RecentChoiceList holds the merged vector alongside a row model whose row
 * ids are indexes into it, so At maps a view row back to its choice.
 */
#include "core/journal/journal_choices.h"

#include <QSet>
#include <algorithm>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/holidays.h"
#include "core/calendar/icon_path.h"
#include "core/journal/journal_entry.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/util/clock.h"

namespace brindale::journal {
namespace {

// Birthdays from the first of the month two months back up to today.
void AddBirthdays(storage::Database& db, QDate today, std::vector<JournalChoice>& out) {
  // Only people with showbirthday set and a birthdate are read, in rowid order.
  auto rows =
      db.Query(QStringLiteral("SELECT display, birthdate FROM tblAddresses "
                              "WHERE showbirthday <> 0 AND birthdate IS NOT NULL ORDER BY rowid"));
  // A failed birthday query adds nothing and is not reported, unlike the holiday and event
  // queries.
  if (!rows) return;
  // If today is 10 January 2024, first is 1 November 2023, and November, December and January are
  // checked.
  const QDate first = QDate(today.year(), today.month(), 1).addMonths(-2);
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    const QDate born = rows->Field(1).toDateTime().date();
    // A birthdate after the current year is skipped.
    if (!born.isValid() || born.year() > today.year()) continue;
    // With today at 10 January 2024, someone born 5 December gets 5 December 2023. Someone born 20
    // January gets nothing this year, because that day is after today.
    for (QDate month = first; month <= today; month = month.addMonths(1)) {
      if (born.month() != month.month()) continue;
      // A 29 February birthday has no day in other years.
      const QDate day(month.year(), month.month(), born.day());
      if (!day.isValid() || day > today) continue;
      out.push_back({day, rows->Field(0).toString() + QStringLiteral("'s Birthday!"), kBirthdayEntry,
                     calendar::kBirthdayIconFile});
    }
  }
}

Status AddHolidays(storage::Database& db, const QDateTime& now, std::vector<JournalChoice>& out) {
  // Both holiday lists are computed with the clock fixed at `now`.
  const FixedClock clock(now);
  QSet<QPair<QDate, int>> seen;
  for (QDate forDate : {now.date(), now.date().addYears(-1)}) {
    auto holidays = calendar::GetHolidays(db, forDate, false, true, clock);
    // The first failure returns its error. RecentChoices then discards everything collected so
    // far.
    if (!holidays) return holidays.error();
    for (const calendar::HolidayItem& h : *holidays) {
      // A holiday that appears in both years' lists with the same date and event number is kept
      // once.
      if (seen.contains({h.date, h.eventNumber})) continue;
      seen.insert({h.date, h.eventNumber});
      out.push_back({h.date, h.description, h.eventNumber, h.icon});
    }
  }
  return Status::Ok();
}

// Lists events of one type that are shown on the calendar, from midnight kRecentDays days back up
// to now. The bounds are compared with the stored Time text.
Status AddEvents(storage::Database& db, const QString& type, const QDateTime& now, std::vector<JournalChoice>& out) {
  auto rows = db.Query(QStringLiteral("SELECT EventID, \"Time\", description, Icon FROM tblEvents "
                                      "WHERE type = ? AND showoncalendar <> 0 AND \"Time\" >= ? AND \"Time\" <= ? "
                                      "ORDER BY \"Time\", EventID"),
                       {type, storage::ToDbText(now.date().addDays(-kRecentDays)),
                        storage::ToDbText(storage::FloatingDateTime(now.date(), now.time()))});
  if (!rows) return rows.error();
  // Only special events keep their icon; daily events get an empty one.
  const bool pictures = type == calendar::kSpecialType;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    const QDate day = storage::FromDbText(rows->Field(1).toString()).date();
    // A row whose Time text does not parse is skipped.
    if (!day.isValid()) continue;
    out.push_back(
        {day, rows->Field(2).toString(), rows->Field(0).toInt(), pictures ? rows->Field(3).toString() : QString()});
  }
  return Status::Ok();
}

}  // namespace

Result<std::vector<JournalChoice>> RecentChoices(storage::Database& db, const QDateTime& now) {
  std::vector<JournalChoice> choices;
  AddBirthdays(db, now.date(), choices);
  // The first source that fails ends the call with its error.
  if (Status s = AddHolidays(db, now, choices); !s) return s.error();
  for (const QString& type : {calendar::kSpecialType, calendar::kDailyType})
    if (Status s = AddEvents(db, type, now, choices); !s) return s.error();
  // Sorted newest first. Within one day the adding order stays: birthdays, holidays, special
  // events, daily events.
  std::stable_sort(choices.begin(), choices.end(),
                   [](const JournalChoice& a, const JournalChoice& b) { return a.date > b.date; });
  return choices;
}

QString ChoiceDescription(const JournalChoice& choice) {
  // Only a birthday gives a description, namely its title. Every other choice gives an empty text.
  return choice.value == kBirthdayEntry ? choice.title : QString();
}

RecentChoiceList::RecentChoiceList() : rows_({QString(), QStringLiteral("Date"), QStringLiteral("Title")}) {}

Status RecentChoiceList::Fill(storage::Database& db, const QDateTime& now) {
  auto choices = RecentChoices(db, now);
  // On failure the list is still emptied before the error is returned, so the view shows no
  // earlier choices.
  choices_ = choices ? std::move(*choices) : std::vector<JournalChoice>();
  std::vector<ListRow> rows;
  for (size_t i = 0; i < choices_.size(); ++i) {
    const JournalChoice& c = choices_[i];
    // The row id is the choice's index in choices_. The cells are the icon, the short date and the
    // title.
    rows.push_back({int(i), {{QString(), c.icon, {}}, {calendar::ShortDateText(c.date), {}, {}}, {c.title, {}, {}}}});
  }
  rows_.SetRows(std::move(rows));
  if (!choices) return choices.error();
  return Status::Ok();
}

std::optional<JournalChoice> RecentChoiceList::At(int row) const {
  const std::optional<int> id = rows_.IdAt(row);
  if (!id) return std::nullopt;
  // The id was an index set by Fill together with choices_, so it falls within the vector.
  return choices_[size_t(*id)];
}

}  // namespace brindale::journal
