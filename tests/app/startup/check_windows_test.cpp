/*
 * Checks the windows shown when the program starts on an unsuitable system: the resolution and DPI
 * display windows, the database-driver and Flash download notices, the font-list loading with its
 * progress window, the choice of display settings program and the movie player's style check. The
 * fixture makes a temporary install root with a default skin whose button movie points at the test
 * binary, so that file exists, and it sets the product site setting that the notice pages are
 * built on. Every window gets a context of the install paths, skin, scripted message boxes, fake
 * services and scripted dialogs, and it prints into a recorder. Shell calls collect in
 * fakes_.shell.calls, which each row clears before it acts.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/base/window_printer.h"
#include "app/startup/database_error_window.h"
#include "app/startup/dpi_error_window.h"
#include "app/startup/flash_error_window.h"
#include "app/startup/movie_player_check.h"
#include "app/startup/program_startup_windows.h"
#include "controls/cache_progress/cache_progress_window.h"
#include "render/font_list.h"
#include "app/startup/product_site.h"
#include "app/startup/resolution_error_window.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/moviebutton/movie_setup.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/settings/program_settings.h"
#include "support/fake_platform.h"
#include "support/peer_support.h"

namespace brindale::app {
namespace {

// The trademark sign appears in frame captions and messages, but the window titles leave it out.
const QString kTm = QString::fromUtf8("\u2122");

// Keeps every image a window prints, so tests can count them and compare their size.
class RecordingPrinter final : public WindowPrinter {
 public:
  void PrintWindowImage(const QImage& image) override { printed << image; }
  QList<QImage> printed;
};

class CheckWindowsTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so dir_ exists before root_ reads its path, and root_
  // is set before the default skin is built from it. Reordering these fields would break that.
  CheckWindowsTest() : root_(dir_.path() + "/"), skin_(skins::DefaultSkin(root_)) {
    skin_.ButtonMovie = QCoreApplication::applicationFilePath();  // a file that exists
    settings_.SetText(kProductSiteSetting, "http://127.0.0.1:9/");
  }
  // The site setting is removed on teardown so it does not remain in the program settings after
  // this fixture.
  ~CheckWindowsTest() override { settings_.Remove(kProductSiteSetting); }
  // Every window gets the same skin, scripts and fakes, so shell calls and message answers from
  // any window are seen by this fixture.
  WindowContext Context() { return {InstallPaths(root_), skin_, messages_, fakes_.services(), dialogs_}; }
  // Lets the 50 ms unload timer run out.
  static bool ClosesSoon(QWidget& window) {
    // Uses SpinEventsUntil's default timeout.
    return test::SpinEventsUntil([&window] { return !window.isVisible(); });
  }

  QTemporaryDir dir_;
  QString root_;
  skins::SkinSettings skin_;
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  test::FakeServices fakes_;
  RecordingPrinter printer_;
  ProgramSettings settings_;
};

// Keeps the button order given, so the comparison checks placement as well as text.
QStringList Captions(const QList<moviebutton::MovieButton*>& buttons) {
  QStringList captions;
  for (const auto* b : buttons) captions << b->Caption();
  return captions;
}

TEST_F(CheckWindowsTest, DisplayWindowsShowTheirTextsAndButtons) {
  const QString caption = "Invalid Display Settings -- Brindale" + kTm + " v 2.5";
  ResolutionErrorWindow resolution(Context(), printer_);
  DpiErrorWindow dpi(Context(), printer_);
  // One table holds both display windows with their expected texts and button captions, so a
  // single loop checks the two alike.
  const struct {
    DisplayErrorWindow* window;
    QString message1;
    QString message2;
    QStringList buttons;
  } rows[] = {
      {&resolution,
       "Brindale" + kTm +
           " Version 2.5 must be run in at least 800x600 resolution, with 16-bit or better color depth...",
       "Six easy clicks to change your resolution:\n1. Click on the Change Resolution button below.\n2. Click the "
       "Settings Tab\n3. In the Screen Area Box, choose a resolution that is listed above.\n4. Click Apply\n5. "
       "Restart Computer (if prompted)\n6. Run Brindale" +
           kTm + " again!",
       {"Print", "Change Resolution", "Exit"}},
      {&dpi,
       "Brindale" + kTm +
           " currently only supports 96 DPI systems, it appears your computer is running at a "
           "different DPI...",
       "Six easy clicks to change your DPI:\n1. Click on the Change DPI button below\n2. Click the Settings Tab\n3. "
       "Click the Advanced Button\n4. On the General Tab, choose 96 DPI from the drop-down\n5. Click Apply, Restart "
       "Computer (if prompted)\n6. Run Brindale" +
           kTm + " again!",
       {"Print", "Change DPI", "Exit"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.buttons[1].toStdString());
    EXPECT_EQ(row.window->Frame()->Caption(), caption);
    EXPECT_EQ(row.window->windowTitle(), "Invalid Display Settings -- Brindale v 2.5");
    EXPECT_EQ(row.window->BackColor(), 10122061);
    EXPECT_EQ(row.window->Message1(), row.message1);
    EXPECT_EQ(row.window->Message2(), row.message2);
    // The expected order is print, change, exit.
    EXPECT_EQ(Captions({row.window->PrintButton(), row.window->ChangeButton(), row.window->ExitButton()}), row.buttons);
    // The built-in button, whatever the skin names.
    EXPECT_TRUE(row.window->ExitButton()->Movie().endsWith("/skin/button/default.swf"));
  }
  EXPECT_EQ(resolution.Resolutions(), "800x600 (Minimum)\n1024x768 (Good)\n1280x1024 (Great)\n1600x1200 (Best!)");

  // The month view gives the window advice of its own.
  resolution.SetMessage1("Your screen is 1152x864.");
  // Texts given with CRLF breaks come back with plain newline breaks.
  resolution.SetResolutions("1024x768\r\n1280x1024");
  resolution.SetMessage2("One\r\nTwo");
  EXPECT_EQ(resolution.Message1(), "Your screen is 1152x864.");
  EXPECT_EQ(resolution.Resolutions(), "1024x768\n1280x1024");
  EXPECT_EQ(resolution.Message2(), "One\nTwo");
}

TEST_F(CheckWindowsTest, NoticeWindowsShowTheirTextsAndOpenTheirPage) {
  const struct {
    // Each row builds its window through a factory, so every pass of the loop gets a fresh
    // instance.
    std::function<std::unique_ptr<DownloadNoticeWindow>()> make;
    QString caption;
    QString text;
    QString page;
  } rows[] = {
      {[this] { return std::make_unique<DatabaseErrorWindow>(Context(), settings_); },
       "Additional Data Drivers Required",
       "Brindale" + kTm +
           " has detected that additional database drivers are required in order to operate properly "
           "on your computer.  Click OK below to download an installer program for these database drivers.  After "
           "installation is completed, please run Brindale" +
           kTm + " again.",
       "http://127.0.0.1:9/dl/brindale98patch.exe"},
      {[this] { return std::make_unique<FlashErrorWindow>(Context(), settings_); }, "Flash 6 Player is Required...",
       "Brindale" + kTm +
           " has detected that Flash 6 is not installed on your computer.  Click OK below to open the "
           "flash installtion page.  When it opens, click Install Now and restart Brindale" +
           kTm +
           " when installation "
           "is completed...",
       "http://127.0.0.1:9/download"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.caption.toStdString());
    // Cleared first, so the single expected call belongs to this row.
    fakes_.shell.calls.clear();
    auto window = row.make();
    EXPECT_EQ(window->Frame()->Caption(), row.caption);
    EXPECT_EQ(window->windowTitle(), row.caption);
    EXPECT_EQ(window->BackColor(), 10122061);
    EXPECT_EQ(window->Text(), row.text);
    EXPECT_EQ(window->OkButton()->text(), "&OK");
    window->show();
    // OK hides the window and makes exactly one shell "open" call for the row's page, which is the
    // site setting plus a path.
    window->OkButton()->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(fakes_.shell.calls.size(), 1u);
    EXPECT_EQ(fakes_.shell.calls[0].what, "open");
    EXPECT_EQ(fakes_.shell.calls[0].program, row.page);

    // The frame's close button closes without opening anything.
    fakes_.shell.calls.clear();
    window->show();
    // The frame's close signal is emitted directly, which hides the window but makes no shell
    // call.
    emit window->Frame()->OnClose();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fakes_.shell.calls.empty());
  }
}

TEST_F(CheckWindowsTest, DisplayWindowButtonsPrintChangeSettingsOrEnd) {
  // FrameClose stands for the frame's close signal, unlike the other three, which are button
  // clicks.
  enum class Press { Print, Change, Exit, FrameClose };
  const struct {
    Press press;
    bool closes;
    bool endsProgram;  // for the DPI window
    // Print keeps the window open. Change and Exit close it and end the program, and only Change
    // starts the settings program. The frame's close closes without ending. endsProgram is checked
    // only on the DPI window.
    bool startsSettings;
  } rows[] = {
      {Press::Print, false, false, false},
      {Press::Change, true, true, true},
      {Press::Exit, true, true, false},
      {Press::FrameClose, true, false, false},
  };
  for (const auto& row : rows) {
    for (const bool dpiWindow : {false, true}) {
      SCOPED_TRACE(testing::Message() << int(row.press) << (dpiWindow ? " dpi" : " resolution"));
      fakes_.shell.calls.clear();
      printer_.printed.clear();
      std::unique_ptr<DisplayErrorWindow> window;
      if (dpiWindow)
        window = std::make_unique<DpiErrorWindow>(Context(), printer_);
      else
        window = std::make_unique<ResolutionErrorWindow>(Context(), printer_);
      // The finder reports only arandr as installed, so Change must start /usr/bin/arandr on both
      // windows.
      window->SetProgramFinder(
          [](const QString& name) { return name == "arandr" ? QStringLiteral("/usr/bin/arandr") : QString(); });
      window->show();
      switch (row.press) {
        case Press::Print:
          window->PrintButton()->Click();
          break;
        case Press::Change:
          window->ChangeButton()->Click();
          break;
        case Press::Exit:
          window->ExitButton()->Click();
          break;
        case Press::FrameClose:
          emit window->Frame()->OnClose();
          break;
      }
      // Closing windows hide only after their unload timer, so ClosesSoon spins for them, while
      // Print must leave the window shown.
      EXPECT_TRUE(row.closes ? ClosesSoon(*window) : window->isVisible());
      if (dpiWindow) {
        EXPECT_EQ(static_cast<DpiErrorWindow&>(*window).EndsProgram(), row.endsProgram);
      }
      ASSERT_EQ(fakes_.shell.calls.size(), row.startsSettings ? 1u : 0u);
      if (row.startsSettings) {
        EXPECT_EQ(fakes_.shell.calls[0].program, "/usr/bin/arandr");
      }
      if (row.press == Press::Print) {
        ASSERT_EQ(printer_.printed.size(), 1);
        // The printed image is the window's size in device pixels, that is, its size times the
        // device pixel ratio.
        EXPECT_EQ(printer_.printed[0].size(), window->size() * window->devicePixelRatio());
      } else {
        EXPECT_TRUE(printer_.printed.isEmpty());
      }
    }
  }
}

// Records the progress windows that show, with the text they showed first.
class ProgressWatch final : public QObject {
 public:
  // The filter on the application sees Show events for every object. Qt drops the filter when this
  // object is destroyed, so each pass of the loop watches only its own LoadFontList call.
  ProgressWatch() { QCoreApplication::instance()->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the status text at the moment of showing is recorded; later changes to it are not seen.
    if (event->type() == QEvent::Show)
      if (auto* window = qobject_cast<cache_progress::CacheProgressWindow*>(watched)) shown << window->Status();
    // Returning false lets the event reach the window as usual.
    return false;
  }
  QStringList shown;
};

TEST_F(CheckWindowsTest, TheFontListIsMadeAndReadWithItsProgressWindow) {
  ProgramStartupWindows windows(InstallPaths(root_), settings_, skin_, fakes_.services(), nullptr);
  // The first pass makes the font list and its cache file, and the second reads them. Both passes
  // must show one progress window with the same opening text, and made only labels a failure.
  for (const bool made : {true, false}) {
    ProgressWatch watch;
    windows.LoadFontList();
    EXPECT_EQ(watch.shown, QStringList{"Getting System Font Count..."}) << made;
    EXPECT_TRUE(QFileInfo::exists(InstallPaths(root_).FontListCache()));
    EXPECT_FALSE(render::ProgramFontList().isEmpty());
  }
  // Clears the font count that loading leaves in the program settings.
  settings_.Remove(QLatin1String(settings_keys::kFontCount));
}

TEST(DisplaySettings, FirstInstalledSettingsProgramWins) {
  const struct {
    QStringList installed;
    // Each row lists the programs reported as installed. gnome-control-center wins over arandr,
    // kcmshell5 wins over xfce4-display-settings, and lxrandr alone is called with no arguments.
    std::optional<ProgramCall> expected;
  } rows[] = {
      {{}, std::nullopt},
      {{"lxrandr"}, ProgramCall{"/bin/lxrandr", {}}},
      {{"arandr", "gnome-control-center"}, ProgramCall{"/bin/gnome-control-center", {"display"}}},
      {{"kcmshell5", "xfce4-display-settings"}, ProgramCall{"/bin/kcmshell5", {"kcm_kscreen"}}},
  };
  for (const auto& row : rows) {
    const auto found = DisplaySettingsProgram(
        [&row](const QString& name) { return row.installed.contains(name) ? "/bin/" + name : QString(); });
    EXPECT_EQ(found, row.expected) << row.installed.join(',').toStdString();
  }
}

TEST(MoviePlayerCheck, PlaysOnlyTheStyleVersionItKnows) {
  // Called with no argument, the check is expected to pass on the test machine.
  EXPECT_TRUE(MoviePlayerUsable());
  const struct {
    QByteArray style;
    bool usable;
  } rows[] = {
      {moviebutton::BuiltInButtonStyleText(moviebutton::ButtonKind::Command), true},
      {"BrindaleButtonStyle 2\nshape = rounded\n", false},
      {"FWS\x06 a flash movie", false},
      {"", false},
  };
  for (const auto& row : rows) EXPECT_EQ(MoviePlayerUsable(row.style), row.usable) << row.style.constData();
}

}  // namespace
}  // namespace brindale::app
