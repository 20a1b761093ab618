/*
 * Tests for the day-view presenter, driving it through a recording host. The fixture seeds 17
 * March 2004 with a journal, an alarm, a reminder, Bob's birthday, St. Patrick's Day, a daily
 * event and a special. The tests check left-click requests and messages, context menus, and
 * deleting repeats. They also cover the overflow lists and their toggling, and how notes and the
 * background picture persist when moving between days.
 */
#include <gtest/gtest.h>

#include "core/calendar/calendar_text.h"
#include "core/dayview/day_view_presenter.h"
#include "recording_view_host.h"
#include "support/calendar_test_db.h"

namespace brindale::dayview {
namespace {

using calendarview::BackgroundPicture;
using monthview::Request;
using monthview::ViewRequest;
using test::At;

// Records what the presenter shows: the days passed to ShowDay, the last notes and picture, and
// the last special/event list visibility pair.
class DayHost final : public test::RecordingViewHost<DayViewHost> {
 public:
  void ShowDay(const calendar::DayModel& model, const QString& notes, const BackgroundPicture& picture) override {
    shownDays.push_back(model.day);
    notesText = notes;
    shownPicture = picture;
  }
  void ShowLists(bool specials, bool events) override { lists = {specials, events}; }
  std::vector<QDate> shownDays;
  std::pair<bool, bool> lists;
};

// Ann's Wednesday 17 March 2004 (St. Patrick's Day and Bob's birthday),
// with a journal entry, an alarm, a reminder, a special and a daily event.
class DayPresenterTest : public test::ViewPresenterTest<DayHost, DayViewPresenter> {
 protected:
  DayPresenterTest() {
    cal.ShowOnlyHolidays({"St. Patrick's Day"});
    cal.AddJournal(At(2004, 3, 17));
    cal.AddAlarm(At(2004, 3, 17, 8));
    cal.AddReminder(At(2004, 3, 17, 8));
    cal.AddContact("Bob", QDate(1970, 3, 17));
    staff = cal.AddDaily(At(2004, 3, 17, 9), "Staff meeting");
    dentist = cal.AddSpecial(At(2004, 3, 17, 14, 30), "Dentist");
  }

  // Counts the stored day-note rows so the tests can check when a note is written.
  int DayNoteRows() { return cal.db().Scalar("SELECT count(*) FROM tblDayNotes")->toInt(); }

