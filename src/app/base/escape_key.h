#pragma once
// Escape closes every skinned window as its frame's close button would:
// each dialog's Cancel. A main window (the login window, the month view),
// whose close ends the program, says so once here and keeps Escape for its
// own use.
class QWidget;

namespace brindale::app {

void KeepOpenOnEscape(QWidget& window);
bool ClosesOnEscape(const QWidget& window);

}  // namespace brindale::app
