// BrindaleWindbreak, the popup stopper: an icon in the notification area
// that watches the browser and stops the popups its menu's policy refuses.
#include <QApplication>

#include "app/base/dialogs.h"
#include "app/base/message_boxes.h"
#include "app/windbreak/desktop_control_key.h"
#include "app/windbreak/popup_stopper.h"
#include "controls/navwatch/browser_monitor.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/startup/single_instance.h"
#include "core/windbreak/popup_checks.h"
#include "core/windbreak/windbreak_start.h"
#include "platform/linux/linux_services.h"

int main(int argc, char** argv) {
  using namespace brindale;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QLatin1String(windbreak::kSettingsApplication));
  // The permission windows come and go; the stopper lives in the tray.
  QApplication::setQuitOnLastWindowClosed(false);

  app::QtMessageBoxes messages;
  app::DesktopDialogs dialogs;
  const ProgramSettings mainSettings;
  // The install is looked up before the single-instance check, so a refusal is shown even while
  // another stopper runs.
  const windbreak::InstallFolderFound install = windbreak::FindInstallFolder(mainSettings);
  if (install.refusal) {
    messages.Ask(*install.refusal, nullptr);
    return 0;
  }
  // A second stopper exits quietly here with 0.
  SingleInstance instance(QStringLiteral("brindalewindbreak"));
  if (!instance.TryBecomePrimary()) return 0;
  if (const auto update = windbreak::UpdateInProgress(install.folder)) {
    messages.Ask(*update, nullptr);
    return 0;
  }

  // A settings store under the stopper's own application name, kept apart from mainSettings; the
  // stopper receives both.
  ProgramSettings settings{QLatin1String(windbreak::kSettingsApplication)};
  const skins::SkinSettings skin = skins::DefaultSkin(install.folder);
  const platform::LinuxServices linuxServices;
  const app::WindowContext context{InstallPaths(install.folder), skin, messages, linuxServices.services(), dialogs};
  // Watches the browser address stored in the stopper's settings, or the default address when none
  // is stored.
  navwatch::BrowserMonitor monitor(
      settings.Text(QLatin1String(windbreak::kBrowserAddressKey), QLatin1String(windbreak::kDefaultBrowserAddress)));
  const app::DesktopControlKey keys;
  app::PopupStopper stopper(context, settings, mainSettings, monitor, keys);
  // Quit is queued, so it runs from the event loop after the stopper's emitting call returns.
  QObject::connect(&stopper, &app::PopupStopper::Ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  return app.exec();
}
