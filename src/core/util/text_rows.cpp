/*
 * Keeps the picked row of a string list model beside its texts, so a window reads the pick from
 * here. Every method that changes the rows or the pick leaves picked_ either -1 or inside the
 * list.
 */
#include "core/util/text_rows.h"

#include <algorithm>

namespace brindale {

void TextRows::SetTexts(const QStringList& texts) {
  // The pick is cleared before the new texts go in, so it can never point past a shorter list.
  picked_ = -1;
  setStringList(texts);
}

void TextRows::Append(const QString& text) {
  const int row = rowCount();
  insertRows(row, 1);
  setData(index(row), text);
}

void TextRows::Pick(int row) { picked_ = row >= 0 && row < rowCount() ? row : -1; }

bool TextRows::PickText(const QString& text) {
  const qsizetype row = stringList().indexOf(text);
  if (row < 0) return false;
  picked_ = int(row);
  return true;
}

QString TextRows::PickedText() const { return picked_ < 0 ? QString() : stringList().at(picked_); }

bool TextRows::RemovePicked() {
  if (picked_ < 0) return false;
  const int row = picked_;
  removeRows(row, 1);
  // Removing row 2 of 3 leaves 2 rows, so min(2, 1) picks row 1. Removing the only row gives
  // min(0, -1) = -1, so none is picked.
  picked_ = std::min(row, rowCount() - 1);
  return true;
}

Qt::ItemFlags TextRows::flags(const QModelIndex& index) const {
  // Taking away the editable flag keeps a view from opening an editor on a row.
  return QStringListModel::flags(index) & ~Qt::ItemIsEditable;
}

}  // namespace brindale
