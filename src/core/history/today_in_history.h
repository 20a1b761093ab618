#pragma once
// The rules of the Today in History window: whether it comes before the
// month view at login, what it shows, and what closing it records. The
// window only shows the texts and calls these.
#include <QDate>
#include <QString>
#include <optional>

#include "core/history/history_file.h"
#include "core/util/clock.h"
#include "core/util/result.h"

namespace brindale {
namespace storage {
class RecordSet;
}

namespace history {

// "Today in History -- Brindale™ v 2.5", the caption of the window's frame.
QString WindowCaption();
inline const QString kShowCheckCaption = QStringLiteral("Show Me These!");
inline const QString kCloseCaption = QStringLiteral("Close");
// The note a user sees before any note of the file.
inline const QString kAboutHeading = QStringLiteral("About Today In History");
inline const QString kAboutText =
    QStringLiteral("Occasionally, you will see an interesting factoid here that happened Today In History.");

// Due when the user wants the notes and has not had today's yet.
bool IsTodayInHistoryDue(bool showNotes, QDate lastShown, QDate today);
// The same, read from the user's settings record (`showdayinhist`,
// `currentdayinhist`).
bool IsTodayInHistoryDue(const storage::RecordSet& settings, QDate today);

class TodayInHistoryPresenter {
 public:
  // `settings` is the user's open settings record; `notesFile` the
  // TodayInHistory.dat in the user's folder.
  TodayInHistoryPresenter(storage::RecordSet& settings, QString notesFile, const Clock& clock = ProgramClock());

  // What the window shows as it loads: the introduction for a user who
  // has never had a note, else today's note of the file. Nothing when the
  // file has none for today, is missing or cannot be read: the window then
  // closes at once without being seen (and Close is still called).
  std::optional<HistoryNote> Load();

  struct Closed {
    Status saved;   // the settings record could not be written when not ok
    bool openHelp;  // the introduction was shown: the manual opens next
  };
  // Records today as the day the note was shown and whether notes keep
  // coming ("Show Me These!"), whatever the window showed. The month view
  // opens afterwards even when the record could not be saved.
  Closed Close(bool keepShowing);

 private:
  storage::RecordSet& settings_;
  QString notesFile_;
  const Clock& clock_;
  bool introductionShown_ = false;
};

}  // namespace history
}  // namespace brindale
