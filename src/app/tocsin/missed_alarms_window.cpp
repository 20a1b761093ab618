/*
 * Fills the shared notice list with one line per missed alarm and maps a double-clicked row back
 * to that alarm's user and ID, which it emits as OpenAlarm. missed_ keeps the same order as the
 * lines, so a row index picks the matching alarm.
 */
#include "app/tocsin/missed_alarms_window.h"

#include <QListView>

namespace brindale::app {

MissedAlarmsWindow::MissedAlarmsWindow(const WindowContext& context, const std::vector<tocsin::MissedAlarm>& missed,
                                       QWidget* parent)
    : NoticeListWindow(context, QStringLiteral("Brindale™ -- Undelivered Alarms"),
                       QStringLiteral("Undelivered Alarms!"),
                       QStringLiteral("The following alarms were scheduled for a time when the Brindale™ Alarm Clock "
                                      "was closed.  You can double click on any of these alarms you need to review to "
                                      "see the alarm's details.  Viewing the alarm will remove it from this list."),
                       "lstAlarms", parent),
      missed_(missed) {
  for (const tocsin::MissedAlarm& alarm : missed_) NoticeListWindow::AddLine(alarm.line);
  connect(List(), &QListView::doubleClicked, this, [this](const QModelIndex& line) { OpenLine(line.row()); });
}

void MissedAlarmsWindow::OpenLine(int row) {
  // Out-of-range rows are ignored, for example -1 from an invalid index.
  if (row < 0 || row >= static_cast<int>(missed_.size())) return;
  const tocsin::MissedAlarm& alarm = missed_[static_cast<size_t>(row)];
  emit OpenAlarm(alarm.user, alarm.alarmID);
}

}  // namespace brindale::app
