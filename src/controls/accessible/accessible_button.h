#pragma once
// How the drawn buttons show themselves to assistive technology (AT-SPI
// through Qt): a push button named by its caption (or, for a picture
// button, its tooltip) whose "press" action clicks it as the mouse does.
// A button class takes part by having an invokable Click().
#include <QAccessibleWidget>

namespace brindale::accessible {

class AccessibleButton : public QAccessibleWidget {
 public:
  explicit AccessibleButton(QWidget* button);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;
};

// The interfaces of the drawn controls (movie buttons, the frame's
// buttons), or nullptr for any other object: a piece of an accessibility
// factory.
QAccessibleInterface* AccessibleControl(const QString& className, QObject* object);

}  // namespace brindale::accessible
