/*
 * Drives the help-related windows against a local page server: the update check in its shown and
 * quiet forms, the help menu, the About window and its logo, and the survey with its close link.
 * The fixture points the product-site setting at that server for its whole life, so every address
 * these windows build or open starts with the server's URL. Each test scripts the server's reply
 * and the bench's message answers before the action that needs them, and spins the event loop
 * where a window works asynchronously.
 */
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "app/help/about_window.h"
#include "app/help/help_window.h"
#include "app/help/survey_window.h"
#include "app/monthview/picture_button.h"
#include "app/update/update_window.h"
#include "core/settings/product_site.h"
#include "core/storage/database.h"
#include "core/survey/survey_completion.h"
#include "support/page_server.h"
#include "support/peer_support.h"
#include "support/widget_mouse.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::ClickButton;

class HelpWindowsTest : public ::testing::Test {
 protected:
  // The server member is built before this body runs, so Url() is valid here even though it is
  // declared last.
  HelpWindowsTest() { settings.SetText(kProductSiteSetting, server.Url()); }
  // Removed so that a later test does not inherit this fixture's server address, which is gone
  // once the server is destroyed.
  ~HelpWindowsTest() override { settings.Remove(kProductSiteSetting); }

  test::WindowBench bench;
  ProgramSettings settings;
  test::PageServer server;
};

// Each case pairs a server reply and an online flag with the status text the window must end on: a
// current-version page, an unrelated page, an error status and no connection; none of them offers
// an update.
TEST_F(HelpWindowsTest, TheUsersUpdateCheckShowsEveryAnswer) {
  const struct {
    int status;
    QByteArray body;
    bool online;
    QString shown;
  } cases[] = {
      {200, "<p>Your Brindale&trade; version is current!</p>", true, "You have the latest version of Brindale!"},
      {200, "<p>Page Not Found &ndash; 404</p>", true, "Error contacting update site..."},
      {503, "", true, "The update site could not be contacted at this time!"},
      {200, "", false, "No Internet Connection Present!\nPlease connect and try again!"},
  };
  // A fresh window per case, so no status or offer carries over from the previous reply.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    server.Reply(c.status, c.body);
    bench.fakes.connectivity.online = c.online;
    // The true flag gives the user-requested check, whose Check call blocks until the window
    // closes; the quiet test below passes false.
    UpdateWindow window(bench.Context(), settings, true, {});
    QString shown;
    test::WhenShown<UpdateWindow>([&](UpdateWindow& w) {
      // The status starts with "Checking" while the reply is pending, so spinning until it changes
      // lets the request finish before the text is read.
      test::SpinEventsUntil([&] { return !w.Status().startsWith("Checking"); });
      shown = w.Status();
      ClickButton(w, "cmdClose");
    });
    window.Check();  // returns once the window has closed
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(window.UpdateOffered());
  }
}

TEST_F(HelpWindowsTest, TheQuietCheckShowsItselfOnlyForANewerVersionAndUpdateNowEndsTheProgram) {
  server.Reply(200, "<p>Your Brindale&trade; version is current!</p>");
  {
    UpdateWindow quiet(bench.Context(), settings, false, {});
    quiet.Check();  // returns at once
    // Exactly one request reaching the server proves the quiet check did ask, even though it shows
    // nothing.
    EXPECT_TRUE(test::SpinEventsUntil([&] { return server.Paths().size() == 1; }));
    // The predicate is never true, so this spins for the whole 300 given, leaving time for the
    // window to show itself if it wrongly would.
    test::SpinEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(quiet.isVisible());
  }

  // A page without the current-version text: the quiet window now shows itself and offers the
  // update.
  server.Reply(200, "<p>Brindale 2.6 is out!</p>");
  int ended = 0;
  UpdateWindow offer(bench.Context(), settings, false, [&] { ++ended; });
  offer.Check();
  ASSERT_TRUE(test::SpinEventsUntil([&] { return offer.isVisible(); }));
  EXPECT_TRUE(offer.UpdateOffered());
  EXPECT_EQ(offer.Status(), "There is a newer version of Brindale available!");

  // Answering No must leave the window open and write no update marker.
  bench.messages.Script({MessageAnswer::No});
  ClickButton(offer, "cmdUpdate");
  EXPECT_EQ(bench.messages.asked().back().title, "Proceed with Update?");
  EXPECT_TRUE(offer.isVisible());
  EXPECT_FALSE(QFile::exists(bench.install.paths().UpdateMarker()));

  // With Yes the marker file is written, the update page is opened and the end callback runs
  // exactly once.
  bench.messages.Script({MessageAnswer::Yes});
  ClickButton(offer, "cmdUpdate");
  const qsizetype asked = bench.messages.asked().size();
  // A second click while the window is closing must not ask again, so the message count stays
  // where it was.
  ClickButton(offer, "cmdUpdate");  // the window is closing: nothing more is asked
  EXPECT_EQ(bench.messages.asked().size(), asked);
  ASSERT_TRUE(test::SpinEventsUntil([&] { return !offer.isVisible(); }));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(QFile::exists(bench.install.paths().UpdateMarker()));
  EXPECT_EQ(bench.fakes.shell.calls.back().program, server.Url("/updates/brindale2-5.html"));
}

