// Brindale, the main program: start-up, then the windows run the show.
#include <QApplication>

#include "app/base/dialogs.h"
#include "app/base/message_boxes.h"
#include "app/session/program_session.h"
#include "app/startup/month_view_marker.h"
#include "app/startup/program_startup_windows.h"
#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/startup/single_instance.h"
#include "core/startup/startup.h"
#include "core/util/file_helpers.h"
#include "platform/linux/linux_services.h"
#include "platform/linux/linux_wallpaper.h"

int main(int argc, char** argv) {
  // The application object is made first, because every other Qt object in main needs it to exist.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brindale"));
  QApplication::setQuitOnLastWindowClosed(true);

  const brindale::InstallPaths paths(brindale::InstallFolder());
  brindale::ProgramSettings settings;
  brindale::SingleInstance instance(QStringLiteral("brindale"));
  // The show handler is set before the instance is passed to Startup.
  instance.SetShowHandler(&brindale::app::ShowMarkedMonthView);
  brindale::skins::SkinSettings skin;  // the look every window of this run takes
  brindale::app::QtMessageBoxes messages;
  // Made after the application and ended before it: the sound player owns Qt objects.
  const brindale::platform::LinuxServices linuxServices;
  const brindale::platform::Services& services = linuxServices.services();
  brindale::app::DesktopDialogs dialogs;
  brindale::app::ProgramSession session(paths, settings, skin, messages, dialogs, services,
                                        brindale::app::MonthWindowFactory());
  brindale::platform::LinuxWallpaper wallpaper;
  // The session holds the wallpaper by pointer; the wallpaper object itself is owned by main.
  session.SetWallpaper(&wallpaper);
  // When the session reports the program ended, the event loop stops and exec returns.
  QObject::connect(&session, &brindale::app::ProgramSession::ProgramEnded, &app, &QCoreApplication::quit);
  brindale::app::ProgramStartupWindows windows(paths, settings, skin, services,
                                               [&session](const brindale::StartupState& state) {
                                                 // The cache control from the start-up state is set
                                                 // before the login loads.
                                                 session.SetCacheControl(state.cacheControl);
                                                 session.LoadLogin();
                                               });
  brindale::Startup startup(paths, settings, services, &instance, windows);
  // Any outcome other than a loaded login ends the program with 0 before the event loop runs.
  if (startup.Run() != brindale::StartupOutcome::LoginLoaded) return 0;
  if (QApplication::topLevelWidgets().isEmpty()) return 0;  // no window loaded: the program ends
  // exec runs the event loop until the last window closes or the session ends the program.
  return app.exec();
}
