#pragma once
// MissedAlarmsWindow: the alarms whose time passed while the alarm clock
// was not running, built once at its start. A double click on a line asks
// for that alarm to be shown (which marks it delivered); the line stays
// until the next start.
#include <vector>

#include "app/tocsin/notice_list_window.h"
#include "core/tocsin/delivery_check.h"

namespace brindale::app {

class MissedAlarmsWindow : public NoticeListWindow {
  Q_OBJECT

 public:
  MissedAlarmsWindow(const WindowContext& context, const std::vector<tocsin::MissedAlarm>& missed,
                     QWidget* parent = nullptr);

  // Opens the line's alarm, as a double click does.
  void OpenLine(int row);

 signals:
  void OpenAlarm(const QString& user, int alarmID);

 private:
  std::vector<tocsin::MissedAlarm> missed_;
};

}  // namespace brindale::app
