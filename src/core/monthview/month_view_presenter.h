#pragma once
// The month view without widgets: which month is shown and which day is
// selected, the region under the mouse, the open menu, and what every menu
// entry, click, key and activation does. The window reports the user's
// input here and carries out what the presenter asks of it (MonthViewHost).
#include <QDate>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/calendar/month_model.h"
#include "core/monthview/month_menus.h"
#include "core/monthview/month_view_host.h"
#include "core/monthview/window_availability.h"
#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/util/clock.h"

namespace brindale::storage {
class Database;
}

namespace brindale::monthview {

struct MonthViewSetup {
  std::shared_ptr<storage::Database> db;
  InstallPaths paths;
  QString user;
  // The session's skin: each month chooses it anew by the theme rule.
  skins::SkinSettings& skin;
  const calendar::TextMeasure& measure;
  const ProgramSettings& settings;
  const Clock& clock;
  skins::LayoutClass layoutClass = skins::LayoutClass::k1024;
  // Requests whose window this version lacks: their entries are disabled.
  std::function<bool(Request)> windowPending = WindowPending;
};

class MonthViewPresenter {
 public:
  static constexpr int kNoMenu = -1;
  static constexpr int kContextMenu = 100;

  MonthViewPresenter(MonthViewHost& host, MonthViewSetup setup);

  // Shows the month holding `month`: keeps the notes of the month shown so
  // far, chooses the month's skin, builds the month and hands it to the
  // window with its notes. False when the month could not be built (the
  // user was told why).
  bool ChangeMonth(QDate month);
  // Keeps the notes box's text for the shown month.
  void SaveNotes();

  // Navigation; a month outside the supported years is refused with a message.
  void PreviousMonth() { StepMonths(-1); }
  void NextMonth() { StepMonths(1); }
  void ThisMonth();
  void QuickJump(QDate day);
  // Page Up / Page Down, Ctrl+Left / Ctrl+Right, Home, Escape, F1; F10 and
  // Alt with a menu's underlined letter open the menu bar; the arrows move
  // over the days, Enter opens the day they are on and the menu key (or
  // Shift+F10) its context menu. True when the key was used.
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);
  // Left or Right in an open bar menu: the menu beside it opens.
  void StepBarMenu(int step);
  // Outlines the day the keys are on (the calendar got the keyboard).
  void ShowKeyDay() { MoveKeyDay(0); }

  // Menu bar: the fill of its menus and the mouse over it.
  void InitializeMenuBar();
  const std::vector<MenuBarMenu>& Menus() const { return menus_; }
  // True over a menu's box (the hand pointer); opens the hovered menu when
  // another one is open.
  bool MenuBarMoved(QPoint onBar);
  void MenuBarReleased(QPoint onBar);
  void OpenBarMenu(int menu, bool byKeyboard = false);
  // An entry of the open bar menu or of the context menu was clicked (-1:
  // below the last entry).
  void BarMenuClicked(int entry);
  void ContextMenuClicked(int entry);
  // The open menu lost the focus and closed.
  void MenuClosed() { openMenu_ = kNoMenu; }

  // The mouse over the calendar box and a button released on it.
  void CalendarMoved(QPoint onCalendar);
  void CalendarReleased(QPoint onCalendar, Qt::MouseButton button);

  // Another window changed what the month shows.
  void SetNeedsRefreshed(bool needed) { needsRefreshed_ = needed; }
  bool NeedsRefreshed() const { return needsRefreshed_; }
  // The window became active: a month another window changed is built again
  // (not while the options window is open, which purges and rebuilds itself).
  void Activated(bool optionsWindowOpen = false);
  void SetLayoutClass(skins::LayoutClass layoutClass) { setup_.layoutClass = layoutClass; }
  skins::LayoutClass LayoutClass() const { return setup_.layoutClass; }

  QDate CurrentMonthDate() const { return currentMonth_; }
  QDate SelectedDate() const { return selected_; }
  // The day the keys are on: the one whose number is outlined, else the
  // selected day, today or the first of the month.
  QDate KeyDay() const;
  const calendar::MonthModel* Model() const { return model_ ? &*model_ : nullptr; }
  // The region under the mouse or last clicked (-1: none), in Model()'s list.
  int CurrentRegion() const { return current_; }
  int OpenMenu() const { return openMenu_; }
  const QStringList& OpenMenuEntries() const { return entries_; }
  // Per entry of the open menu: the tooltip of an entry whose window is not
  // in this version (drawn disabled, a click on it does nothing), else "".
  QStringList OpenMenuPendingTips() const;

 private:
  void StepMonths(int months);
  bool Refuse(QDate month);
  bool DoneSurvey() const;
  QString ThemeFrequency() const;
  void OpenContextMenu(const std::optional<calendar::Clickable>& hit, QDate day, QPoint at, bool byKeyboard);
  // The shown day under a point of the calendar, or a null date.
  QDate DayAt(QPoint onCalendar) const;
  // The day-number region of a shown day, or -1.
  int DayRegion(QDate day) const;
  void MoveKeyDay(int days);
  void OpenKeyDayMenu();
  bool EntryPending(const QString& entry) const;
  void LeftClick(const calendar::Clickable& region);
  void RunBarCommand(const QString& command);
  void RunContextCommand(const QString& command, const calendar::Clickable& region);
  void ShowHolidayMessage(const QString& holiday);
  void EmailContact(const QString& contact);
  // A database change from the menus, then the month anew.
  void ChangeAndRedraw(const Status& changed);
  void Tell(const QString& text, const QString& title, UserMessage::Icon icon);
  void TellError(const Error& error);

  MonthViewHost& host_;
  MonthViewSetup setup_;
  std::vector<MenuBarMenu> menus_;
  std::optional<calendar::MonthModel> model_;
  QDate currentMonth_;
  QDate selected_;
  int current_ = -1;
  int openMenu_ = kNoMenu;
  QStringList entries_;  // of the open menu
  // The region the context menu was opened on (none: empty space).
  std::optional<calendar::Clickable> contextRegion_;
  QDate contextDay_;  // the day the context menu was opened on, if any
  bool needsRefreshed_ = false;
};

}  // namespace brindale::monthview
