/*
 * Keeps paths_ and the row model in step by making every change to both at the same position. A
 * view row number is therefore also an index into paths_. Each row gets a fresh id from nextId_,
 * and RemoveAt uses that id to drop the model row.
 */
#include "core/journal/attachment_list.h"

#include "core/journal/journal_attachments.h"
#include "core/util/file_helpers.h"

namespace brindale::journal {

AttachmentList::AttachmentList() : rows_({QStringLiteral("Icon"), QStringLiteral("Attachments")}) {}

ListRow AttachmentList::RowOf(const QString& path) {
  const bool gone = AttachmentMissing(path);
  // The icon cell carries only the path. The name cell shows the file name, has the path as its
  // tip, and carries whether the file is missing.
  return {nextId_++, {{QString(), {}, path, {}, false}, {FileNameOfPath(path), {}, {}, path, gone}}};
}

void AttachmentList::SetPaths(const QStringList& paths) {
  paths_ = paths;
  std::vector<ListRow> rows;
  for (const QString& path : paths_) rows.push_back(RowOf(path));
  rows_.SetRows(std::move(rows));
}

std::optional<UserMessage> AttachmentList::Add(const QString& path) {
  // The comparison ignores case, so "C:\A.txt" and "c:\a.TXT" count as the same file.
  if (paths_.contains(path, Qt::CaseInsensitive)) return AlreadyAttachedMessage();
  paths_ << path;
  rows_.Append(RowOf(path));
  return std::nullopt;
}

void AttachmentList::RemoveAt(int row) {
  const std::optional<int> id = rows_.IdAt(row);
  if (!id) return;
  paths_.removeAt(row);
  rows_.RemoveId(*id);
}

std::optional<AttachmentList::Opening> AttachmentList::Open(int row) const {
  // A row outside the list gives nothing.
  if (row < 0 || row >= paths_.size()) return std::nullopt;
  const QString& path = paths_[row];
  // A missing file still returns its path, together with the message.
  if (AttachmentMissing(path)) return Opening{path, MissingAttachmentMessage(path)};
  return Opening{path, std::nullopt};
}

}  // namespace brindale::journal
