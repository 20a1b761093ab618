#pragma once
// WeekWindow: one week, Sunday to Saturday, in seven large boxes with the
// week's notes, its background picture and the panel of buttons in the
// place of an eighth box. What the input means is decided by the
// WeekViewPresenter; this class draws and turns widget events into calls.
#include <memory>

#include "app/calendarview/picture_view_window.h"
#include "core/weekview/week_view_presenter.h"

namespace brindale::storage {
class Database;
}

namespace brindale::app {

class WeekWindow final : public PictureViewWindow, public weekview::WeekViewHost {
  Q_OBJECT

 public:
  // Shows the week holding `anyDay` of the user's database.
  WeekWindow(const WindowContext& context, const ProgramSettings& settings, std::shared_ptr<storage::Database> db,
             QDate anyDay, QWidget* parent = nullptr);
  ~WeekWindow() override;

  weekview::WeekViewPresenter& Week() const { return *presenter_; }
  QWidget* Controls() const { return controls_; }

 private:
  void ShowWeek(const calendar::WeekModel& model, const QString& notes,
                const calendarview::BackgroundPicture& picture) override;
  void CreatePanel();

  std::unique_ptr<weekview::WeekViewPresenter> presenter_;
  QWidget* controls_ = nullptr;
};

}  // namespace brindale::app
