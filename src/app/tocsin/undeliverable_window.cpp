/*
 * Builds the list of reminders that could not be mailed. It starts empty, and its AddLine hides
 * the base one and scrolls to the end, so the newest line stays in view.
 */
#include "app/tocsin/undeliverable_window.h"

#include <QListView>

namespace brindale::app {

UndeliverableWindow::UndeliverableWindow(const WindowContext& context, QWidget* parent)
    : NoticeListWindow(context, QStringLiteral("Brindale™ -- Undelivered Reminders"),
                       QStringLiteral("Undelivered Reminders!"),
                       QStringLiteral("The following email reminders were not able to be delivered!  Your computer "
                                      "may not have had internet access at the delivery time, or there was an error "
                                      "communicating with your SMTP server."),
                       "lstUndelivered", parent) {}

void UndeliverableWindow::AddLine(const QString& line) {
  NoticeListWindow::AddLine(line);
  // The view scrolls after the append, so the last row exists by the time it scrolls.
  List()->scrollToBottom();
}

}  // namespace brindale::app
