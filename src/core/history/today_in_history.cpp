/*
 * Decides whether the Today in History window is due, and performs its load and close steps
 * against the user's settings record. Load must run before Close: it sets introductionShown_,
 * which Close returns as openHelp and then clears. Both methods take today's date from the given
 * clock.
 */
#include "core/history/today_in_history.h"

#include <QDateTime>

#include "core/calendar/calendar_text.h"
#include "core/storage/record_set.h"

namespace brindale::history {
namespace {

// The names of the settings record's fields for "Show Me These!" and for the day a note was last
// shown.
const QString kShowField = QStringLiteral("showdayinhist");
const QString kLastShownField = QStringLiteral("currentdayinhist");
// A new user's record holds 1 January 1980 as the day a note was last shown.
constexpr int kNeverShownYear = 1980;

QDate LastShown(const storage::RecordSet& settings) { return settings.Field(kLastShownField).toDateTime().date(); }

}  // namespace

QString WindowCaption() { return QStringLiteral("Today in History -- Brindale\u2122 v ") + calendar::kVersionText; }

// If notes were last shown 2 March and today is 3 March, they are due; with notes switched off
// they are never due.
bool IsTodayInHistoryDue(bool showNotes, QDate lastShown, QDate today) { return showNotes && lastShown != today; }

bool IsTodayInHistoryDue(const storage::RecordSet& settings, QDate today) {
  return IsTodayInHistoryDue(settings.Field(kShowField).toBool(), LastShown(settings), today);
}

TodayInHistoryPresenter::TodayInHistoryPresenter(storage::RecordSet& settings, QString notesFile, const Clock& clock)
    : settings_(settings), notesFile_(std::move(notesFile)), clock_(clock) {}

std::optional<HistoryNote> TodayInHistoryPresenter::Load() {
  // Only a last-shown year of 1980 brings the introduction. Close then writes today, so the
  // introduction appears once.
  introductionShown_ = LastShown(settings_).year() == kNeverShownYear;
  if (introductionShown_) return HistoryNote{kAboutHeading, kAboutText};
  return FindHistoryNote(notesFile_, clock_.Today());
}

TodayInHistoryPresenter::Closed TodayInHistoryPresenter::Close(bool keepShowing) {
  const bool openHelp = introductionShown_;
  introductionShown_ = false;
  // Edits the first record. Each step runs only if the one before it succeeded.
  settings_.MoveFirst();
  Status saved = settings_.Edit();
  if (saved) saved = settings_.SetField(kLastShownField, clock_.Today());
  if (saved) saved = settings_.SetField(kShowField, keepShowing);
  if (saved) saved = settings_.Update();
  // A failed step leaves a pending edit, which is cancelled here.
  if (!saved) settings_.CancelUpdate();
  return {saved, openHelp};
}

}  // namespace brindale::history
