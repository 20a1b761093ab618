/*
 * Drives the week, day and picture-selector windows with fake mouse and key events and scripted
 * dialogs, then compares what they draw, emit and store against a test calendar database. The
 * fixture pins the program clock for its whole life and adds one daily event. It opens each window
 * on a shared pointer to that database whose empty deleter leaves ownership with the fixture. Each
 * window's Requested signal is appended to requests_, so a test checks the ordered requests a
 * click produces. Region and Inside turn the clickable regions of a window's model into mouse
 * positions.
 */
#include <QAccessible>
#include <QKeyEvent>
#include <QSlider>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/calendarview/day_picture_window.h"
#include "app/dayview/day_window.h"
#include "app/monthview/calendar_box.h"
#include "app/monthview/menu_list.h"
#include "app/monthview/outline_shape.h"
#include "app/weekview/week_window.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/calendar/calendar_notes.h"
#include "core/settings/program_settings.h"
#include "render/colors.h"
#include "render/day_render.h"
#include "render/picture_cache.h"
#include "render/week_render.h"
#include "support/calendar_test_db.h"
#include "support/fake_platform.h"
#include "support/widget_mouse.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using calendar::Clickable;
using calendarview::BackgroundPicture;
using monthview::Request;
using monthview::ViewRequest;
using test::At;

// Ann's calendar on Monday 15 March 2004, with a daily event on the 17th.
class ViewWindowTest : public ::testing::Test {
 protected:
  // The clock is installed before any window exists, so "today", the captions and the rendered
  // models are the same on every run; staff_ keeps the new event's EventID for region keys and
  // EditEvent requests.
  ViewWindowTest() {
    SetProgramClock(&clock_);
    cal_.ShowOnlyHolidays({});
    staff_ = cal_.AddDaily(At(2004, 3, 17, 9), "Staff meeting");
    skin_ = skins::DefaultSkin(cal_.paths().Root());
  }
  // Clears the program clock because it points at clock_, which is destroyed with the fixture.
  ~ViewWindowTest() override { SetProgramClock(nullptr); }

