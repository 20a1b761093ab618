/*
 * Drives the popup stopper's tray state by hand, with no timers: the tally that shows a stop
 * picture for each blocked popup and words the tooltip, the permission prompt that blocks by
 * itself once thirty seconds pass on a fixed clock, and the reconnect delay that doubles up to a
 * ceiling.
 */
#include <gtest/gtest.h>

#include "core/windbreak/blocked_tally.h"
#include "core/windbreak/permission_prompt.h"
#include "core/windbreak/reconnect_delay.h"

namespace brindale::windbreak {
namespace {

TEST(BlockedTally, EachBlockShowsTheStopPictureForOneStepAndCountsInTheTip) {
  BlockedTally tally;
  EXPECT_FALSE(tally.BlinkStep());
  tally.CountBlock();
  tally.CountBlock();
  std::vector<bool> stops;
  while (tally.Blinking()) {
    ASSERT_TRUE(tally.BlinkStep());
    stops.push_back(tally.stopShown());
  }
  // Two blocks give four steps in stop/normal pairs, because each block adds one step with the
  // stop picture and one with the normal picture.
  EXPECT_EQ(stops, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(tally.BlinkStep()) << "at rest with the normal picture";
  EXPECT_EQ(tally.Tip(), QStringLiteral("Brindale Windbreaker™ -- Popups Blocked so far: 2"));
}

TEST(BlockedTally, ABlockDuringTheStopPictureStillEndsOnTheNormalOne) {
  BlockedTally tally;
  tally.CountBlock();
  tally.BlinkStep();  // stop picture up, one step left
  // A block counted while the stop picture is up must not leave the icon stuck on it once blinking
  // ends.
  tally.CountBlock();
  while (tally.Blinking()) tally.BlinkStep();
  EXPECT_FALSE(tally.stopShown());
  EXPECT_EQ(tally.blocked(), 2);
}

TEST(PermissionPrompt, NoAnswerForThirtySecondsBlocksAndALaterAnswerChangesNothing) {
  FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
  PermissionPrompt prompt(QStringLiteral("Cheap Flights"), clock);
  EXPECT_EQ(prompt.Subject(), QStringLiteral("Cheap Flights?"));
  clock.Set(clock.Now().addMSecs(29'999));
  EXPECT_FALSE(prompt.CheckTime());
  // 29,999 ms after the start leaves 1 ms before the prompt answers itself; the next millisecond
  // reaches 30,000 and blocks.
  EXPECT_EQ(prompt.MsUntilAutoDeny(), 1);
  clock.Set(clock.Now().addMSecs(1));
  EXPECT_TRUE(prompt.CheckTime());
  EXPECT_EQ(prompt.result(), PermissionPrompt::Result::Block);
  prompt.Allow();
  EXPECT_EQ(prompt.result(), PermissionPrompt::Result::Block);
}

TEST(PermissionPrompt, AnAnswerInTimeStands) {
  FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
  PermissionPrompt prompt(QStringLiteral("Page"), clock);
  prompt.Allow();
  clock.AdvanceSeconds(60);
  EXPECT_FALSE(prompt.CheckTime());
  EXPECT_EQ(prompt.result(), PermissionPrompt::Result::Allow);
}

TEST(ReconnectDelay, GrowsToTheLongestAndStartsShortAfterAConnection) {
  ReconnectDelay delay(250, 5000);
  std::vector<int> waits;
  for (int i = 0; i < 7; ++i) waits.push_back(delay.NextMs());
  // Doubling from 250 gives 250, 500, 1000, 2000 and 4000, then 8000 is held at the 5000 ceiling.
  EXPECT_EQ(waits, (std::vector<int>{250, 500, 1000, 2000, 4000, 5000, 5000}));
  delay.Reset();
  EXPECT_EQ(delay.NextMs(), 250);
}

}  // namespace
}  // namespace brindale::windbreak
