/*
 * Checks that SetProgramClock swaps the clock ProgramClock returns. A FixedClock pins Today and
 * moves a whole day on AdvanceSeconds(86400), and nullptr brings the system clock back.
 */
#include <gtest/gtest.h>

#include "core/util/clock.h"

namespace brindale {
namespace {

TEST(ProgramClock, TestsCanPinNowAndRestoreTheSystemClock) {
  FixedClock fixed(QDateTime(QDate(2004, 3, 1), QTime(9, 30)));
  SetProgramClock(&fixed);
  EXPECT_EQ(ProgramClock().Today(), QDate(2004, 3, 1));
  fixed.AdvanceSeconds(24 * 3600);
  EXPECT_EQ(ProgramClock().Today(), QDate(2004, 3, 2));
  SetProgramClock(nullptr);
  // A year after 2020 only shows the pinned 2004 clock is gone.
  EXPECT_GT(ProgramClock().Now().date().year(), 2020);
}

}  // namespace
}  // namespace brindale
