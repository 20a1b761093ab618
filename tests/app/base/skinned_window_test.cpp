/*
 * Tests SkinnedWindow against a skin written into a temporary folder: caption and title, frame
 * geometry, closing, skinned buttons, logging, Escape, modal showing, Tab order, colours and
 * accessibility. The fixture hands each window a WindowContext holding scripted message boxes and
 * dialogs. Questions and errors a window raises are therefore answered by script and recorded, so
 * tests can read back what was asked. Several tests spin the event loop with test::SpinEventsUntil
 * because closing and naming happen on later events, not at the call.
 */
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <string_view>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/base/escape_key.h"
#include "app/base/layout_tab_order.h"
#include "app/base/skinned_window.h"
#include "app/base/user_messages.h"
#include "app/base/window_look.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/moviebutton/movie_setup.h"
#include "controls/skinfold/skinfold_form.h"
#include "render/colors.h"
#include "render/contrast.h"
#include "support/peer_support.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

// Creates the folders first, then writes the built-in command-button style so a movie file exists
// at the path. An ASSERT failure here returns only from this helper, not from the test.
void WriteButtonStyle(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(moviebutton::BuiltInButtonStyleText(moviebutton::ButtonKind::Command));
}

class SkinnedWindowTest : public ::testing::Test {
 protected:
  // dir_ is declared before root_ and skin_, so it is built first and its path is ready here. The
  // trailing slash lets paths such as root_ + "skin/button/own.swf" join directly.
  SkinnedWindowTest() : root_(dir_.path() + "/"), skin_(skins::DefaultSkin(root_)) {
    skin_.BackgroundColor = 0x336699;
    skin_.TextColor = 0x00FFFF;
    skin_.ButtonMovie = root_ + "skin/button/own.swf";
  }
  // The message boxes and dialogs live in the fixture, so they outlast each window and keep what
  // was asked for the test to check.
  WindowContext Context() { return {InstallPaths(root_), skin_, messages_, {}, dialogs_}; }

  QTemporaryDir dir_;
  QString root_;
  skins::SkinSettings skin_;
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
};

// SuiteCaption appends the suite name with a trademark sign. WindowTitleOf removes every such
// sign, both of them in the second row, and leaves a caption without one unchanged.
TEST(WindowCaption, TitleDropsTheTrademarkSignEverywhere) {
  EXPECT_EQ(SuiteCaption("Journal"), QString::fromUtf8("Journal -- Brindale\u2122 v 2.5"));
  const struct {
    const char* caption;
    const char* title;
  } rows[] = {
      {"Journal -- Brindale\u2122 v 2.5", "Journal -- Brindale v 2.5"},
      {"Brindale\u2122 and Brindale\u2122", "Brindale and Brindale"},
      {"Name your Theme!", "Name your Theme!"},
  };
  // The caption is streamed so a failure names its row.
  for (const auto& row : rows) EXPECT_EQ(WindowTitleOf(QString::fromUtf8(row.caption)), row.title) << row.caption;
}

TEST_F(SkinnedWindowTest, FrameTakesCaptionAndSkinColourAndFillsTheWindow) {
  SkinnedWindow window(Context());
  window.SetCaption(SuiteCaption("Address Book"));
  EXPECT_EQ(window.Frame()->Caption(), QString::fromUtf8("Address Book -- Brindale\u2122 v 2.5"));
  EXPECT_EQ(window.windowTitle(), "Address Book -- Brindale v 2.5");
  EXPECT_EQ(window.BackColor(), 0x336699);
  // The system frame is turned off; the caption is carried by the window's own Frame widget
  // instead.
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);

  // The window is resized both before and after showing, so the check covers the frame following a
  // resize of a window already on screen.
  window.resize(500, 320);
  window.show();
  window.resize(640, 400);
  EXPECT_EQ(window.Frame()->geometry(), window.rect());
  const auto* frame = window.Frame();
  // The body is the window inset by the four border sizes; at 640 by 400 its width is 640 minus
  // the left and right borders.
  EXPECT_EQ(window.Body()->geometry(), QRect(frame->LeftBorderSize(), frame->TopBorderSize(),
                                             640 - frame->LeftBorderSize() - frame->RightBorderSize(),
                                             400 - frame->TopBorderSize() - frame->BottomBorderSize()));
}

