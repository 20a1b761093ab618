#pragma once
// MonthWindow: the logged-in user's main window. It covers the screen for
// its layout class and shows one month with the drawn menu bar, the
// previous and next buttons, the quick-jump calendar, the month notes box
// and the hover selection box; its menus open the other windows. What the
// input means is decided by the MonthViewPresenter; this class draws and
// turns widget events into presenter calls.
#include <QDate>
#include <QImage>
#include <memory>

#include "app/base/skinned_window.h"
#include "app/base/window_printer.h"
#include "core/monthview/month_view_presenter.h"
#include "core/skins/graphics_cache.h"
#include "platform/display.h"
#include "render/text_measure/qt_text_measure.h"

class QLineEdit;
class QTextEdit;
class QTimer;

namespace brindale {
class ProgramSettings;
}
namespace brindale::storage {
class Database;
}
namespace brindale::datewheel {
class QuickCalendar;
}

namespace brindale::app {

class CalendarBox;
class MenuBar;
class MenuList;
class OutlineShape;
class PictureButton;
class WorkWindow;

class MonthWindow final : public SkinnedWindow, private monthview::MonthViewHost {
  Q_OBJECT

 public:
  // `sessionSkin` is the session's skin record (the one `context` shows):
  // each month the view shows chooses it anew, and the windows opened from
  // here read it. `db` is the logged-in user's open database.
  // `cacheControl` is the "CacheControl" setting as start-up read it.
  MonthWindow(const WindowContext& context, skins::SkinSettings& sessionSkin, const QString& user,
              std::shared_ptr<storage::Database> db, ProgramSettings& settings,
              const QString& cacheControl = skins::kDefaultCacheControl, QWidget* parent = nullptr);
  ~MonthWindow() override;

  // For the windows that change what a month shows.
  QDate CurrentMonthDate() const { return presenter_->CurrentMonthDate(); }
  bool ChangeMonth(QDate month) { return presenter_->ChangeMonth(month); }
  void SetNeedsRefreshed(bool needed) { presenter_->SetNeedsRefreshed(needed); }
  bool NeedsRefreshed() const { return presenter_->NeedsRefreshed(); }
  // Lays the window out for the screen's layout class again when that
  // class changed (the layout watch asks this every second).
  void CheckScreen();

  monthview::MonthViewPresenter& Presenter() const { return *presenter_; }
  WorkWindow& Work() const { return *work_; }
  CalendarBox* Calendar() const { return calendar_; }
  MenuBar* Bar() const { return menuBar_; }
  MenuList* BarMenu() const { return barMenu_; }
  MenuList* ContextMenu() const { return contextMenu_; }
  OutlineShape* SelectionBox() const { return selection_; }
  QTextEdit* Notes() const { return notes_; }
  PictureButton* QuickJumpButton() const { return quickJump_; }
  datewheel::QuickCalendar* QuickJumpCalendar() const { return quickCalendar_; }
  QWidget* PreviousButton() const;
  QWidget* NextButton() const;
  // "Synchronize Time": asks the time server now, whatever the schedule.
  void SynchronizeTimeNow();

 signals:
  // Every request of the menus and clicks, logging out and ending the
  // program among them, also those whose windows are not part of the
  // program yet (they do nothing else).
  void Requested(const brindale::monthview::ViewRequest& request);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FrameCloseRequested() override;

 private:
  // MonthViewHost
  void ShowMonth(const calendar::MonthModel& model, const QString& notes) override;
  QString NotesText() const override;
  void ShowBusy(bool busy) override;
  void ShowHover(const calendar::Clickable* region) override;
  void FlashSelection() override;
  void ShowBarMenu(int menu, const QStringList& entries, bool byKeyboard) override;
  void ShowContextMenu(const QStringList& entries, QPoint at, bool byKeyboard) override;
  void CloseMenus() override;
  void PlayTick() override;
  bool Ask(const UserMessage& message) override;
  void OpenAddress(const QString& target) override;
  void Perform(const monthview::ViewRequest& request) override;

  void CreateControls();
  // Alt and each menu's underlined letter, and F10, wherever the focus is.
  void CreateMenuKeys();
  void LayOut(skins::LayoutClass layoutClass);
  void ApplySkin();
  QImage DrawCalendarBox(const calendar::MonthModel& model);
  void DrawMonthTitle(QDate month);
  void PlaceNotes(const QRect& box, const QString& notes);
  void MenuBarMoved(QPoint at);
  void ShowQuickCalendar();
  void HideQuickCalendar();
  platform::ScreenInfo Screen() const;
  // Once per screen size the month view is not laid out for: which sizes suit it better.
  void AdviseResolution();

  skins::SkinSettings& skin_;
  QString user_;
  ProgramSettings& settings_;
  QString cacheControl_;
  QtWindowPrinter printer_;
  render::QtTextMeasure measure_;
  std::unique_ptr<WorkWindow> work_;
  std::unique_ptr<monthview::MonthViewPresenter> presenter_;
  bool initialLoad_ = true;
  QStringList fonts_;  // the month title falls back to Arial for a font not in it

  MenuBar* menuBar_ = nullptr;
  MenuList* barMenu_ = nullptr;
  CalendarBox* calendar_ = nullptr;
  MenuList* contextMenu_ = nullptr;
  OutlineShape* selection_ = nullptr;
  QTextEdit* notes_ = nullptr;
  QWidget* previous_ = nullptr;
  QWidget* next_ = nullptr;
  PictureButton* quickJump_ = nullptr;
  QWidget* quickPicture_ = nullptr;
  datewheel::QuickCalendar* quickCalendar_ = nullptr;
  QLineEdit* marker_ = nullptr;
  QTimer* checkScreen_ = nullptr;
};

}  // namespace brindale::app
