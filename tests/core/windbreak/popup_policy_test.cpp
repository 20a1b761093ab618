/*
 * Drives PopupPolicy::Decide through rows of popups with a FixedClock and a simulated Ctrl key.
 * Each row starts from a fresh policy, and each popup moves the clock before it is decided. Also
 * checks OnSameDomain on host and port pairs, and how PopupChecks are saved to and loaded from
 * ProgramSettings, mode changes included.
 */
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

#include "core/settings/program_settings.h"
#include "core/windbreak/popup_policy.h"
#include "support/popup_rows.h"

namespace brindale::windbreak {
namespace {

using test::HeldKey;
using test::Mode;
using test::Options;

// One popup of a row: when it comes (seconds after the one before), whether
// Ctrl is held, and what the policy makes of it.
struct Popup {
  // Seconds added to the clock before this popup; negative values set the clock back.
  double afterSeconds;
  bool control;
  PopupVerdict verdict;
};

struct PolicyRow {
  const char* name;
  PopupChecks checks;
  std::vector<Popup> popups;
};

constexpr auto kAllow = PopupVerdict::Allow;
constexpr auto kBlock = PopupVerdict::Block;
constexpr auto kAsk = PopupVerdict::Ask;
constexpr auto kSameDomain = PopupVerdict::AllowIfSameDomain;

// A fresh key, clock and policy for each row, so no row inherits the time of the last allowed
// popup from another.
void ExpectVerdicts(const PolicyRow& row) {
  HeldKey key;
  FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
  PopupPolicy policy(key, clock);
  int n = 0;
  for (const Popup& p : row.popups) {
    // Rounded to milliseconds: 4.9 seconds moves the clock 4900 ms.
    clock.Set(clock.Now().addMSecs(qRound64(p.afterSeconds * 1000)));
    key.down = p.control;
    EXPECT_EQ(policy.Decide(row.checks), p.verdict) << row.name << ", popup " << n;
    ++n;
  }
}

PopupChecks TwoModes() {
  PopupChecks c = Mode(PopupMode::AllowAll);
  c.blockAll = true;  // a hand-edited file: the first mode in menu order wins
  return c;
}

// Options turned off with advanced also cleared leaves no mode checked at all.
PopupChecks NoModeChecked() {
  PopupChecks c = Options(false, false, false);
  c.advanced = false;
  return c;
}

TEST(PopupPolicy, EachPopupOfEachRowGetsItsVerdict) {
  // Traced through the defaults row: allowed at 0, then blocked at +5 and at +9.9. It is allowed
  // again at +10.1, because the interval runs from the last allowed popup and must be more than
  // ten seconds.
  const PolicyRow rows[] = {
      PolicyRow{"defaults: one popup per ten seconds",
                PopupChecks{},
                {{0, false, kAllow}, {5, false, kBlock}, {4.9, false, kBlock}, {0.2, false, kAllow}}},
      PolicyRow{
          "ten seconds exactly is not yet more than ten", PopupChecks{}, {{0, false, kAllow}, {10, false, kBlock}}},
      PolicyRow{"a refused popup does not restart the ten seconds",
                PopupChecks{},
                {{0, false, kAllow}, {9, false, kBlock}, {1.5, false, kAllow}}},
      PolicyRow{"a clock set back does not refuse every popup",
                PopupChecks{},
                {{0, false, kAllow}, {-3600, false, kAllow}, {1, false, kBlock}}},
      PolicyRow{"block all, Ctrl or not", Mode(PopupMode::BlockAll), {{0, false, kBlock}, {60, true, kBlock}}},
      PolicyRow{"allow all, twice at once", Mode(PopupMode::AllowAll), {{0, false, kAllow}, {0, false, kAllow}}},
      PolicyRow{"ask for every popup", Mode(PopupMode::PromptAll), {{0, true, kAsk}, {0, false, kAsk}}},
      PolicyRow{"two modes in the file", TwoModes(), {{0, false, kBlock}}},
      PolicyRow{
          "Ctrl option only", Options(false, false, true), {{0, true, kAllow}, {0, false, kBlock}, {0, true, kAllow}}},
      PolicyRow{"Ctrl held passes the ten seconds without using them",
                Options(true, false, true),
                {{0, false, kAllow}, {1, true, kAllow}, {1, false, kBlock}}},
      PolicyRow{"same domain only", Options(false, true, false), {{0, false, kSameDomain}, {0, false, kSameDomain}}},
      PolicyRow{"a popup the ten seconds refuse is blocked whatever its domain",
                Options(true, true, false),
                {{0, false, kAllow}, {1, false, kBlock}, {10, false, kAllow}}},
      PolicyRow{"no option checked blocks", Options(false, false, false), {{0, true, kBlock}}},
      PolicyRow{"no mode checked applies the options", NoModeChecked(), {{0, false, kBlock}}},
  };
  for (const PolicyRow& row : rows) ExpectVerdicts(row);
}

struct DomainRow {
  const char* opener;
  const char* popup;
  bool same;
};

TEST(PopupDomains, TheLastTwoHostLabelsDecideWhateverTheScheme) {
  // Scheme and subdomains are ignored; the port counts, so alpha.test:8001 and alpha.test:8002
  // differ. about:blank has no host and matches nothing.
  const DomainRow rows[] = {
      {"http://alpha.test:8001/opener.html", "http://www.alpha.test:8001/popup.html", true},
      {"https://news.alpha.test/a", "http://ads.news.alpha.test/b", true},
      {"http://alpha.test:8001/opener.html", "http://beta.test:8002/popup.html", false},
      {"http://alpha.test:8001/opener.html", "http://alpha.test:8002/popup.html", false},
      {"http://alpha.test:8001/opener.html", "about:blank", false},
  };
  for (const DomainRow& r : rows)
    EXPECT_EQ(OnSameDomain(QString::fromUtf8(r.opener), QString::fromUtf8(r.popup)), r.same)
        << r.opener << " " << r.popup;
}

TEST(PopupChecksStore, EveryChangeIsKeptAsTrueOrFalseAndReadBack) {
  // Removing the file first makes the load start from defaults.
  QFile::remove(ProgramSettings(QLatin1String(kSettingsApplication)).FilePath());
  ProgramSettings settings{QLatin1String(kSettingsApplication)};
  EXPECT_EQ(LoadPopupChecks(settings), PopupChecks{}) << "the defaults: advanced, ten seconds";

  // Choosing BlockAll clears advanced; the ten-second option from the defaults stays and Ctrl is
  // toggled on.
  PopupChecks chosen = WithToggled(WithMode(PopupChecks{}, PopupMode::BlockAll), PopupOption::ControlKey);
  SavePopupChecks(settings, chosen);
  // Read back through a second ProgramSettings object.
  EXPECT_EQ(LoadPopupChecks(ProgramSettings{QLatin1String(kSettingsApplication)}), chosen);
  // Every flag is stored as the text True or False under its own key.
  EXPECT_EQ(settings.Text(QStringLiteral("BlockAll")), QStringLiteral("True"));
  EXPECT_EQ(settings.Text(QStringLiteral("Advanced")), QStringLiteral("False"));
  EXPECT_EQ(settings.Text(QStringLiteral("10Seconds")), QStringLiteral("True"));
  EXPECT_EQ(settings.Text(QStringLiteral("ControlKey")), QStringLiteral("True"));
}

TEST(PopupChecksStore, AModeLeavesExactlyOneModeAndTheOptionsAsTheyWere) {
  PopupChecks c = WithToggled(PopupChecks{}, PopupOption::SameDomain);
  // Two modes are set by hand, as a hand-edited file might leave them.
  c.blockAll = c.allowAll = true;
  c = WithMode(c, PopupMode::PromptAll);
  EXPECT_TRUE(c.promptAll);
  // WithMode clears every other mode, advanced included.
  EXPECT_FALSE(c.blockAll || c.allowAll || c.advanced);
  // Options keep their values: ten seconds from the defaults, the toggled same-domain option, and
  // Ctrl still off.
  EXPECT_TRUE(c.tenSeconds && c.sameDomain && !c.controlKey);
}

}  // namespace
}  // namespace brindale::windbreak
