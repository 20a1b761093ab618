#pragma once
// The week view without widgets: the week shown, Sunday to Saturday, with
// its notes and background picture, and what its clicks, context menu,
// buttons and keys do (the shared part is PictureViewPresenter). The window
// reports the user's input here and draws what WeekViewHost is handed.
#include <optional>

#include "core/calendar/week_model.h"
#include "core/calendarview/picture_view_presenter.h"

namespace brindale::weekview {

// Virtual: the window shared by both views implements the shared part once.
class WeekViewHost : public virtual calendarview::PictureViewHost {
 public:
  // A week was built: draw it with the picture over its boxes and fill
  // the notes box with `notes`.
  virtual void ShowWeek(const calendar::WeekModel& model, const QString& notes,
                        const calendarview::BackgroundPicture& picture) = 0;
};

class WeekViewPresenter final : public calendarview::PictureViewPresenter {
 public:
  WeekViewPresenter(WeekViewHost& host, calendarview::ViewSetup setup);

  // Any day of the wanted week.
  bool ShowWeek(QDate anyDay) { return Show(anyDay); }
  // Null before the first week is shown.
  QDate WeekStart() const { return ShownKey(); }
  const calendar::WeekModel* Model() const { return model_ ? &*model_ : nullptr; }
  // "Print".
  void Print();

 private:
  Result<QDate> Build(QDate day) override;
  void Present(const QString& notes, bool periodChanged) override;
  const std::vector<calendar::Clickable>& Regions() const override;
  calendarview::ViewItem ItemOf(const calendar::Clickable& region) const override;

  WeekViewHost& weekHost_;
  std::optional<calendar::WeekModel> model_;
};

}  // namespace brindale::weekview
