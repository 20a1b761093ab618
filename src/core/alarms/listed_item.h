#pragma once
// One line of the alarm or reminder manager's list.
#include <QDateTime>
#include <QString>

namespace brindale::alarms {

struct ListedItem {
  int id = 0;  // alarmid or reminderid
  QDateTime deliverTime;
  QString eventName;  // reminders only
  QString subject;
};

}  // namespace brindale::alarms
