#pragma once
// Where the display windows' "Change Resolution" and "Change DPI" buttons
// lead: the desktop's own display settings, when one is installed.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace brindale::platform {
class Shell;
}

namespace brindale::app {

struct ProgramCall {
  QString program;
  QStringList args;
  bool operator==(const ProgramCall&) const = default;
};

// The full path of a program on PATH, or empty.
using ProgramFinder = std::function<QString(const QString& name)>;
QString FindOnPath(const QString& name);

// The first display settings program found: GNOME's, KDE's, Xfce's,
// LXQt's, then the stand-alone ones (ARandR, LXRandR). Nothing when none is.
std::optional<ProgramCall> DisplaySettingsProgram(const ProgramFinder& find = FindOnPath);

// Starts it through the shell; with none installed nothing happens.
void OpenDisplaySettings(platform::Shell& shell, const ProgramFinder& find = FindOnPath);

}  // namespace brindale::app
