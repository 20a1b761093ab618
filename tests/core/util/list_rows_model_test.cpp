// The rows a list window shows: ids stay in the model, rows go by id
// wherever a refilling put them, and pictures travel as file names.
#include <gtest/gtest.h>

#include "core/util/list_rows_model.h"
#include "core/util/tick_list_model.h"

namespace brindale {
namespace {

TEST(ListRowsModel, KeepsIdsOutOfTheViewAndTakesRowsOffById) {
  // The headers fix the column count at two; header 2 is past the end and is invalid.
  ListRowsModel model({"When", "What"});
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "What");
  EXPECT_FALSE(model.headerData(2, Qt::Horizontal).isValid());
  // Each cell is text, an icon file read back through IconFileRole, and a file path read back
  // through FileTypeRole.
  ListRow pictured{30, {{"3/1/2004", {}, "/home/ann/a b.pdf"}, {"Rain", "journal.png", {}}}};
  model.SetRows({TextRow(10, {"a", "one"}), TextRow(20, {"b", "two"}), pictured});
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.columnCount(), 2);
  // Line joins a row's cell texts with '|'.
  EXPECT_EQ(model.Line(1), "b|two");
  EXPECT_EQ(model.IdAt(2), 30);
  // Any row outside 0 to rowCount()-1 has no id, and an unknown id has no row.
  EXPECT_EQ(model.IdAt(3), std::nullopt);
  EXPECT_EQ(model.IdAt(-1), std::nullopt);
  EXPECT_EQ(model.RowOf(20), 1);
  EXPECT_EQ(model.RowOf(99), std::nullopt);
  // The id is reachable only through IdAt, never through UserRole, and plain cells give no edit or
  // decoration data.
  for (int role : {int(Qt::UserRole), int(Qt::EditRole), int(Qt::DecorationRole)})
    EXPECT_FALSE(model.data(model.index(0, 0), role).isValid()) << role;
  EXPECT_EQ(model.data(model.index(2, 0), ListRowsModel::FileTypeRole).toString(), "/home/ann/a b.pdf");
  EXPECT_EQ(model.data(model.index(2, 1), ListRowsModel::IconFileRole).toString(), "journal.png");
  // FileTypeRole is per cell: column 1 of this row has no file.
  EXPECT_FALSE(model.data(model.index(2, 1), ListRowsModel::FileTypeRole).isValid());

  // Removing id 10 shifts the later rows up, so 30 moves from row 2 to row 1.
  model.RemoveId(10);
  model.RemoveId(99);  // gone already: nothing happens
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.Line(0), "b|two");
  EXPECT_EQ(model.RowOf(30), 1);
  // An empty list clears the model.
  model.SetRows({});
  EXPECT_EQ(model.rowCount(), 0);
}

// Ticks live in the model: a view's tick, All and None reach what is read
// back, and a note without a box is never ticked.
TEST(TickListModel, TicksSetInTheViewAreReadFromTheModel) {
  TickListModel model({"Holiday"});
  // Each row is a value, cells, ticked, has-a-box and details. The note row has a null value and
  // no box.
  model.SetRows({{7, {{"Arbor Day", "flower.png", {}}}, false, true, "Plant a tree."},
                 {9, {{"Pi Day", {}, {}}}, true, true, {}},
                 {{}, {{"a note", {}, {}}}, false, false, {}}});
  const QModelIndex arbor = model.index(0, 0);
  const QModelIndex note = model.index(2, 0);
  EXPECT_EQ(model.data(arbor, Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(model.data(model.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  // A row without a box gives no check state at all, not Unchecked.
  EXPECT_FALSE(model.data(note, Qt::CheckStateRole).isValid());
  EXPECT_TRUE(model.flags(arbor) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(model.flags(note) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(model.data(arbor, ListRowsModel::IconFileRole).toString(), "flower.png");
  EXPECT_EQ(model.Details(0), "Plant a tree.");
  // Details of a row past the end is empty.
  EXPECT_EQ(model.Details(5), "");

  // Only CheckStateRole on a boxed row is accepted; the note and an EditRole change are refused.
  EXPECT_TRUE(model.setData(arbor, Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(model.setData(note, Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(model.setData(arbor, "text", Qt::EditRole));
  // TickedValues lists the values of ticked rows in row order.
  EXPECT_EQ(model.TickedValues(), (QVariantList{7, 9}));
  model.SetAll(false);
  EXPECT_TRUE(model.TickedValues().isEmpty());
  // SetAll changes boxed rows only, so the note's null value never joins the ticked values.
  model.SetAll(true);
  EXPECT_EQ(model.TickedValues(), (QVariantList{7, 9}));
  model.Append({11, {{"Flag Day", {}, {}}}, true, true, {}});
  EXPECT_EQ(model.rowCount(), 4);
  // An appended ticked row's value comes last.
  EXPECT_EQ(model.TickedValues().last(), 11);
}

}  // namespace
}  // namespace brindale
