/*
 * Maps the program's widgets to accessibility interfaces through a factory that Qt consults
 * whenever it needs an interface for an object. The shared control library gets the first try,
 * then windows and month view parts are matched by type, and the first match wins. An object that
 * matches nothing gets null, which leaves it to Qt's other factories.
 */
#include "app/accessibility/accessible_factory.h"

#include "app/accessibility/accessible_calendar.h"
#include "app/accessibility/accessible_menus.h"
#include "app/base/skinned_window.h"
#include "app/monthview/calendar_box.h"
#include "app/monthview/menu_bar.h"
#include "app/monthview/menu_list.h"
#include "app/monthview/picture_button.h"
#include "controls/accessible/accessible_button.h"

namespace brindale::app::accessible {
namespace {

// A window is a frame named by its title; the alarm window is an alert.
class AccessibleWindow final : public QAccessibleWidget {
 public:
  explicit AccessibleWindow(SkinnedWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QAccessible::Role role() const override {
    // The role is decided on each query, so a change to a window's alert flag shows the next time
    // it is asked.
    return static_cast<SkinnedWindow*>(widget())->IsAlert() ? QAccessible::AlertMessage : QAccessible::Window;
  }
  QString text(QAccessible::Text t) const override {
    // An explicit accessible name wins; otherwise the window title names the frame.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->windowTitle();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (QAccessibleInterface* control = brindale::accessible::AccessibleControl(className, object)) return control;
  if (auto* window = qobject_cast<SkinnedWindow*>(object)) return new AccessibleWindow(window);
  if (auto* button = qobject_cast<PictureButton*>(object)) return new brindale::accessible::AccessibleButton(button);
  if (auto* bar = qobject_cast<MenuBar*>(object)) return new AccessibleMenuBar(bar);
  if (auto* list = qobject_cast<MenuList*>(object)) return new AccessibleMenuList(list);
  if (auto* box = qobject_cast<CalendarBox*>(object)) return new AccessibleCalendar(box);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // The static's initializer runs once, so calls from every window install the factory a single
  // time.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace brindale::app::accessible
