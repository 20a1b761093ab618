/*
 * Supplies the week-specific steps of PictureViewPresenter. Build makes the week model for any day
 * and returns its week start. Present hands that model, the notes and the picture to the host.
 * Regions and ItemOf turn the model's clickable areas into view items.
 */
#include "core/weekview/week_view_presenter.h"

namespace brindale::weekview {

WeekViewPresenter::WeekViewPresenter(WeekViewHost& host, calendarview::ViewSetup setup)
    : PictureViewPresenter(host, std::move(setup), {calendar::LoadWeekNotes, calendar::SaveWeekNotes},
                           calendar::kWeekDays),
      weekHost_(host) {}

void WeekViewPresenter::Print() {
  // Before any week has been shown, WeekStart is null and nothing is requested.
  if (WeekStart().isValid()) weekHost_.Perform({monthview::Request::PrintWeek, WeekStart()});
}

Result<QDate> WeekViewPresenter::Build(QDate day) {
  auto model = calendar::BuildWeekModel(Db(), Setup().paths, day, Setup().measure);
  // On failure model_ is left untouched, so the previously built week stays.
  if (!model) return model.error();
  model_ = std::move(*model);
  return model_->weekStart;
}

// model_ is dereferenced here, so this relies on a successful Build having run first.
void WeekViewPresenter::Present(const QString& notes, bool) { weekHost_.ShowWeek(*model_, notes, Picture()); }

const std::vector<calendar::Clickable>& WeekViewPresenter::Regions() const {
  // A static empty list keeps the returned reference valid before any week is built.
  static const std::vector<calendar::Clickable> none;
  return model_ ? model_->regions : none;
}

calendarview::ViewItem WeekViewPresenter::ItemOf(const calendar::Clickable& region) const {
  return calendarview::WeekItemOf(region);
}

}  // namespace brindale::weekview
