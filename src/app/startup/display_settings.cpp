/*
 * Picks the desktop's display settings program by asking a finder for each known program in a
 * fixed order and starts the first one found through the platform shell. Passing a different
 * finder replaces the PATH search.
 */
#include "app/startup/display_settings.h"

#include <QStandardPaths>

#include "platform/shell.h"

namespace brindale::app {

QString FindOnPath(const QString& name) { return QStandardPaths::findExecutable(name); }

std::optional<ProgramCall> DisplaySettingsProgram(const ProgramFinder& find) {
  // Order is priority: desktop-specific tools come first, KDE's newer kcmshell6 before kcmshell5,
  // and the stand-alone tools last.
  const ProgramCall known[] = {
      {QStringLiteral("gnome-control-center"), {QStringLiteral("display")}},
      {QStringLiteral("kcmshell6"), {QStringLiteral("kcm_kscreen")}},
      {QStringLiteral("kcmshell5"), {QStringLiteral("kcm_kscreen")}},
      {QStringLiteral("xfce4-display-settings"), {}},
      {QStringLiteral("lxqt-config-monitor"), {}},
      {QStringLiteral("arandr"), {}},
      {QStringLiteral("lxrandr"), {}},
  };
  for (const ProgramCall& call : known) {
    const QString path = find(call.program);
    // The found full path replaces the bare name and the entry's arguments are kept; if only
    // arandr is found the result is its path with no arguments.
    if (!path.isEmpty()) return ProgramCall{path, call.args};
  }
  return std::nullopt;
}

void OpenDisplaySettings(platform::Shell& shell, const ProgramFinder& find) {
  // With no program found nothing starts and nothing is reported.
  if (const auto call = DisplaySettingsProgram(find)) shell.Start(call->program, call->args);
}

}  // namespace brindale::app
