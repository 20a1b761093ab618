/*
 * Turns the window's raw input into month-view behaviour. ChangeMonth saves the shown month's
 * notes, picks the skin, builds a MonthModel and hands it to the host. Every navigation path
 * (StepMonths, ThisMonth, QuickJump and the keys) ends in ChangeMonth, and all but ThisMonth pass
 * Refuse's year check first. Hover, clicks and keyboard focus go through current_, an index into
 * model_->regions that each rebuild resets to -1. Bar and context menus share openMenu_ (kNoMenu,
 * a bar-menu index or kContextMenu) and entries_. Clicks are dispatched by the entry's command
 * text, either to a host request or to a database change followed by ChangeAndRedraw.
 */
#include "core/monthview/month_view_presenter.h"

#include <QHash>

#include "core/calendar/calendar_notes.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/event_records.h"
#include "core/calendar/view_years.h"
#include "core/monthview/calendar_item_actions.h"
#include "core/settings/product_site.h"
#include "core/skins/frequency_store.h"
#include "core/skins/month_skin.h"
#include "core/storage/database.h"
#include "core/storage/schema.h"

namespace brindale::monthview {
namespace {

namespace region = calendar::region_kind;

// Path passed to ProductSitePage with the site settings for the "visit lounge" entry.
const QString kLoungePage = QStringLiteral("/lounge/login.asp");

// Bar menu entries that ask for something beyond the month view.
const QHash<QString, Request>& BarRequests() {
  // Keyed by the command text CommandOf yields for a bar entry. EntryPending and RunBarCommand
  // both look commands up here, so an entry shown as pending and an entry that runs share one key.
  // As a static local, the table is built once, on the first call.
  static const QHash<QString, Request> requests{
      {"options", Request::Options},
      {"edit skin", Request::SkinEditor},
      {"print month view", Request::PrintMonth},
      {"log out", Request::LogOut},
      {"exit", Request::Exit},
      {"schedule event", Request::NewEvent},
      {"import/export", Request::Exchange},
      {"alarm manager", Request::AlarmManager},
      {"email reminders", Request::ReminderManager},
      {"holiday manager", Request::HolidayManager},
      {"journal manager", Request::JournalManager},
      {QStringLiteral("vaultrix\u2122"), Request::PasswordBook},
      {"address book", Request::AddressBook},
      {QStringLiteral("windbreaker\u2122"), Request::WindbreakOptions},
      {"expense tracker", Request::ExpenseTracker},
      {"mileage calculator", Request::MileageCalculator},
      {"area code finder", Request::AreaCodes},
      {"save as wallpaper", Request::SaveWallpaper},
      {"synchronize time", Request::SynchronizeTime},
      {QStringLiteral("update brindale\u2122"), Request::CheckForUpdates},
      {"help menu", Request::HelpMenu},
      {QStringLiteral("about brindale\u2122"), Request::About},
      {"customer survey", Request::Survey},
  };
  return requests;
}

// Compared with a context-menu entry's command. It keeps the trailing dots that the bar table's
// "edit skin" key lacks, so the context menu tests for it by this constant instead.
const QString kEditSkinEntry = QStringLiteral("edit skin...");

// Date-bound regions carry their day as short date text in key; this parses it back into a QDate.
QDate DateKey(const calendar::Clickable& region) { return calendar::FromShortDateText(region.key); }

// An event region whose key is "0" is a birthday rather than a stored event. LeftClick tests this
// before its generic kEvent branch, which would otherwise try to edit event 0.
bool IsBirthday(const calendar::Clickable& region) {
  return region.kind == region::kEvent && region.key == QStringLiteral("0");
}

}  // namespace

// The menu bar is filled at once, and that queries the settings table for the survey flag, so
// setup.db must already be usable here.
MonthViewPresenter::MonthViewPresenter(MonthViewHost& host, MonthViewSetup setup)
    : host_(host), setup_(std::move(setup)) {
  InitializeMenuBar();
}

// The old month's notes are saved before currentMonth_ changes, because SaveNotes writes under
// currentMonth_. current_ is reset before the build result is checked, since indices from the
// previous model no longer apply. When the notes fail to load, the notelet heading is shown in
// their place and true is still returned.
bool MonthViewPresenter::ChangeMonth(QDate month) {
  SaveNotes();
  host_.ShowBusy(true);
  currentMonth_ = month;
  const QDate today = setup_.clock.Today();
  const skins::SkinLocations where{setup_.paths.Root(), setup_.user};
  // The month shows its skin even when the copy kept as current.csk cannot
  // be written; the copy only tells the skin editor where it started.
  (void)skins::SelectMonthSkin(setup_.skin, where, ThemeFrequency(), month, today);
  // selected_ goes into the model so the chosen day can be marked; callers set or clear it before
  // calling.
  auto model = calendar::BuildMonthModel(*setup_.db, setup_.paths, {month, setup_.layoutClass, today, selected_},
                                         setup_.measure);
  current_ = -1;
  if (!model) {
    host_.ShowBusy(false);
    TellError(model.error());
    return false;
  }
  model_ = std::move(*model);
  auto notes = calendar::LoadMonthNotes(*setup_.db, month);
  host_.ShowMonth(*model_, notes ? *notes : calendar::kNoteletHeading);
  host_.ShowBusy(false);
  if (!notes) TellError(notes.error());
  return true;
}

void MonthViewPresenter::SaveNotes() {
  // Before the first month is shown, currentMonth_ is null and there is nothing to save.
  if (currentMonth_.isNull()) return;
  if (Status saved = calendar::SaveMonthNotes(*setup_.db, currentMonth_, host_.NotesText()); !saved)
    TellError(saved.error());
}

void MonthViewPresenter::StepMonths(int months) {
  // QDate::addMonths clamps the day to the target month's length; for example, March 31 minus one
  // month gives the last day of February. Only the month matters here.
  const QDate month = currentMonth_.addMonths(months);
  if (Refuse(month)) return;
  selected_ = {};
  ChangeMonth(month);
}

void MonthViewPresenter::ThisMonth() {
  selected_ = {};
  ChangeMonth(setup_.clock.Today());
}

// Unlike stepping, a jump keeps the chosen day as selected_, so the model marks it and KeyDay
// starts from it.
void MonthViewPresenter::QuickJump(QDate day) {
  if (Refuse(day)) return;
  selected_ = day;
  ChangeMonth(day);
}

// True means refused. The reason from CheckViewYears is shown as information rather than as an
// error.
bool MonthViewPresenter::Refuse(QDate month) {
  const Status shown = calendar::CheckViewYears(month);
  if (shown) return false;
  Tell(shown.error().message, {}, UserMessage::Icon::Information);
  return true;
}

// Handled keys return true even when the action they start is itself refused, such as a step past
// the supported years. Keys left unused return false so the window can pass them on.
bool MonthViewPresenter::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  switch (key) {
    case Qt::Key_PageUp:
      PreviousMonth();
      return true;
    case Qt::Key_PageDown:
      NextMonth();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // Ctrl+arrow steps a whole month. A plain arrow moves the key day by one, while Up and Down
      // below move by seven, one calendar row.
      if (control)
        StepMonths(key == Qt::Key_Left ? -1 : 1);
      else
        MoveKeyDay(key == Qt::Key_Left ? -1 : 1);
      return true;
    case Qt::Key_Home:
      ThisMonth();
      return true;
    case Qt::Key_Escape:
      // Escape is consumed only while a menu is open.
      if (openMenu_ == kNoMenu) return false;
      openMenu_ = kNoMenu;
      host_.CloseMenus();
      return true;
    case Qt::Key_F1:
      host_.OpenAddress(setup_.paths.Manual());
      return true;
    case Qt::Key_F10:
      if (modifiers.testFlag(Qt::ShiftModifier))
        OpenKeyDayMenu();
      else
        OpenBarMenu(0, true);
      return true;
    case Qt::Key_Menu:
      OpenKeyDayMenu();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      MoveKeyDay(key == Qt::Key_Up ? -7 : 7);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter acts as a left click on the key day's number region. When the key day has no region,
      // the key is still consumed.
      if (const int region = DayRegion(KeyDay()); region >= 0) LeftClick(model_->regions[size_t(region)]);
      return true;
    default:
      break;
  }
  // Alt+letter is tried only after the switch. MenuForAccessKey gives -1 when no menu owns the
  // letter, and the key is then left unused.
  if (modifiers.testFlag(Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    const int menu = MenuForAccessKey(menus_, QChar(key));
    if (menu < 0) return false;
    OpenBarMenu(menu, true);
    return true;
  }
  return false;
}

// Only an open bar menu can step. The double modulo wraps both ways: with 5 menus, step -1 from
// menu 0 gives ((-1 % 5) + 5) % 5 = 4.
void MonthViewPresenter::StepBarMenu(int step) {
  if (openMenu_ == kNoMenu || openMenu_ == kContextMenu || menus_.empty()) return;
  const int count = int(menus_.size());
  OpenBarMenu(((openMenu_ + step) % count + count) % count, true);
}

// Cells with an invalid date are skipped, so a point over one gives a null date, the same as a
// point outside every cell.
QDate MonthViewPresenter::DayAt(QPoint onCalendar) const {
  if (!model_) return {};
  for (const calendar::DayCell& cell : model_->cells)
    if (cell.date.isValid() && cell.rect.contains(onCalendar)) return cell.date;
  return {};
}

// Finds a day only when the model holds a kDayView region whose key equals the day's short date
// text; the first match wins.
int MonthViewPresenter::DayRegion(QDate day) const {
  if (!model_ || !day.isValid()) return -1;
  const QString key = calendar::ShortDateText(day);
  for (size_t i = 0; i < model_->regions.size(); ++i) {
    const calendar::Clickable& r = model_->regions[i];
    if (r.kind == region::kDayView && r.key == key) return int(i);
  }
  return -1;
}

// Order: the outlined day-number region, then selected_, then today, each only if the model shows
// it. currentMonth_ is the last fallback even though it may have no region.
QDate MonthViewPresenter::KeyDay() const {
  if (!model_) return {};
  if (current_ >= 0 && model_->regions[size_t(current_)].kind == region::kDayView)
    return DateKey(model_->regions[size_t(current_)]);
  for (const QDate day : {selected_, setup_.clock.Today()})
    if (DayRegion(day) >= 0) return day;
  return currentMonth_;
}

// With days = 0, as ShowKeyDay passes, it outlines KeyDay without moving. A move that would leave
// the shown days keeps current_ unchanged; for example, Down on a last-row day does nothing.
void MonthViewPresenter::MoveKeyDay(int days) {
  if (!model_) return;
  const bool onADay = current_ >= 0 && model_->regions[size_t(current_)].kind == region::kDayView;
  // The first key only shows where the keys are; the next ones move.
  const int region = DayRegion(onADay ? KeyDay().addDays(days) : KeyDay());
  if (region < 0) return;  // the keys stay on the days the month shows
  current_ = region;
  host_.ShowHover(&model_->regions[size_t(region)]);
}

// Acts like a right click on the key day's number region: that region becomes the hit, and the
// menu opens at its centre.
void MonthViewPresenter::OpenKeyDayMenu() {
  const int region = DayRegion(KeyDay());
  if (region < 0) return;
  current_ = region;
  const calendar::Clickable& day = model_->regions[size_t(region)];
  host_.ShowHover(&day);
  OpenContextMenu(day, DateKey(day), day.rect.center(), true);
}

// The bar's menus depend on DoneSurvey, so calling this again after the flag changes refills them.
void MonthViewPresenter::InitializeMenuBar() { menus_ = MenuBarMenus(DoneSurvey()); }

// A failed query counts as not done.
bool MonthViewPresenter::DoneSurvey() const {
  auto done = setup_.db->Scalar(QStringLiteral("SELECT DoneSurvey FROM tblUserSettings LIMIT 1"));
  return done && done->toBool();
}

// An unreadable settings table yields an empty frequency, which SelectMonthSkin receives as is.
QString MonthViewPresenter::ThemeFrequency() const {
  auto settings = setup_.db->OpenTable(QLatin1String(storage::user_settings::kTable));
  return settings ? skins::ReadThemeFrequency(*settings) : QString();
}

// Moving across the bar switches menus only while a bar menu is already open. Otherwise it just
// reports whether the pointer is over a menu.
bool MonthViewPresenter::MenuBarMoved(QPoint onBar) {
  const int menu = MenuAt(menus_, onBar);
  const bool barMenuOpen = openMenu_ != kNoMenu && openMenu_ != kContextMenu;
  if (menu >= 0 && barMenuOpen && menu != openMenu_) OpenBarMenu(menu);
  return menu >= 0;
}

void MonthViewPresenter::MenuBarReleased(QPoint onBar) {
  if (const int menu = MenuAt(menus_, onBar); menu >= 0) OpenBarMenu(menu);
}

// Out-of-range indices are ignored. entries_ is replaced with this menu's list, so later clicks
// index into it.
void MonthViewPresenter::OpenBarMenu(int menu, bool byKeyboard) {
  if (menu < 0 || menu >= int(menus_.size())) return;
  openMenu_ = menu;
  entries_ = ListEntries(menus_[size_t(menu)].items, kBarSeparatorBullets);
  host_.ShowBarMenu(menu, entries_, byKeyboard);
  host_.PlayTick();
}

// hit is empty on blank calendar space, while day can still be valid inside a day cell. Both are
// stored for ContextMenuClicked, which runs after the menu has closed.
void MonthViewPresenter::OpenContextMenu(const std::optional<calendar::Clickable>& hit, QDate day, QPoint at,
                                         bool byKeyboard) {
  contextRegion_ = hit;
  contextDay_ = day;
  openMenu_ = kContextMenu;
  entries_ = ContextMenuEntries(hit ? &*hit : nullptr, day);
  host_.ShowContextMenu(entries_, at, byKeyboard);
  host_.PlayTick();
}

// Order matters: a pending entry does nothing, not even tick; a separator ticks but leaves the
// menu open; only a real command clears openMenu_ and closes the menus before RunBarCommand runs.
void MonthViewPresenter::BarMenuClicked(int entry) {
  if (openMenu_ == kNoMenu || openMenu_ == kContextMenu || entry < 0 || entry >= entries_.size()) return;
  if (EntryPending(entries_[entry])) return;  // disabled: its tooltip says why
  host_.PlayTick();
  if (IsSeparatorEntry(entries_[entry])) return;
  const QString command = CommandOf(entries_[entry]);
  openMenu_ = kNoMenu;
  host_.CloseMenus();
  RunBarCommand(command);
}

// In the context menu only the edit-skin entry can be pending. In a bar menu an entry is pending
// when BarRequests holds its command and windowPending reports that request. Entries absent from
// the table, such as those that open addresses, are never pending.
bool MonthViewPresenter::EntryPending(const QString& entry) const {
  const QString command = CommandOf(entry);
  if (openMenu_ == kContextMenu) return command == kEditSkinEntry && setup_.windowPending(Request::SkinEditor);
  const auto found = BarRequests().constFind(command);
  return found != BarRequests().cend() && setup_.windowPending(*found);
}

// One tip per entry, aligned by index with OpenMenuEntries; entries that work get an empty string.
QStringList MonthViewPresenter::OpenMenuPendingTips() const {
  QStringList tips;
  for (const QString& entry : entries_) tips << (EntryPending(entry) ? PendingWindowTip() : QString());
  return tips;
}

// Four commands open addresses directly. Every other command is looked up in BarRequests, and an
// unknown one does nothing.
void MonthViewPresenter::RunBarCommand(const QString& command) {
  if (command == QStringLiteral("personal folders")) {
    host_.OpenAddress(setup_.paths.PersonalFolder(setup_.user));
  } else if (command == QStringLiteral("user's manual (f1)")) {
    host_.OpenAddress(setup_.paths.Manual());
  } else if (command == QStringLiteral("visit lounge")) {
    host_.OpenAddress(ProductSitePage(setup_.settings, kLoungePage));
  } else if (command == QStringLiteral("visit website")) {
    host_.OpenAddress(ProductSitePage(setup_.settings));
  } else if (auto found = BarRequests().constFind(command); found != BarRequests().cend()) {
    host_.Perform({*found});
  }
}

// The host hears about hover only when the region index changes, so moving within one region sends
// nothing.
void MonthViewPresenter::CalendarMoved(QPoint onCalendar) {
  const int index = model_ ? calendar::FindRegion(model_->regions, onCalendar) : -1;
  if (index == current_) return;
  current_ = index;
  host_.ShowHover(index < 0 ? nullptr : &model_->regions[index]);
}

// A hit updates current_ and flashes the selection for either button. The right button opens the
// context menu even over empty space; the left button acts only on a hit.
void MonthViewPresenter::CalendarReleased(QPoint onCalendar, Qt::MouseButton button) {
  const int index = model_ ? calendar::FindRegion(model_->regions, onCalendar) : -1;
  std::optional<calendar::Clickable> hit;
  if (index >= 0) {
    hit = model_->regions[index];
    if (index != current_) host_.ShowHover(&model_->regions[index]);
    current_ = index;
    host_.FlashSelection();
  }
  if (button == Qt::RightButton) {
    OpenContextMenu(hit, DayAt(onCalendar), onCalendar, false);
  } else if (button == Qt::LeftButton && hit) {
    LeftClick(*hit);
  }
}

// Birthdays are kEvent regions, so IsBirthday must be tested before the kEvent branch. Stored
// events pass key.toInt() as the event id, while date-bound kinds pass DateKey. Kinds that match
// no branch are ignored.
void MonthViewPresenter::LeftClick(const calendar::Clickable& region) {
  if (region.kind == region::kJournal) {
    host_.Perform({Request::JournalManager, DateKey(region)});
  } else if (region.kind == region::kAlarm) {
    host_.Perform({Request::AlarmManager, DateKey(region)});
  } else if (region.kind == region::kReminder) {
    host_.Perform({Request::ReminderManager, DateKey(region)});
  } else if (region.kind == region::kHoliday) {
    ShowHolidayMessage(region.tooltip);
  } else if (IsBirthday(region)) {
    Tell(QStringLiteral("You clicked on: ") + region.tooltip, {}, UserMessage::Icon::Information);
  } else if (region.kind == region::kEvent) {
    host_.Perform({Request::EditEvent, {}, region.key.toInt()});
  } else if (region.kind == region::kDayView) {
    host_.Perform({Request::DayView, DateKey(region)});
  } else if (IsWeekRowKind(region.kind)) {
    host_.Perform({Request::WeekView, DateKey(region)});
  }
}

// A pending entry returns at once and leaves the menu open. Edit skin, and schedule event on a
// valid day, work even over empty space. Every other command needs the region the menu was opened
// on and is dropped without one.
void MonthViewPresenter::ContextMenuClicked(int entry) {
  if (openMenu_ != kContextMenu || entry < 0 || entry >= entries_.size() || EntryPending(entries_[entry])) return;
  const QString command = CommandOf(entries_[entry]);
  openMenu_ = kNoMenu;
  host_.CloseMenus();
  host_.PlayTick();
  if (command == QStringLiteral("cancel")) return;
  if (command == kEditSkinEntry) {
    host_.Perform({Request::SkinEditor});
    return;
  }
  if (command == QStringLiteral("schedule event") && contextDay_.isValid()) {
    host_.Perform({Request::NewEvent, contextDay_});
    return;
  }
  if (contextRegion_) RunContextCommand(command, *contextRegion_);
}

// eventID only means something for event regions; other commands ignore it. The manager and
// week-view entries reuse LeftClick, so they behave exactly like clicking the region. Birthday
// commands take the contact from the region's tooltip.
void MonthViewPresenter::RunContextCommand(const QString& command, const calendar::Clickable& region) {
  storage::Database& db = *setup_.db;
  const int eventID = region.key.toInt();
  if (command == QStringLiteral("journal manager") || command == QStringLiteral("alarm manager") ||
      command == QStringLiteral("reminder manager") || command == QStringLiteral("open week view")) {
    LeftClick(region);
  } else if (command == QStringLiteral("open day view")) {
    host_.Perform({Request::DayView, DateKey(region)});
  } else if (command == QStringLiteral("schedule event")) {
    host_.Perform({Request::NewEvent, DateKey(region)});
  } else if (command == QStringLiteral("journal entry")) {
    host_.Perform({Request::NewJournalEntry, DateKey(region)});
  } else if (command == QStringLiteral("open contact")) {
    host_.Perform({Request::AddressBook, {}, 0, BirthdayContact(region.tooltip)});
  } else if (command == QStringLiteral("email contact")) {
    EmailContact(BirthdayContact(region.tooltip));
  } else if (command == QStringLiteral("hide birthday")) {
    ChangeAndRedraw(HideBirthday(db, BirthdayContact(region.tooltip)));
  } else if (command == QStringLiteral("edit event")) {
    host_.Perform({Request::EditEvent, {}, eventID});
  } else if (command == QStringLiteral("delete event")) {
    // Declining leaves the database and the shown month untouched; only a Yes deletes and
    // rebuilds.
    if (host_.Ask(YesNoQuestion(QStringLiteral("Are you sure you want to delete this event?"),
                                QStringLiteral("Delete Event?"), UserMessage::Icon::Critical)))
      ChangeAndRedraw(calendar::DeleteEvent(db, eventID));
  } else if (command == QStringLiteral("delete all repeats")) {
    if (host_.Ask(
            YesNoQuestion(QStringLiteral("Are you sure you want to delete ALL REPEATED OCCURANCES of this event?"),
                          QStringLiteral("Delete All Repeated Events?"), UserMessage::Icon::Critical)))
      ChangeAndRedraw(calendar::DeleteAllRepeats(db, eventID));
  } else if (command == QStringLiteral("hide holiday")) {
    ChangeAndRedraw(HideHoliday(db, region.tooltip));
  } else if (command == QStringLiteral("holiday details")) {
    ShowHolidayMessage(region.tooltip);
  }
}

// A failed lookup is shown as an error instead of the holiday text.
void MonthViewPresenter::ShowHolidayMessage(const QString& holiday) {
  auto message = HolidayMessage(*setup_.db, holiday);
  if (!message) return TellError(message.error());
  Tell(*message, {}, UserMessage::Icon::Information);
}

// A failed lookup and an empty address are told apart: the first gets an error dialog, the second
// a warning.
void MonthViewPresenter::EmailContact(const QString& contact) {
  auto address = ContactEmailAddress(*setup_.db, contact);
  if (!address) return TellError(address.error());
  if (address->isEmpty()) {
    Tell(QStringLiteral("You don't have an email address entered for that contact!"),
         QStringLiteral("No Email Address Found!"), UserMessage::Icon::Warning);
    return;
  }
  host_.OpenAddress(QStringLiteral("mailto:") + *address);
}

// The month is rebuilt even when the change failed, after the error is shown, so the view matches
// what the database now holds.
void MonthViewPresenter::ChangeAndRedraw(const Status& changed) {
  if (!changed) TellError(changed.error());
  ChangeMonth(currentMonth_);
}

// One rebuild per refresh request. The flag is cleared before ChangeMonth, so a failed rebuild is
// not retried on the next activation. Nothing happens before a month has been shown.
void MonthViewPresenter::Activated(bool optionsWindowOpen) {
  if (!needsRefreshed_ || optionsWindowOpen || currentMonth_.isNull()) return;
  needsRefreshed_ = false;
  ChangeMonth(currentMonth_);
}

// Every message goes through Ask with a single Ok button, and the answer is ignored.
void MonthViewPresenter::Tell(const QString& text, const QString& title, UserMessage::Icon icon) {
  host_.Ask({text, icon, title, UserMessage::Buttons::Ok, {}});
}

// Errors without a title of their own get "Error!".
void MonthViewPresenter::TellError(const Error& error) {
  Tell(error.message, error.title.isEmpty() ? QStringLiteral("Error!") : error.title, UserMessage::Icon::Critical);
}

}  // namespace brindale::monthview
