/*
 * Tests the week presenter through a host that records each Sunday it was shown, plus the notes
 * text and picture it was given. The fixture fills one week with one item of each kind and shows
 * it through a mid-week date. Each test then drives the presenter by clicks, right-click menus,
 * keys, navigation, activation or closing, and checks what the host recorded and what the database
 * holds. Typing is simulated by setting host.notesText before a call that leaves the week, because
 * the presenter reads the box back at that point.
 */
#include <gtest/gtest.h>

#include "core/calendar/calendar_text.h"
#include "core/weekview/week_view_presenter.h"
#include "recording_view_host.h"
#include "support/calendar_test_db.h"

namespace brindale::weekview {
namespace {

using calendarview::BackgroundPicture;
using monthview::Request;
using monthview::ViewRequest;
using test::At;

// Adds the one host call the shared recorder lacks, so tests can count redraws and see which
// Sunday each one showed.
class WeekHost final : public test::RecordingViewHost<WeekViewHost> {
 public:
  // Every redraw overwrites notesText, so text a test "typed" is gone once the presenter shows a
  // week.
  void ShowWeek(const calendar::WeekModel& model, const QString& notes, const BackgroundPicture& picture) override {
    shownWeeks.push_back(model.weekStart);
    notesText = notes;
    shownPicture = picture;
  }
  // One entry per ShowWeek call, in call order; a change in its size is the number of redraws a
  // command caused.
  std::vector<QDate> shownWeeks;
};

// Ann's week of Sunday 14 March 2004, seen on Monday the 15th: one item of
// every kind.
class WeekPresenterTest : public test::ViewPresenterTest<WeekHost, WeekViewPresenter> {
 protected:
  // Showing Wednesday 17 March must land on the week of Sunday 14 March, and every item falls
  // inside it. The contact's birthday on the 20th falls on Saturday, which is cell 6, and its
  // region key is "0".
  WeekPresenterTest() {
    cal.ShowOnlyHolidays({"St. Patrick's Day"});
    cal.AddJournal(At(2004, 3, 15));
    cal.AddAlarm(At(2004, 3, 15, 8));
    cal.AddReminder(At(2004, 3, 16, 8));
    cal.AddContact("Bob", QDate(1970, 3, 20));
    cal.Run("UPDATE tblAddresses SET email = 'bob@example.org/' WHERE display = 'Bob'");
    staff = cal.AddDaily(At(2004, 3, 17, 9), "Staff meeting");
    dentist = cal.AddSpecial(At(2004, 3, 18, 14, 30), "Dentist");
    presenter.ShowWeek(QDate(2004, 3, 17));
  }

  // The result is dereferenced unchecked, so this is only called for weeks whose notes row has
  // already been written.
  calendar::PictureNotes StoredNotes(QDate weekstart) { return *calendar::LoadWeekNotes(cal.db(), weekstart); }

