#pragma once
// The options window without widgets: what its boxes show when it opens,
// the questions its boxes ask, and what "Save Options & Close" stores, in
// the order it stores it. Per-user options live in the settings row,
// program-wide ones in the program settings and the desktop's autostart.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/paths/install_paths.h"
#include "core/util/user_message.h"

namespace brindale {
class ProgramSettings;
}
namespace brindale::platform {
class Autostart;
class Shell;
}  // namespace brindale::platform
namespace brindale::storage {
class RecordSet;
}

namespace brindale::options {

struct OptionsForm {
  bool showDayInHistory = true;  // "Show Today In History"
  bool autoTimeSync = true;      // "Synchronize to World Time"
  bool saveWallpaper = true;     // "Save Brindale as    Desktop Wallpaper"
  bool startup = false;          // "Run Brindale™ at Startup"
  bool autoUpdate = true;        // "Auto-Check for Updates"
  bool logMeIn = false;          // "Log Me In Automatically"
  bool tocsin = true;            // "Enable Alarm Clock"
  bool windbreak = true;         // "Enable Windbreaker™"
  QString cacheControl;
  bool autoBackup = true;  // "Keep a Copy of My Data Each Day"
  bool operator==(const OptionsForm&) const = default;
};

struct OptionsSetup {
  InstallPaths paths;
  ProgramSettings& settings;
  storage::RecordSet& userSettings;
  platform::Autostart& autostart;
  platform::Shell& shell;
  QString user;
  int layoutWidth = 1024;
};

QStringList CacheChoices();
bool IsCacheDisabled(const QString& choice);

// The boxes as the window opens. Opening starts the alarm clock and the
// popup stopper when their options are on (each keeps to one copy).
OptionsForm OpenOptions(const OptionsSetup& setup);

UserMessage AutoLoginWarning();
UserMessage DisableAlarmClockWarning();
UserMessage CacheDisabledWarning();
UserMessage ClearCacheQuestion();
UserMessage CacheClearedMessage();

// Where the daily copies are kept and when the newest was taken.
QString BackupsText(const OptionsSetup& setup);

// Empties the user's graphics cache (the month view draws every month anew).
void ClearGraphicsCache(const OptionsSetup& setup, const QDateTime& now);

// Stores the form in the window's order: start with the desktop, alarm
// clock, popup stopper, updates, auto-login, cache, the user's own options.
// An autostart entry that cannot be changed keeps its option as it was;
// what could not be done is returned for the user (empty: all stored).
QStringList SaveOptions(const OptionsSetup& setup, const OptionsForm& form, const QDateTime& now);

// What could not be stored, for the user (after the rest was stored).
UserMessage NotSavedMessage(const QStringList& problems);

// The popup stopper's own window: its one box and its save.
bool OpenWindbreakOption(const OptionsSetup& setup);
QStringList SaveWindbreakOption(const OptionsSetup& setup, bool enabled);

}  // namespace brindale::options