TEST_F(SkinnedWindowTest, FrameCloseAndUnloadTimerCloseTheWindow) {
  SkinnedWindow window(Context());
  int closed = 0;
  QObject::connect(&window, &SkinnedWindow::Closed, [&closed] { ++closed; });
  window.show();
  // Emitting the frame's close signal hides the window and emits Closed exactly once.
  emit window.Frame()->OnClose();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(closed, 1);

  window.show();
  window.CloseSoon();
  EXPECT_TRUE(window.isVisible());  // the click that asked ends first
  EXPECT_TRUE(window.ClosingSoon());
  // CloseSoon closes only once control returns to the event loop, so the loop is spun until the
  // second Closed arrives.
  EXPECT_TRUE(test::SpinEventsUntil([&closed] { return closed == 2; }));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SkinnedWindowTest, ButtonsTakeTheHandedSkinsMovieAndTheWindowColour) {
  WriteButtonStyle(skin_.ButtonMovie);
  WriteButtonStyle(moviebutton::DefaultMovie(moviebutton::ButtonKind::Command, root_));
  SkinnedWindow window(Context());
  // With the default look the button takes the skin's own movie and the window's colour as hex
  // text.
  auto* skinned = window.MakeButton("OK", "cmdOK", &window, [] {});
  EXPECT_EQ(skinned->Movie(), skin_.ButtonMovie);
  EXPECT_TRUE(skinned->UsesMovieFile());
  EXPECT_EQ(skinned->BGColor(), render::ColorToHex(0x336699, 0));
  EXPECT_EQ(skinned->Caption(), "OK");

  // 10122061 is 0x9A734D, and the expected "4D739A" shows its bytes in reverse order. The built-in
  // look takes the default command movie under the install root.
  window.SetBackColor(10122061);
  auto* builtIn = window.MakeButton(
      "Exit", "cmdExit", &window, [] {}, ButtonLook::BuiltIn);
  EXPECT_EQ(builtIn->Movie(), moviebutton::DefaultMovie(moviebutton::ButtonKind::Command, root_));
  EXPECT_EQ(builtIn->BGColor(), "4D739A");
}

// A function-local static is used because the handler below must be a captureless lambda, which
// converts to a plain function pointer. It reaches the list through this function instead of a
// capture.
QStringList& LoggedWarnings() {
  static QStringList logged;
  return logged;
}

TEST_F(SkinnedWindowTest, AFrameSkinThatDoesNotLoadIsLogged) {
  const QString csd = InstallPaths(root_).FrameSkin();
  QDir().mkpath(QFileInfo(csd).path());
  QFile damaged(csd);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a skin");
  damaged.close();
  // The list is static and outlives each test, so it is emptied before the handler starts filling
  // it.
  LoggedWarnings().clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) LoggedWarnings() << text;
      });
  { SkinnedWindow window(Context()); }
  // The previous handler is restored so later tests log as usual.
  qInstallMessageHandler(previous);
  // Exactly one warning must name the damaged file; on failure all caught warnings are printed.
  EXPECT_EQ(LoggedWarnings().filter(csd).size(), 1) << LoggedWarnings().join('\n').toStdString();
}

