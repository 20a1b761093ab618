/*
 * Exposes the month view's menu bar and its open menu list as pieces. The bar has a piece for each
 * menu with a child for each item; the list has a flat piece for each entry. Both build their
 * items through ItemInfo and answer Press by emitting the widget's request signals on a later turn
 * of the event loop.
 */
#include "app/accessibility/accessible_menus.h"

#include "app/monthview/menu_bar.h"
#include "app/monthview/menu_list.h"
#include "core/monthview/month_menus.h"

namespace brindale::app::accessible {
namespace {

const QString kSeparatorItem = QStringLiteral("-");

// Separators carry no name and count as disabled, and anything disabled can be neither focused nor
// pressed.
PieceInfo ItemInfo(const QString& text, bool separator, bool disabled, QRect rect) {
  PieceInfo info;
  info.role = separator ? QAccessible::Separator : QAccessible::MenuItem;
  info.name = separator ? QString() : text;
  info.rect = rect;
  info.state.disabled = disabled || separator;
  info.state.focusable = !info.state.disabled;
  info.pressable = !info.state.disabled;
  return info;
}

}  // namespace

AccessibleMenuBar::AccessibleMenuBar(MenuBar* bar) : PieceOwner(bar, QAccessible::MenuBar) {}

MenuBar* AccessibleMenuBar::Bar() const { return static_cast<MenuBar*>(widget()); }

int AccessibleMenuBar::PieceCount(const PiecePath& path) const {
  const auto& menus = Bar()->Menus();
  if (path.isEmpty()) return int(menus.size());
  // Only two levels exist, menus and then their items; deeper paths have no children.
  if (path.size() == 1) return int(menus[size_t(path[0])].items.size());
  return 0;
}

PieceInfo AccessibleMenuBar::Info(const PiecePath& path) const {
  const monthview::MenuBarMenu& menu = Bar()->Menus()[size_t(path[0])];
  if (path.size() == 1) {
    PieceInfo info;
    info.role = QAccessible::PopupMenu;
    info.name = menu.caption;
    info.rect = menu.box;
    info.pressable = true;
    return info;
  }
  const QString& item = menu.items[path[1]];
  // The items of a closed menu have no place on the screen: they report the menu's.
  return ItemInfo(item, item == kSeparatorItem, false, menu.box);
}

// The bar is the call's context, so a bar destroyed before the call runs drops it.
void AccessibleMenuBar::Press(const PiecePath& path) {
  // Queued: the reader's call returns before what the item opens.
  QMetaObject::invokeMethod(
      Bar(),
      [bar = Bar(), path] {
        // The captured path picks the signal: one index opens that menu, and two ask for that item
        // of that menu.
        if (path.size() == 1)
          emit bar->OpenRequested(path[0]);
        else
          emit bar->ItemRequested(path[0], path[1]);
      },
      Qt::QueuedConnection);
}

AccessibleMenuList::AccessibleMenuList(MenuList* list) : PieceOwner(list, QAccessible::PopupMenu) {}

MenuList* AccessibleMenuList::List() const { return static_cast<MenuList*>(widget()); }

QString AccessibleMenuList::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return QStringLiteral("Menu");
  return PieceOwner::text(t);
}

int AccessibleMenuList::PieceCount(const PiecePath& path) const {
  return path.isEmpty() ? int(List()->Entries().size()) : 0;
}

PieceInfo AccessibleMenuList::Info(const PiecePath& path) const {
  const int index = path[0];
  const QString& entry = List()->Entries()[index];
  // The name leaves out the entry's first character. Pending entries show as disabled with their
  // tip as the description, and focus follows the hovered entry while the list holds the keys.
  PieceInfo info =
      ItemInfo(entry.mid(1), monthview::IsSeparatorEntry(entry), List()->IsPending(index), List()->EntryRect(index));
  info.description = List()->PendingTip(index);
  info.state.focused = index == List()->Hovered() && List()->hasFocus();
  return info;
}

void AccessibleMenuList::Press(const PiecePath& path) {
  // Queued: the reader's call returns before the window the entry opens.
  QMetaObject::invokeMethod(
      List(), [list = List(), entry = path[0]] { emit list->EntryClicked(entry); }, Qt::QueuedConnection);
}

}  // namespace brindale::app::accessible
