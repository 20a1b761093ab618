/*
 * Owns one of each Linux service in a heap-held Parts struct and gives plain pointers to them
 * through the Services table.
 */
#include "platform/linux/linux_services.h"

#include "platform/linux/linux_connectivity.h"
#include "platform/linux/keychain_secret_store.h"
#include "platform/linux/linux_display.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/linux_sound.h"
#include "platform/linux/linux_system_clock.h"
#include "platform/linux/xdg_autostart.h"

namespace brindale::platform {

struct LinuxServices::Parts {
  LinuxSound sound;
  LinuxShell shell;
  XdgAutostart autostart;
  LinuxSystemClock systemClock;
  LinuxConnectivity connectivity;
  LinuxDisplay display;
  KeychainSecretStore secrets;
};

// parts_ is declared before services_, so it is built first and the pointers taken into it are
// valid; Parts stays at one heap address, so the pointers do not rest on where LinuxServices
// itself is.
LinuxServices::LinuxServices()
    : parts_(std::make_unique<Parts>()), services_{&parts_->sound,       &parts_->shell,        &parts_->autostart,
                                                   &parts_->systemClock, &parts_->connectivity, &parts_->display,
                                                   &parts_->secrets} {}

// Defined here, where Parts is complete, so the unique_ptr can delete it.
LinuxServices::~LinuxServices() = default;

}  // namespace brindale::platform
