#pragma once
// The new-entry chooser: an entry for a day picked on the quick calendar,
// or for one of the recent events (birthdays, holidays, special and daily
// events of the last 90 days), listed anew each time the window comes to
// the front.
#include <QDate>

#include "app/base/skinned_window.h"
#include "core/journal/journal_choices.h"

class QTreeView;

namespace brindale::datewheel {
class QuickCalendar;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::storage {
class Database;
}

namespace brindale::app {

inline const QString kNewJournalTitle = QStringLiteral("Create Journal Entry");

class NewJournalWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  NewJournalWindow(const WindowContext& context, storage::Database& db);

  // The recent events, as on every activation.
  void FillEvents();
  datewheel::QuickCalendar* DatePicker() const { return picker_; }

 signals:
  // An entry for the day and what it is about (`event` column), with the
  // subject's description for a birthday.
  void EntryRequested(QDate date, int event, const QString& description);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildBody();
  void ForDateClicked();
  void ForEventClicked();

  storage::Database& db_;
  datewheel::QuickCalendar* picker_ = nullptr;
  journal::RecentChoiceList choices_;
  QTreeView* events_ = nullptr;
  moviebutton::MovieButton* forEvent_ = nullptr;
};

}  // namespace brindale::app
