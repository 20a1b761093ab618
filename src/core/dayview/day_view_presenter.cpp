/*
 * Runs the day view on top of PictureViewPresenter. Build asks calendar::BuildDayModel for the day
 * and keeps the model. Present then fills both list models, draws the day and shows or hides the
 * two lists through the host. Regions become view items through DayItemOf, and Act turns the
 * overload icon into a toggle of the special list while every other item goes to the shared
 * presenter. The list and toggle handlers return early while no model is held.
 */
#include "core/dayview/day_view_presenter.h"

namespace brindale::dayview {

using calendarview::ViewItem;

DayViewPresenter::DayViewPresenter(DayViewHost& host, calendarview::ViewSetup setup)
    : PictureViewPresenter(host, std::move(setup), {calendar::LoadDayNotes, calendar::SaveDayNotes}, 1),
      dayHost_(host) {}

void DayViewPresenter::ToggleSpecialList() {
  if (!model_) return;
  specialsShown_ = !specialsShown_;
  dayHost_.ShowLists(specialsShown_, eventsShown_);
}

void DayViewPresenter::SpecialListClicked(int row) {
  // A row outside the list, such as the -1 sent for no entry, is ignored; rows match listedItems
  // one to one because FillLists numbers them in that order.
  if (!model_ || row < 0 || row >= int(model_->listedItems.size())) return;
  Act(calendarview::DayListItemOf(model_->listedItems[size_t(row)], Day()));
}

void DayViewPresenter::EventListClicked(int row) {
  if (!model_ || row < 0 || row >= int(model_->cell.events.size())) return;
  dayHost_.Perform({monthview::Request::EditEvent, {}, model_->cell.events[size_t(row)].eventID});
}

void DayViewPresenter::ScheduleEvent() {
  if (Day().isValid()) dayHost_.Perform({monthview::Request::NewEvent, Day()});
}

void DayViewPresenter::Print() {
  if (Day().isValid()) dayHost_.Perform({monthview::Request::PrintDay, Day()});
}

Result<QDate> DayViewPresenter::Build(QDate day) {
  auto model = calendar::BuildDayModel(Db(), Setup().paths, day, Setup().measure);
  // On failure model_ keeps the day built before, and the error goes back to the shared presenter.
  if (!model) return model.error();
  model_ = std::move(*model);
  return model_->day;
}

void DayViewPresenter::Present(const QString& notes, bool periodChanged) {
  // Another day starts with both lists hidden; the same day built again
  // keeps them as the user left them.
  if (periodChanged) specialsShown_ = eventsShown_ = false;
  // A model that asks for its event list gets it shown even right after the reset above.
  if (model_->eventListShown) eventsShown_ = true;
  FillLists();
  dayHost_.ShowDay(*model_, notes, Picture());
  dayHost_.ShowLists(specialsShown_, eventsShown_);
}

void DayViewPresenter::FillLists() {
  std::vector<ListRow> specials, events;
  int row = 0;
  for (const calendar::DayIcon& item : model_->listedItems)
    specials.push_back({row++, {ListCell({}, item.iconFile), ListCell(item.text)}});
  row = 0;
  for (const calendar::DayLabel& label : model_->cell.events) {
    ListCell cell(label.caption);
    if (label.foreColor != calendar::kNoColor) cell.foreColor = label.foreColor;
    if (label.backColor != calendar::kNoColor) cell.backColor = label.backColor;
    events.push_back({row++, {std::move(cell)}});
  }
  specialRows_.SetRows(std::move(specials));
  eventRows_.SetRows(std::move(events));
}

const std::vector<calendar::Clickable>& DayViewPresenter::Regions() const {
  static const std::vector<calendar::Clickable> none;
  // Before any day is built there are no regions; the function-local static gives a reference that
  // outlives the call.
  return model_ ? model_->regions : none;
}

ViewItem DayViewPresenter::ItemOf(const calendar::Clickable& region) const {
  return calendarview::DayItemOf(region, Day());
}

void DayViewPresenter::Act(const ViewItem& item) {
  if (item.kind == calendarview::ItemKind::OverloadIcons)
    ToggleSpecialList();
  else
    PictureViewPresenter::Act(item);
}

}  // namespace brindale::dayview
