#pragma once
// The platform services a program hands to core and the windows.
namespace brindale::platform {

class Sound;
class Shell;
class Autostart;
class SystemClock;
class Connectivity;
class Display;
class SecretStore;

struct Services {
  Sound* sound = nullptr;
  Shell* shell = nullptr;
  Autostart* autostart = nullptr;
  SystemClock* systemClock = nullptr;
  Connectivity* connectivity = nullptr;
  Display* display = nullptr;
  SecretStore* secrets = nullptr;  // the desktop's keyring
};

}  // namespace brindale::platform
