/*
 * Tests the stopper with a monitor aimed at an unused loopback port, so no browser ever connects.
 * It covers the tray menu's entries and check marks, settings written on each choice and read on
 * the next start, and launching the main program through the bench's fake shell. It also covers
 * ending on an update marker and the start-up refusals from FindInstallFolder and
 * UpdateInProgress. Each test starts with both settings files removed and the main settings
 * pointing at the bench's install folder.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

#include "app/windbreak/popup_stopper.h"
#include "core/windbreak/windbreak_start.h"
#include "support/peer_support.h"
#include "support/popup_rows.h"
#include "support/window_testing.h"

namespace brindale::test {
namespace {

// The stopper without a browser: its menu, settings and start-up rules.
class StopperMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removing both files makes each test start from default marks and no stored install path
    // until the next line sets one.
    QFile::remove(settings_.FilePath());
    QFile::remove(mainSettings_.FilePath());
    mainSettings_.SetText(QLatin1String(settings_keys::kInstallPath), bench_.install.root());
  }

  // Each call builds a new stopper on the same settings objects and monitor. A second Start after
  // the first stopper is gone therefore reads what the first wrote.
  std::unique_ptr<app::PopupStopper> Start() {
    return std::make_unique<app::PopupStopper>(bench_.Context(), settings_, mainSettings_, monitor_, key_);
  }

  // Matches the whole text exactly, including any & shortcut marker as in E&xit; returns nullptr
  // when nothing matches.
  static QAction* Entry(const app::PopupStopper& stopper, const QString& text) {
    for (QAction* action : stopper.Menu()->actions())
      if (action->text() == text) return action;
    return nullptr;
  }

  WindowBench bench_;
  HeldKey key_;
  ProgramSettings mainSettings_;
  ProgramSettings settings_{QLatin1String(windbreak::kSettingsApplication)};
  // The unused port keeps the stopper unconnected, so its tip shows the no-browser text with this
  // address.
  navwatch::BrowserMonitor monitor_{QStringLiteral("127.0.0.1:%1").arg(UnusedLoopbackPort())};
};

TEST_F(StopperMenu, TheMenuListsEveryEntryInOrderWithItsCheckMark) {
  const auto stopper = Start();
  QStringList shown;
  for (const QAction* action : stopper->Menu()->actions())
    shown << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isChecked() ? "*" : ""));
  // The defaults check Use Advanced Options Below and the ten-second option.
  EXPECT_EQ(shown, QStringList({"Open Brindale", "-", "Don't Allow Any Popups!", "Allow Every Popup as Usual",
                                "Ask Me for Every Popup", "Use Advanced Options Below*", "-",
                                "Allow up to One Popup Every 10 Seconds*", "Allow Popups from Same Domain Name",
                                "Allow Popups if CTRL Key is Pressed", "-", "E&xit"}));
  EXPECT_EQ(stopper->Menu()->defaultAction()->text(), QStringLiteral("Open Brindale"));
  EXPECT_EQ(stopper->Tip(), QStringLiteral("Brindale Windbreaker™ -- No browser at ") + monitor_.Address());
}

TEST_F(StopperMenu, EveryChoiceIsWrittenAtOnceAndKeptForTheNextStart) {
  {
    // The inner scope destroys this stopper before the second Start.
    const auto stopper = Start();
    Entry(*stopper, QStringLiteral("Don't Allow Any Popups!"))->trigger();
    EXPECT_EQ(settings_.Text(QStringLiteral("BlockAll")), QStringLiteral("True"));
    // The mode entries are exclusive: choosing Don't Allow Any Popups! writes Advanced as False.
    EXPECT_EQ(settings_.Text(QStringLiteral("Advanced")), QStringLiteral("False"));
    Entry(*stopper, QStringLiteral("Allow Popups if CTRL Key is Pressed"))->trigger();
    EXPECT_EQ(settings_.Text(QStringLiteral("ControlKey")), QStringLiteral("True"));
    EXPECT_FALSE(Entry(*stopper, QStringLiteral("Use Advanced Options Below"))->isChecked());
  }
  const auto again = Start();
  EXPECT_TRUE(Entry(*again, QStringLiteral("Don't Allow Any Popups!"))->isChecked());
  EXPECT_TRUE(Entry(*again, QStringLiteral("Allow Popups if CTRL Key is Pressed"))->isChecked());
  // tenSeconds is still set from the defaults because it was never unchecked.
  EXPECT_TRUE(again->Checks().blockAll && again->Checks().controlKey && again->Checks().tenSeconds);
}

TEST_F(StopperMenu, OpenBrindaleStartsTheInstalledProgramOrSaysWhyNot) {
  const auto stopper = Start();
  Entry(*stopper, QStringLiteral("Open Brindale"))->trigger();
  // The fake shell records launches instead of running them.
  ASSERT_EQ(bench_.fakes.shell.calls.size(), 1u);
  EXPECT_EQ(bench_.fakes.shell.calls[0].program, bench_.install.paths().MainProgram());

  // With the install path cleared, the same entry launches nothing and shows exactly one message.
  mainSettings_.SetText(QLatin1String(settings_keys::kInstallPath), {});
  Entry(*stopper, QStringLiteral("Open Brindale"))->trigger();
  EXPECT_EQ(bench_.fakes.shell.calls.size(), 1u);
  ASSERT_EQ(bench_.messages.asked().size(), 1);
  EXPECT_EQ(bench_.messages.asked()[0].text,
            QStringLiteral("Please run Brindale manually prior to running it from Windbreaker™!"));
}

TEST_F(StopperMenu, AnUpdateMarkerEndsTheStopper) {
  const auto stopper = Start();
  bool ended = false;
  QObject::connect(stopper.get(), &app::PopupStopper::Ended, [&ended] { ended = true; });
  // Without a marker file the stopper keeps running for these 250 ms.
  SpinEventsUntil([] { return false; }, 250);
  EXPECT_FALSE(ended);
  QFile marker(bench_.install.paths().UpdateMarker());
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  EXPECT_TRUE(SpinEventsUntil([&ended] { return ended; }, 2000));
  // Ending also turns the monitor off.
  EXPECT_FALSE(monitor_.Enabled());
}

TEST_F(StopperMenu, StartingNeedsTheMainProgramToHaveRunAndNoUpdateInProgress) {
  QFile::remove(mainSettings_.FilePath());
  // With no main settings file there is no install path, so starting is refused with this message.
  const auto never = windbreak::FindInstallFolder(mainSettings_);
  ASSERT_TRUE(never.refusal);
  EXPECT_EQ(never.refusal->text, QStringLiteral("Please run Brindale prior to starting Windbreaker!"));

  mainSettings_.SetText(QLatin1String(settings_keys::kInstallPath), bench_.install.root());
  EXPECT_FALSE(windbreak::FindInstallFolder(mainSettings_).refusal);
  EXPECT_FALSE(windbreak::UpdateInProgress(bench_.install.root()));
  QFile marker(bench_.install.paths().UpdateMarker());
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  // Returns a critical message once the marker file exists in the install folder.
  const auto update = windbreak::UpdateInProgress(bench_.install.root());
  ASSERT_TRUE(update);
  EXPECT_EQ(update->title, QStringLiteral("Update in Progress"));
  EXPECT_EQ(update->icon, UserMessage::Icon::Critical);
}

}  // namespace
}  // namespace brindale::test