  int staff = 0, dentist = 0;
  // No item region covers this point, so a left click does nothing and a right click gives the
  // picture menu.
  const QPoint emptySpace{100, 150};  // inside Sunday's box, below its heading
};

TEST_F(WeekPresenterTest, AnyDayShowsItsWeekWithTheNotesAndPictureOfThatWeek) {
  EXPECT_EQ(host.shownWeeks, std::vector<QDate>{QDate(2004, 3, 14)});
  EXPECT_EQ(presenter.WeekStart(), QDate(2004, 3, 14));
  EXPECT_TRUE(presenter.Model()->caption.startsWith("Week of: 3/14/2004 -- "));
  EXPECT_EQ(host.notesText, calendar::kNoteletHeading);
  EXPECT_EQ(host.shownPicture, (BackgroundPicture{"None Selected...", 115}));

  // Next reads this text back and stores it under the week being left, 14 March. The new week's
  // ShowWeek then resets the box to the bare heading.
  host.notesText = "Notelet\u2122:\r\nBuy milk";
  presenter.Next();
  EXPECT_EQ(presenter.WeekStart(), QDate(2004, 3, 21));
  EXPECT_EQ(host.notesText, calendar::kNoteletHeading);
  EXPECT_EQ(StoredNotes(QDate(2004, 3, 14)).notes, "Notelet\u2122:\r\nBuy milk");

  // A picture chosen for the week is stored with it and shown.
  host.pictureChoice = BackgroundPicture{"/pictures/sea.png", 200};
  // The host's scripted choice is stored under the current week, 21 March, and that week is shown
  // again with the picture.
  ContextCommand(emptySpace, "|Set Picture...");
  // The selector is offered an empty picture, not the placeholder the host was shown for a week
  // that has none.
  EXPECT_EQ(host.offeredPicture, BackgroundPicture{});
  EXPECT_EQ(host.shownPicture, *host.pictureChoice);
  EXPECT_EQ(StoredNotes(QDate(2004, 3, 21)).pic, "/pictures/sea.png");
  EXPECT_EQ(StoredNotes(QDate(2004, 3, 21)).pictrans, 200);

  // An emptied notes box stores no notes but keeps the week's picture.
  host.notesText.clear();
  // Leaving 21 March with an empty box writes NULL notes but keeps pic and pictrans in the same
  // row, which the query checks together. Previous then shows 14 March with its stored text.
  presenter.Previous();
  EXPECT_EQ(host.notesText, "Notelet\u2122:\r\nBuy milk");
  EXPECT_EQ(cal.db()
                .Scalar("SELECT notes IS NULL AND pictrans = 200 FROM tblWeekNotes WHERE pic = '/pictures/sea.png'")
                ->toInt(),
            1);
  presenter.Next();
  EXPECT_EQ(host.shownPicture.pic, "/pictures/sea.png");

  // Removing stores the placeholder name in the row, while the host is sent a default picture.
  ContextCommand(emptySpace, "|Remove Picture...");
  EXPECT_EQ(host.shownPicture, BackgroundPicture{});
  EXPECT_EQ(StoredNotes(QDate(2004, 3, 21)).pic, "None Selected...");

  // A cancelled selector changes nothing.
  host.pictureChoice.reset();
  // With pictureChoice empty, the host returns nullopt, so no redraw may follow.
  const size_t shown = host.shownWeeks.size();
  presenter.ChoosePicture();
  EXPECT_EQ(host.shownWeeks.size(), shown);

  host.notesText = "Kept at closing";
  // Closing still saves the box under the current week, and afterwards WeekStart is invalid.
  presenter.Closing();
  EXPECT_FALSE(presenter.WeekStart().isValid());
  EXPECT_EQ(StoredNotes(QDate(2004, 3, 21)).notes, "Kept at closing");
}

TEST_F(WeekPresenterTest, LeftClicksOnEveryKindOfItem) {
  const struct {
    QString kind, key;
    std::optional<ViewRequest> request;
    QString message;
  } cases[] = {
      {"journal", "3/15/2004", ViewRequest(Request::JournalManager, QDate(2004, 3, 15)), {}},
      {"alarm", "3/15/2004", ViewRequest(Request::AlarmManager, QDate(2004, 3, 15)), {}},
      {"reminder", "3/16/2004", ViewRequest(Request::ReminderManager, QDate(2004, 3, 16)), {}},
      {"event", QString::number(staff), ViewRequest(Request::EditEvent, {}, staff), {}},
      {"event", QString::number(dentist), ViewRequest(Request::EditEvent, {}, dentist), {}},
      {"NewEvent", "3/19/2004", ViewRequest(Request::NewEvent, QDate(2004, 3, 19)), {}},
      {"holiday", {}, {}, "St. Patrick's Day - The feast of the patron saint of Ireland."},
      {"event", "0", {}, "You clicked on: Bob's Birthday! (34 years)"},
  };
  // Each case starts from cleared recordings. Every hit flashes the selection once, whether it
  // leads to a request or to a message.
  for (const auto& c : cases) {
    SCOPED_TRACE((c.kind + " " + c.key).toStdString());
    host.requests.clear();
    host.messages.clear();
    const int flashes = host.flashes;
    // The "event" region keyed "0" is the birthday, not a stored event. It gives an information
    // message with the age, 2004 minus 1970 = 34, instead of an EditEvent request.
    presenter.Released(On(c.kind, c.key), Qt::LeftButton);
    EXPECT_EQ(host.flashes, flashes + 1);
    if (c.request) {
      EXPECT_EQ(host.requests, std::vector<ViewRequest>{*c.request});
    }
    if (!c.message.isEmpty()) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages[0].icon, UserMessage::Icon::Information);
    }
  }
  // Empty space does nothing.
  host.requests.clear();
  presenter.Released(emptySpace, Qt::LeftButton);
  EXPECT_TRUE(host.requests.empty());
}

