// The popup stopper's permission window and its tray menu.
#include <QMenu>

#include "app/windbreak/desktop_control_key.h"
#include "app/windbreak/popup_permission_window.h"
#include "app/windbreak/popup_stopper.h"
#include "controls/navwatch/browser_monitor.h"
#include "core/windbreak/popup_checks.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {
using namespace brindale::app;

BRINDALE_SHOT("windbreak_permission", [](ShotFixture& f) {
  return std::make_unique<PopupPermissionWindow>(f.CheckContext(), QStringLiteral("Cheap Flights to Anywhere"));
});

// The menu as the tray shows it, of a stopper that watches no browser; the
// menu owns the stopper and its monitor, so they go with the picture.
BRINDALE_SHOT("windbreak_tray_menu", [](ShotFixture& f) {
  static ProgramSettings settings{QLatin1String(windbreak::kSettingsApplication)};
  static const DesktopControlKey keys;
  windbreak::SavePopupChecks(settings, windbreak::WithToggled({}, windbreak::PopupOption::SameDomain));
  auto* monitor = new navwatch::BrowserMonitor(QStringLiteral("127.0.0.1:9"));
  auto* stopper = new PopupStopper(f.CheckContext(), settings, f.settings(), *monitor, keys);
  std::unique_ptr<QWidget> menu(stopper->Menu());
  menu->setParent(nullptr, Qt::Popup);
  stopper->setParent(menu.get());
  stopper->hide();
  monitor->setParent(menu.get());  // after the stopper, which needs it until it goes
  return menu;
});

}  // namespace
}  // namespace brindale::shots