TEST_F(SkinnedWindowTest, ButtonsRunTheirSlotUntilTheWindowStartsClosing) {
  SkinnedWindow window(Context());
  int saves = 0;
  int closes = 0;
  auto* save = window.MakeButton("Save", "cmdSave", &window, [&saves] { ++saves; });
  // MakeButton also takes a member function of the window as the slot to run.
  auto* close = window.MakeButton("Close", "cmdClose", &window, &SkinnedWindow::CloseSoon);
  QObject::connect(&window, &SkinnedWindow::Closed, [&closes] { ++closes; });
  EXPECT_EQ(save->objectName(), "cmdSave");
  window.show();
  save->Click();
  EXPECT_EQ(saves, 1);
  close->Click();
  EXPECT_TRUE(window.ClosingSoon());
  // A second click while the window goes saves nothing twice.
  save->Click();
  EXPECT_EQ(saves, 1);
  // The single close click still ends in exactly one Closed.
  EXPECT_TRUE(test::SpinEventsUntil([&closes] { return closes == 1; }));
}

TEST_F(SkinnedWindowTest, WindowsAreKeptInTheOrderTheyWereFirstShown) {
  SkinnedWindow first(Context());
  auto second = std::make_unique<SkinnedWindow>(Context());
  SkinnedWindow third(Context());
  second->show();
  first.show();
  third.show();
  second->hide();
  // Hiding and showing again does not move a window to the end of the list.
  second->show();  // shown again: keeps its place
  const QList<SkinnedWindow*> ours{&first, second.get(), &third};
  auto shown = [&ours] {
    // ShownInOrder is a static, process-wide list, so only these three windows are compared.
    QList<SkinnedWindow*> windows = SkinnedWindow::ShownInOrder();
    windows.removeIf([&ours](SkinnedWindow* w) { return !ours.contains(w); });
    return windows;
  };
  EXPECT_EQ(shown(), QList<SkinnedWindow*>({second.get(), &first, &third}));
  // Destroying a window removes it from the list.
  second.reset();
  EXPECT_EQ(shown(), QList<SkinnedWindow*>({&first, &third}));
}

TEST_F(SkinnedWindowTest, ErrorsAreToldWithTheirOwnTitleOrErrorBang) {
  SkinnedWindow window(Context());
  // With no title of its own the error is shown as "Error!" with the Critical icon. A given title
  // and icon replace those, as the second call shows.
  TellError(window, Error{0, QStringLiteral("Disk full"), {}});
  TellError(window, Error{0, QStringLiteral("Locked"), QStringLiteral("Database")}, MessageIcon::Warning);
  ASSERT_EQ(messages_.asked().size(), 2);
  EXPECT_EQ(messages_.asked()[0], Message({"Disk full", MessageIcon::Critical, "Error!", MessageButtons::Ok, {}}));
  EXPECT_EQ(messages_.asked()[1], Message({"Locked", MessageIcon::Warning, "Database", MessageButtons::Ok, {}}));
}

TEST_F(SkinnedWindowTest, LabelsTakeTheSkinsTextColourAndTheFrameFont) {
  SkinnedWindow window(Context());
  QLabel label;
  // Body text takes the skin's text colour and the frame's caption font. Headings take the frame
  // colour as background and the frame text colour.
  window.StyleText(label);
  EXPECT_EQ(label.palette().color(QPalette::WindowText), render::SkinColor(0x00FFFF));
  EXPECT_EQ(label.font().family(), window.Frame()->skin().captionFontName);
  QLabel heading;
  window.StyleHeading(heading);
  EXPECT_EQ(heading.palette().color(QPalette::Window), render::SkinColor(skin_.FrameColor));
  EXPECT_EQ(heading.palette().color(QPalette::WindowText), render::SkinColor(skin_.FrameTextColor));
}

TEST_F(SkinnedWindowTest, MessagesGoThroughTheHandedMessageBoxes) {
  SkinnedWindow window(Context());
  // Script queues answers that the scripted boxes hand out in order.
  messages_.Script({MessageAnswer::No});
  const Message question{"Sure?", MessageIcon::Question, "Delete?", MessageButtons::YesNo, {}};
  EXPECT_EQ(window.Ask(question), MessageAnswer::No);
  // With the script used up the default button answers.
  EXPECT_EQ(window.Ask(question), MessageAnswer::Yes);
  ASSERT_EQ(messages_.asked().size(), 2);
  EXPECT_EQ(messages_.asked()[0], question);
}

