/*
 * Adds the autostart run entry, starts the Tocsin program only when its file exists and is
 * executable, then sets the kTocsin setting to true whether or not it was started.
 */
#include "core/alarms/tocsin_start.h"

#include <QFileInfo>

#include "core/settings/program_settings.h"
#include "core/startup/run_entries.h"
#include "platform/shell.h"

namespace brindale::alarms {

void EnsureTocsinRuns(const InstallPaths& paths, platform::Autostart& autostart, platform::Shell& shell,
                      ProgramSettings& settings) {
  AddTocsinRunEntry(autostart, paths);
  const QFileInfo program(paths.Tocsin());
  if (program.isFile() && program.isExecutable()) shell.Start(program.filePath());
  settings.SetBool(QLatin1String(settings_keys::kTocsin), true);
}

}  // namespace brindale::alarms
