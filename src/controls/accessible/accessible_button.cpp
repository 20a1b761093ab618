/*
 * Presents the drawn movie buttons and skin buttons to Qt accessibility as push buttons.
 * AccessibleControl hands out an AccessibleButton for those two classes only. The interface names
 * a button by its caption, or by its tooltip when the caption has no letter or digit. It reports
 * the button focusable from its focus policy, and offers the press action only while the widget is
 * enabled, calling the widget's Click by name.
 */
#include "controls/accessible/accessible_button.h"

#include <algorithm>

#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skin_part.h"

namespace brindale::accessible {

AccessibleButton::AccessibleButton(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

QString AccessibleButton::text(QAccessible::Text t) const {
  const QString own = QAccessibleWidget::text(t);
  // A caption of signs only ("<", ">") says nothing read aloud; the tooltip does.
  const bool saysSomething = std::any_of(own.begin(), own.end(), [](QChar c) { return c.isLetterOrNumber(); });
  if (t == QAccessible::Name && !saysSomething && !widget()->toolTip().isEmpty()) return widget()->toolTip();
  return own;
}

QAccessible::State AccessibleButton::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.focusable = widget()->focusPolicy() != Qt::NoFocus;
  return s;
}

QStringList AccessibleButton::actionNames() const {
  if (!widget()->isEnabled()) return {};
  // Press comes first, ahead of the base class's actions; a disabled button offers none.
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& actionName) {
  if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
  // Queued: the reader's call returns before whatever the click opens.
  if (widget()->isEnabled()) QMetaObject::invokeMethod(widget(), "Click", Qt::QueuedConnection);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& actionName) const {
  // Space is offered only when focus can reach the button.
  if (actionName == pressAction() && widget()->focusPolicy() != Qt::NoFocus) return {QStringLiteral("Space")};
  return {};
}

// The class name is ignored; only the object's type decides.
QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
  if (qobject_cast<moviebutton::MovieButton*>(object) || qobject_cast<skinfold::SkinButton*>(object))
    return new AccessibleButton(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace brindale::accessible
