#pragma once
// A record set in the manner the program's windows use one: move through
// rows, read fields by name (case ignored, null for unset), add a record,
// edit the current one, update, delete.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "core/util/result.h"

namespace brindale::storage {

class Database;

class RecordSet {
 public:
  RecordSet() = default;

  int RecordCount() const { return static_cast<int>(rows_.size()); }
  bool IsEmpty() const { return rows_.empty(); }
  bool Eof() const { return pos_ >= rows_.size(); }
  void MoveFirst() { pos_ = 0; }
  void MoveNext() {
    if (pos_ < rows_.size()) ++pos_;
  }
  int Position() const { return static_cast<int>(pos_); }

  const QStringList& ColumnNames() const { return columns_; }
  bool HasField(const QString& name) const;
  // The current row's value; null when unset, when there is no current row
  // or when the column is unknown. Date columns come back as QDateTime,
  // Boolean columns as bool.
  QVariant Field(const QString& name) const;
  QVariant Field(int column) const;

  // Editing: AddNew or Edit, SetField..., Update. Only sets opened on a table.
  Status AddNew();
  Status Edit();
  Status SetField(const QString& name, const QVariant& value);
  Status Update();
  void CancelUpdate();
  Status Delete();  // the current row; the position then points at the next

 private:
  friend class Database;
  enum class Pending { None, Adding, Editing };
  int ColumnIndex(const QString& name) const;
  Status Insert();
  Status UpdateCurrent();

  std::shared_ptr<Database> db_;
  QString table_;  // empty for read-only query sets
  QStringList columns_;
  QHash<QString, int> index_;           // lower-case name -> column
  std::vector<QString> declaredTypes_;  // upper-case declared type per column
  std::vector<std::vector<QVariant>> rows_;
  std::vector<qint64> rowids_;
  size_t pos_ = 0;
  Pending pending_ = Pending::None;
  std::vector<std::pair<int, QVariant>> changes_;
};

}  // namespace brindale::storage