  int staff = 0, dentist = 0;
};

// For each item key, a left click produces either a view request or a message box, and a right
// click produces the item's menu followed by a separator and Cancel.
TEST_F(DayPresenterTest, ClicksAndContextMenusOfEachItem) {
  presenter.ChangeDay(QDate(2004, 3, 17));
  const QDate day(2004, 3, 17);
  const struct {
    QString key;
    std::optional<ViewRequest> request;
    QString message;
    QStringList entries;
  } cases[] = {
      {"-10", ViewRequest(Request::JournalManager, day), {}, {"|Journal Manager"}},
      {"-9", ViewRequest(Request::AlarmManager, day), {}, {"|Alarm Manager"}},
      {"-8", ViewRequest(Request::ReminderManager, day), {}, {"|Reminder Manager"}},
      {"-5",
       {},
       "St. Patrick's Day - The feast of the patron saint of Ireland.",
       {"|Hide Holiday", "|Holiday Details"}},
      {"0", {}, "You clicked on: Bob's Birthday! (34 years)", {"|Open Contact", "|Email Contact", "|Hide Birthday"}},
      {QString::number(dentist),
       ViewRequest(Request::EditEvent, {}, dentist),
       {},
       {"|Edit Event", "|Delete Event", "|Delete All Repeats"}},
      {QString::number(staff),
       ViewRequest(Request::EditEvent, {}, staff),
       {},
       {"|Edit Event", "|Delete Event", "|Delete All Repeats"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.toStdString());
    host.requests.clear();
    host.messages.clear();
    presenter.Released(On("event", c.key), Qt::LeftButton);
    if (c.request) {
      EXPECT_EQ(host.requests, std::vector<ViewRequest>{*c.request});
    }
    if (!c.message.isEmpty()) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
    }
    EXPECT_EQ(RightClick(On("event", c.key)), QStringList(c.entries) << test::kViewMenuSeparator << "|Cancel");
  }
  // A right click away from any item gives the picture menu.
  EXPECT_EQ(RightClick({400, 300}),
            QStringList({"|Set Picture...", "|Remove Picture...", test::kViewMenuSeparator, "|Cancel"}));

  // The queued answer confirms the deletion prompt.
  host.answers = {true};
  ContextCommand(On("event", QString::number(dentist)), "|Delete All Repeats");
  EXPECT_EQ(host.messages.back().title, "Delete All Repeated Events?");
  EXPECT_EQ(host.monthChanges, 1);
  // Removing the dentist's special leaves the five status, birthday and holiday items out of six,
  // and raises one month-change notice.
  EXPECT_EQ(presenter.Model()->listedItems.size(), 5u);  // journal, alarm, reminder, birthday, holiday

  host.requests.clear();
  presenter.ScheduleEvent();
  presenter.Print();
  EXPECT_EQ(host.requests, (std::vector<ViewRequest>{{Request::NewEvent, day}, {Request::PrintDay, day}}));
}

TEST_F(DayPresenterTest, FullListsForMoreItemsThanRoomAndTheirClicks) {
  // 29 calls, plus the coloured late call and the staff meeting, make 31 daily events. That is
  // more than the 24 lines the day view draws.
  for (int i = 0; i < 29; ++i) cal.AddDaily(At(2004, 3, 17, 10).addSecs(60 * i), QString("Call %1").arg(i));
  cal.AddDaily(At(2004, 3, 17, 23), "Late call", 255, 65535);
  for (int i = 0; i < 34; ++i) cal.AddSpecial(At(2004, 3, 17, 11).addSecs(60 * i), QString("Item %1").arg(i));
  presenter.ChangeDay(QDate(2004, 3, 17));
  // 31 daily events: the full list covers the drawing.
  EXPECT_TRUE(presenter.EventListShown());
  EXPECT_FALSE(presenter.SpecialListShown());
  EXPECT_EQ(host.lists, std::make_pair(false, true));
  // The lists hold every item of the day, the events in their own colours.
  const ListRowsModel& events = presenter.EventRows();
  // Rows are in time order: 9:00 staff first, the calls at 10:00 to 10:28, and the late call last
  // at row 30.
  ASSERT_EQ(events.rowCount(), 31);
  EXPECT_EQ(events.index(0, 0).data().toString(), "9:00 AM Staff meeting");
  EXPECT_FALSE(events.index(0, 0).data(ListRowsModel::ForeColorRole).isValid());
  EXPECT_EQ(events.index(30, 0).data(ListRowsModel::ForeColorRole), QVariant(255));
  EXPECT_EQ(events.index(30, 0).data(ListRowsModel::BackColorRole), QVariant(65535));
  const ListRowsModel& specials = presenter.SpecialRows();
  // 34 specials, the dentist and five status/holiday/birthday items make 40 rows. This matches
  // listedItems.
  EXPECT_EQ(specials.rowCount(), int(presenter.Model()->listedItems.size()));
  EXPECT_EQ(specials.Line(0), "|Journal(s) for this day!");
  EXPECT_EQ(specials.index(0, 0).data(ListRowsModel::IconFileRole),
            QVariant(presenter.Model()->listedItems[0].iconFile));

  // The plus icon and its "Toggle List" show and hide the special items.
  presenter.Released(On("OverloadIcons"), Qt::LeftButton);
  EXPECT_EQ(host.lists, std::make_pair(true, true));
  ContextCommand(On("OverloadIcons"), "|Toggle List");
  EXPECT_EQ(host.lists, std::make_pair(false, true));
  EXPECT_EQ(host.menu, QStringList({"|Toggle List", test::kViewMenuSeparator, "|Cancel"}));
  presenter.ToggleSpecialList();

  // The journal entry of the list opens the journal manager only.
  host.requests.clear();
  presenter.SpecialListClicked(0);
  // Row 29 is the 10:28 call. Its click must request EditEvent with that event's ID.
  presenter.EventListClicked(29);
  // Index 40 is past the last of the 40 rows, so no request is expected.
  presenter.SpecialListClicked(40);  // past the last entry
  EXPECT_EQ(host.requests,
            (std::vector<ViewRequest>{{Request::JournalManager, QDate(2004, 3, 17)},
                                      {Request::EditEvent, {}, presenter.Model()->cell.events[29].eventID}}));

  // The same day built again keeps the lists as they were; another day hides both.
  presenter.Activated();
  EXPECT_EQ(host.lists, std::make_pair(true, true));
  // Moving to the 18th hides both lists. Returning rebuilds the 17th with only the overflowing
  // event list shown.
  presenter.Next();
  EXPECT_EQ(host.lists, std::make_pair(false, false));
  presenter.Previous();
  EXPECT_EQ(host.lists, std::make_pair(false, true));
}

TEST_F(DayPresenterTest, NotesAndPictureOfEachDay) {
  presenter.ChangeDay(QDate(2004, 3, 17));
  // A day with no stored note shows the note heading text.
  EXPECT_EQ(host.notesText, calendar::kNoteletHeading);
  // A day without a row whose box was emptied gets none.
  host.notesText.clear();
  presenter.Next();
  EXPECT_EQ(DayNoteRows(), 0);

  // On the 18th, type a note and choose a picture. PageUp then leaves for the 17th, and PageDown
  // returns, showing both as saved.
  host.notesText = "Pack the bags";
  host.pictureChoice = BackgroundPicture{"/pictures/hills.jpg", 40};
  presenter.ChoosePicture();
  presenter.KeyPressed(Qt::Key_PageUp);
  EXPECT_EQ(presenter.Day(), QDate(2004, 3, 17));
  presenter.KeyPressed(Qt::Key_PageDown);
  EXPECT_EQ(host.notesText, "Pack the bags");
  EXPECT_EQ(host.shownPicture, *host.pictureChoice);
  EXPECT_EQ(presenter.Picture(), *host.pictureChoice);
  // Home moves from Thursday 18 March to Monday 15 March.
  presenter.KeyPressed(Qt::Key_Home);
  EXPECT_EQ(presenter.Day(), QDate(2004, 3, 15));
}

}  // namespace
}  // namespace brindale::dayview
