/*
 * Looks through every widget of this program for a "text" property holding the marker and brings
 * the first match's window to the front.
 */
#include "app/startup/month_view_marker.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace brindale::app {

bool ShowMarkedMonthView() {
  for (QWidget* widget : QApplication::allWidgets()) {
    const QVariant text = widget->property("text");
    // Widgets without a text property give an invalid QVariant and are skipped; the marker may
    // appear anywhere inside the text.
    if (!text.isValid() || !text.toString().contains(kMonthViewMarker)) continue;
    QWidget* window = widget->window();
    // Only the minimized bit is cleared; other state bits, such as maximized, are kept.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->showNormal();
    window->raise();
    window->activateWindow();
    return true;
  }
  return false;
}

}  // namespace brindale::app
