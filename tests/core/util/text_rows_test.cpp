// A plain list core owns for a window: the pick stays on the list (or is
// none), survives what does not name it, and the rows are never edited in
// place.
#include <gtest/gtest.h>

#include "core/util/text_rows.h"

namespace brindale {
namespace {

TEST(TextRows, ThePickStaysOnTheListOrIsNone) {
  TextRows rows;
  EXPECT_EQ(rows.picked(), -1);
  EXPECT_FALSE(rows.RemovePicked());
  rows.SetTexts({"a", "b"});
  for (const int off : {-1, 2}) {
    rows.Pick(off);
    EXPECT_EQ(rows.picked(), -1) << off;
  }
  rows.Pick(1);
  EXPECT_FALSE(rows.PickText("c"));  // the pick stays
  EXPECT_EQ(rows.PickedText(), "b");
  EXPECT_TRUE(rows.PickText("a"));
  rows.Append("c");
  EXPECT_EQ(rows.texts(), QStringList({"a", "b", "c"}));
  EXPECT_EQ(rows.PickedText(), "a");
  rows.SetTexts({"a", "b"});
  EXPECT_EQ(rows.picked(), -1);
  EXPECT_TRUE(rows.PickedText().isEmpty());
  EXPECT_FALSE(rows.flags(rows.index(0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(rows.flags(rows.index(0)) & Qt::ItemIsSelectable);
}

TEST(TextRows, RemovingThePickedRowPicksTheNextOrAtTheEndThePrevious) {
  TextRows rows({"a", "b", "c", "d"});
  const struct {
    int pick;
    const char* pickedAfter;  // empty: none
    QStringList left;
  } removals[] = {
      {1, "c", {"a", "c", "d"}},  // the one after
      {2, "c", {"a", "c"}},       // at the end, the one before
      {0, "c", {"c"}},
      {0, "", {}},
  };
  for (const auto& r : removals) {
    rows.Pick(r.pick);
    ASSERT_TRUE(rows.RemovePicked()) << r.pick;
    EXPECT_EQ(rows.texts(), r.left) << r.pick;
    EXPECT_EQ(rows.PickedText(), r.pickedAfter) << r.pick;
  }
}

}  // namespace
}  // namespace brindale
