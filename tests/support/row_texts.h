#pragma once
// A query's rows as text, for tests that compare what was stored.
#include <QStringList>
#include <gtest/gtest.h>

#include "core/storage/database.h"

namespace brindale::test {

// Every row of the query, its fields as text joined by "|".
inline QStringList RowTexts(storage::Database& db, const QString& sql) {
  auto rows = db.Query(sql);
  EXPECT_TRUE(rows.ok()) << sql.toStdString();
  QStringList out;
  if (!rows) return out;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    QStringList fields;
    for (int i = 0; i < rows->ColumnNames().size(); ++i) fields << rows->Field(i).toString();
    out << fields.join('|');
  }
  return out;
}

}  // namespace brindale::test
