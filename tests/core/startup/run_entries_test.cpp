// The desktop start entries Tocsin, Windbreak and the main program keep for
// themselves: each adds and removes its own entry and leaves the others.
#include <gtest/gtest.h>

#include "core/startup/run_entries.h"
#include "support/fake_platform.h"

namespace brindale {
namespace {

TEST(RunEntries, EachProgramAddsAndRemovesOnlyItsOwnEntry) {
  const InstallPaths paths("/opt/brindale/");
  test::FakeAutostart autostart;
  AddRunEntry(autostart, paths);
  AddTocsinRunEntry(autostart, paths);
  AddWindbreakRunEntry(autostart, paths);
  EXPECT_EQ(autostart.Entry(kMainRunEntry), paths.MainProgram());
  EXPECT_EQ(autostart.Entry(kTocsinRunEntry), paths.Tocsin());
  EXPECT_EQ(autostart.Entry(kWindbreakRunEntry), paths.Windbreak());

  RemoveTocsinRunEntry(autostart);
  EXPECT_TRUE(autostart.Entry(kTocsinRunEntry).isEmpty());
  EXPECT_EQ(autostart.entries.size(), 2);
  RemoveRunEntry(autostart);
  RemoveWindbreakRunEntry(autostart);
  EXPECT_TRUE(autostart.entries.isEmpty());
  RemoveTocsinRunEntry(autostart);  // removing what is not there is no error
  EXPECT_TRUE(autostart.entries.isEmpty());
}

}  // namespace
}  // namespace brindale