// A window whose frame close button is counted instead of closing it.
class CountingWindow : public SkinnedWindow {
 public:
  using SkinnedWindow::SkinnedWindow;
  // Counts frame close requests in place of closing, so each Escape the window acts on is seen as
  // one more count.
  int closeRequests = 0;

 protected:
  void FrameCloseRequested() override { ++closeRequests; }
};

TEST_F(SkinnedWindowTest, EscapeActsAsTheFramesCloseButtonUnlessTheWindowSaysNot) {
  CountingWindow window(Context());
  auto* field = new QLineEdit(window.Body());
  window.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Unmodified Escape counts once; Shift+Escape, and any Escape after KeepOpenOnEscape, add
  // nothing.
  QCoreApplication::sendEvent(field, &escape);  // the field has no use for it: on to the window
  EXPECT_EQ(window.closeRequests, 1);
  QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
  QCoreApplication::sendEvent(field, &shifted);
  EXPECT_EQ(window.closeRequests, 1);
  KeepOpenOnEscape(window);
  QCoreApplication::sendEvent(field, &escape);
  EXPECT_EQ(window.closeRequests, 1);

  SkinnedWindow plain(Context());
  plain.show();
  // A window that does not override the request is hidden by Escape.
  QCoreApplication::sendEvent(&plain, &escape);
  EXPECT_FALSE(plain.isVisible());
}

