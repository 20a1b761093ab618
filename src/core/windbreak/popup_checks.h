#pragma once
// The popup stopper's check marks: four modes, of which a choice from the
// menu leaves exactly one checked, and three independent options. They are
// the stopper's own settings, kept as "True"/"False" and written back after
// every change from the menu.
#include <QString>
#include <QStringList>
#include <vector>

namespace brindale {
class ProgramSettings;
}

namespace brindale::windbreak {

// The stopper's settings file (application name).
inline constexpr char kSettingsApplication[] = "BrindaleWindbreak";
// Where the browser's DevTools endpoint listens ("host:port").
inline constexpr char kBrowserAddressKey[] = "BrowserAddress";
inline constexpr char kDefaultBrowserAddress[] = "127.0.0.1:9222";

enum class PopupMode { BlockAll, AllowAll, PromptAll, Advanced };
enum class PopupOption { TenSeconds, SameDomain, ControlKey };

struct PopupChecks {
  bool blockAll = false;
  bool allowAll = false;
  bool promptAll = false;
  bool advanced = true;
  bool tenSeconds = true;
  bool sameDomain = false;
  bool controlKey = false;

  bool operator==(const PopupChecks&) const = default;
};

PopupChecks WithMode(PopupChecks checks, PopupMode mode);
PopupChecks WithToggled(PopupChecks checks, PopupOption option);

PopupChecks LoadPopupChecks(const ProgramSettings& settings);
void SavePopupChecks(ProgramSettings& settings, const PopupChecks& checks);

// The tray menu, top to bottom.
struct TrayMenuEntry {
  enum class Kind { OpenBrindale, Separator, Mode, Option, Exit };
  Kind kind;
  QString text;
  bool checked = false;
  PopupMode mode = PopupMode::Advanced;          // for Kind::Mode
  PopupOption option = PopupOption::TenSeconds;  // for Kind::Option
};
std::vector<TrayMenuEntry> TrayMenu(const PopupChecks& checks);

}  // namespace brindale::windbreak
