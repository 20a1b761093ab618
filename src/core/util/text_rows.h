#pragma once
// A plain list of texts a window shows, owned by core, and the row picked
// in it: the window reports the user's pick here and asks here which row
// is picked, instead of reading its own list back.
#include <QStringListModel>

namespace brindale {

class TextRows final : public QStringListModel {
 public:
  explicit TextRows(const QStringList& texts = {}) : QStringListModel(texts) {}

  // New texts, none picked.
  void SetTexts(const QStringList& texts);
  QStringList texts() const { return stringList(); }
  // A text at the end; the pick stays.
  void Append(const QString& text);

  // Off the list: none.
  void Pick(int row);
  // The row showing exactly `text`; false, the pick unchanged, when none does.
  bool PickText(const QString& text);
  // -1 with none.
  int picked() const { return picked_; }
  // "" with none.
  QString PickedText() const;
  // Takes the picked row off; the one after it (at the end, the one before)
  // is picked next. False with none picked.
  bool RemovePicked();

  // A list's rows are never edited in place.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  int picked_ = -1;
};

}  // namespace brindale
