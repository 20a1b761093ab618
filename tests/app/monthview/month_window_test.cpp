/*
 * Drives a month window and checks its layout, hover and click handling, menus, keyboard use,
 * caching, screen changes and accessibility. The window is built over a test calendar database
 * with a fixed program clock, faked platform services and scripted message boxes and dialogs. The
 * fixture builds one window per test and records every view request it emits after construction,
 * so a test can check what the window asked for without opening other windows. Regions are looked
 * up in the presenter's month model, and mouse and key events are sent straight to the widgets.
 * Each test is synchronous except where it spins the event loop for work queued after painting.
 * The program clock must be installed before any window is made and cleared only after that window
 * is gone.
 */
#include <QAccessible>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/monthview/calendar_box.h"
#include "app/monthview/menu_bar.h"
#include "app/monthview/menu_list.h"
#include "app/monthview/month_window.h"
#include "app/monthview/outline_shape.h"
#include "app/monthview/picture_button.h"
#include "controls/datewheel/quick_calendar.h"
#include "app/startup/month_view_marker.h"
#include "app/startup/resolution_error_window.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/monthview/window_availability.h"
#include "core/skins/graphics_cache.h"
#include "render/colors.h"
#include "render/month_render.h"
#include "render/picture_cache.h"
#include "support/calendar_test_db.h"
#include "support/fake_platform.h"
#include "support/widget_mouse.h"

namespace brindale::app {
namespace {

using calendar::Clickable;
using monthview::Request;
using monthview::ViewRequest;
using test::At;

// Ann's month view on 15 March 2004, with a daily event, a birthday and a
// holiday, on a 1024x768 screen.
class MonthWindowTest : public ::testing::Test {
 protected:
  // The clock goes in first because a window reads the day while it builds its month. The calendar
  // data is added before MakeWindow so the first model already has the daily event, the birthday
  // and the holiday.
  MonthWindowTest() {
    SetProgramClock(&clock_);
    staff_ = cal_.AddDaily(At(2004, 3, 10, 9), "Staff meeting", 255);
    cal_.AddContact("Bob", QDate(1970, 3, 20));
    cal_.ShowOnlyHolidays({"St. Patrick's Day"});
    skin_ = skins::DefaultSkin(cal_.paths().Root());
    window_ = MakeWindow();
    // Connected after construction, so only requests emitted later are recorded, and each test
    // starts with an empty list.
    QObject::connect(window_.get(), &MonthWindow::Requested,
                     [this](const ViewRequest& request) { requests_.push_back(request); });
  }
  // The window is destroyed before the clock is cleared, so it never outlives the clock it was
  // built with.
  ~MonthWindowTest() override {
    window_.reset();
    SetProgramClock(nullptr);
  }