// The help menu's buttons emit Requested in click order, F1 opens the manual through the shell,
// and the About window's picture opens the product site.
TEST_F(HelpWindowsTest, TheHelpMenuAndTheAboutWindow) {
  HelpWindow help(bench.Context());
  std::vector<monthview::Request> asked;
  QObject::connect(&help, &HelpWindow::Requested, [&](const monthview::ViewRequest& r) { asked.push_back(r.what); });
  ClickButton(help, "cmdUpdates");
  ClickButton(help, "cmdAbout");
  EXPECT_EQ(asked, (std::vector{monthview::Request::CheckForUpdates, monthview::Request::About}));
  EXPECT_TRUE(test::LabelTexts(help).contains("You may press F1 for program help at any time."));
  // The key event is sent straight to the help window, not to a focused child.
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&help, &f1);
  EXPECT_EQ(bench.fakes.shell.calls.back().program, bench.install.paths().Manual());

  AboutWindow about(bench.Context(), settings);
  EXPECT_EQ(about.windowTitle(), "About Brindale v 2.5");
  EXPECT_TRUE(test::LabelTexts(about).contains(QStringLiteral("Brindale\u2122 Version: 2.5")));
  EXPECT_EQ(about.Picture()->toolTip(), "Click to Visit Us Online!");
  // A mouse release at (5, 5) on the picture is what opens the site.
  test::Release(about.Picture(), {5, 5});
  EXPECT_EQ(bench.fakes.shell.calls.back().program, server.Url());
}

TEST_F(HelpWindowsTest, TheSurveyIsDoneWhenItsCloseLinkComesBack) {
  // A new user's database, so the survey settings start from their defaults.
  auto db = *storage::Database::Open(bench.install.AddUser("ann"));
  SurveyWindow survey(bench.Context(), settings, *db);
  // AutoSurvey is already true for a new user before the survey is opened.
  EXPECT_TRUE(db->Scalar("SELECT AutoSurvey FROM tblUserSettings")->toBool());
  ASSERT_TRUE(survey.OpenSurvey());
  survey.show();
  EXPECT_TRUE(bench.fakes.shell.calls.back().program.startsWith(server.Url("/asp/survey.asp?done=")));

  // Closing before the end asks; No keeps the window.
  bench.messages.Script({MessageAnswer::No});
  // Emitting OnClose stands in for the user closing the survey frame before finishing.
  emit survey.Frame()->OnClose();
  EXPECT_TRUE(survey.isVisible());
  EXPECT_EQ(bench.messages.asked().back().title, "Cancel Survey?");

  int done = 0;
  QObject::connect(&survey, &SurveyWindow::SurveyDone, [&] { ++done; });
  // The socket plays the browser following the survey's close link: a raw request to the close
  // address's port and path on localhost.
  QTcpSocket browser;
  browser.connectToHost(QHostAddress::LocalHost, quint16(survey.Completion().CloseAddress().port()));
  ASSERT_TRUE(browser.waitForConnected(5000));
  // A bare HTTP/1.1 request line followed by the empty line that ends the headers; receiving it
  // closes the window and emits SurveyDone.
  browser.write("GET " + survey.Completion().CloseAddress().path().toLatin1() + " HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(test::SpinEventsUntil([&] { return !survey.isVisible(); }));
  EXPECT_EQ(done, 1);
  // Completion is stored: DoneSurvey reads true afterwards.
  EXPECT_TRUE(db->Scalar("SELECT DoneSurvey FROM tblUserSettings")->toBool());
}

// The red square the logo file fills, as the About window draws it.
QRect RedPart(const QImage& drawn) {
  // Grows one rectangle over every pure-red pixel, giving the bounding box of the drawn logo.
  QRect red;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (QColor(drawn.pixel(x, y)) == Qt::red) red |= QRect(x, y, 1, 1);
  return red;
}

TEST_F(HelpWindowsTest, TheAboutWindowsLogoKeepsItsShape) {
  // A wide logo, a tall one and one larger than the window, so both scaling directions and
  // shrinking are covered.
  const struct { int width, height; } logos[] = {{320, 72}, {40, 100}, {800, 200}};
  for (const auto& logo : logos) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(logo.width).arg(logo.height).toStdString());
    QFile file(bench.install.paths().LoginPicture());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An SVG filled entirely with red, so the red bounding box measures exactly the drawn image.
    file.write(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
                       "<rect width=\"%1\" height=\"%2\" fill=\"#ff0000\"/></svg>")
            .arg(logo.width)
            .arg(logo.height)
            .toUtf8());
    file.close();
    AboutWindow about(bench.Context(), settings);
    const QRect red = RedPart(about.Picture()->grab().toImage());
    ASSERT_FALSE(red.isEmpty());
    // The drawn ratio must match the file's within 0.05; for 320x72 that is about 4.44, so
    // anything between 4.39 and 4.49 passes.
    EXPECT_NEAR(double(red.width()) / red.height(), double(logo.width) / logo.height, 0.05);
    // However large the file, the drawn logo is never wider than the window.
    EXPECT_LE(red.width(), about.width());
  }
}

// The survey window is centred on the available screen area within 2 pixels, both before and after
// being shown.
TEST_F(HelpWindowsTest, TheSurveyWindowOpensInTheMiddleOfTheScreen) {
  auto db = *storage::Database::Open(bench.install.AddUser("ann"));
  SurveyWindow survey(bench.Context(), settings, *db);
  const QRect free = survey.screen()->availableGeometry();
  EXPECT_LE((survey.geometry().center() - free.center()).manhattanLength(), 2);
  survey.show();
  EXPECT_LE((survey.geometry().center() - free.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace brindale::app
