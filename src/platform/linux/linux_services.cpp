#include "platform/linux/linux_services.h"

#include "platform/linux/linux_connectivity.h"
#include "platform/linux/linux_display.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/linux_sound.h"
#include "platform/linux/linux_system_clock.h"
#include "platform/linux/xdg_autostart.h"

namespace brindale::platform {

Services& LinuxServices() {
  static LinuxSound sound;
  static LinuxShell shell;
  static XdgAutostart autostart;
  static LinuxSystemClock systemClock;
  static LinuxConnectivity connectivity;
  static LinuxDisplay display;
  static Services services{&sound, &shell, &autostart, &systemClock, &connectivity, &display};
  return services;
}

}  // namespace brindale::platform
