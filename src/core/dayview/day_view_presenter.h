#pragma once
// The day view without widgets: the day shown with its notes and background
// picture, the two full lists (every special item, every daily event) shown
// over the drawing when the day holds more than fits, and what clicks on
// the drawing and on the lists, the context menu, the buttons and the keys
// do (the shared part is PictureViewPresenter).
#include <optional>

#include "core/calendar/day_model.h"
#include "core/calendarview/picture_view_presenter.h"
#include "core/util/list_rows_model.h"

namespace brindale::dayview {

// Virtual: the window shared by both views implements the shared part once.
class DayViewHost : public virtual calendarview::PictureViewHost {
 public:
  // A day was built: draw it with the picture and fill the notes box with
  // `notes` (the presenter's lists hold the day's rows already).
  virtual void ShowDay(const calendar::DayModel& model, const QString& notes,
                       const calendarview::BackgroundPicture& picture) = 0;
  // Shows or hides the list of every special item (in front when shown)
  // and the list of every daily event.
  virtual void ShowLists(bool specials, bool events) = 0;
};

class DayViewPresenter final : public calendarview::PictureViewPresenter {
 public:
  DayViewPresenter(DayViewHost& host, calendarview::ViewSetup setup);

  bool ChangeDay(QDate day) { return Show(day); }
  // Null before the first day is shown.
  QDate Day() const { return ShownKey(); }
  const calendar::DayModel* Model() const { return model_ ? &*model_ : nullptr; }

  // Both full lists: every special item (its icon, its text) and every
  // daily event (in its colours); a row's place is its place in the day.
  ListRowsModel& SpecialRows() { return specialRows_; }
  ListRowsModel& EventRows() { return eventRows_; }
  bool SpecialListShown() const { return specialsShown_; }
  bool EventListShown() const { return eventsShown_; }
  // The plus icon and "Toggle List": the list of every special item.
  void ToggleSpecialList();
  // An entry of either list was clicked (its row; -1: none).
  void SpecialListClicked(int row);
  void EventListClicked(int row);

  // "Schedule Event" and "Print".
  void ScheduleEvent();
  void Print();

 private:
  Result<QDate> Build(QDate day) override;
  void Present(const QString& notes, bool periodChanged) override;
  const std::vector<calendar::Clickable>& Regions() const override;
  calendarview::ViewItem ItemOf(const calendar::Clickable& region) const override;
  void Act(const calendarview::ViewItem& item) override;
  void FillLists();

  DayViewHost& dayHost_;
  std::optional<calendar::DayModel> model_;
  ListRowsModel specialRows_{{QString(), QString()}};
  ListRowsModel eventRows_{{QString()}};
  bool specialsShown_ = false;
  bool eventsShown_ = false;
};

}  // namespace brindale::dayview
