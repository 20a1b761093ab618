/*
 * The suite's desktop helpers as plain functions: each one constructs a LinuxServices object just
 * for its own call and forwards to that object's sound, shell, connectivity or display service.
 */
#include "platform/linux/shared_helpers.h"

#include "platform/connectivity.h"
#include "platform/display.h"
#include "platform/linux/linux_services.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace brindale::platform {

void PlaySoundOnce(const QString& path) { LinuxServices().sound->PlayOnce(path); }
void PlaySoundLoop(const QString& path) { LinuxServices().sound->PlayLoop(path); }
void StopSound() { LinuxServices().sound->Stop(); }
void ShellOpen(const QString& target) { LinuxServices().shell->Open(target); }

// flags and connectionName are optional out-parameters, null by default.
bool IsOnline(int* flags, QString* connectionName) {
  return LinuxServices().connectivity->IsOnline(flags, connectionName);
}

int ScreenWidth() { return LinuxServices().display->Screen().width; }
int ScreenHeight() { return LinuxServices().display->Screen().height; }

}  // namespace brindale::platform
