#pragma once
// What the alarm manager and the reminder manager windows share: a search
// box, the list in time order, the preview of the selected row's text with
// the query in red, Delete (button or key), All and Create. The rules are
// alarms::ScheduleManager's; a manager of each kind adds only its Create.
#include <functional>

#include "app/base/skinned_window.h"
#include "core/alarms/schedule_manager.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class QTreeWidget;

namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

struct ManagerNames {
  const char* list;     // the list's object name
  const char* preview;  // the preview's object name
};

class ScheduleManagerWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  // Create: opens the window for a new row and waits for it; true when its
  // Save was clicked (the month view is to be drawn again).
  using CreateNew = std::function<bool()>;

  ScheduleManagerWindow(const WindowContext& context, storage::Database& db, const alarms::ManagerKind& kind,
                        ManagerNames names, CreateNew createNew);

  // Fills the list for the query (every row for an empty one), as a search,
  // All, Create and a day's mark in the calendar views do.
  void Populate(const QString& query);
  const alarms::ScheduleManager& Manager() const { return manager_; }

 signals:
  // The month view is to be drawn again: Delete was clicked on a row, a
  // row was deleted by the Delete key, or Create opened a window for a new
  // row (the reminder manager) or its Save was clicked.
  void ScheduleChanged();

 protected:
  void changeEvent(QEvent* event) override;
  void FrameCloseRequested() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBody(ManagerNames names);
  void ShowListing(const alarms::ManagerListing& listing);
  void ShowPreview();
  enum class DeletedBy { Button, Key };
  void DeleteSelected(DeletedBy by);
  void CreateClicked();

  alarms::ScheduleManager manager_;
  CreateNew createNew_;
  bool populating_ = false;
  QLineEdit* search_ = nullptr;
  moviebutton::MovieButton* searchButton_ = nullptr;
  moviebutton::MovieButton* all_ = nullptr;
  moviebutton::MovieButton* delete_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QTextEdit* preview_ = nullptr;
};

// Shows a window for a new row modally; true when it gave the signal.
template <typename Window, typename Signal>
bool SavedInModal(Window& window, Signal saved) {
  bool wrote = false;
  QObject::connect(&window, saved, &window, [&wrote] { wrote = true; });
  window.ShowModal();
  return wrote;
}

}  // namespace brindale::app