// A window the program waits on is modal until it closes; inside it Enter
// on a plain button and Escape keep their window meaning (no dialog
// default button, Escape as the frame's close), and a window deleted on
// close outlives the wait so its caller can read its answer.
TEST_F(SkinnedWindowTest, AModalWindowReturnsOnceClosedAndKeepsItsOwnKeys) {
  auto* window = new SkinnedWindow(Context());
  // The window deletes itself on close. Because deletion is deferred, it still exists after
  // ShowModal returns.
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto* plain = new QPushButton(QStringLiteral("Plain"), window->Body());
  int clicks = 0;
  QObject::connect(plain, &QPushButton::clicked, [&clicks] { ++clicks; });
  bool wasModal = false;
  // A zero timer fires once ShowModal's loop is running. Using the window as context drops the
  // callback if the window is gone first.
  QTimer::singleShot(0, window, [&] {
    wasModal = window->isVisible() && QApplication::activeModalWidget() == window;
    EXPECT_FALSE(plain->isDefault());
    // Return and Enter both go to the plain button, which is not a default, so clicks must stay at
    // zero.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
      QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier);
      QCoreApplication::sendEvent(plain, &enter);
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape closes the window, which ends the wait in ShowModal.
    QCoreApplication::sendEvent(plain, &escape);
  });
  // QPointer becomes null when the window is deleted, which shows when the deferred delete
  // happens.
  QPointer<SkinnedWindow> alive(window);
  window->ShowModal();
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(clicks, 0);
  // An ASSERT, so alive is never dereferenced below once it is null.
  ASSERT_TRUE(alive);
  EXPECT_FALSE(alive->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Flushing deferred deletes runs the delete that WA_DeleteOnClose queued.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

// Returns the widget so it can be named inline where it is made.
QWidget* Named(QWidget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QStringList Names(const QWidgetList& widgets) {
  QStringList names;
  for (const QWidget* w : widgets) names << w->objectName();
  return names;
}

TEST_F(SkinnedWindowTest, TabFollowsTheLayoutNotTheOrderControlsWereMadeIn) {
  SkinnedWindow window(Context());
  // Made last to first, laid out first to last.
  QWidget* ok = Named(new QPushButton("OK"), "ok");
  auto* notes = new QTabWidget;
  notes->tabBar()->setObjectName("tabs");
  QWidget* answer = Named(new QLineEdit, "answer");
  QWidget* require = Named(new QCheckBox("Require"), "require");
  QWidget* name = Named(new QLineEdit, "name");
  auto* page = new QWidget;
  auto* pageForm = new QFormLayout(page);
  pageForm->addRow(Named(new QLineEdit, "city"));
  // Inserted at row 0, street comes before city in the form even though it was added second.
  pageForm->insertRow(0, Named(new QLineEdit, "street"));
  notes->addTab(page, "Home");
  auto* box = new QGroupBox("Box");
  auto* boxRow = new QHBoxLayout(box);
  boxRow->addWidget(Named(new QLabel("no stop"), "label"));
  boxRow->addWidget(Named(new QListWidget, "list"));
  auto* grid = new QGridLayout(window.Body());
  grid->addWidget(ok, 3, 1);
  grid->addWidget(box, 2, 0);
  grid->addWidget(notes, 2, 1);
  grid->addWidget(answer, 1, 0);
  grid->addWidget(require, 0, 1);
  grid->addWidget(name, 0, 0);
  // Row by row in the grid: row 0 gives name and require, and row 1 gives answer. In row 2 the box
  // gives only list, because the label takes no focus, followed by the tab bar and its page's
  // fields. Row 3 gives ok.
  const QStringList order{"name", "require", "answer", "list", "tabs", "street", "city", "ok"};
  EXPECT_EQ(Names(FocusOrderOfLayout(*window.Body())), order);

  window.show();
  // Tab from the first field walks the laid-out order.
  EXPECT_EQ(test::TabStops(name, int(order.size())), order);
  // The window opens on its first made control, and Tab goes round from it
  // in the layout's order, though the chain already went round in the right
  // order from there before.
  QStringList fromOk = order.mid(order.size() - 1) + order.mid(0, order.size() - 1);
  EXPECT_EQ(Names(TabStopsOf(window)), fromOk);
}

// A window that places its controls itself: Tab goes along each line, and
// down each column, whatever the order they were made in; a tall list is
// on the line of every button beside it.
TEST_F(SkinnedWindowTest, TabFollowsTheReadingOrderWhereAWindowPlacesItsControls) {
  SkinnedWindow window(Context());
  window.resize(400, 300);
  const struct {
    const char* name;
    QRect place;
  } controls[] = {{"close", {300, 250, 80, 24}}, {"list", {10, 40, 200, 200}}, {"add", {300, 40, 80, 24}},
                  {"next", {300, 10, 80, 24}},   {"find", {10, 10, 200, 24}},  {"remove", {300, 70, 80, 24}}};
  // All six are placed by fixed geometry on the body with no layout, so only their positions can
  // give an order.
  for (const auto& c : controls) {
    // Only the list is a QListWidget; all the others are buttons.
    QWidget* made = c.name == std::string_view("list") ? static_cast<QWidget*>(new QListWidget(window.Body()))
                                                       : new QPushButton(c.name, window.Body());
    Named(made, c.name)->setGeometry(c.place);
  }
  window.show();
  // Round from the first made, the window's own; the list and the top right
  // button are free of each other: the order they were made in stands.
  EXPECT_EQ(Names(TabStopsOf(window)), (QStringList{"close", "find", "list", "next", "add", "remove"}));

  // The rule itself, give or take a few pixels.
  EXPECT_TRUE(ReadsBefore({0, 0, 50, 20}, {60, 3, 50, 20}));  // left on the line
  // The rule is not symmetric: the right-hand control never reads before the left one.
  EXPECT_FALSE(ReadsBefore({60, 3, 50, 20}, {0, 0, 50, 20}));
  EXPECT_TRUE(ReadsBefore({0, 0, 50, 20}, {10, 22, 50, 20}));    // above in the column
  EXPECT_FALSE(ReadsBefore({0, 0, 50, 20}, {100, 40, 50, 20}));  // another line and column: free
  EXPECT_FALSE(ReadsBefore({100, 40, 50, 20}, {0, 0, 50, 20}));
}

TEST_F(SkinnedWindowTest, PlainButtonsAndScrollBarsTakeTheButtonsColoursAndDisabledTextsRead) {
  WriteButtonStyle(skin_.ButtonMovie);
  SkinnedWindow window(Context());
  // The flat colours are derived from the built-in command style against the window's colour.
  const FlatColors flat =
      FlatColorsOf(moviebutton::BuiltInButtonStyle(moviebutton::ButtonKind::Command), render::SkinColor(0x336699));
  EXPECT_TRUE(window.styleSheet().contains("QPushButton"));
  // The stylesheet holds the derived face colour by name, so plain buttons are painted with it.
  EXPECT_TRUE(window.styleSheet().contains(flat.face.name()));
  EXPECT_TRUE(window.styleSheet().contains("QScrollBar"));
  // The built-in look is white on a light face: flat, the face darkens until it reads.
  const struct {
    QColor text, back;
  } pairs[] = {{flat.text, flat.face},
               {flat.hoverText, flat.hoverFace},
               {flat.pressedText, flat.pressedFace},
               {flat.disabledText, flat.face}};
  // Each text colour must meet the readable contrast ratio against the face it is drawn on; a
  // failure names the colour.
  for (const auto& p : pairs)
    EXPECT_GE(render::ContrastRatio(p.text, p.back), render::kReadableContrast) << p.text.name().toStdString();

  auto* button = new QPushButton("&Open", window.Body());
  window.resize(300, 200);
  window.show();
  // The button is grabbed and a pixel near its top centre must be the flat face colour.
  const QImage shot = button->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 4)), flat.face);

  // A disabled field's text reads on its inside (4.5:1), where the style's
  // own grey would not.
  auto* field = new QLineEdit("10:30", window.Body());
  field->setEnabled(false);
  // Polishing applies the window's stylesheet palette before the colours are read.
  field->ensurePolished();
  const QPalette& palette = field->palette();
  // Disabled text is checked against both the disabled and the active base colour.
  for (QPalette::ColorGroup group : {QPalette::Disabled, QPalette::Active})
    EXPECT_GE(
        render::ContrastRatio(palette.color(QPalette::Disabled, QPalette::Text), palette.color(group, QPalette::Base)),
        render::kReadableContrast);
  EXPECT_LT(render::ContrastRatio(QApplication::palette().color(QPalette::Disabled, QPalette::Text),
                                  QApplication::palette().color(QPalette::Active, QPalette::Base)),
            render::kReadableContrast);
}

}  // namespace
}  // namespace brindale::app

