/*
 * Gives accessibility interfaces to drawn parts of a widget, which have no QObject of their own. A
 * PieceOwner subclass describes its parts as a tree of index paths through PieceCount, Info,
 * CellPlace and Press. Piece creates one AccessiblePiece for each path, registers it with Qt and
 * caches its id, so later queries get back the same interface. Each piece asks the owner for its
 * path's Info anew on every query. The owner lists its pieces before the widget's real children.
 */
#include "app/accessibility/accessible_pieces.h"

#include <QPointer>

namespace brindale::app::accessible {
namespace {

class AccessiblePiece final : public QAccessibleInterface,
                              public QAccessibleActionInterface,
                              public QAccessibleTableCellInterface {
 public:
  AccessiblePiece(PieceOwner* owner, PiecePath path)
      : owner_(owner), widget_(owner->Widget()), path_(std::move(path)) {}

  // widget_ is a QPointer: once the widget is destroyed, isValid turns false and the queries below
  // give empty answers.
  bool isValid() const override { return !widget_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_->window(); }
  QAccessibleInterface* parent() const override {
    // A top-level piece hangs from the owner; a deeper one hangs from the piece for its path
    // without the last index, so {2,1} sits under {2}.
    return path_.size() == 1 ? static_cast<QAccessibleInterface*>(owner_)
                             : owner_->Piece(path_.first(path_.size() - 1));
  }
  int childCount() const override { return isValid() ? owner_->PieceCount(path_) : 0; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? owner_->Piece(path_ + PiecePath{index}) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Compares against the cached pieces, so equal paths match the same interface; pieces not yet
    // created get registered along the way.
    for (int i = 0; i < childCount(); ++i)
      if (owner_->Piece(path_ + PiecePath{i}) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const PieceInfo info = owner_->Info(path_);
    if (t == QAccessible::Name) return info.name;
    if (t == QAccessible::Description) return info.description;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = owner_->Info(path_).rect;
    // Info rectangles are in the widget's coordinates and are moved to screen coordinates here,
    // which is what childAt compares against.
    return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return isValid() ? owner_->Info(path_).role : QAccessible::NoRole; }
  QAccessible::State state() const override {
    QAccessible::State s = isValid() ? owner_->Info(path_).state : QAccessible::State();
    if (!isValid() || !widget_->isVisible()) s.invisible = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    // Only paths the owner places in a table, with a non-negative x, act as table cells.
    if (type == QAccessible::TableCellInterface && Place().x() >= 0)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    return isValid() && owner_->Info(path_).pressable ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    // Pressability is checked again when the action runs, since Info may have changed after
    // actionNames was read.
    if (name == pressAction() && isValid() && owner_->Info(path_).pressable) owner_->Press(path_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Place().y(); }
  // CellPlace puts the row in x and the column in y.
  int rowIndex() const override { return Place().x(); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return owner_; }

 private:
  QPoint Place() const { return isValid() ? owner_->CellPlace(path_) : QPoint(-1, -1); }

  PieceOwner* owner_;
  QPointer<QWidget> widget_;
  PiecePath path_;
};

}  // namespace

PieceOwner::PieceOwner(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

PieceOwner::~PieceOwner() {
  // Interfaces registered with Qt are deleted through their ids, here for every piece this owner
  // created.
  for (const auto& [path, id] : pieces_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PieceOwner::Piece(const PiecePath& path) {
  // The same path always returns the interface registered first, which the pointer comparisons in
  // indexOfChild depend on.
  if (const auto found = pieces_.find(path); found != pieces_.end())
    return QAccessible::accessibleInterface(found->second);
  auto* piece = new AccessiblePiece(this, path);
  pieces_[path] = QAccessible::registerAccessibleInterface(piece);
  return piece;
}

void PieceOwner::AnnounceFocus(const PiecePath& path) {
  // Returns early when nothing is listening, so no piece is created.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(Piece(path), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

int PieceOwner::childCount() const { return PieceCount({}) + QAccessibleWidget::childCount(); }

QAccessibleInterface* PieceOwner::child(int index) const {
  const int own = PieceCount({});
  if (index < 0) return nullptr;
  // The owner's own pieces come first and the widget's children after them: with 3 pieces, index 4
  // is widget child 1.
  if (index < own) return const_cast<PieceOwner*>(this)->Piece({index});
  return QAccessibleWidget::child(index - own);
}

int PieceOwner::indexOfChild(const QAccessibleInterface* child) const {
  const int own = PieceCount({});
  for (int i = 0; i < own; ++i)
    if (const_cast<PieceOwner*>(this)->Piece({i}) == child) return i;
  const int widgetIndex = QAccessibleWidget::indexOfChild(child);
  return widgetIndex < 0 ? -1 : own + widgetIndex;
}

QAccessibleInterface* PieceOwner::childAt(int x, int y) const {
  // Real child widgets are tried before the pieces' rectangles.
  if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y)) return widgetChild;
  for (int i = 0; i < PieceCount({}); ++i)
    if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
  return nullptr;
}

}  // namespace brindale::app::accessible
