// The rows a list window shows: ids stay in the model, rows go by id
// wherever a refilling put them, and pictures travel as file names.
#include <gtest/gtest.h>

#include "core/util/list_rows_model.h"

namespace brindale {
namespace {

TEST(ListRowsModel, KeepsIdsOutOfTheViewAndTakesRowsOffById) {
  ListRowsModel model({"When", "What"});
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "What");
  EXPECT_FALSE(model.headerData(2, Qt::Horizontal).isValid());
  ListRow pictured{30, {{"3/1/2004", {}, "/home/ann/a b.pdf"}, {"Rain", "journal.png", {}}}};
  model.SetRows({TextRow(10, {"a", "one"}), TextRow(20, {"b", "two"}), pictured});
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.Line(1), "b|two");
  EXPECT_EQ(model.IdAt(2), 30);
  EXPECT_EQ(model.IdAt(3), std::nullopt);
  EXPECT_EQ(model.IdAt(-1), std::nullopt);
  EXPECT_EQ(model.RowOf(20), 1);
  EXPECT_EQ(model.RowOf(99), std::nullopt);
  for (int role : {int(Qt::UserRole), int(Qt::EditRole), int(Qt::DecorationRole)})
    EXPECT_FALSE(model.data(model.index(0, 0), role).isValid()) << role;
  EXPECT_EQ(model.data(model.index(2, 0), ListRowsModel::FileTypeRole).toString(), "/home/ann/a b.pdf");
  EXPECT_EQ(model.data(model.index(2, 1), ListRowsModel::IconFileRole).toString(), "journal.png");
  EXPECT_FALSE(model.data(model.index(2, 1), ListRowsModel::FileTypeRole).isValid());

  model.RemoveId(10);
  model.RemoveId(99);  // gone already: nothing happens
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.Line(0), "b|two");
  EXPECT_EQ(model.RowOf(30), 1);
  model.SetRows({});
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace brindale