namespace brindale::app {
namespace {

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Presses through the accessibility action, as a screen reader would, then processes events so the
// click's results are delivered. An ASSERT here returns only from this helper.
void Press(QObject* object) {
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(object);
  ASSERT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
}

TEST_F(SkinnedWindowTest, ButtonsAndTheFramesButtonsAreNamedPushButtonsAPressClicks) {
  SkinnedWindow window(Context());
  window.SetCaption("Journal");
  int clicks = 0;
  moviebutton::MovieButton* save = window.MakeButton("Save", "cmdSave", &window, [&clicks] { ++clicks; });
  window.show();
  // The window is exposed with the Window role and is named by its caption.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
  EXPECT_EQ(AccessibleName(&window), "Journal");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(save)->role(), QAccessible::Button);
  EXPECT_EQ(AccessibleName(save), "Save");
  Press(save);
  EXPECT_EQ(clicks, 1);
  save->setEnabled(false);
  // A disabled button offers no actions, so a press cannot reach it.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(save)->actionInterface()->actionNames().isEmpty());

  const struct {
    const char* object;
    const char* name;
  } frameButtons[] = {{"minimizeButton", "Minimize"},
                      {"maximizeButton", "Maximize"},
                      {"trayButton", "Send to Tray"},
                      {"closeButton", "Close"},
                      {"systemButton", "System Menu"}};
  for (const auto& b : frameButtons) {
    // Frame buttons are found by object name; each must be a Button role with a readable name.
    auto* button = window.Frame()->findChild<QWidget*>(b.object);
    ASSERT_NE(button, nullptr) << b.object;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button) << b.object;
    EXPECT_EQ(AccessibleName(button), b.name);
  }
  // Pressing the frame's close button hides the window.
  Press(window.Frame()->findChild<QWidget*>("closeButton"));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SkinnedWindowTest, FieldsAndListsAreNamedByTheLabelBesideOrAboveThem) {
  SkinnedWindow window(Context());
  auto* grid = new QGridLayout(window.Body());
  auto* name = new QLineEdit;
  auto* keywords = new QLineEdit;
  auto* users = new QListWidget;
  auto* owned = new QLineEdit;
  owned->setAccessibleName("Search");
  auto* bare = new QLineEdit;
  auto* nameLabel = new QLabel("&Name:");
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(name, 0, 1);
  grid->addWidget(new QLabel("Keywords:"), 1, 0, 1, 2);
  grid->addWidget(keywords, 2, 0, 1, 2);
  grid->addWidget(new QLabel("Users"), 3, 0);
  grid->addWidget(users, 4, 0);
  grid->addWidget(new QLabel("Find:"), 5, 0);
  grid->addWidget(owned, 5, 1);
  grid->addWidget(bare, 6, 1);
  window.show();
  // The label's mnemonic and colon are dropped, and the label becomes the field's buddy.
  EXPECT_EQ(AccessibleName(name), "Name");
  EXPECT_EQ(nameLabel->buddy(), name);
  // A label spanning the row above names the field below it; Users names the list under it in the
  // same way.
  EXPECT_EQ(AccessibleName(keywords), "Keywords");
  EXPECT_EQ(AccessibleName(users), "Users");
  // A name the field already has is kept, even with a label beside it.
  EXPECT_EQ(AccessibleName(owned), "Search");
  // A field with no label beside or above it stays unnamed.
  EXPECT_EQ(AccessibleName(bare), "");
}

