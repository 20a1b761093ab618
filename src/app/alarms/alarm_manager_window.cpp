/*
 * Specialises the schedule manager for alarms; its Create step opens a fresh modal new-alarm
 * window each time and reports whether it saved.
 */
#include "app/alarms/alarm_manager_window.h"

#include "app/alarms/new_alarm_window.h"
#include "core/alarms/schedule_lists.h"

namespace brindale::app {

// db and settings are captured by reference, so they must outlive this window.
AlarmManagerWindow::AlarmManagerWindow(const WindowContext& context, storage::Database& db, const QString& user,
                                       ProgramSettings& settings)
    : ScheduleManagerWindow(context, db, alarms::AlarmManagerKind(), {"lstAlarms", "rtbAlarmText", "Alarms"},
                            [context, &db, user, &settings] {
                              NewAlarmWindow window(context, db, user, settings);
                              return SavedInModal(window, &NewAlarmWindow::SaveTried);
                            }) {}

}  // namespace brindale::app
