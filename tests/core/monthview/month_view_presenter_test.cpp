/*
 * Drives the month view presenter against a host that records every call it gets, over a calendar
 * database that holds one item of each kind. Tests find screen points through the model's regions,
 * click or press keys, and compare the host's records: shown months, prompts, requests, addresses
 * and menus. Separate tests call the menu helper functions directly. Prompts are answered from a
 * queue the test fills, so confirmations can be declined or accepted one at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "core/calendar/calendar_text.h"
#include "core/monthview/month_view_presenter.h"
#include "core/skins/skin_settings.h"
#include "support/calendar_test_db.h"

namespace brindale::monthview {
namespace {

using calendar::Clickable;
using test::At;
using test::CalendarDb;

// Stands in for the window. It never draws; it stores what it was asked to do.
class RecordingHost final : public MonthViewHost {
 public:
  void ShowMonth(const calendar::MonthModel& model, const QString& notes) override {
    // Stores whether the busy pointer was on at each redraw, so a test can check that every redraw
    // happens under it.
    shownWhileBusy.push_back(busy);
    shownMonths.push_back(model.monthDate);
    shownNotes = notes;
    // NotesText returns what was last shown unless the test writes notesText, which is how typed
    // notes are simulated.
    notesText = notes;
  }
  QString NotesText() const override { return notesText; }
  void ShowBusy(bool on) override { busy = on; }
  // A null region, the pointer leaving all regions, is recorded as an empty string.
  void ShowHover(const Clickable* region) override { hovers.push_back(region ? region->kind : QString()); }
  void FlashSelection() override { ++flashes; }
  void ShowBarMenu(int menu, const QStringList& entries, bool keyboard) override {
    barMenu = menu;
    menuEntries = entries;
    byKeyboard = keyboard;
  }
  void ShowContextMenu(const QStringList& entries, QPoint at, bool keyboard) override {
    menuEntries = entries;
    contextAt = at;
    byKeyboard = keyboard;
  }
  void CloseMenus() override { ++closes; }
  void PlayTick() override { ++ticks; }
  bool Ask(const UserMessage& prompt) override {
    prompts.push_back(prompt);
    // With no queued answer, only an OK-only prompt counts as accepted, so a yes/no question is
    // declined.
    if (answers.empty()) return prompt.buttons == UserMessage::Buttons::Ok;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void OpenAddress(const QString& target) override { addresses.push_back(target); }
  void Perform(const ViewRequest& request) override { requests.push_back(request); }

  std::vector<QDate> shownMonths;
  bool busy = false;
  std::vector<bool> shownWhileBusy;
  QString shownNotes, notesText;
  std::vector<QString> hovers;
  int flashes = 0, closes = 0, ticks = 0, barMenu = -1;
  QStringList menuEntries;
  QPoint contextAt;
  bool byKeyboard = false;
  std::deque<bool> answers;
  std::vector<UserMessage> prompts;
  std::vector<QString> addresses;
  std::vector<ViewRequest> requests;
};

// Ann's March 2004, seen on the 15th: one item of every kind.
class PresenterTest : public ::testing::Test {
 protected:
  // The items are added before the first ChangeMonth, so the first model holds them all.
  PresenterTest() {
    staff = cal.AddDaily(At(2004, 3, 10, 9), "Staff meeting");
    dentist = cal.AddSpecial(At(2004, 3, 12, 14, 30), "Dentist");
    cal.AddJournal(At(2004, 3, 3));
    cal.AddAlarm(At(2004, 3, 4, 8));
    cal.AddReminder(At(2004, 3, 5, 8));
    cal.AddContact("Bob", QDate(1970, 3, 20));
    // The address field holds several addresses ended by slashes. Email Contact uses the first
    // one.
    cal.Run("UPDATE tblAddresses SET email = 'bob@example.org/bob@work.example/' WHERE display = 'Bob'");
    // Only one holiday is shown, so "holiday" finds a single region.
    cal.ShowOnlyHolidays({"St. Patrick's Day"});
    presenter.ChangeMonth(QDate(2004, 3, 15));
  }

  // The database belongs to cal, so the shared pointer deletes nothing. cal is declared before
  // presenter and outlives it.
  std::shared_ptr<storage::Database> SharedDb() {
    return std::shared_ptr<storage::Database>(&cal.db(), [](storage::Database*) {});
  }
  // A point inside the first region of the kind that no earlier region covers.
  QPoint On(const QString& kind, const QString& key = {}) {
    // The scan stays one pixel inside each edge. It returns the first pixel where FindRegion picks
    // this region, so regions hidden by earlier ones are passed over. Kinds match by prefix, as
    // with "WeekView - ".
    const auto& regions = presenter.Model()->regions;
    for (size_t i = 0; i < regions.size(); ++i) {
      const Clickable& r = regions[i];
      if (!r.kind.startsWith(kind) || (!key.isEmpty() && r.key != key)) continue;
      for (int y = r.rect.top() + 1; y < r.rect.bottom(); ++y)
        for (int x = r.rect.left() + 1; x < r.rect.right(); ++x)
          if (calendar::FindRegion(regions, {x, y}) == int(i)) return {x, y};
    }
    // With no such region the test fails and gets a null point.
    ADD_FAILURE() << "no region " << kind.toStdString();
    return {};
  }
  void LeftClick(QPoint at) { presenter.CalendarReleased(at, Qt::LeftButton); }
  // Returns the entries of the menu that the right click opened.
  QStringList RightClick(QPoint at) {
    presenter.CalendarReleased(at, Qt::RightButton);
    return presenter.OpenMenuEntries();
  }
  void ContextCommand(QPoint at, const QString& entry) {
    // The entry is found by its text, so tests do not depend on its position.
    const int index = int(RightClick(at).indexOf(entry));
    ASSERT_GE(index, 0) << entry.toStdString();
    presenter.ContextMenuClicked(index);
  }
  // Assumes the query returns a value.
  int Count(const char* sql) { return cal.db().Scalar(QString::fromUtf8(sql))->toInt(); }

  CalendarDb cal;
  int staff = 0, dentist = 0;
  test::FixedWidthMeasure measure;
  // This instant is "today" for Home and for the first key press.
  FixedClock clock{At(2004, 3, 15, 10)};
  ProgramSettings settings;
  skins::SkinSettings skin;
  RecordingHost host;
  // Every window present, so each entry's route shows; what a missing
  // window does to its entries is tested on its own.
  MonthViewPresenter presenter{host,
                               {SharedDb(), cal.paths(), "ann", skin, measure, settings, clock,
                                skins::LayoutClass::k1024, [](Request) { return false; }}};
};

TEST(MonthMenus, BarMenusSeparatorsAndTheSurveyEntry) {
  // false keeps the Customer Survey entry. true removes it from Help.
  const auto menus = MenuBarMenus(false);
  ASSERT_EQ(menus.size(), 4u);
  EXPECT_EQ(menus[0].caption, "User");
  EXPECT_EQ(menus[1].box, QRect(58, 0, 60, 20));
  EXPECT_EQ(menus[2].items.size(), 13);
  EXPECT_EQ(menus[3].caption, "Help!");
  EXPECT_EQ(menus[3].items.size(), 8);
  EXPECT_EQ(menus[3].items.last(), "Customer Survey");
  EXPECT_EQ(MenuBarMenus(true)[3].items.size(), 7);
  EXPECT_FALSE(MenuBarMenus(true)[3].items.contains("Customer Survey"));

  // Entries get a leading bar. A "-" becomes a run of 18 bullets in bar menus, while context menus
  // use 16.
  const QStringList entries = ListEntries(menus[0].items, kBarSeparatorBullets);
  EXPECT_EQ(entries[0], "|Options");
  EXPECT_EQ(entries[3], "|" + QString(18, QChar(0x2022)));
  EXPECT_TRUE(IsSeparatorEntry(entries[3]));
  // CommandOf gives the entry's text in lower case without the bar.
  EXPECT_EQ(CommandOf(entries[6]), "log out");
  EXPECT_EQ(ContextMenuEntries(nullptr), QStringList({"|Edit Skin...", "|" + QString(16, QChar(0x2022)), "|Cancel"}));
  // Hit tests on the menu boxes: menu 1 starts at x 58, and x 55 lies in no box.
  EXPECT_EQ(MenuAt(menus, {60, 10}), 1);
  EXPECT_EQ(MenuAt(menus, {55, 10}), -1);
  // With entries 20 pixels high, y 39 is entry 39/20 = 1. y 40 would be entry 2, past the two
  // entries, so it gives -1.
  EXPECT_EQ(EntryAt(39, 20, 2), 1);
  EXPECT_EQ(EntryAt(40, 20, 2), -1);
}

TEST_F(PresenterTest, TheBusyPointerShowsUntilEachMonthIsShown) {
  presenter.NextMonth();
  presenter.ThisMonth();
  // The fixture's ChangeMonth plus two moves make three redraws, each under the busy pointer,
  // which is off at the end.
  EXPECT_EQ(host.shownWhileBusy, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(host.busy);
}

TEST(MonthMenus, AccessLettersAndKeysInAnOpenList) {
  const auto menus = MenuBarMenus(false);
  // "Utilities" cannot have the U of "User": its t is underlined.
  const int expected[] = {0, 0, 1, 0};
  for (size_t i = 0; i < menus.size(); ++i) EXPECT_EQ(menus[i].accessKey, expected[i]) << i;
  // Access letters match in any case. A letter no caption has gives -1.
  EXPECT_EQ(MenuForAccessKey(menus, 'u'), 0);
  EXPECT_EQ(MenuForAccessKey(menus, 'T'), 2);
  EXPECT_EQ(MenuForAccessKey(menus, 'h'), 3);
  EXPECT_EQ(MenuForAccessKey(menus, 'x'), -1);

  // User: Options, Edit Skin, Personal Folders, -, Print Month View, -, Log Out, Exit.
  const QStringList user = ListEntries(menus[0].items, kBarSeparatorBullets);
  const struct {
    int from, step, to;
  } moves[] = {{-1, 1, 0}, {-1, -1, 7}, {2, 1, 4}, {4, -1, 2}, {4, 1, 6}, {7, 1, 0}, {0, -1, 7}};
  for (const auto& m : moves) EXPECT_EQ(NextEntry(user, m.from, m.step), m.to) << m.from << " " << m.step;
  // A list of separators only has no entry to move to.
  EXPECT_EQ(NextEntry(ListEntries({"-", "-"}, kBarSeparatorBullets), -1, 1), -1);
  // The search starts after the current entry and wraps, cycling through entries that share the
  // letter.
  EXPECT_EQ(EntryForLetter(user, -1, 'e'), 1);  // Edit Skin, then Exit
  EXPECT_EQ(EntryForLetter(user, 1, 'E'), 7);
  EXPECT_EQ(EntryForLetter(user, 7, 'e'), 1);
  EXPECT_EQ(EntryForLetter(user, -1, 'z'), -1);
  EXPECT_EQ(CountEntriesForLetter(user, 'e'), 2);
  EXPECT_EQ(CountEntriesForLetter(user, 'l'), 1);
}

TEST_F(PresenterTest, ContextMenuEntriesPerKind) {
  const struct {
    QString kind, key;
    QStringList entries;
  } cases[] = {
      {"journal", {}, {"|Journal Manager", "|Schedule Event"}},
      {"alarm", {}, {"|Alarm Manager", "|Schedule Event"}},
      {"reminder", {}, {"|Reminder Manager", "|Schedule Event"}},
      {"holiday", {}, {"|Hide Holiday", "|Holiday Details", "|Schedule Event"}},
      {"event", "0", {"|Open Contact", "|Email Contact", "|Hide Birthday", "|Schedule Event"}},
      {"event", QString::number(staff), {"|Edit Event", "|Delete Event", "|Delete All Repeats", "|Schedule Event"}},
      {"DayView", {}, {"|Open Day View", "|Schedule Event", "|Journal Entry"}},
      {"WeekView - ", {}, {"|Open Week View", "|Schedule Event"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.toStdString());
    QStringList entries = RightClick(On(c.kind, c.key));
    // Two more entries follow each kind's own: a separator and Cancel.
    ASSERT_EQ(entries.size(), c.entries.size() + 2);
    EXPECT_EQ(entries.mid(0, c.entries.size()), c.entries);
    EXPECT_EQ(entries.last(), "|Cancel");
  }
  // Cell 1 of March 2004 is empty and no region lies on it.
  EXPECT_EQ(RightClick({30, 30}).first(), "|Edit Skin...");
  EXPECT_FALSE(RightClick({30, 30}).contains("|Schedule Event"));
}

TEST_F(PresenterTest, ScheduleEventIsOfferedAnywhereOnADay) {
  // Empty space in the cell of March 10th, below its items: the week's row.
  const auto& cells = presenter.Model()->cells;
  const calendar::DayCell& cell = *std::find_if(
      cells.begin(), cells.end(), [](const calendar::DayCell& c) { return c.date == QDate(2004, 3, 10); });
  // Two pixels above the cell's bottom, below the day's items.
  const QPoint empty(cell.rect.center().x(), cell.rect.bottom() - 2);
  EXPECT_EQ(RightClick(empty).mid(0, 3),
            QStringList({"|Open Week View", "|Schedule Event", "|" + QString(16, QChar(0x2022))}));
  EXPECT_EQ(host.contextAt, empty);

  const struct {
    QPoint at;
    QDate day;
  } cases[] = {{empty, QDate(2004, 3, 10)},
               {On("event", QString::number(dentist)), QDate(2004, 3, 12)},
               {On("DayView"), QDate(2004, 3, 1)}};
  for (const auto& c : cases) {
    host.requests.clear();
    ContextCommand(c.at, "|Schedule Event");
    // Every way of scheduling asks for a new event on the day that was clicked.
    EXPECT_EQ(host.requests, std::vector<ViewRequest>{ViewRequest(Request::NewEvent, c.day)}) << c.day.day();
  }
}

// Each bar entry either asks for a request or opens an address. Running one plays a tick and
// closes the menu.
TEST_F(PresenterTest, BarMenuEntriesRouteByTheirText) {
  const struct {
    int menu;
    QString entry;
    std::optional<Request> request;
    QString address;
  } cases[] = {
      {0, "|Options", Request::Options, {}},
      {0, "|Edit Skin", Request::SkinEditor, {}},
      {0, "|Personal Folders", {}, cal.paths().PersonalFolder("ann")},
      {0, "|Print Month View", Request::PrintMonth, {}},
      {0, "|Log Out", Request::LogOut, {}},
      {0, "|Exit", Request::Exit, {}},
      {1, "|Schedule Event", Request::NewEvent, {}},
      {1, "|Import/Export", Request::Exchange, {}},
      {1, "|Alarm Manager", Request::AlarmManager, {}},
      {1, "|Email Reminders", Request::ReminderManager, {}},
      {1, "|Holiday Manager", Request::HolidayManager, {}},
      {2, "|Journal Manager", Request::JournalManager, {}},
      {2, QStringLiteral("|Vaultrix\u2122"), Request::PasswordBook, {}},
      {2, "|Address Book", Request::AddressBook, {}},
      {2, QStringLiteral("|Windbreaker\u2122"), Request::WindbreakOptions, {}},
      {2, "|Expense Tracker", Request::ExpenseTracker, {}},
      {2, "|Mileage Calculator", Request::MileageCalculator, {}},
      {2, "|Area Code Finder", Request::AreaCodes, {}},
      {2, "|Save as Wallpaper", Request::SaveWallpaper, {}},
      {2, "|Synchronize Time", Request::SynchronizeTime, {}},
      {2, QStringLiteral("|Update Brindale\u2122"), Request::CheckForUpdates, {}},
      {3, "|Help Menu", Request::HelpMenu, {}},
      {3, "|User's Manual (F1)", {}, cal.paths().Manual()},
      {3, "|Visit Lounge", {}, "https://brindale.invalid/lounge/login.asp"},
      {3, "|Visit Website", {}, "https://brindale.invalid"},
      {3, QStringLiteral("|About Brindale\u2122"), Request::About, {}},
      {3, "|Customer Survey", Request::Survey, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    host.requests.clear();
    host.addresses.clear();
    presenter.OpenBarMenu(c.menu);
    const int ticks = host.ticks;
    // The clicked index comes from the entry's text in the shown list.
    presenter.BarMenuClicked(int(host.menuEntries.indexOf(c.entry)));
    EXPECT_EQ(host.ticks, ticks + 1);
    EXPECT_EQ(presenter.OpenMenu(), MonthViewPresenter::kNoMenu);
    if (c.request) {
      ASSERT_EQ(host.requests.size(), 1u);
      EXPECT_EQ(host.requests[0].what, *c.request);
    } else {
      EXPECT_EQ(host.addresses, std::vector<QString>{c.address});
    }
  }
  // A separator or a click past the last entry runs nothing and keeps the menu.
  host.requests.clear();
  presenter.OpenBarMenu(0);
  // Index 3 is a separator, and 8 is past the eight entries of the menu.
  presenter.BarMenuClicked(3);
  presenter.BarMenuClicked(8);
  EXPECT_TRUE(host.requests.empty());
  EXPECT_EQ(presenter.OpenMenu(), 0);
}

TEST_F(PresenterTest, EntriesOfMissingWindowsAreDisabledWithATipAndDoNothing) {
  RecordingHost pendingHost;
  // Here the options window and the skin editor are not available.
  MonthViewPresenter pending{pendingHost,
                             {SharedDb(), cal.paths(), "ann", skin, measure, settings, clock, skins::LayoutClass::k1024,
                              [](Request r) { return r == Request::Options || r == Request::SkinEditor; }}};
  pending.ChangeMonth(QDate(2004, 3, 15));
  pending.OpenBarMenu(0);
  const QStringList tips = pending.OpenMenuPendingTips();
  ASSERT_EQ(tips.size(), pending.OpenMenuEntries().size());
  EXPECT_EQ(tips[0], PendingWindowTip());  // Options
  EXPECT_EQ(tips[1], PendingWindowTip());  // Edit Skin
  // The six other entries of the User menu have no tip.
  EXPECT_EQ(tips.mid(2), QStringList(6, QString()));
  const int ticks = pendingHost.ticks;
  // A disabled entry plays no tick, asks for nothing and leaves the menu open.
  pending.BarMenuClicked(0);
  EXPECT_TRUE(pendingHost.requests.empty());
  EXPECT_EQ(pending.OpenMenu(), 0);
  EXPECT_EQ(pendingHost.ticks, ticks);
  pending.BarMenuClicked(6);  // Log Out still works
  ASSERT_EQ(pendingHost.requests.size(), 1u);
  EXPECT_EQ(pendingHost.requests[0].what, Request::LogOut);

  // Empty calendar space: "Edit Skin..." is the disabled entry, "Cancel" works.
  pending.CalendarReleased({30, 30}, Qt::RightButton);
  // In the menu for no region, Edit Skin is disabled, entry 1 is the separator and entry 2 is
  // Cancel.
  EXPECT_EQ(pending.OpenMenuPendingTips(), QStringList({PendingWindowTip(), {}, {}}));
  pending.ContextMenuClicked(0);
  EXPECT_EQ(pending.OpenMenu(), MonthViewPresenter::kContextMenu);
  EXPECT_EQ(pendingHost.requests.size(), 1u);
  pending.ContextMenuClicked(2);
  EXPECT_EQ(pending.OpenMenu(), MonthViewPresenter::kNoMenu);
}

TEST_F(PresenterTest, HoveringAnotherMenuOpensItOnlyWhileAMenuIsOpen) {
  // Hovering a caption with no menu open reports a hit but opens nothing.
  EXPECT_TRUE(presenter.MenuBarMoved({60, 10}));
  EXPECT_EQ(presenter.OpenMenu(), MonthViewPresenter::kNoMenu);
  presenter.MenuBarReleased({10, 10});
  EXPECT_EQ(host.barMenu, 0);
  // Once a menu is open, hovering another caption opens that menu instead.
  presenter.MenuBarMoved({130, 10});
  EXPECT_EQ(host.barMenu, 2);
  EXPECT_EQ(host.menuEntries.first(), "|Journal Manager");
  // A point past the last caption is not on the bar.
  EXPECT_FALSE(presenter.MenuBarMoved({400, 10}));
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_Escape, Qt::NoModifier));
  EXPECT_EQ(presenter.OpenMenu(), MonthViewPresenter::kNoMenu);
  // Escape is handled only while a menu is open.
  EXPECT_FALSE(presenter.KeyPressed(Qt::Key_Escape, Qt::NoModifier));
}

TEST_F(PresenterTest, MenuBarFromTheKeyboard) {
  // F10 opens the first menu by keyboard.
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_F10, Qt::NoModifier));
  EXPECT_EQ(presenter.OpenMenu(), 0);
  EXPECT_TRUE(host.byKeyboard);
  // Stepping wraps: back from menu 0 gives menu 3, and two steps forward from there give menu 1.
  presenter.StepBarMenu(-1);
  EXPECT_EQ(presenter.OpenMenu(), 3);
  presenter.StepBarMenu(1);
  presenter.StepBarMenu(1);
  EXPECT_EQ(presenter.OpenMenu(), 1);
  EXPECT_EQ(host.menuEntries.first(), "|Schedule Event");
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_Escape, Qt::NoModifier));
  presenter.StepBarMenu(1);  // no menu open: nothing opens
  EXPECT_EQ(presenter.OpenMenu(), MonthViewPresenter::kNoMenu);

  // Alt with an access letter opens that menu, even while another one is open.
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_T, Qt::AltModifier));
  EXPECT_EQ(presenter.OpenMenu(), 2);
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_H, Qt::AltModifier));
  EXPECT_EQ(presenter.OpenMenu(), 3);
  EXPECT_FALSE(presenter.KeyPressed(Qt::Key_X, Qt::AltModifier));
  presenter.MenuBarReleased({10, 10});
  // A mouse release on the bar clears the keyboard mode.
  EXPECT_FALSE(host.byKeyboard);
}

TEST_F(PresenterTest, TheKeysWalkTheDaysAndOpenTheirMenu) {
  // The key day is read from the current region's key when that region is a day label. Any other
  // region gives a null date.
  auto keyDay = [this] {
    const int current = presenter.CurrentRegion();
    if (current < 0) return QDate();
    const Clickable& region = presenter.Model()->regions[size_t(current)];
    return region.kind == "DayView" ? calendar::FromShortDateText(region.key) : QDate();
  };
  // The first key only outlines today; the next ones move a day or a week.
  presenter.ShowKeyDay();
  EXPECT_EQ(keyDay(), QDate(2004, 3, 15));
  EXPECT_EQ(host.hovers.back(), "DayView");
  const struct {
    int key;
    QDate day;
  } walk[] = {{Qt::Key_Right, QDate(2004, 3, 16)}, {Qt::Key_Down, QDate(2004, 3, 23)},
              {Qt::Key_Left, QDate(2004, 3, 22)},  {Qt::Key_Up, QDate(2004, 3, 15)},
              {Qt::Key_Up, QDate(2004, 3, 8)},     {Qt::Key_Up, QDate(2004, 3, 1)},
              {Qt::Key_Up, QDate(2004, 3, 1)},  // the keys stay on the days the month shows
              {Qt::Key_Left, QDate(2004, 3, 1)}};
  for (const auto& w : walk) {
    EXPECT_TRUE(presenter.KeyPressed(w.key, Qt::NoModifier));
    EXPECT_EQ(keyDay(), w.day) << w.key;
  }

  // The menu key opens the current day's context menu at the region's centre.
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_Menu, Qt::NoModifier));
  EXPECT_EQ(presenter.OpenMenu(), MonthViewPresenter::kContextMenu);
  EXPECT_TRUE(host.byKeyboard);
  EXPECT_EQ(host.menuEntries.mid(0, 3), QStringList({"|Open Day View", "|Schedule Event", "|Journal Entry"}));
  EXPECT_EQ(host.contextAt, presenter.Model()->regions[size_t(presenter.CurrentRegion())].rect.center());
  host.requests.clear();
  presenter.ContextMenuClicked(1);
  EXPECT_EQ(host.requests, std::vector<ViewRequest>{ViewRequest(Request::NewEvent, QDate(2004, 3, 1))});

  host.requests.clear();
  // Shift+F10 opens the same menu. After Cancel, Return opens the current day's view.
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_F10, Qt::ShiftModifier));
  EXPECT_EQ(presenter.OpenMenu(), MonthViewPresenter::kContextMenu);
  presenter.ContextMenuClicked(int(host.menuEntries.size()) - 1);  // Cancel
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_Return, Qt::NoModifier));
  EXPECT_EQ(host.requests, std::vector<ViewRequest>{ViewRequest(Request::DayView, QDate(2004, 3, 1))});
}

// Each left click flashes the selection. Journals, alarms and reminders open their manager on the
// item's day. Events open for editing by id, and holidays and birthdays show an information
// message.
TEST_F(PresenterTest, LeftClicksByKind) {
  const struct {
    QString kind, key;
    std::optional<ViewRequest> request;
    QString message;
  } cases[] = {
      {"journal", {}, ViewRequest{Request::JournalManager, QDate(2004, 3, 3)}, {}},
      {"alarm", {}, ViewRequest{Request::AlarmManager, QDate(2004, 3, 4)}, {}},
      {"reminder", {}, ViewRequest{Request::ReminderManager, QDate(2004, 3, 5)}, {}},
      {"holiday", {}, {}, "St. Patrick's Day - The feast of the patron saint of Ireland."},
      {"event", "0", {}, "You clicked on: Bob's Birthday! (34 years)"},
      {"event", QString::number(staff), ViewRequest{Request::EditEvent, {}, staff}, {}},
      {"event", QString::number(dentist), ViewRequest{Request::EditEvent, {}, dentist}, {}},
      {"DayView", "3/9/2004", ViewRequest{Request::DayView, QDate(2004, 3, 9)}, {}},
      {"WeekView - ", "3/1/2004", ViewRequest{Request::WeekView, QDate(2004, 3, 1)}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.toStdString());
    host.requests.clear();
    host.prompts.clear();
    const int flashes = host.flashes;
    LeftClick(On(c.kind, c.key));
    EXPECT_EQ(host.flashes, flashes + 1);
    if (c.request) {
      EXPECT_EQ(host.requests, std::vector<ViewRequest>{*c.request});
    } else {
      ASSERT_EQ(host.prompts.size(), 1u);
      // The message has only its text, an information icon and an OK button.
      EXPECT_EQ(host.prompts[0],
                (UserMessage{c.message, UserMessage::Icon::Information, {}, UserMessage::Buttons::Ok, {}}));
    }
  }
}

TEST_F(PresenterTest, HoverReportsOnlyChangesOfRegion) {
  const QPoint label = On("event", QString::number(staff));
  // Two moves inside one region report it once. Two moves in empty space report leaving it once.
  presenter.CalendarMoved(label);
  presenter.CalendarMoved(label + QPoint(1, 0));
  presenter.CalendarMoved({30, 30});
  presenter.CalendarMoved({31, 30});
  EXPECT_EQ(host.hovers, (std::vector<QString>{"event", QString()}));
  // The pointer now rests on no region.
  EXPECT_EQ(presenter.CurrentRegion(), -1);
}

TEST_F(PresenterTest, DeletingAnEventAsksAndRedrawsTheMonth) {
  const QString key = QString::number(staff);
  // The first question is declined, so the event stays.
  host.answers = {false};
  ContextCommand(On("event", key), "|Delete Event");
  EXPECT_EQ(host.prompts.back(),
            YesNoQuestion("Are you sure you want to delete this event?", "Delete Event?", UserMessage::Icon::Critical));
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE type = 'daily'"), 1);
  const size_t shown = host.shownMonths.size();
  host.answers = {true};
  ContextCommand(On("event", key), "|Delete Event");
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE type = 'daily'"), 0);
  // The accepted deletion removes the row and redraws the month once.
  EXPECT_EQ(host.shownMonths.size(), shown + 1);
}

TEST_F(PresenterTest, DeleteAllRepeatsDeletesTheSeriesOrTheLoneEvent) {
  // A weekly series of three around the lone events of the fixture.
  const int first = cal.AddEvent("daily", At(2004, 3, 2, 8), "Yoga");
  // The first event becomes the series base. The two added after it point to it.
  cal.Run("UPDATE tblEvents SET BaseID = EventID WHERE EventID = ?", {first});
  cal.AddEvent("daily", At(2004, 3, 9, 8), "Yoga", 1, 1, {}, true, first);
  cal.AddEvent("daily", At(2004, 3, 16, 8), "Yoga", 1, 1, {}, true, first);
  presenter.ChangeMonth(QDate(2004, 3, 1));

  // Both deletions are confirmed.
  host.answers = {true, true};
  // On a lone event, only that event is deleted and the series stays.
  ContextCommand(On("event", QString::number(staff)), "|Delete All Repeats");
  EXPECT_EQ(host.prompts.back().title, "Delete All Repeated Events?");
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE description = 'Yoga'"), 3);
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE description = 'Staff meeting'"), 0);
  // On a series member, all three events are deleted. The special event is left.
  ContextCommand(On("event", QString::number(first)), "|Delete All Repeats");
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE description = 'Yoga'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE type = 'special'"), 1);
}

TEST_F(PresenterTest, HidingAndLookingUpThroughTheContextMenu) {
  // An event named like the holiday is not the holiday.
  cal.AddDaily(At(2004, 3, 20, 9), "St. Patrick's Day");
  // Hiding the holiday leaves the event with its name shown: one shown row with that description,
  // and two shown daily events.
  ContextCommand(On("holiday"), "|Hide Holiday");
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE description = 'St. Patrick''s Day' AND showoncalendar"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE type = 'daily' AND showoncalendar"), 2);

  ContextCommand(On("event", "0"), "|Email Contact");
  EXPECT_EQ(host.addresses.back(), "mailto:bob@example.org");
  ContextCommand(On("event", "0"), "|Open Contact");
  EXPECT_EQ(host.requests.back(), (ViewRequest{Request::AddressBook, {}, 0, "Bob"}));
  // With no slash in the field, no address is found, and a warning is shown instead of opening
  // mail.
  cal.Run("UPDATE tblAddresses SET email = 'no slash here'");
  ContextCommand(On("event", "0"), "|Email Contact");
  EXPECT_EQ(host.prompts.back(), (UserMessage{"You don't have an email address entered for that contact!",
                                              UserMessage::Icon::Warning,
                                              "No Email Address Found!",
                                              UserMessage::Buttons::Ok,
                                              {}}));
  ContextCommand(On("event", "0"), "|Hide Birthday");
  EXPECT_EQ(Count("SELECT count(*) FROM tblAddresses WHERE showbirthday"), 0);
  // After the redraw, the birthday no longer has a region.
  for (const Clickable& r : presenter.Model()->regions) EXPECT_NE(r.kind + r.key, "event0");

  ContextCommand(On("DayView", "3/9/2004"), "|Schedule Event");
  EXPECT_EQ(host.requests.back(), (ViewRequest{Request::NewEvent, QDate(2004, 3, 9)}));
  ContextCommand(On("DayView", "3/9/2004"), "|Journal Entry");
  EXPECT_EQ(host.requests.back(), (ViewRequest{Request::NewJournalEntry, QDate(2004, 3, 9)}));
  const size_t requests = host.requests.size();
  // Cancel asks for nothing.
  ContextCommand({30, 30}, "|Cancel");
  EXPECT_EQ(host.requests.size(), requests);
  ContextCommand({30, 30}, "|Edit Skin...");
  EXPECT_EQ(host.requests.back().what, Request::SkinEditor);
}

TEST_F(PresenterTest, NavigationAcrossYearEndsKeysAndTheSupportedRange) {
  const struct {
    QDate from;
    int key;
    Qt::KeyboardModifiers modifiers;
    // A null date means the move is refused.
    QDate shown;  // null: refused
  } cases[] = {
      {QDate(2004, 12, 31), Qt::Key_PageDown, Qt::NoModifier, QDate(2005, 1, 31)},
      {QDate(2005, 1, 10), Qt::Key_PageUp, Qt::NoModifier, QDate(2004, 12, 10)},
      {QDate(2004, 3, 31), Qt::Key_Right, Qt::ControlModifier, QDate(2004, 4, 30)},
      {QDate(2004, 3, 31), Qt::Key_Left, Qt::ControlModifier, QDate(2004, 2, 29)},
      {QDate(2010, 6, 1), Qt::Key_Home, Qt::NoModifier, QDate(2004, 3, 15)},
      {QDate(9999, 12, 1), Qt::Key_PageDown, Qt::NoModifier, {}},
      {QDate(1753, 1, 1), Qt::Key_PageUp, Qt::NoModifier, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString());
    // QuickJump shows the date's month and selects the date itself.
    presenter.QuickJump(c.from);
    EXPECT_EQ(presenter.SelectedDate(), c.from);
    host.prompts.clear();
    EXPECT_TRUE(presenter.KeyPressed(c.key, c.modifiers));
    if (c.shown.isNull()) {
      ASSERT_EQ(host.prompts.size(), 1u);
      // A refused move shows this message and changes neither the month nor the selection.
      EXPECT_EQ(host.prompts[0].text, "The calendar shows the years 1753 to 9999.");
      EXPECT_EQ(presenter.CurrentMonthDate(), c.from);
      EXPECT_EQ(presenter.SelectedDate(), c.from);
    } else {
      EXPECT_TRUE(host.prompts.empty());
      EXPECT_EQ(presenter.CurrentMonthDate(), c.shown);
      // A successful move clears the selection. The redrawn month starts on its first day.
      EXPECT_EQ(presenter.SelectedDate(), QDate());
      EXPECT_EQ(host.shownMonths.back(), QDate(c.shown.year(), c.shown.month(), 1));
    }
  }
  // F1 opens the manual's address.
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_F1, Qt::NoModifier));
  EXPECT_EQ(host.addresses.back(), cal.paths().Manual());
}

TEST_F(PresenterTest, NotesAreKeptWhenTheMonthChangesAndRefreshWaitsForActivation) {
  // Notes typed for the current month, simulated through the host.
  host.notesText = "Notelet\u2122:\r\nPlant the tulips";
  presenter.NextMonth();
  // A month with no notes shows only the heading. Returning to the first month brings back what
  // was typed there.
  EXPECT_EQ(host.shownNotes, calendar::kNoteletHeading);
  presenter.PreviousMonth();
  EXPECT_EQ(host.shownNotes, "Notelet\u2122:\r\nPlant the tulips");

  const size_t shown = host.shownMonths.size();
  presenter.SetNeedsRefreshed(true);
  // The true flag means another window is open, so the refresh waits.
  presenter.Activated(true);  // the options window is open
  EXPECT_EQ(host.shownMonths.size(), shown);
  presenter.Activated();
  // The first plain activation redraws and clears the flag. The second finds nothing to do.
  presenter.Activated();
  EXPECT_EQ(host.shownMonths.size(), shown + 1);
  EXPECT_FALSE(presenter.NeedsRefreshed());
}

}  // namespace
}  // namespace brindale::monthview
