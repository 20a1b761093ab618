#pragma once
// Every table and column of a user database with its kind of value. One
// description serves the template generator, the tests and the upgrade.
#include <QString>
#include <vector>

#include "core/util/result.h"

namespace brindale::storage {

class Database;

enum class ColumnKind { Counter, Long, Byte, Currency, Double, Boolean, Date, Text, Memo };

struct ColumnDef {
  const char* name;
  ColumnKind kind;
  int length = 0;             // maximum characters of a Text column, 0 = default
  const char* defaultValue = nullptr;  // SQL literal
};

struct TableDef {
  const char* name;
  std::vector<ColumnDef> columns;
};

const std::vector<TableDef>& UserTables();
const TableDef* FindTable(const QString& name);  // case ignored

// The SQL column type for a kind; dates are text "YYYY-MM-DD HH:MM:SS",
// Booleans 0/1.
QString SqlType(const ColumnDef& column);
QString CreateTableSql(const TableDef& table);
// Indexes behind the calendar's date-range reads.
const std::vector<QString>& UserIndexesSql();

// Makes every table and index in an empty database.
Status CreateUserSchema(Database& db);
// Adds the indexes to a database made before they existed.
Status EnsureUserIndexes(Database& db);

}  // namespace brindale::storage
