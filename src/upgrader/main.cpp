// The Upgrader: run hidden by the main program after an update, once.
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>

#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/upgrade/upgrade.h"

int main(int argc, char** argv) {
  // The screen width names the cache marker; no display is no reason to stop.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString install = brindale::ProgramSettings().Text(brindale::settings_keys::kInstallPath, QStringLiteral("NO"));
  if (install == QStringLiteral("NO")) return 0;  // no installation found: nothing to upgrade
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int width = screen ? screen->size().width() : 1024;
  const auto report = brindale::RunUpgrade(brindale::InstallPaths(install), width);
  QTextStream err(stderr);
  for (const QString& line : report.skipped) err << "upgrader: skipped " << line << "\n";
  // Whoever runs it by hand learns that something was left as it was.
  return report.complete() ? 0 : 1;
}
