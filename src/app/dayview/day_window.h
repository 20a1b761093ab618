#pragma once
// DayWindow: one day in a large box with its title, a row of icons for its
// special items, its event lines, the two full lists laid over the box when
// the day holds more than fits, its notes and background picture. What the
// input means is decided by the DayViewPresenter; this class draws and
// turns widget events into calls.
#include <memory>

#include "app/calendarview/picture_view_window.h"
#include "core/dayview/day_view_presenter.h"

class QTreeView;

namespace brindale::storage {
class Database;
}

namespace brindale::app {

class DayWindow final : public PictureViewWindow, public dayview::DayViewHost {
  Q_OBJECT

 public:
  // Shows `day` of the user's database.
  DayWindow(const WindowContext& context, const ProgramSettings& settings, std::shared_ptr<storage::Database> db,
            QDate day, QWidget* parent = nullptr);
  ~DayWindow() override;

  dayview::DayViewPresenter& Day() const { return *presenter_; }
  QTreeView* SpecialList() const { return specials_; }
  QTreeView* EventList() const { return events_; }

 private:
  void ShowDay(const calendar::DayModel& model, const QString& notes,
               const calendarview::BackgroundPicture& picture) override;
  void ShowLists(bool specials, bool events) override;
  void CreateControls();
  QTreeView* MakeList(const char* name, const QString& accessibleName);
  void ShowRows(QTreeView& list, ListRowsModel& rows);
  void DrawTitle(const QString& title);

  std::unique_ptr<dayview::DayViewPresenter> presenter_;
  QTreeView* specials_ = nullptr;
  QTreeView* events_ = nullptr;
};

}  // namespace brindale::app