  // Built on each call from the fixture's members, so every window in a test shares the same
  // scripted answers and recorded calls.
  WindowContext Context() { return {cal_.paths(), skin_, messages_, fakes_.services(), dialogs_}; }
  // Windows take a shared_ptr, but the database belongs to cal_; the no-op deleter keeps the last
  // window from deleting it, so the fixture must outlive every window.
  std::shared_ptr<storage::Database> SharedDb() {
    return std::shared_ptr<storage::Database>(&cal_.db(), [](storage::Database*) {});
  }
  template <typename W>
  std::unique_ptr<W> Open(QDate day) {
    // W is WeekWindow or DayWindow, which take the same arguments; the connect below needs W to
    // derive from PictureViewWindow.
    auto window = std::make_unique<W>(Context(), settings_, SharedDb(), day);
    QObject::connect(window.get(), &PictureViewWindow::Requested,
                     [this](const ViewRequest& request) { requests_.push_back(request); });
    return window;
  }
  // Returns the first region of the kind whose key also matches when a key is given. When none
  // matches it records a failure and returns the first region so the test can go on, which needs a
  // non-empty list.
  static const Clickable& Region(const std::vector<Clickable>& regions, const QString& kind, const QString& key = {}) {
    for (const Clickable& r : regions)
      if (r.kind == kind && (key.isEmpty() || r.key == key)) return r;
    ADD_FAILURE() << "no region " << kind.toStdString();
    return regions.front();
  }
  // Two pixels in from the top-left corner, so the point lies inside the rect rather than on its
  // edge.
  static QPoint Inside(const Clickable& region) { return region.rect.topLeft() + QPoint(2, 2); }
  // A move and then a release at the same point, with no press; the windows act on this pair.
  static void Release(PictureViewWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    test::SendMouse(window.Drawing(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    test::SendMouse(window.Drawing(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  // Looks up the entry by its exact text, including any leading '|', fails the test when it is
  // absent, and releases in the centre of its rectangle.
  static void ClickEntry(MenuList* menu, const QString& entry) {
    const int index = int(menu->Entries().indexOf(entry));
    ASSERT_GE(index, 0) << entry.toStdString();
    test::Release(menu, menu->EntryRect(index).center());
  }
  // A picture file (or, with `picture` false, a text file named like one).
  QString PictureFile(const QString& name, bool picture = true) {
    // The picture case saves a 40×30 red image, in the format the extension names; the other
    // writes plain bytes under the same kind of name, so loading it as an image fails.
    const QString path = cal_.paths().Root() + name;
    if (picture) {
      QImage red(40, 30, QImage::Format_RGB32);
      red.fill(Qt::red);
      EXPECT_TRUE(red.save(path));
    } else {
      QFile text(path);
      EXPECT_TRUE(text.open(QIODevice::WriteOnly));
      text.write("not a picture");
    }
    return path;
  }

  // The fixed time that every window reads through the program clock.
  FixedClock clock_{At(2004, 3, 15, 10)};
  test::CalendarDb cal_;
  // EventID of the fixture's daily event.
  int staff_ = 0;
  test::FakeServices fakes_;
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  ProgramSettings settings_;
  skins::SkinSettings skin_;
  // Requests emitted by windows from Open, in emission order.
  std::vector<ViewRequest> requests_;
};

TEST_F(ViewWindowTest, TheWeekWindowDrawsItsWeekAndAnswersTheMouse) {
  auto window = Open<WeekWindow>(QDate(2004, 3, 17));
  // Sizes and rectangles are fixed pixel values for the default skin.
  EXPECT_EQ(window->size(), QSize(791, 545));
  EXPECT_EQ(window->Frame()->Caption(), QString::fromUtf8("Week of: 3/14/2004 -- Brindale\u2122 v 2.5"));
  EXPECT_EQ(window->windowTitle(), "Week of: 3/14/2004 -- Brindale v 2.5");
  EXPECT_EQ(window->Drawing()->geometry(), QRect(8, 32, 777, 505));
  EXPECT_EQ(window->Controls()->geometry(), QRect(585, 253, 190, 250));
  EXPECT_EQ(test::Caption(*window, "cmdCustomPic"), "Choose Picture");
  EXPECT_EQ(test::Caption(*window, "cmdPrint"), "Print");
  const calendar::WeekModel& model = *window->Week().Model();
  // The shown picture must equal a fresh render of the window's own model with no background
  // picture, so the window adds nothing to RenderWeekView's output.
  EXPECT_EQ(window->Drawing()->Picture(), render::RenderWeekView(model, skin_, {}, render::PictureCache::Shared()));

  const Clickable& label = Region(model.regions, "event", QString::number(staff_));
  Release(*window, Inside(label));
  // The selection box is the event's rectangle grown by 3 pixels on every side: a region at (x, y,
  // w, h) gives (x-3, y-3, w+6, h+6).
  EXPECT_EQ(window->SelectionBox()->geometry(), label.rect.adjusted(-3, -3, 3, 3));
  EXPECT_EQ(window->SelectionBox()->BorderColor(), QColor(255, 0, 0));
  // A NewEvent region is keyed by its day in M/D/YYYY text, so a release there asks for a new
  // event on that day.
  Release(*window, Inside(Region(model.regions, "NewEvent", "3/20/2004")));
  // The event click asks to edit by id with no date; the day click asks for a new event with its
  // date and no id.
  EXPECT_EQ(requests_,
            (std::vector<ViewRequest>{{Request::EditEvent, {}, staff_}, {Request::NewEvent, QDate(2004, 3, 20)}}));

  // The empty space's menu, 150 pixels wide, removes the week's picture.
  Release(*window, {100, 150}, Qt::RightButton);
  // The right-button release on empty space opened this menu.
  MenuList* menu = window->ContextMenu();
  EXPECT_EQ(menu->width(), 150);
  EXPECT_EQ(menu->Entries().size(), 4);
  // Entry texts carry the leading '|' as shown.
  ClickEntry(menu, "|Remove Picture...");
  EXPECT_EQ(window->Week().Picture(), BackgroundPicture{});
  // Removing the picture stores the "None Selected..." text with visibility 115; the query joins
  // both columns into one string.
  EXPECT_EQ(cal_.db().Scalar("SELECT pic || pictrans FROM tblWeekNotes")->toString(), "None Selected...115");
  // No confirmation was asked even though the entry's text ends in "...".
  EXPECT_TRUE(messages_.asked().isEmpty());
}

TEST_F(ViewWindowTest, AScreenReaderReadsTheWeekAndTheDayDayByDay) {
  auto week = Open<WeekWindow>(QDate(2004, 3, 17));
  // The drawing exposes a table through accessibility: the week is one row of seven day cells, and
  // each event is a child of its day's cell.
  QAccessibleInterface* days = QAccessible::queryAccessibleInterface(week->Drawing());
  QAccessibleTableInterface* table = days->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "Sunday 14 March 2004");
  QAccessibleInterface* wednesday = table->cellAt(0, 3);
  EXPECT_EQ(wednesday->text(QAccessible::Name), "Wednesday 17 March 2004");
  ASSERT_EQ(wednesday->childCount(), 1);
  EXPECT_EQ(wednesday->child(0)->text(QAccessible::Name), "9:00 AM Staff meeting");
  // Cell 1, the Monday, is the pinned clock's day, so it alone is described as "today".
  EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Description), "today");

  // The day window's table has a single cell that follows the same naming.
  auto day = Open<DayWindow>(QDate(2004, 3, 17));
  QAccessibleInterface* only = QAccessible::queryAccessibleInterface(day->Drawing())->tableInterface()->cellAt(0, 0);
  EXPECT_EQ(only->text(QAccessible::Name), "Wednesday 17 March 2004");
  EXPECT_EQ(only->child(0)->text(QAccessible::Name), "9:00 AM Staff meeting");
}

TEST_F(ViewWindowTest, NotesAreKeptAndKeysMoveOrClose) {
  auto window = Open<WeekWindow>(QDate(2004, 3, 17));
  window->show();
  // Notes typed for the current week.
  window->Notes()->setPlainText("Notelet\u2122:\nWater the plants");
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  // PageDown moves the week seven days forward even while the notes box has focus; the old week's
  // notes are saved first.
  QCoreApplication::sendEvent(window->Notes(), &pageDown);
  EXPECT_EQ(window->Week().WeekStart(), QDate(2004, 3, 21));
  EXPECT_EQ(window->Notes()->toPlainText(), "Notelet\u2122:\n");
  // Saved with CRLF line ends, while the editor shows LF.
  EXPECT_EQ(calendar::LoadWeekNotes(cal_.db(), QDate(2004, 3, 14))->notes, "Notelet\u2122:\r\nWater the plants");
  // Going back reloads the saved notes and turns CRLF back into LF.
  test::ClickButton(*window, "cmdPrevious");
  EXPECT_EQ(window->Notes()->toPlainText(), "Notelet\u2122:\nWater the plants");

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape from the notes box starts the close; ClosingSoon reports a close that is pending, not
  // finished.
  QCoreApplication::sendEvent(window->Notes(), &escape);
  EXPECT_TRUE(window->ClosingSoon());
}

TEST_F(ViewWindowTest, ThePictureSelectorSetsTheBackgroundAndABadFileShowsThePlainOne) {
  auto window = Open<DayWindow>(QDate(2004, 3, 17));
  // The drawing with no background picture, kept to compare with the failed load below.
  const QImage plain = window->Drawing()->Picture();
  const QString red = PictureFile("red.png");
  // WhenShown's handler runs when a selector appears, which happens inside the cmdCustomPic click
  // below, so it must be registered before that click.
  test::WhenShown<DayPictureWindow>([this, red](DayPictureWindow& selector) {
    EXPECT_EQ(test::Child<QLabel>(selector, "lblPicFile")->text(), "None Selected...");
    // 45% is the default visibility of 115 out of 255: 115 × 100 / 255 ≈ 45.1.
    EXPECT_EQ(test::Child<QLabel>(selector, "lblVis")->text(), "Background Visbility Level (45%)");
    // The file dialog's answer is scripted before cmdChoose opens it.
    dialogs_.ScriptFiles({red});
    test::ClickButton(selector, "cmdChoose");
    // 255 is fully opaque, so inside the box the picture shows with none of the box's own colour.
    test::Child<QSlider>(selector, "ctVisibility")->setValue(255);
    test::ClickButton(selector, "cmdOK");
  });
  test::ClickButton(*window, "cmdCustomPic");
  EXPECT_EQ(window->Day().Picture(), (BackgroundPicture{red, 255}));
  const QImage shown = window->Drawing()->Picture();
  EXPECT_EQ(shown.pixelColor(400, 200), QColor(Qt::red));  // opaque over the box
  EXPECT_NE(shown.pixelColor(5, 5), QColor(Qt::red));      // the box's margin stays

  // A non-image file under a .png name.
  const QString notAPicture = PictureFile("notes.png", false);
  test::WhenShown<DayPictureWindow>([this, notAPicture](DayPictureWindow& selector) {
    dialogs_.ScriptFiles({notAPicture});
    test::ClickButton(selector, "cmdChoose");
    test::ClickButton(selector, "cmdOK");
  });
  test::ClickButton(*window, "cmdCustomPic");
  // The unreadable path is still stored, but drawing falls back to the plain picture and no
  // message is shown.
  EXPECT_EQ(window->Day().Picture().pic, notAPicture);
  EXPECT_EQ(window->Drawing()->Picture(), plain);
  EXPECT_TRUE(messages_.asked().isEmpty());
}

TEST_F(ViewWindowTest, TheDayWindowsListsCoverTheDrawingWhenItIsFull) {
  // The 29 added events plus the fixture's one give 30 event rows; the 40 specials plus the
  // journal give 41 special rows.
  for (int i = 0; i < 29; ++i) cal_.AddDaily(At(2004, 3, 17, 10).addSecs(60 * i), QString("Call %1").arg(i));
  for (int i = 0; i < 40; ++i) cal_.AddSpecial(At(2004, 3, 17, 11).addSecs(60 * i), QString("Item %1").arg(i));
  cal_.AddJournal(At(2004, 3, 17));
  auto window = Open<DayWindow>(QDate(2004, 3, 17));
  EXPECT_EQ(window->size(), QSize(744, 545));
  EXPECT_EQ(window->Frame()->Caption(), QString::fromUtf8("3/17/2004 Day View -- Brindale\u2122 v 2.5"));
  EXPECT_EQ(window->Drawing()->geometry(), QRect(15, 82, 714, 395));
  const calendar::DayModel& model = *window->Day().Model();
  EXPECT_EQ(window->Drawing()->Picture(), render::RenderDayView(model, skin_, {}, render::PictureCache::Shared()));
  QTreeView* events = window->EventList();
  QTreeView* specials = window->SpecialList();
  // With this many items the event list is laid over the drawing, while the specials list stays
  // hidden until asked for.
  EXPECT_EQ(events->geometry(), QRect(24, 38, 665, 338));
  EXPECT_TRUE(events->isVisibleTo(window.get()));
  EXPECT_FALSE(specials->isVisibleTo(window.get()));
  EXPECT_EQ(events->model()->rowCount(), 30);
  EXPECT_EQ(specials->model()->rowCount(), 41);
  // The journal row comes first in the specials list and has an icon in column 0.
  EXPECT_EQ(specials->model()->index(0, 1).data().toString(), "Journal(s) for this day!");
  EXPECT_FALSE(specials->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

  // A release on the OverloadIcons region shows the specials list and raises it, so it becomes the
  // drawing's last child.
  Release(*window, Inside(Region(model.regions, "OverloadIcons")));
  EXPECT_TRUE(specials->isVisibleTo(window.get()));
  EXPECT_EQ(window->Drawing()->children().last(), specials);  // in front of the other list

  // Emitting clicked stands in for a user's click. The journal row asks for the journal manager on
  // this day, and event row 29 asks to edit the 30th event by the id in the model.
  emit specials->clicked(specials->model()->index(0, 1));
  emit events->clicked(events->model()->index(29, 0));
  EXPECT_EQ(requests_, (std::vector<ViewRequest>{{Request::JournalManager, QDate(2004, 3, 17)},
                                                 {Request::EditEvent, {}, model.cell.events[29].eventID}}));
  // Schedule asks for a new event on the shown day.
  test::ClickButton(*window, "cmdSchedule");
  EXPECT_EQ(requests_.back(), ViewRequest(Request::NewEvent, QDate(2004, 3, 17)));

  // After moving to the next day, both lists are hidden.
  test::ClickButton(*window, "cmdNext");
  EXPECT_FALSE(events->isVisibleTo(window.get()));
  EXPECT_FALSE(specials->isVisibleTo(window.get()));
}

TEST_F(ViewWindowTest, ThePictureSelectorsOwnButtons) {
  // Opened directly on a picture with visibility 200, which reads as 78%: 200 × 100 / 255 ≈ 78.4.
  DayPictureWindow selector(Context(), settings_, {"/pictures/sea.png", 200});
  EXPECT_EQ(selector.Frame()->Caption(), QString::fromUtf8("Select Picture -- Brindale\u2122 v 2.5"));
  EXPECT_EQ(test::Child<QLabel>(selector, "lblPicFile")->text(), "/pictures/sea.png");
  EXPECT_EQ(test::Child<QLabel>(selector, "lblVis")->text(), "Background Visbility Level (78%)");
  test::ClickButton(selector, "cmdChoose");  // cancelled: nothing changes
  // The file dialog was opened on the backgrounds folder.
  EXPECT_EQ(dialogs_.asked().last().file.folder, cal_.paths().BackgroundsFolder());
  EXPECT_EQ(test::Child<QLabel>(selector, "lblPicFile")->text(), "/pictures/sea.png");
  // None clears the file and puts the slider back to 115.
  test::ClickButton(selector, "cmdNone");
  EXPECT_EQ(test::Child<QLabel>(selector, "lblPicFile")->text(), "None Selected...");
  EXPECT_EQ(test::Child<QSlider>(selector, "ctVisibility")->value(), 115);
  // Get More opens the downloads page through the shell service, whose fake records the call.
  test::ClickButton(selector, "cmdGetMore");
  ASSERT_EQ(fakes_.shell.calls.size(), 1u);
  EXPECT_EQ(fakes_.shell.calls[0].program, "https://brindale.invalid/downloads/downloads.php");
  // OK after None gives an empty BackgroundPicture, which is a choice, unlike the cancel below.
  test::ClickButton(selector, "cmdOK");
  EXPECT_EQ(selector.Choice(), BackgroundPicture{});
  // Once a button has started the window closing, the others do nothing.
  DayPictureWindow cancelled(Context(), settings_, {"/pictures/sea.png", 200});
  // Cancel starts the close, so the later OK is ignored and Choice stays empty.
  test::ClickButton(cancelled, "cmdCancel");
  test::ClickButton(cancelled, "cmdOK");
  EXPECT_FALSE(cancelled.Choice());
}

}  // namespace
}  // namespace brindale::app
