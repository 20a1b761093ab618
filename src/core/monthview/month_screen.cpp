/*
 * Decides from the screen size and stored settings whether the month view switches layout, whether
 * to advise a better resolution, and what the user's login settings are.
 */
#include "core/monthview/month_screen.h"

#include "core/settings/program_settings.h"
#include "core/startup/startup.h"
#include "core/storage/database.h"

namespace brindale::monthview {

std::optional<skins::LayoutClass> LayoutForScreen(QSize screen, skins::LayoutClass current, bool minimizedOrMaximized) {
  if (minimizedOrMaximized) return std::nullopt;
  const skins::MonthLayout& shown = skins::LayoutFor(current);
  // A screen already at the current layout's size, or below 800x600, keeps the layout before
  // ChooseLayoutClass is asked.
  if (screen == QSize(shown.layoutWidth, shown.layoutHeight)) return std::nullopt;
  if (screen.width() < 800 || screen.height() < 600) return std::nullopt;
  const skins::LayoutClass wanted = skins::ChooseLayoutClass(screen);
  if (wanted == current) return std::nullopt;
  return wanted;
}

bool AdviseResolutionOnce(ProgramSettings& settings, QSize screen, int colourDepth) {
  if (IsPreferredResolution(screen.width(), screen.height(), colourDepth)) return false;
  const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
  const QLatin1String lastRes(settings_keys::kLastRes);
  // The size is stored as text like "1024x768", so the advice comes again only for a different
  // size.
  if (settings.Text(lastRes) == size) return false;
  settings.SetText(lastRes, size);
  return true;
}

MonthUserSettings ReadMonthUserSettings(storage::Database& db) {
  MonthUserSettings read;
  // Each setting is read on its own, and a failed query leaves that field at its default.
  if (auto sync = db.Scalar(QStringLiteral("SELECT autotimesync FROM tblUserSettings LIMIT 1")))
    read.syncTimeAtLogin = sync->toBool();
  if (auto server = db.Scalar(QStringLiteral("SELECT SMTPServer FROM tblUserSettings LIMIT 1"));
      server && !server->isNull())
    read.mailServer = server->toString();
  return read;
}

}  // namespace brindale::monthview