TEST_F(WeekPresenterTest, ContextMenusPerKindWithTheirSeparator) {
  const struct {
    QString kind, key;
    QStringList entries;
  } cases[] = {
      {"journal", {}, {"|Journal Manager"}},
      {"alarm", {}, {"|Alarm Manager"}},
      {"reminder", {}, {"|Reminder Manager"}},
      {"holiday", {}, {"|Hide Holiday", "|Holiday Details"}},
      {"event", "0", {"|Open Contact", "|Email Contact", "|Hide Birthday"}},
      {"event", QString::number(staff), {"|Edit Event", "|Delete Event", "|Delete All Repeats"}},
      {"NewEvent", {}, {"|Schedule Event"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.toStdString());
    // Each item menu is the kind's own entries, followed by the separator and Cancel.
    EXPECT_EQ(RightClick(On(c.kind, c.key)), QStringList(c.entries) << test::kViewMenuSeparator << "|Cancel");
  }
  EXPECT_EQ(RightClick(emptySpace),
            QStringList({"|Set Picture...", "|Remove Picture...", test::kViewMenuSeparator, "|Cancel"}));

  // The separator is no command: the menu stays open; Cancel closes it.
  presenter.ContextMenuClicked(2);
  EXPECT_TRUE(presenter.ContextMenuOpen());
  presenter.ContextMenuClicked(3);
  EXPECT_FALSE(presenter.ContextMenuOpen());
  EXPECT_EQ(host.menuCloses, 1);

  // ContextCommand asserts that the entry is listed, then clicks its index. Open Contact becomes
  // an AddressBook request carrying the display name, while Email Contact goes to OpenAddress
  // instead of a request.
  ContextCommand(On("NewEvent", "3/18/2004"), "|Schedule Event");
  ContextCommand(On("event", "0"), "|Open Contact");
  ContextCommand(On("event", "0"), "|Email Contact");
  EXPECT_EQ(host.requests,
            (std::vector<ViewRequest>{{Request::NewEvent, QDate(2004, 3, 18)}, {Request::AddressBook, {}, 0, "Bob"}}));
  EXPECT_EQ(host.addresses, std::vector<QString>{"mailto:bob@example.org"});
}

TEST_F(WeekPresenterTest, DeletingAndHidingChangeTheMonthAndRedrawTheWeek) {
  const auto shown = host.shownWeeks.size();
  // The scripted false answers the confirmation with No, so nothing is deleted, MonthChanged is
  // not called and the week is not redrawn.
  host.answers = {false};
  ContextCommand(On("event", QString::number(staff)), "|Delete Event");
  EXPECT_EQ(host.messages.back().text, "Are you sure you want to delete this event?");
  EXPECT_EQ(host.monthChanges, 0);
  EXPECT_EQ(host.shownWeeks.size(), shown);

  host.answers = {true};
  ContextCommand(On("event", QString::number(staff)), "|Delete Event");
  ContextCommand(On("holiday"), "|Hide Holiday");
  ContextCommand(On("event", "0"), "|Hide Birthday");
  // Each of the three commands calls MonthChanged once and redraws once.
  EXPECT_EQ(host.monthChanges, 3);
  EXPECT_EQ(host.shownWeeks.size(), shown + 3);
  // After the redraws, no region is left for the holiday, the deleted event or the birthday.
  for (const calendar::Clickable& region : presenter.Model()->regions)
    EXPECT_TRUE(region.kind != "holiday" && region.key != QString::number(staff) && region.key != "0");
}

TEST_F(WeekPresenterTest, MoreLabelsAndIconsThanRoomLeadToTheDayView) {
  // Twelve timed events and ten special items on Friday 19 March are more than the day's box
  // holds. Activated rebuilds the model so they are counted.
  for (int i = 0; i < 12; ++i) cal.AddDaily(At(2004, 3, 19, 8, i), QString("Call %1").arg(i));
  for (int i = 0; i < 10; ++i) cal.AddSpecial(At(2004, 3, 19, 9, i), QString("Item %1").arg(i));
  presenter.Activated();
  const auto& regions = presenter.Model()->regions;
  const auto more = std::count_if(regions.begin(), regions.end(), [](const calendar::Clickable& r) {
    return r.kind == "DayView" && r.key == "3/19/2004";
  });
  EXPECT_EQ(more, 2);  // the "(3 more...)" line and the plus icon
  host.requests.clear();
  // The left click requests the day view and the context command requests a new journal entry. The
  // last right click only lists the menu and adds no request.
  presenter.Released(On("DayView"), Qt::LeftButton);
  ContextCommand(On("DayView"), "|Journal Entry");
  EXPECT_EQ(RightClick(On("DayView")),
            QStringList({"|Open Day View", "|Schedule Event", "|Journal Entry", test::kViewMenuSeparator, "|Cancel"}));
  EXPECT_EQ(host.requests, (std::vector<ViewRequest>{{Request::DayView, QDate(2004, 3, 19)},
                                                     {Request::NewJournalEntry, QDate(2004, 3, 19)}}));
}

TEST_F(WeekPresenterTest, KeysMoveByWeekAndEscapeClosesTheMenuThenTheWindow) {
  // KeyPressed returns whether it handled the key. Page Down and Page Up step seven days, and Home
  // returns to the week of the clock's date, 15 March.
  EXPECT_TRUE(presenter.KeyPressed(Qt::Key_PageDown));
  EXPECT_EQ(presenter.WeekStart(), QDate(2004, 3, 21));
  presenter.KeyPressed(Qt::Key_PageUp);
  presenter.KeyPressed(Qt::Key_PageUp);
  EXPECT_EQ(presenter.WeekStart(), QDate(2004, 3, 7));
  presenter.KeyPressed(Qt::Key_Home);
  EXPECT_EQ(presenter.WeekStart(), QDate(2004, 3, 14));
  EXPECT_FALSE(presenter.KeyPressed(Qt::Key_A));

  // The first Escape only closes the open menu; the second, with no menu open, closes the view.
  RightClick(emptySpace);
  presenter.KeyPressed(Qt::Key_Escape);
  EXPECT_FALSE(presenter.ContextMenuOpen());
  EXPECT_EQ(host.viewCloses, 0);
  presenter.KeyPressed(Qt::Key_Escape);
  EXPECT_EQ(host.viewCloses, 1);
}

TEST_F(WeekPresenterTest, WeeksPastTheCalendarsYearsAreRefusedAndTheWeekStays) {
  // 28 December 9999 is a Tuesday, so its week starts on the 26th. The following week passes the
  // last year, so Next keeps the week and shows one message.
  presenter.ShowWeek(QDate(9999, 12, 28));
  EXPECT_EQ(presenter.WeekStart(), QDate(9999, 12, 26));
  presenter.Next();
  EXPECT_EQ(presenter.WeekStart(), QDate(9999, 12, 26));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "The calendar shows the years 1753 to 9999.");
  EXPECT_EQ(host.messages[0].icon, UserMessage::Icon::Information);
  // These steps add two more messages, for three in all. The week of 1 January 1753 is still shown
  // even though its Sunday falls in 1752.
  presenter.ShowWeek(QDate());
  presenter.ShowWeek(QDate(1753, 1, 1));
  EXPECT_EQ(presenter.WeekStart(), QDate(1752, 12, 31));
  presenter.Previous();
  EXPECT_EQ(presenter.WeekStart(), QDate(1752, 12, 31));
  EXPECT_EQ(host.messages.size(), 3u);
}

TEST_F(WeekPresenterTest, ActivationBuildsTheWeekAgainButDoesNotRepeatAFailure) {
  // The event is written straight to the database, so only Activated can bring it in: a second
  // ShowWeek, with one event in Saturday's cell 6.
  cal.AddDaily(At(2004, 3, 20, 9), "Added elsewhere");
  presenter.Activated();
  EXPECT_EQ(host.shownWeeks.size(), 2u);
  EXPECT_EQ(presenter.Model()->cells[6].events.size(), 1u);

  // Once the events table is gone, the first Activated reports a critical error, the second
  // reports nothing more, and the week start is kept.
  cal.Run("DROP TABLE tblEvents");
  presenter.Activated();
  presenter.Activated();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, UserMessage::Icon::Critical);
  EXPECT_EQ(presenter.WeekStart(), QDate(2004, 3, 14));
}

}  // namespace
}  // namespace brindale::weekview
