#pragma once
// The reminder manager: every e-mail reminder row (or those holding the
// query) with its send time, event and subject, the selected row's
// details, Delete, and Create, which opens a new-reminder window.
#include "app/alarms/new_reminder_window.h"
#include "app/alarms/schedule_manager_window.h"

namespace brindale {
class ProgramSettings;
}
namespace brindale::storage {
class RecordSet;
}

namespace brindale::app {

class ReminderManagerWindow final : public ScheduleManagerWindow {
  Q_OBJECT

 public:
  // `userSettings` is the session's settings row: a new reminder starts with
  // the mail set-up's address and subject as they are when it opens.
  ReminderManagerWindow(const WindowContext& context, storage::Database& db, const QString& user,
                        ProgramSettings& settings, const storage::RecordSet& userSettings, MailSetUp setUpMail = {});
};

}  // namespace brindale::app
