#pragma once
// What the alarm manager and the reminder manager windows add to the
// search list: their look, Create, which opens the window for a new row,
// and the list filled again whenever the window comes back to the front.
#include <functional>

#include "app/base/search_list_window.h"

namespace brindale::app {

struct ManagerNames {
  const char* list;      // the list's object name
  const char* preview;   // the preview's object name
  const char* listName;  // what a screen reader calls the list
};

class ScheduleManagerWindow : public SearchListWindow {
  Q_OBJECT

 public:
  // Create: opens the window for a new row and waits for it; true when its
  // Save was clicked (the month view is to be drawn again).
  using CreateNew = std::function<bool()>;

  ScheduleManagerWindow(const WindowContext& context, storage::Database& db, const ListKind& kind, ManagerNames names,
                        CreateNew createNew);

 protected:
  void changeEvent(QEvent* event) override;
  void FrameCloseRequested() override;
  void CreateClicked() override;

 private:
  CreateNew createNew_;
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
