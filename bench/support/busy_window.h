#pragma once
// What the view benchmarks set up around a window of the busy user: a fixed
// clock on the given day, the staged skin, a screen of the layout's size and
// message boxes that record what they were asked.
#include <QDateTime>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/base/window_context.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/util/clock.h"
#include "support/busy_user.h"
#include "support/fake_platform.h"

namespace brindale::bench {

inline constexpr int kBusyWindowEvents = 100000;

// Message boxes, dialogs and desktop stand-ins around a bench user's windows.
struct UserWindows {
  explicit UserWindows(BusyUser& benchUser)
      : user(benchUser), skin(skins::DefaultSkin(benchUser.install->paths().Root())) {}
  app::WindowContext Context() { return {user.install->paths(), skin, messages, fakes.services(), dialogs}; }

  BusyUser& user;
  skins::SkinSettings skin;
  app::ScriptedMessageBoxes messages;
  app::ScriptedDialogs dialogs;
  test::FakeServices fakes;
};

struct BusyWindowSetup {
  BusyWindowSetup(int layoutWidth, QDate today)
      : clock(QDateTime(today, QTime(10, 0))), user(BusyUserWith(kBusyWindowEvents)) {
    SetProgramClock(&clock);
    LinkStagedSkin(user.install->paths());
    fakes.display.screen = layoutWidth == 1600 ? platform::ScreenInfo{1600, 1200, 32, 96, 96}
                                               : platform::ScreenInfo{1024, 768, 32, 96, 96};
    skin = skins::DefaultSkin(user.install->paths().Root());
  }
  ~BusyWindowSetup() { SetProgramClock(nullptr); }
  BusyWindowSetup(const BusyWindowSetup&) = delete;
  BusyWindowSetup& operator=(const BusyWindowSetup&) = delete;

  app::WindowContext Context() { return {user.install->paths(), skin, messages, fakes.services(), dialogs}; }
  // The first thing a window asked, for a benchmark to stop on.
  QString FirstQuestion() const { return messages.asked().isEmpty() ? QString() : messages.asked().first().text; }

  FixedClock clock;
  BusyUser& user;
  test::FakeServices fakes;
  app::ScriptedMessageBoxes messages;
  app::ScriptedDialogs dialogs;
  ProgramSettings settings;
  skins::SkinSettings skin;
};

}  // namespace brindale::bench
