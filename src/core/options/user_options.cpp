/*
 * Loads and saves the options window's settings, which live in two places: program-wide values in
 * ProgramSettings and per-user flags in the user settings record set. OpenOptions fills an
 * OptionsForm from both and starts the companion programs that are switched on. SaveOptions writes
 * the form back and collects each failure as text for NotSavedMessage instead of stopping at the
 * first. The startup, tocsin and windbreak flags go through SaveCompanionOption, which changes a
 * setting only after its autostart entry was added or removed.
 */
#include "core/options/user_options.h"

#include <QDir>
#include <QFileInfo>

#include "core/alarms/shown_time.h"
#include "core/settings/program_settings.h"
#include "core/skins/graphics_cache.h"
#include "core/startup/run_entries.h"
#include "core/storage/record_set.h"
#include "core/storage/schema.h"
#include "core/upgrade/automatic_backups.h"
#include "core/upgrade/schema_steps.h"
#include "platform/autostart.h"
#include "platform/shell.h"

namespace brindale::options {
namespace {

namespace col = storage::user_settings;
using storage::SchemaName;

const QString kProceed = QStringLiteral("Proceed?");

void StartCompanion(platform::Shell& shell, const QString& program) {
  // A companion the install lacks is not started; a failed start is not
  // reported (it is not waited for).
  if (QFileInfo(program).isExecutable()) shell.Start(program);
}

// A record set at its end, or a null column, reads as on, so a flag the user's record lacks is
// shown enabled.
bool UserOption(const storage::RecordSet& userSettings, const char* column) {
  if (userSettings.Eof()) return true;
  const QVariant value = userSettings.Field(SchemaName(column));
  return value.isNull() || value.toBool();
}

// One program-wide option kept both as a setting and as an autostart
// entry: the setting changes only with its entry, so the two agree.
struct CompanionOption {
  // Settings key the flag is stored under.
  const char* key;
  QString entryName;
  QString program;
  // Whether switching on also launches the program right away; false for the main program's own
  // startup entry.
  bool startWhenOn;
};

// When the autostart change fails, a problem line is added and the setting keeps its old value.
void SaveCompanionOption(const OptionsSetup& setup, const CompanionOption& option, bool on, QStringList& problems) {
  platform::Autostart& autostart = setup.autostart;
  const bool changed = on ? autostart.Add(option.entryName, option.program) : autostart.Remove(option.entryName);
  if (!changed) {
    problems << QStringLiteral("The log-on entry \"%1\" could not be %2, so this option was not changed: %3")
                    .arg(option.entryName, on ? QStringLiteral("written") : QStringLiteral("removed"),
                         autostart.LastError());
    return;
  }
  if (on && option.startWhenOn) StartCompanion(setup.shell, option.program);
  setup.settings.SetBool(QLatin1String(option.key), on);
}

CompanionOption StartupOption(const InstallPaths& paths) {
  return {settings_keys::kStartup, QString::fromLatin1(kMainRunEntry), paths.MainProgram(), false};
}
CompanionOption TocsinOption(const InstallPaths& paths) {
  return {settings_keys::kTocsin, QString::fromLatin1(kTocsinRunEntry), paths.Tocsin(), true};
}
CompanionOption WindbreakOption(const InstallPaths& paths) {
  return {settings_keys::kWindbreak, QString::fromLatin1(kWindbreakRunEntry), paths.Windbreak(), true};
}

// Writes the per-user flags in one edit, and the wallpaper warning column is set true on every
// save. A failed field cancels the pending edit before its error is returned; otherwise Update's
// result is returned as is.
Status SaveUserOptions(storage::RecordSet& userSettings, const OptionsForm& form) {
  if (Status s = userSettings.Edit(); !s) return s;
  for (const auto& [column, value] :
       {std::pair{col::kShowDayInHistory, form.showDayInHistory}, std::pair{col::kAutoTimeSync, form.autoTimeSync},
        std::pair{col::kSaveWallpaper, form.saveWallpaper}, std::pair{col::kWallpaperWarning, true},
        std::pair{col::kAutoBackup, form.autoBackup}}) {
    if (Status s = userSettings.SetField(SchemaName(column), value); !s) {
      userSettings.CancelUpdate();
      return s;
    }
  }
  return userSettings.Update();
}

}  // namespace

// A copy of the fixed choice list for the window. IsCacheDisabled treats the first choice as the
// one that turns the cache off.
QStringList CacheChoices() {
  QStringList choices;
  for (const QString& choice : skins::kCacheControlChoices) choices << choice;
  return choices;
}

bool IsCacheDisabled(const QString& choice) { return choice == skins::kCacheControlChoices[0]; }

// logMeIn is true only when the saved auto-login name equals a non-empty current user. Missing
// settings default to on for tocsin, windbreak and auto update, and off for startup. Opening the
// form also starts the tocsin and windbreak programs when their settings are on.
OptionsForm OpenOptions(const OptionsSetup& setup) {
  using namespace settings_keys;
  const ProgramSettings& settings = setup.settings;
  OptionsForm form;
  form.logMeIn = settings.Text(QLatin1String(kAutoLoginName)) == setup.user && !setup.user.isEmpty();
  form.autoUpdate = settings.Bool(QLatin1String(kAutoUpdate), true);
  form.startup = settings.Bool(QLatin1String(kStartup), false);
  form.tocsin = settings.Bool(QLatin1String(kTocsin), true);
  if (form.tocsin) StartCompanion(setup.shell, setup.paths.Tocsin());
  form.windbreak = OpenWindbreakOption(setup);
  form.cacheControl = settings.Text(QLatin1String(kCacheControl), skins::kDefaultCacheControl);
  form.showDayInHistory = UserOption(setup.userSettings, col::kShowDayInHistory);
  form.autoTimeSync = UserOption(setup.userSettings, col::kAutoTimeSync);
  form.saveWallpaper = UserOption(setup.userSettings, col::kSaveWallpaper);
  form.autoBackup = UserOption(setup.userSettings, col::kAutoBackup);
  return form;
}

// NewestDailyCopy gives nothing when no daily copy exists yet, which selects the first wording.
QString BackupsText(const OptionsSetup& setup) {
  const QString database = setup.paths.UserDatabase(setup.user);
  const QString folder = QDir::toNativeSeparators(UserBackupsFolder(database));
  const std::optional<QDateTime> newest = NewestDailyCopy(database);
  if (!newest) return QStringLiteral("Copies are kept in %1. None has been taken yet.").arg(folder);
  return QStringLiteral("Copies are kept in %1. The newest was taken %2.").arg(folder, alarms::ShownTime(*newest));
}

UserMessage AutoLoginWarning() {
  return YesNoQuestion(
      QStringLiteral("Warning:  If you choose to be logged in automatically, Brindale will automatically activate your "
                     "Account when it starts.  No Password will be required to gain access to your information.  Are "
                     "you sure you want to proceed?"),
      kProceed, UserMessage::Icon::Critical);
}

UserMessage DisableAlarmClockWarning() {
  return YesNoQuestion(
      QStringLiteral("Warning:  If you disable the alarm clock, no alarms or email reminders will be delivered.  This "
                     "will effect ALL Brindale users!  Are you sure you want to proceed?"),
      kProceed, UserMessage::Icon::Critical);
}

UserMessage CacheDisabledWarning() {
  return {QStringLiteral("Using this setting will greatly increase the time it takes to change months, we highly "
                         "recommend using at last a 1 year cache!"),
          UserMessage::Icon::Critical,
          QStringLiteral("Warning!"),
          UserMessage::Buttons::Ok,
          {}};
}

UserMessage ClearCacheQuestion() {
  return YesNoQuestion(
      QStringLiteral("Clearing your graphics cache will grealy increase the amount of time it takes to "
                     "switch months, are you sure you want to proceed?"),
      QStringLiteral("Clear Cache?"), UserMessage::Icon::Question);
}

UserMessage CacheClearedMessage() {
  return {QStringLiteral("Cache cleared!"),
          UserMessage::Icon::Information,
          QStringLiteral("Complete!"),
          UserMessage::Buttons::Ok,
          {}};
}

void ClearGraphicsCache(const OptionsSetup& setup, const QDateTime& now) {
  skins::PurgeGraphicsCache({setup.paths.Root(), setup.user}, setup.layoutWidth, now);
}

// The three companion options are saved first and independently, so one failure does not stop the
// others or the rest. Auto-login is cleared only while it names this user, leaving another user's
// auto-login in place. Choosing the disabled-cache choice also purges the graphics cache
// immediately.
QStringList SaveOptions(const OptionsSetup& setup, const OptionsForm& form, const QDateTime& now) {
  using namespace settings_keys;
  ProgramSettings& settings = setup.settings;
  QStringList problems;
  SaveCompanionOption(setup, StartupOption(setup.paths), form.startup, problems);
  SaveCompanionOption(setup, TocsinOption(setup.paths), form.tocsin, problems);
  SaveCompanionOption(setup, WindbreakOption(setup.paths), form.windbreak, problems);
  settings.SetBool(QLatin1String(kAutoUpdate), form.autoUpdate);
  if (form.logMeIn)
    settings.SetText(QLatin1String(kAutoLoginName), setup.user);
  else if (settings.Text(QLatin1String(kAutoLoginName)) == setup.user)
    settings.SetText(QLatin1String(kAutoLoginName), {});
  settings.SetText(QLatin1String(kCacheControl), form.cacheControl);
  if (IsCacheDisabled(form.cacheControl)) ClearGraphicsCache(setup, now);
  if (Status saved = SaveUserOptions(setup.userSettings, form); !saved) problems << saved.error().message;
  return problems;
}

UserMessage NotSavedMessage(const QStringList& problems) {
  return {problems.join(QStringLiteral("\n\n")),
          UserMessage::Icon::Warning,
          QStringLiteral("Some Options Were Not Saved"),
          UserMessage::Buttons::Ok,
          {}};
}

// Reads the windbreak flag, which defaults to on, and starts the program when the flag is on;
// OpenOptions uses this too.
bool OpenWindbreakOption(const OptionsSetup& setup) {
  const bool on = setup.settings.Bool(QLatin1String(settings_keys::kWindbreak), true);
  if (on) StartCompanion(setup.shell, setup.paths.Windbreak());
  return on;
}

// Saves only the windbreak flag and returns its problems, an empty list on success.
QStringList SaveWindbreakOption(const OptionsSetup& setup, bool enabled) {
  QStringList problems;
  SaveCompanionOption(setup, WindbreakOption(setup.paths), enabled, problems);
  return problems;
}

}  // namespace brindale::options
