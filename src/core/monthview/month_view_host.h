#pragma once
// What the month view's presenter asks of its window: show a month, the
// hover box and the menus, ask a question, open an address, and carry out
// a request (another window, log out, exit, a clock synchronisation).
// The window does the drawing and the widgets; the presenter decides.
#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "core/calendar/day_items.h"
#include "core/calendar/month_model.h"
#include "core/util/user_message.h"

namespace brindale::monthview {

// What the menus and clicks lead to beyond the month view itself.
enum class Request {
  LogOut,
  Exit,
  SynchronizeTime,
  Options,
  SkinEditor,
  PrintMonth,
  NewEvent,   // date: the day to schedule on, or none
  EditEvent,  // eventID
  Exchange,
  AlarmManager,     // date: the day to list, or none
  ReminderManager,  // date: the day to list, or none
  HolidayManager,
  JournalManager,   // date: the day to list, or none
  NewJournalEntry,  // date
  PasswordBook,
  AddressBook,  // contact: the entry to select, or none
  WindbreakOptions,
  ExpenseTracker,
  MileageCalculator,
  AreaCodes,
  SaveWallpaper,
  CheckForUpdates,
  HelpMenu,
  About,
  Survey,
  DayView,    // date
  WeekView,   // date: the row's first day
  PrintWeek,  // date: the week's Sunday (from the week view)
  PrintDay,   // date (from the day view)
};

struct ViewRequest {
  ViewRequest(Request request = Request::Options, QDate day = {}, int event = 0, QString name = {})
      : what(request), date(day), eventID(event), contact(std::move(name)) {}

  Request what = Request::Options;
  QDate date;
  int eventID = 0;
  QString contact;

  bool operator==(const ViewRequest&) const = default;
};

class MonthViewHost {
 public:
  virtual ~MonthViewHost() = default;

  // A month was built: draw it, place the today outline and the notes box,
  // and fill the box with `notes`.
  virtual void ShowMonth(const calendar::MonthModel& model, const QString& notes) = 0;
  virtual QString NotesText() const = 0;
  // The busy pointer, from the start of a month change until it is shown.
  virtual void ShowBusy(bool busy) = 0;

  // The selection box around the region under the mouse (null: none).
  virtual void ShowHover(const calendar::Clickable* region) = 0;
  // The selection box turns red for a moment: the region was clicked.
  virtual void FlashSelection() = 0;

  // A menu opened from the keyboard shows its first entry lit, so the
  // arrows and Enter go on from there.
  virtual void ShowBarMenu(int menu, const QStringList& entries, bool byKeyboard) = 0;
  // `at`: where on the calendar (the click, or the day the keys are on).
  virtual void ShowContextMenu(const QStringList& entries, QPoint at, bool byKeyboard) = 0;
  virtual void CloseMenus() = 0;
  virtual void PlayTick() = 0;

  // True for Ok or Yes.
  virtual bool Ask(const UserMessage& message) = 0;
  // A folder, web page, mailto: address or the manual, in its default handler.
  virtual void OpenAddress(const QString& target) = 0;
  virtual void Perform(const ViewRequest& request) = 0;
};

}  // namespace brindale::monthview
