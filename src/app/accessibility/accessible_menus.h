#pragma once
// The month view's drawn menus as assistive technology sees them: the menu
// bar with a menu per caption and its items, and the open menu (bar or
// context) with its entries, the lit one focused.
#include "app/accessibility/accessible_pieces.h"

namespace brindale::app {
class MenuBar;
class MenuList;
}  // namespace brindale::app

namespace brindale::app::accessible {

class AccessibleMenuBar final : public PieceOwner {
 public:
  explicit AccessibleMenuBar(MenuBar* bar);

  int PieceCount(const PiecePath& path) const override;
  PieceInfo Info(const PiecePath& path) const override;
  void Press(const PiecePath& path) override;

 private:
  MenuBar* Bar() const;
};

class AccessibleMenuList final : public PieceOwner {
 public:
  explicit AccessibleMenuList(MenuList* list);

  QString text(QAccessible::Text t) const override;
  int PieceCount(const PiecePath& path) const override;
  PieceInfo Info(const PiecePath& path) const override;
  void Press(const PiecePath& path) override;

 private:
  MenuList* List() const;
};

}  // namespace brindale::app::accessible
