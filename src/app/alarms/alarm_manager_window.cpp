#include "app/alarms/alarm_manager_window.h"

#include "app/alarms/new_alarm_window.h"

namespace brindale::app {

AlarmManagerWindow::AlarmManagerWindow(const WindowContext& context, storage::Database& db, const QString& user,
                                       ProgramSettings& settings)
    : ScheduleManagerWindow(context, db, alarms::AlarmManagerKind(), {"lstAlarms", "rtbAlarmText"},
                            [context, &db, user, &settings] {
                              NewAlarmWindow window(context, db, user, settings);
                              return SavedInModal(window, &NewAlarmWindow::SaveTried);
                            }) {}

}  // namespace brindale::app