  // Every window gets the fixture's paths, skin, scripted boxes, fake services and settings, so a
  // second window made in a test shares that state with the first.
  std::unique_ptr<MonthWindow> MakeWindow() {
    return std::make_unique<MonthWindow>(WindowContext{cal_.paths(), skin_, messages_, fakes_.services(), dialogs_},
                                         skin_, "ann", SharedDb(), settings_);
  }
  // Wraps the fixture-owned database with a deleter that does nothing, so a window can hold it
  // while the test database keeps ownership.
  std::shared_ptr<storage::Database> SharedDb() {
    return std::shared_ptr<storage::Database>(&cal_.db(), [](storage::Database*) {});
  }
  const calendar::MonthModel& Model() const { return *window_->Presenter().Model(); }
  // Returns the first region whose kind begins with the given text and, when a key is given, whose
  // key also matches. With no match it records a failure and returns the first region so the test
  // can go on; this needs the model to hold at least one region.
  const Clickable& Region(const QString& kind, const QString& key = {}) const {
    for (const Clickable& r : Model().regions)
      if (r.kind.startsWith(kind) && (key.isEmpty() || r.key == key)) return r;
    ADD_FAILURE() << "no region " << kind.toStdString();
    return Model().regions.front();
  }
  // Two pixels in from the top-left corner keeps the point inside the rectangle yet off its edge.
  QPoint Inside(const Clickable& region) const { return region.rect.topLeft() + QPoint(2, 2); }
  // Events go to the calendar widget, so points here are in the calendar's coordinates, not the
  // window's.
  void MoveOver(QPoint at) { test::SendMouse(window_->Calendar(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    test::SendMouse(window_->Calendar(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  // Fails the test when the entry text is absent; otherwise chooses the entry by releasing the
  // mouse on its centre.
  void ClickEntry(MenuList* menu, const QString& entry) {
    const int index = int(menu->Entries().indexOf(entry));
    ASSERT_GE(index, 0) << entry.toStdString();
    test::Release(menu, menu->EntryRect(index).center());
  }
  // Assumes the query yields a value and reads it as an integer.
  int Count(const char* sql) { return cal_.db().Scalar(QString::fromUtf8(sql))->toInt(); }

  // A fixed morning moment, so the month shown, today's cell and the ages worked out are the same
  // on every run.
  FixedClock clock_{At(2004, 3, 15, 10)};
  test::CalendarDb cal_;
  int staff_ = 0;
  test::FakeServices fakes_;
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  ProgramSettings settings_;
  skins::SkinSettings skin_;
  std::unique_ptr<MonthWindow> window_;
  std::vector<ViewRequest> requests_;
};

TEST_F(MonthWindowTest, FillsTheScreenOfItsLayoutAndCarriesTheMarker) {
  // On the faked 1024x768 screen the window loses 30 pixels of height. The calendar sits 6 pixels
  // in from the left, the right and the bottom: 6 + 1012 + 6 = 1024 and 138 + 594 + 6 = 738.
  EXPECT_EQ(window_->geometry(), QRect(0, 0, 1024, 738));
  EXPECT_EQ(window_->Calendar()->geometry(), QRect(6, 138, 1012, 594));
  // The frame caption keeps the trademark sign; the plain window title drops it.
  EXPECT_EQ(window_->Frame()->Caption(), QString::fromUtf8("March 2004 Month View -- Brindale\u2122 v 2.5"));
  EXPECT_EQ(window_->windowTitle(), "March 2004 Month View -- Brindale v 2.5");
  EXPECT_EQ(window_->PreviousButton()->toolTip(), "Previous Month");
  EXPECT_EQ(window_->findChild<QLineEdit*>("txtQH")->text(), "QHBrindale");
  window_->show();
  // The month view marker is only found once the window is shown.
  EXPECT_TRUE(ShowMarkedMonthView());
  // The notes editor is the model's notes box inset by 4 pixels on each side.
  EXPECT_EQ(window_->Notes()->geometry(), Model().notesBox.adjusted(4, 4, -4, -4));
}

TEST_F(MonthWindowTest, HoverPlacesTheSelectionBoxAndAClickTurnsItRed) {
  // Hovering an event label shows the selection box 3 pixels outside the label, in the skin's
  // colour, and puts the label's tooltip on the calendar.
  const Clickable& label = Region("event", QString::number(staff_));
  MoveOver(Inside(label));
  OutlineShape* box = window_->SelectionBox();
  EXPECT_TRUE(box->isVisibleTo(window_.get()));
  EXPECT_EQ(box->geometry(), label.rect.adjusted(-3, -3, 3, 3));
  EXPECT_EQ(box->BorderColor(), render::SkinColor(skin_.SelectionBoxColor));
  EXPECT_EQ(window_->Calendar()->toolTip(), label.tooltip);

  const Clickable& dayBox = Region("DayView", "3/9/2004");
  MoveOver(Inside(dayBox));
  // A day box is outlined with a 3-pixel border.
  EXPECT_EQ(box->BorderWidth(), 3);
  MoveOver({30, 30});  // empty cell 1
  EXPECT_FALSE(box->isVisibleTo(window_.get()));

  // A release, not a press, counts as the click. It turns the box red, starts the selection timer
  // and requests the editor for the event's id.
  Release(Inside(label));
  EXPECT_EQ(box->BorderColor(), QColor(255, 0, 0));
  EXPECT_TRUE(window_->findChild<QTimer*>("tmrSel")->isActive());
  EXPECT_EQ(requests_, std::vector<ViewRequest>{ViewRequest(Request::EditEvent, {}, staff_)});
}

TEST_F(MonthWindowTest, ClicksOnKindsAskOrRequestTheirWindows) {
  // Event key 0 is the birthday, as the first expected message shows. Birthdays and holidays are
  // answered with message boxes; of these three clicks only the day box emits a request.
  Release(Inside(Region("event", "0")));
  Release(Inside(Region("holiday")));
  Release(Inside(Region("DayView", "3/9/2004")));
  ASSERT_EQ(messages_.asked().size(), 2);
  // 34 is the age reached on this year's birthday: 2004 - 1970.
  EXPECT_EQ(messages_.asked()[0].text, "You clicked on: Bob's Birthday! (34 years)");
  EXPECT_EQ(messages_.asked()[0].icon, MessageIcon::Information);
  EXPECT_EQ(messages_.asked()[1].text, "St. Patrick's Day - The feast of the patron saint of Ireland.");
  EXPECT_EQ(requests_, std::vector<ViewRequest>{ViewRequest(Request::DayView, QDate(2004, 3, 9))});
}

TEST_F(MonthWindowTest, ContextMenusOpenAtTheMouseAndRunTheirEntries) {
  // A right release on an empty cell opens the three-entry context menu with its top-left at the
  // mouse.
  Release({30, 30}, Qt::RightButton);
  MenuList* menu = window_->ContextMenu();
  EXPECT_TRUE(menu->isVisibleTo(window_.get()));
  EXPECT_EQ(menu->pos(), QPoint(30, 30));
  EXPECT_EQ(menu->Entries().first(), "|Edit Skin...");
  // Three entries plus 4 pixels of border.
  EXPECT_EQ(menu->height(), menu->EntryHeight() * 3 + 4);
  // Opening the menu plays the tick sound through the fake sound service.
  EXPECT_EQ(fakes_.sound.calls.back().path, cal_.paths().TickSound());

  // Near the bottom right corner the menu opens up and to the left.
  const QPoint corner(1000, 590);
  Release(corner, Qt::RightButton);
  // The bottom-right corner ends one pixel up and left of the mouse, so the pointer lies just
  // outside the menu.
  EXPECT_EQ(menu->geometry().bottomRight(), corner - QPoint(1, 1));

  // Scripted before the menu opens; this Yes answers the delete confirmation, whose default button
  // is No.
  messages_.Script({MessageAnswer::Yes});
  Release(Inside(Region("event", QString::number(staff_))), Qt::RightButton);
  // Over an event the menu has six entries instead of three.
  EXPECT_EQ(menu->Entries().size(), 6);
  const QImage before = window_->Calendar()->Picture();
  ClickEntry(menu, "|Delete Event");
  EXPECT_FALSE(menu->isVisibleTo(window_.get()));
  EXPECT_EQ(messages_.asked().back().title, "Delete Event?");
  EXPECT_EQ(messages_.asked().back().defaultButton, MessageAnswer::No);
  EXPECT_EQ(Count("SELECT count(*) FROM tblEvents WHERE type = 'daily'"), 0);
  // Deleting redraws the month without the daily event, so the picture differs.
  EXPECT_NE(window_->Calendar()->Picture(), before);
}

TEST_F(MonthWindowTest, BarMenusOpenUnderTheirCaptionAndFollowTheMouse) {
  int logOuts = 0;
  // Counts only log-out requests; the fixture's own connection still records every request.
  QObject::connect(window_.get(), &MonthWindow::Requested, [&](const monthview::ViewRequest& request) {
    if (request.what == monthview::Request::LogOut) ++logOuts;
  });
  test::Release(window_->Bar(), {10, 10});
  MenuList* menu = window_->BarMenu();
  EXPECT_TRUE(menu->isVisibleTo(window_.get()));
  // The first menu opens just under the caption clicked at x 10, at a fixed width of 150.
  EXPECT_EQ(menu->geometry().topLeft(), QPoint(9, 48));
  EXPECT_EQ(menu->width(), 150);
  EXPECT_EQ(menu->Entries().size(), 8);
  // Moving over the bar while a menu is open switches to the caption under the mouse. At x 70 that
  // is the events menu, which opens at x 64.
  test::SendMouse(window_->Bar(), QEvent::MouseMove, {70, 10}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(menu->Entries().first(), "|Schedule Event");
  EXPECT_EQ(menu->x(), 64);

  test::SendMouse(menu, QEvent::MouseMove, menu->EntryRect(1).center(), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(menu->Hovered(), 1);
  // Releasing on the first caption again brings back the first menu, where Log Out is chosen.
  test::Release(window_->Bar(), {10, 10});
  ClickEntry(menu, "|Log Out");
  EXPECT_EQ(logOuts, 1);
}

TEST_F(MonthWindowTest, EveryMouseButtonOpensABarMenu) {
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    // Hidden before each button, so a menu left open by the previous pass cannot satisfy the
    // check.
    window_->BarMenu()->hide();
    test::SendMouse(window_->Bar(), QEvent::MouseButtonRelease, {10, 10}, button, Qt::NoButton);
    EXPECT_TRUE(window_->BarMenu()->isVisibleTo(window_.get())) << button;
  }
}

// The program's clock, asked for the day while a month is built, notes
// whether the busy pointer is up then.
class PointerWatchingClock final : public Clock {
 public:
  // The window reads the clock while it builds a month, so sampling the override cursor there
  // shows whether the wait cursor was up during that work.
  explicit PointerWatchingClock(QDateTime now) : now_(std::move(now)) {}
  QDateTime Now() const override {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    sawBusy = sawBusy || (cursor && cursor->shape() == Qt::WaitCursor);
    return now_;
  }
  // Mutable because Now is const. Once set it stays set until the test clears it.
  mutable bool sawBusy = false;

 private:
  QDateTime now_;
};

TEST_F(MonthWindowTest, TheBusyPointerShowsWhileTheMonthLoadsAndChanges) {
  PointerWatchingClock watching(At(2004, 3, 15, 10));
  SetProgramClock(&watching);
  auto window = MakeWindow();
  EXPECT_TRUE(watching.sawBusy);
  // After the build the override cursor stack is empty again, so every wait cursor pushed was
  // popped.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  watching.sawBusy = false;
  static_cast<moviebutton::MovieButton*>(window->NextButton())->Click();
  EXPECT_TRUE(watching.sawBusy);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The window goes before the fixture clock is restored, so it never reads a clock that has left
  // scope.
  window.reset();
  SetProgramClock(&clock_);
}

// The month cache follows "CacheControl" as start-up read it; a change of
// the setting counts from the next start.
TEST_F(MonthWindowTest, TheCacheRuleIsTheOneReadAtStartUp) {
  const QLatin1String key(settings_keys::kCacheControl);
  const auto cached = [this](QDate month) {
    return QFileInfo::exists(skins::MonthCacheFile({cal_.paths().Root(), "ann"}, month));
  };
  // A change made after start-up does not disable caching for this window: the next month is still
  // written.
  settings_.SetText(key, "Disabled (Not Recommended)");
  static_cast<moviebutton::MovieButton*>(window_->NextButton())->Click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(cached(QDate(2004, 4, 1))) << "this run caches a year around today";

  // The disabled rule is passed in as start-up would have read it. The later switch to unlimited
  // does not bring caching back.
  MonthWindow disabled({cal_.paths(), skin_, messages_, fakes_.services(), dialogs_}, skin_, "ann", SharedDb(),
                       settings_, "Disabled (Not Recommended)");
  settings_.SetText(key, "Always Cache (Unlimited)");
  static_cast<moviebutton::MovieButton*>(disabled.NextButton())->Click();
  static_cast<moviebutton::MovieButton*>(disabled.NextButton())->Click();
  QCoreApplication::processEvents();
  // Two clicks show the month after next, and no cache file appears for it.
  EXPECT_FALSE(cached(QDate(2004, 5, 1)));
  // Removed so the persisted setting does not reach other tests.
  settings_.Remove(key);
}

TEST_F(MonthWindowTest, AnEntryWhoseWindowIsMissingIsDisabledWithATip) {
  test::Release(window_->Bar(), {10, 10});
  MenuList* menu = window_->BarMenu();
  const QStringList entries = menu->Entries();
  // Options has a tip exactly when its window is pending; Log Out never has one.
  EXPECT_EQ(menu->PendingTip(int(entries.indexOf("|Options"))).isEmpty(), !monthview::WindowPending(Request::Options));
  EXPECT_EQ(menu->PendingTip(int(entries.indexOf("|Log Out"))), QString());
  // Each entry with a tip shows the shared pending-window tip, and clicking it leaves the menu
  // open and requests nothing.
  for (int i = 0; i < entries.size(); ++i) {
    if (menu->PendingTip(i).isEmpty()) continue;
    SCOPED_TRACE(entries[i].toStdString());
    EXPECT_EQ(menu->PendingTip(i), monthview::PendingWindowTip());
    ClickEntry(menu, entries[i]);
    EXPECT_TRUE(menu->isVisibleTo(window_.get()));
  }
  EXPECT_TRUE(requests_.empty());
}

TEST_F(MonthWindowTest, NextMonthRedrawsAndKeepsTheNotes) {
  window_->Notes()->setPlainText("Notelet\u2122:\nPlant the tulips");
  const QImage march = window_->Calendar()->Picture();
  static_cast<moviebutton::MovieButton*>(window_->NextButton())->Click();
  EXPECT_EQ(window_->Frame()->Caption(), QString::fromUtf8("April 2004 Month View -- Brindale\u2122 v 2.5"));
  EXPECT_NE(window_->Calendar()->Picture(), march);
  // The month left behind is saved, and the new month's notes start with the header line only.
  EXPECT_EQ(window_->Notes()->toPlainText(), "Notelet\u2122:\n");
  // Notes are stored under the month's MMYY key, '0304' for March 2004, with line breaks written
  // as CRLF.
  EXPECT_EQ(cal_.db().Scalar("SELECT notes FROM tblMonthNotes WHERE Month = '0304'")->toString(),
            "Notelet\u2122:\r\nPlant the tulips");
  // The month just shown was composed and is cached once it is on the screen.
  QCoreApplication::processEvents();
  EXPECT_TRUE(QFileInfo::exists(skins::MonthCacheFile({cal_.paths().Root(), "ann"}, QDate(2004, 4, 1))));
}

TEST_F(MonthWindowTest, ShowsTheMonthAsTheCommandLineDrawsIt) {
  // Renders the same model with the same skin and the shared picture cache outside the window, the
  // way the command line draws it.
  render::MonthViewPicture options;
  options.cacheFile = skins::MonthCacheFile({cal_.paths().Root(), "ann"}, QDate(2004, 3, 1));
  const QImage drawn = render::RenderMonthView(Model(), skin_, options, render::PictureCache::Shared());
  const QRect box = window_->Calendar()->geometry();
  // Both sides are converted to RGB32 so a difference only in pixel format or alpha does not fail
  // the comparison.
  EXPECT_EQ(drawn.copy(box).convertToFormat(QImage::Format_RGB32),
            window_->Calendar()->Picture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(MonthWindowTest, TheLayoutFollowsAChangeOfLayoutClassOnly) {
  // 1152x864 keeps the 1024 layout class, so the window width stays 1024.
  fakes_.display.screen = {1152, 864, 32, 96, 96};
  window_->CheckScreen();
  EXPECT_EQ(window_->width(), 1024);
  // 1600x1200 switches to the 1600 class: the window takes the screen less 30 pixels of height,
  // the model is rebuilt for that class, and the layout marker file is written.
  fakes_.display.screen = {1600, 1200, 32, 96, 96};
  window_->CheckScreen();
  EXPECT_EQ(window_->geometry(), QRect(0, 0, 1600, 1170));
  EXPECT_EQ(window_->Calendar()->size(), QSize(1584, 1026));
  EXPECT_EQ(Model().layoutClass, skins::LayoutClass::k1600);
  EXPECT_TRUE(QFileInfo::exists(skins::LayoutMarkerFile({cal_.paths().Root(), "ann"}, 1600)));
}

TEST_F(MonthWindowTest, AScreenOfAnotherSizeGetsTheResolutionAdviceOnce) {
  // The fixture's window on the 1024x768 screen gets no advice.
  EXPECT_EQ(window_->findChild<ResolutionErrorWindow*>(), nullptr);
  fakes_.display.screen = {1152, 864, 32, 96, 96};
  auto first = MakeWindow();
  auto* advice = first->findChild<ResolutionErrorWindow*>();
  ASSERT_NE(advice, nullptr);
  EXPECT_TRUE(advice->Message1().startsWith(QString::fromUtf8("Brindale\u2122 Version 2.5 will run fine")));
  // The resolutions are listed one per line with CRLF breaks, so the carriage returns are dropped
  // before comparing.
  EXPECT_EQ(advice->Resolutions().remove(u'\r'), "1024x768 (Good)\n1280x1024 (Great)\n1600x1200 (Best!)");
  // The size recorded as LastRes is what keeps the next window on the same screen from advising
  // again.
  EXPECT_EQ(settings_.Text("LastRes"), "1152x864");
  EXPECT_EQ(MakeWindow()->findChild<ResolutionErrorWindow*>(), nullptr);
}

TEST_F(MonthWindowTest, TheQuickJumpCalendarShowsThePickedDaysMonth) {
  QWidget* picture = window_->findChild<QWidget*>("picQuick");
  EXPECT_EQ(picture->geometry(), QRect(24, 72, 310, 206));
  // The quick-jump picture is hidden until its button is released; picking a day hides it again
  // and moves the presenter to that day and its month.
  test::Release(window_->QuickJumpButton(), {5, 5});
  EXPECT_TRUE(picture->isVisibleTo(window_.get()));
  window_->QuickJumpCalendar()->SetDate(QDate(2005, 7, 4));
  emit window_->QuickJumpCalendar()->DayClicked();
  EXPECT_FALSE(picture->isVisibleTo(window_.get()));
  EXPECT_EQ(window_->Presenter().SelectedDate(), QDate(2005, 7, 4));
  EXPECT_EQ(Model().monthDate, QDate(2005, 7, 1));
  EXPECT_EQ(Model().Cell(Model().selectedCell).date, QDate(2005, 7, 4));
}

// Sends only the key press, with no release, straight to the widget and not through focus
// handling.
void SendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(to, &press);
}

TEST_F(MonthWindowTest, TheMenuBarWorksFromTheKeyboard) {
  // Finds the shortcut with this key sequence and emits its activated signal directly, not through
  // key events; a missing shortcut fails the test.
  auto press = [this](const QString& keys) {
    for (QShortcut* shortcut : window_->findChildren<QShortcut*>()) {
      if (shortcut->key() != QKeySequence(keys)) continue;
      emit shortcut->activated();
      return;
    }
    ADD_FAILURE() << "no shortcut " << keys.toStdString();
  };
  window_->show();
  // These three shortcuts only have to exist.
  for (const char* keys : {"Alt+U", "Alt+T", "Alt+H"}) press(keys);
  press("Alt+E");
  MenuList* menu = window_->BarMenu();
  EXPECT_TRUE(menu->isVisibleTo(window_.get()));
  EXPECT_EQ(menu->Entries().first(), "|Schedule Event");
  EXPECT_EQ(menu->Hovered(), 0);  // lit, so Enter would schedule an event

  // Right moves to the next bar menu.
  SendKey(menu, Qt::Key_Right);
  EXPECT_EQ(menu->Entries().first(), "|Journal Manager");
  SendKey(menu, Qt::Key_Up);
  EXPECT_EQ(menu->Hovered(), 12);  // round to the last entry, "Update Brindale™"
  // Down from the last entry wraps round to 0, and the next Down goes to 1.
  SendKey(menu, Qt::Key_Down);
  SendKey(menu, Qt::Key_Down);
  EXPECT_EQ(menu->Hovered(), 1);
  SendKey(menu, Qt::Key_A, Qt::NoModifier, "a");  // Address Book, before Area Code Finder
  EXPECT_EQ(menu->Hovered(), 2);
  requests_.clear();
  SendKey(menu, Qt::Key_Return);
  EXPECT_EQ(requests_, std::vector<ViewRequest>{ViewRequest(Request::AddressBook)});
  EXPECT_FALSE(menu->isVisibleTo(window_.get()));

  press("F10");
  EXPECT_EQ(menu->Entries().first(), "|Options");
  SendKey(menu, Qt::Key_Escape);  // on to the window: the menu closes, the program stays
  EXPECT_FALSE(menu->isVisibleTo(window_.get()));
  EXPECT_TRUE(window_->isVisible());
  // Escape on the window itself does not close it either.
  SendKey(window_.get(), Qt::Key_Escape);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(MonthWindowTest, TheDaysCanBeWalkedAndScheduledFromTheKeyboard) {
  window_->show();
  EXPECT_EQ(window_->Calendar()->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(window_->Notes()->tabChangesFocus());
  // With nothing outlined the first arrow only outlines today; Down then moves one week, from the
  // 15th to the 22nd.
  SendKey(window_->Calendar(), Qt::Key_Right);  // outlines today
  SendKey(window_->Calendar(), Qt::Key_Down);
  const Clickable& day = Region("DayView", "3/22/2004");
  EXPECT_TRUE(window_->SelectionBox()->isVisibleTo(window_.get()));
  EXPECT_TRUE(window_->SelectionBox()->geometry().contains(day.rect));

  // The Menu key opens the context menu at the centre of the outlined day with its first entry
  // lit. Down and Return then choose the second entry, a new event on that day.
  SendKey(window_->Calendar(), Qt::Key_Menu);
  MenuList* menu = window_->ContextMenu();
  ASSERT_TRUE(menu->isVisibleTo(window_.get()));
  EXPECT_EQ(menu->pos(), day.rect.center());
  EXPECT_EQ(menu->Hovered(), 0);
  SendKey(menu, Qt::Key_Down);
  requests_.clear();
  SendKey(menu, Qt::Key_Return);
  EXPECT_EQ(requests_, std::vector<ViewRequest>{ViewRequest(Request::NewEvent, QDate(2004, 3, 22))});
}

TEST_F(MonthWindowTest, KeysTurnTheMonthEvenFromTheNotesBox) {
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  // Page Down works even while the notes editor gets the key, moving one month on and keeping the
  // day.
  QCoreApplication::sendEvent(window_->Notes(), &pageDown);
  EXPECT_EQ(window_->CurrentMonthDate(), QDate(2004, 4, 15));
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  // Home returns to today's month.
  QCoreApplication::sendEvent(window_.get(), &home);
  EXPECT_EQ(window_->CurrentMonthDate(), QDate(2004, 3, 15));
}

}  // namespace
}  // namespace brindale::app

namespace brindale::app {
namespace {

// Returns the first direct child whose accessible name equals name, skipping null children, or
// null when there is none.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (QAccessibleInterface* child = parent->child(i); child && child->text(QAccessible::Name) == name) return child;
  return nullptr;
}

// Unlike ChildNamed, this assumes every child interface is non-null.
QStringList ChildNames(QAccessibleInterface* parent) {
  QStringList names;
  for (int i = 0; i < parent->childCount(); ++i) names << parent->child(i)->text(QAccessible::Name);
  return names;
}

TEST_F(MonthWindowTest, AScreenReaderReadsTheDaysAsATableAndFollowsTheKeys) {
  window_->show();
  QAccessibleInterface* calendar = QAccessible::queryAccessibleInterface(window_->Calendar());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->role(), QAccessible::Table);
  QAccessibleTableInterface* table = calendar->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 7);
  // March 2004 starts on a Monday: the first row's Sunday is empty.
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "");
  EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "Monday 1 March 2004");

  // Each listed day is a cell whose children are its items, named as shown; a day with nothing on
  // it has no children.
  const struct {
    const char* day;
    QStringList items;
  } days[] = {
      {"Wednesday 10 March 2004", {"9:00 AM Staff meeting"}},
      {"Wednesday 17 March 2004", {"holiday: St. Patrick's Day"}},
      {"Saturday 20 March 2004", {"birthday: Bob's Birthday! (34 years)"}},
      {"Thursday 11 March 2004", {}},
  };
  for (const auto& day : days) {
    QAccessibleInterface* cell = ChildNamed(calendar, day.day);
    ASSERT_NE(cell, nullptr) << day.day;
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(ChildNames(cell), day.items) << day.day;
  }
  // Only today's cell carries the description "today".
  EXPECT_EQ(ChildNamed(calendar, "Monday 15 March 2004")->text(QAccessible::Description), "today");

  // The keys' day is the selected cell, and moves with them.
  SendKey(window_->Calendar(), Qt::Key_Right);
  SendKey(window_->Calendar(), Qt::Key_Down);
  // Exactly one cell is selected, and it is the day the keys reached.
  ASSERT_EQ(table->selectedCellCount(), 1);
  EXPECT_EQ(table->selectedCells().first()->text(QAccessible::Name), "Monday 22 March 2004");
  EXPECT_TRUE(table->selectedCells().first()->state().selected);

  // A month drawn anew is read anew through the same cells.
  window_->NextButton()->setFocus();
  static_cast<moviebutton::MovieButton*>(window_->NextButton())->Click();
  EXPECT_EQ(table->cellAt(0, 4)->text(QAccessible::Name), "Thursday 1 April 2004");
}

TEST_F(MonthWindowTest, AScreenReaderFindsTheMenusAndTheirItemsAndUsesThem) {
  window_->show();
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window_->Bar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::MenuBar);
  // The bar's first four children are its menus. Each one is a popup menu whose children are items
  // and separators.
  EXPECT_EQ(ChildNames(bar).mid(0, 4), QStringList({"User", "Events", "Utilities", "Help!"}));
  QAccessibleInterface* events = ChildNamed(bar, "Events");
  EXPECT_EQ(events->role(), QAccessible::PopupMenu);
  QAccessibleInterface* schedule = ChildNamed(events, "Schedule Event");
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(schedule->role(), QAccessible::MenuItem);
  EXPECT_EQ(events->child(2)->role(), QAccessible::Separator);

  requests_.clear();
  // Pressing an item through its action interface requests a new event with no date. processEvents
  // lets queued handling run first.
  schedule->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(requests_, std::vector<ViewRequest>{ViewRequest(Request::NewEvent)});

  // The open menu lists its entries, the one the keys are on first.
  events->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  QAccessibleInterface* open = QAccessible::queryAccessibleInterface(window_->BarMenu());
  ASSERT_TRUE(window_->BarMenu()->isVisibleTo(window_.get()));
  EXPECT_EQ(open->role(), QAccessible::PopupMenu);
  // The open menu's first child is the entry the keys are on, here its first one.
  EXPECT_EQ(open->child(0)->text(QAccessible::Name), "Schedule Event");
  requests_.clear();
  open->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(requests_, std::vector<ViewRequest>{ViewRequest(Request::NewEvent)});
}

}  // namespace
}  // namespace brindale::app
