#include "app/alarms/reminder_manager_window.h"

#include "app/alarms/new_reminder_window.h"
#include "core/alarms/mail_settings.h"

namespace brindale::app {

ReminderManagerWindow::ReminderManagerWindow(const WindowContext& context, storage::Database& db, const QString& user,
                                             ProgramSettings& settings, const storage::RecordSet& userSettings,
                                             AlarmDialogs dialogs)
    : ScheduleManagerWindow(context, db, alarms::ReminderManagerKind(), {"lstReminders", "rtbDetails"},
                            [context, &db, user, &settings, &userSettings, dialogs] {
                              NewReminderWindow window(context, db, user, settings,
                                                       alarms::ReadMailSettings(userSettings), dialogs);
                              return SavedInModal(window, &NewReminderWindow::RemindersChanged);
                            }) {}

}  // namespace brindale::app
