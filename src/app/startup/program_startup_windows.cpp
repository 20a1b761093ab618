#include "app/startup/program_startup_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

#include "core/skins/skin_settings.h"
#include "render/font_list.h"

namespace brindale::app {
namespace {
const QString kVersion = QStringLiteral("2.5");
QString DisplayCaption() { return QStringLiteral("Invalid Display Settings -- Brindale v ") + kVersion; }
}  // namespace

ProgramStartupWindows::ProgramStartupWindows(InstallPaths paths, ProgramSettings& settings,
                                             skins::SkinSettings& skin)
    : paths_(std::move(paths)), settings_(settings), skin_(skin) {}

void ProgramStartupWindows::ShowDatabaseError() {
  QMessageBox::critical(nullptr, QStringLiteral("Additional Data Drivers Required"),
                        QStringLiteral("Brindale™ cannot open its user database template \"%1\". "
                                       "Please reinstall Brindale™ and run it again.")
                            .arg(paths_.TemplateDatabase()));
}

void ProgramStartupWindows::ShowResolutionError() {
  QMessageBox::critical(nullptr, DisplayCaption(),
                        QStringLiteral("Brindale™ Version ") + kVersion +
                            QStringLiteral(" must be run in at least 800x600 resolution, with 16-bit or better "
                                           "color depth..."));
}

bool ProgramStartupWindows::ShowDpiError() {
  const auto answer = QMessageBox::warning(
      nullptr, DisplayCaption(),
      QStringLiteral("Brindale™ currently only supports 96 DPI systems, it appears your computer is running at a "
                     "different DPI..."),
      QMessageBox::Ignore | QMessageBox::Close, QMessageBox::Close);
  return answer == QMessageBox::Ignore;
}

void ProgramStartupWindows::CheckForUpdates(bool) {
  // The update check comes with the update window.
}

void ProgramStartupWindows::LoadDefaultSkin() { skins::LoadDefaultSkin(skin_, paths_.Root()); }

void ProgramStartupWindows::LoadFontList() {
  render::InstallFontSubstitutes();
  render::FontListStore store{
      [this] { return settings_.Int(settings_keys::kFontCount, 0); },
      [this](int count) { settings_.SetText(settings_keys::kFontCount, QString::number(count)); }};
  render::ProgramFontList() = render::LoadFontList(paths_.Root(), store, nullptr);
}

void ProgramStartupWindows::LoadLogin() {
  // No login window in this build: with no window loaded the program ends.
  QTextStream(stderr) << "Brindale: start-up finished; the login window is not part of this build yet.\n";
}

}  // namespace brindale::app