// A list alone in a titled box takes the box's title; a tab page that is a
// field takes its tab's text; the fields of a page not shown at first are
// named once it is shown.
TEST_F(SkinnedWindowTest, FieldsWithoutLabelsAreNamedByTheirBoxOrTab) {
  SkinnedWindow window(Context());
  auto* box = new QGroupBox("E-Mail Addresses");
  auto* emails = new QListWidget;
  auto* boxRow = new QHBoxLayout(box);
  boxRow->addWidget(emails);
  boxRow->addWidget(new QPushButton("Add"));
  auto* tabs = new QTabWidget;
  auto* general = new QWidget;
  (new QVBoxLayout(general))->addWidget(box);
  tabs->addTab(general, "General");
  auto* home = new QWidget;
  auto* homeRow = new QHBoxLayout(home);
  auto* city = new QLineEdit;
  homeRow->addWidget(new QLabel("City:"));
  homeRow->addWidget(city);
  tabs->addTab(home, "Home");
  auto* notes = new QPlainTextEdit;
  tabs->addTab(notes, "&Notes");
  (new QVBoxLayout(window.Body()))->addWidget(tabs);
  window.show();
  EXPECT_EQ(AccessibleName(emails), "E-Mail Addresses");
  // The mnemonic in "&Notes" is dropped from the tab text that names the page.
  EXPECT_EQ(AccessibleName(notes), "Notes");

  tabs->setCurrentIndex(1);
  // Naming happens only after the page is shown, so events are spun until city has a name or the
  // limit of 2000 runs out. The result is checked on the next line.
  test::SpinEventsUntil([city] { return !city->accessibleName().isEmpty(); }, 2000);
  EXPECT_EQ(AccessibleName(city), "City");
}

}  // namespace
}  // namespace brindale::app
