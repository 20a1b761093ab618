/*
 * Makes the reminder manager a ScheduleManagerWindow with the reminder list kind and its object
 * names. Its Create callback opens a NewReminderWindow modally and reports whether Save was
 * clicked.
 */
#include "app/alarms/reminder_manager_window.h"

#include "app/alarms/new_reminder_window.h"
#include "core/alarms/mail_settings.h"
#include "core/alarms/schedule_lists.h"

namespace brindale::app {

ReminderManagerWindow::ReminderManagerWindow(const WindowContext& context, storage::Database& db, const QString& user,
                                             ProgramSettings& settings, const storage::RecordSet& userSettings,
                                             MailSetUp setUpMail)
    : ScheduleManagerWindow(context, db, alarms::ReminderManagerKind(), {"lstReminders", "rtbDetails", "Reminders"},
                            [context, &db, user, &settings, &userSettings, setUpMail] {
                              // The mail settings are read from `userSettings` on every Create, so
                              // each new reminder gets the current address. The database, program
                              // settings and `userSettings` are captured by reference and must
                              // outlive the manager.
                              NewReminderWindow window(context, db, user, settings,
                                                       alarms::ReadMailSettings(userSettings), {}, setUpMail);
                              return SavedInModal(window, &NewReminderWindow::SaveTried);
                            }) {}

}  // namespace brindale::app
