#pragma once
// The platform services a program hands to core and the windows.
namespace brindale::platform {

class Sound;
class Shell;
class Autostart;
class SystemClock;
class Connectivity;
class Display;

struct Services {
  Sound* sound = nullptr;
  Shell* shell = nullptr;
  Autostart* autostart = nullptr;
  SystemClock* systemClock = nullptr;
  Connectivity* connectivity = nullptr;
  Display* display = nullptr;
};

}  // namespace brindale::platform
