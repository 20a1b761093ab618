#pragma once
// An entry's attached files as its editor lists them: the file name with
// its type's icon and the full path as the tip, faded when the file has
// gone. A file is attached once, whatever the letter case of its path.
#include <QStringList>
#include <optional>

#include "core/util/list_rows_model.h"
#include "core/util/user_message.h"

namespace brindale::journal {

class AttachmentList {
 public:
  AttachmentList();

  void SetPaths(const QStringList& paths);
  const QStringList& Paths() const { return paths_; }
  ListRowsModel& rows() { return rows_; }

  // Adds the file at the end; the refusal when it is attached already.
  std::optional<UserMessage> Add(const QString& path);
  void RemoveAt(int row);
  // What opening the row gives: the file to open, or the message that it
  // has gone; nothing outside the list.
  struct Opening {
    QString path;
    std::optional<UserMessage> missing;
  };
  std::optional<Opening> Open(int row) const;

 private:
  ListRow RowOf(const QString& path);

  QStringList paths_;  // in the order of the rows
  ListRowsModel rows_;
  int nextId_ = 1;
};

}  // namespace brindale::journal
