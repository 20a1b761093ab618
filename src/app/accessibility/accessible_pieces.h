#pragma once
// Parts of a drawn widget that assistive technology sees as controls of
// their own (the menus of the drawn menu bar, the days of the month
// picture and what each day holds). Such a part has no widget: it is a
// path of indices under its widget's interface (a PieceOwner), which
// answers every question about it from the widget's current state, so a
// part never shows stale text after the widget was drawn anew.
#include <QAccessibleWidget>
#include <QList>
#include <QWidget>
#include <map>

namespace brindale::app::accessible {

using PiecePath = QList<int>;

struct PieceInfo {
  QAccessible::Role role = QAccessible::StaticText;
  QString name;
  QString description;
  QRect rect;  // in the owner widget
  QAccessible::State state;
  bool pressable = false;
};

class PieceOwner : public QAccessibleWidget {
 public:
  PieceOwner(QWidget* widget, QAccessible::Role role);
  ~PieceOwner() override;

  QWidget* Widget() const { return widget(); }

  // The parts under `path` (empty: the widget's own parts) and what each is.
  virtual int PieceCount(const PiecePath& path) const = 0;
  virtual PieceInfo Info(const PiecePath& path) const = 0;
  virtual void Press(const PiecePath&) {}
  // Where a part sits when it is a table cell (row -1: it is not one).
  virtual QPoint CellPlace(const PiecePath&) const { return {-1, -1}; }

  // The interface of a part, made once and kept until the widget goes.
  QAccessibleInterface* Piece(const PiecePath& path);
  // Tells the desktop that a part has the focus now.
  void AnnounceFocus(const PiecePath& path);

  // The widget's own parts come first, then its child widgets.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  std::map<PiecePath, QAccessible::Id> pieces_;
};

}  // namespace brindale::app::accessible
