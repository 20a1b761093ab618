#pragma once
// The alarm manager: every alarm (or those holding the query) with its
// time and subject, the selected alarm's text, Delete, and Create, which
// opens a new-alarm window.
#include "app/alarms/schedule_manager_window.h"

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class AlarmManagerWindow final : public ScheduleManagerWindow {
  Q_OBJECT

 public:
  AlarmManagerWindow(const WindowContext& context, storage::Database& db, const QString& user,
                     ProgramSettings& settings);
};

}  // namespace brindale::app
