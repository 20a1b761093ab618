#pragma once
// The one open window of a kind the program keeps a single copy of (the
// journal manager, the address book): shown and not about to close.
#include <QApplication>
#include <QWidget>

namespace brindale::app {

template <typename W>
W* OpenWindowOf() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<W*>(w); found && !found->ClosingSoon() && found->isVisible()) return found;
  return nullptr;
}

}  // namespace brindale::app
