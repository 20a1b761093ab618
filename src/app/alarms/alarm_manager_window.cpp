#include "app/alarms/alarm_manager_window.h"

#include "app/alarms/new_alarm_window.h"

namespace brindale::app {

AlarmManagerWindow::AlarmManagerWindow(const WindowContext& context, storage::Database& db, const QString& user,
                                       ProgramSettings& settings, AlarmDialogs dialogs)
    : ScheduleManagerWindow(context, db, alarms::AlarmManagerKind(), {"lstAlarms", "rtbAlarmText"},
                            [context, &db, user, &settings, dialogs] {
                              NewAlarmWindow window(context, db, user, settings, dialogs);
                              return SavedInModal(window, &NewAlarmWindow::AlarmsChanged);
                            }) {}

}  // namespace brindale::app
