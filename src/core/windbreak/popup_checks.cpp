/*
 * Turns the popup stopper's check marks into mode choices, option toggles, stored settings and
 * tray menu entries. A key table ties each stored name to a PopupChecks member, so loading and
 * saving walk the same list. ModeMark and OptionMark map an enum value to the mark it controls.
 * WithMode clears all four mode marks before setting one; WithToggled flips a single option and
 * leaves the rest. TrayMenu copies the marks into entries that carry their mode or option.
 */
#include "core/windbreak/popup_checks.h"

#include "core/settings/program_settings.h"

namespace brindale::windbreak {
namespace {
// A pointer to member lets one table drive both reading and writing of any mark.
struct CheckKey {
  const char* key;
  bool PopupChecks::*field;
};
// The stored names of the check marks, in the order they are written.
constexpr CheckKey kCheckKeys[] = {
    {"BlockAll", &PopupChecks::blockAll},     {"AllowAll", &PopupChecks::allowAll},
    {"PromptAll", &PopupChecks::promptAll},   {"Advanced", &PopupChecks::advanced},
    {"10Seconds", &PopupChecks::tenSeconds},  {"SameDomain", &PopupChecks::sameDomain},
    {"ControlKey", &PopupChecks::controlKey},
};

// Returns a reference so callers can both read and set the mark. Advanced, and any value the
// switch does not name, lands on advanced.
bool& ModeMark(PopupChecks& checks, PopupMode mode) {
  switch (mode) {
    case PopupMode::BlockAll:
      return checks.blockAll;
    case PopupMode::AllowAll:
      return checks.allowAll;
    case PopupMode::PromptAll:
      return checks.promptAll;
    case PopupMode::Advanced:
      break;
  }
  return checks.advanced;
}

bool& OptionMark(PopupChecks& checks, PopupOption option) {
  switch (option) {
    case PopupOption::TenSeconds:
      return checks.tenSeconds;
    case PopupOption::SameDomain:
      return checks.sameDomain;
    case PopupOption::ControlKey:
      break;
  }
  return checks.controlKey;
}
}  // namespace

PopupChecks WithMode(PopupChecks checks, PopupMode mode) {
  // All four modes are cleared first; otherwise the previous mode would stay checked beside the
  // new one.
  checks.blockAll = checks.allowAll = checks.promptAll = checks.advanced = false;
  ModeMark(checks, mode) = true;
  return checks;
}

PopupChecks WithToggled(PopupChecks checks, PopupOption option) {
  bool& mark = OptionMark(checks, option);
  mark = !mark;
  return checks;
}

PopupChecks LoadPopupChecks(const ProgramSettings& settings) {
  const PopupChecks defaults;
  PopupChecks checks;
  // The fallback given for each key is the struct's own default: advanced and tenSeconds true, the
  // rest false.
  for (const CheckKey& k : kCheckKeys) checks.*k.field = settings.Bool(QLatin1String(k.key), defaults.*k.field);
  return checks;
}

void SavePopupChecks(ProgramSettings& settings, const PopupChecks& checks) {
  // Every mark is written, whether or not it changed.
  for (const CheckKey& k : kCheckKeys) settings.SetBool(QLatin1String(k.key), checks.*k.field);
}

std::vector<TrayMenuEntry> TrayMenu(const PopupChecks& c) {
  using Kind = TrayMenuEntry::Kind;
  // ModeMark and OptionMark take a non-const reference, so each entry reads from a copy of the
  // checks; the copy is only read.
  auto mode = [&c](const char* text, PopupMode m) {
    PopupChecks copy = c;
    return TrayMenuEntry{Kind::Mode, QString::fromUtf8(text), ModeMark(copy, m), m, {}};
  };
  auto option = [&c](const char* text, PopupOption o) {
    PopupChecks copy = c;
    return TrayMenuEntry{Kind::Option, QString::fromUtf8(text), OptionMark(copy, o), {}, o};
  };
  // One separator value is reused at all three places in the menu.
  const TrayMenuEntry separator{Kind::Separator, {}, false, {}, {}};
  // Mode and option entries keep their enum value beside the text, so a chosen entry tells which
  // mark it stands for.
  return {
      {Kind::OpenBrindale, QStringLiteral("Open Brindale"), false, {}, {}},
      separator,
      mode("Don't Allow Any Popups!", PopupMode::BlockAll),
      mode("Allow Every Popup as Usual", PopupMode::AllowAll),
      mode("Ask Me for Every Popup", PopupMode::PromptAll),
      mode("Use Advanced Options Below", PopupMode::Advanced),
      separator,
      option("Allow up to One Popup Every 10 Seconds", PopupOption::TenSeconds),
      option("Allow Popups from Same Domain Name", PopupOption::SameDomain),
      option("Allow Popups if CTRL Key is Pressed", PopupOption::ControlKey),
      separator,
      {Kind::Exit, QStringLiteral("E&xit"), false, {}, {}},
  };
}

}  // namespace brindale::windbreak
